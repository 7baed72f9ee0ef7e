#pragma once

#include "mcad_datum_system_helper.h"

#include <array>

namespace Zel::MCADGps {

/// The names of one datum's arguments.
struct DatumKeys
{
    const char* element;
    const char* additional;
    const char* nominal;
    const char* invert;
};

inline std::array<DatumKeys, 3> datumKeys()
{
    using H = DatumSystemHelper;
    return {{
        {H::PARAM_DATUM_1, H::PARAM_DATUM_1A, H::PARAM_DATUM_1_NOMINAL, H::PARAM_DATUM_1_INVERT_DIRECTION},
        {H::PARAM_DATUM_2, H::PARAM_DATUM_2A, H::PARAM_DATUM_2_NOMINAL, H::PARAM_DATUM_2_INVERT_DIRECTION},
        {H::PARAM_DATUM_3, H::PARAM_DATUM_3A, H::PARAM_DATUM_3_NOMINAL, H::PARAM_DATUM_3_INVERT_DIRECTION},
    }};
}

/// Whether the arguments name one element and no other that would be read with it.
inline bool hasOnlyPrimaryDatum(const GApp::CommandParameters& parameters)
{
    return !parameters.hasArgument(DatumSystemHelper::PARAM_DATUM_1A) &&
           !parameters.hasArgument(DatumSystemHelper::PARAM_DATUM_2);
}

} // namespace Zel::MCADGps
