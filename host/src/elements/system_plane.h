#pragma once

#include "zel/cad/element.h"

namespace Zel::StandIn {

/// A coordinate plane. It is nominal and actual at once.
class SystemPlane : public CAD::Element
{
public:
    SystemPlane(const StageVector& stages, const QString& name, const BaVec3d& normal)
        : Element(ElementCreator::SYSTEM_PLANE, stages, name), _normal(normal)
    {
        setNominalState(NominalState_t::Comparison);
    }

    const BaVec3d& normal() const { return _normal; }

private:
    BaVec3d _normal;
};

} // namespace Zel::StandIn
