#pragma once

#include <QMetaType>

namespace Zel {
namespace Legend2 {

/// Signed allowances in millimetres.
struct ToleranceData
{
    double upper = 0;
    double lower = 0;
    bool isSet = false;
    bool isFromTable = false;
};

} // namespace Legend2

namespace CAD {

/// The tolerance of a comparison.
class ToleranceObj
{
public:
    enum class Category_t { Geometric = 14, Size = 19 };

    /// The attributes of an element that can take its tolerance from a table or from CAD.
    static constexpr const char* PARAM_TOL_FROM_TABLE = "tolerance_from_table";
    static constexpr const char* PARAM_TOL_FROM_CAD = "tolerance_from_cad";

    ToleranceObj() = default;
    ToleranceObj(Category_t category, const Legend2::ToleranceData& data) : _category(category), _data(data)
    {}

    /// Not set for a category other than its own.
    Legend2::ToleranceData getToleranceData(Category_t category) const
    {
        return category == _category ? _data : Legend2::ToleranceData();
    }

    /// The stand-in imports no CAD data.
    bool getFromCadFlag() const { return false; }

private:
    Category_t _category = Category_t::Geometric;
    Legend2::ToleranceData _data;
};

namespace Traits {

/// The value of the argument MCADTool::Argument::TOLERANCES. A plain number converts to a manual one.
struct Tolerance
{
    enum Mode_t { NoTolerances = 0, FromTable = 1, FromCad = 2, Manually = 3 };

    Mode_t mode = NoTolerances;
    double lower = 0;
    double upper = 0; ///< the width of a check's zone
};

} // namespace Traits
} // namespace CAD
} // namespace Zel

Q_DECLARE_METATYPE(Zel::CAD::Traits::Tolerance)
