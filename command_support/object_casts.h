#pragma once

#include "zel/cad/comparison.h"
#include "zel/gps/fit_interface.h"

/// Each cast takes null, and gives null where it does not apply.
namespace Zel::MCADGps {

inline const CAD::GpsFitInterface2* toGpsFitInterface2(const ZObject* object)
{
    return dynamic_cast<const CAD::GpsFitInterface2*>(object);
}

inline CAD::GpsFitInterface2* toGpsFitInterface2(ZObject* object)
{
    return dynamic_cast<CAD::GpsFitInterface2*>(object);
}

inline CAD::SelectionElementInterface* toSelectionElementInterface(ZObject* object)
{
    return dynamic_cast<CAD::SelectionElementInterface*>(object);
}

/// These three go by the object's meta data, and give null for an object that has none.
CAD::Element* toElement(ZObject* object);
StageObject* toStageObject(ZObject* object);
CAD::ComparisonIF* toComparisonIF(ZObject* object);

inline CAD::Element* getReferencedElement(const Reference& reference)
{
    return toElement(reference.getReferencedProxyObject());
}

inline StageObject* getReferencedStageObject(const Reference& reference)
{
    return toStageObject(reference.getReferencedProxyObject());
}

} // namespace Zel::MCADGps
