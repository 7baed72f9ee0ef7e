#include "gps/datum_frames.h"

namespace Zel::CAD::Gps::Traits {

bool DatumSystem::getReferencedCADElementForUpdate(Element** element) const
{
    *element = dynamic_cast<Element*>(getReferencedProxyObject());
    return *element != nullptr;
}

bool DatumSystem::getGpsDatumSystem(const StageVector& stages, const GpsDatumSystem** system) const
{
    const auto* element = dynamic_cast<const Element*>(getReferencedProxyObject());
    *system = StandIn::datumSystemFor(element, stages, GpsDatumSystem::Method::Fitting);
    return *system != nullptr;
}

bool DatumSystem::getChangedDirectionAfterMirror(const StageIdentifier& stage, const Plane3d&,
                                                 std::vector<bool>* changed) const
{
    const GpsDatumSystem* system = nullptr;
    getGpsDatumSystem({stage}, &system);
    const GpsDatumSystemWatcher watcher(system);
    const Metrology::DatumFrame* frame = system ? system->frames().actual(stage) : nullptr;
    if (!frame)
        return false;

    changed->clear();
    for (std::size_t index = 0; index < frame->planeCount(); ++index)
        changed->push_back(frame->direction(index).source == Metrology::DatumFrame::Source::CrossProduct);
    return true;
}

} // namespace Zel::CAD::Gps::Traits
