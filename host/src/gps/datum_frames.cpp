/*
 * Looks up a datum system's frames by stage, and supplies a system where a plain element stands
 * for one. `datumSystemFor` passes an existing system through or has `systemOfOne` build a
 * temporary one, whose errors are not reported: failure shows as a system without frames, and the
 * caller gets null. The lookups return pointers into `byStage`, which end with the stage's entry.
 */
#include "gps/datum_frames.h"

#include "zel/base/progress_watcher.h"

#include <algorithm>

namespace Zel::StandIn {
namespace {

// Lies halfway between parallel and square, so a direction counts as the one it is nearer to.
constexpr double LIMIT_ANGLE = Metrology::PI / 4;

std::unique_ptr<CAD::GpsDatumSystem> systemOfOne(const CAD::Element& datum, const StageVector& stages,
                                                 CAD::GpsDatumSystem::Method mode)
{
    auto system = std::make_unique<CAD::GpsDatumSystemActual>(stages, datum.getName(), /*temporary*/ true);
    const CAD::Element* nominal = sideOf(&datum, Side::Nominal);
    CAD::DatumSystemErrors unreported;
    if (nominal && nominal->getNominalState() != NominalState_t::Actual) {
        // The element goes in as both halves of a pair, which fixes no more than it does alone.
        system->set1stDatumFrom2Elements(stages, &datum, &datum, false, mode, LIMIT_ANGLE, &unreported);
    } else {
        const CAD::FitPrimitivePoint actual(sideOf(&datum, Side::Actual));
        system->set1stDatum(stages, &actual, false, mode, LIMIT_ANGLE, NominalState_t::Actual, &unreported,
                            ProgressWatcher::BEGIN, ProgressWatcher::END);
    }
    return system;
}

} // namespace

const Metrology::DatumFrame* DatumFrames::actual(const StageIdentifier& stage) const
{
    const auto found = byStage.find(stage);
    return found != byStage.end() ? &found->second.actual : nullptr;
}

const Metrology::DatumFrame* DatumFrames::nominal(const StageIdentifier& stage) const
{
    const auto found = byStage.find(stage);
    return found != byStage.end() && found->second.nominal ? &*found->second.nominal : nullptr;
}

std::optional<std::size_t> DatumFrames::datumOf(const CAD::Element* element,
                                                const StageIdentifier& stage) const
{
    const auto found = byStage.find(stage);
    // Without the null test, a null `element` would match a datum that is listed without one.
    if (!element || found == byStage.end())
        return std::nullopt;
    const std::vector<const CAD::Element*>& elements = found->second.actualElements;
    const auto datum = std::find(elements.begin(), elements.end(), element);
    return datum != elements.end() ? std::optional(std::size_t(datum - elements.begin())) : std::nullopt;
}

StageIdentifier DatumFrames::firstStage() const
{
    return byStage.empty() ? StageIdentifier::NO_STAGE : byStage.begin()->first;
}

bool DatumFrames::leftOut(const StageIdentifier& stage) const
{
    // While `asked` is empty, no stage counts as left out.
    return !asked.empty() && asked.count(stage) == 0;
}

const CAD::GpsDatumSystem* datumSystemFor(const CAD::Element* element, const StageVector& stages,
                                          CAD::GpsDatumSystem::Method mode)
{
    const auto hasFrame = [](const CAD::GpsDatumSystem& system) { return !system.frames().byStage.empty(); };
    if (!element)
        return nullptr;
    if (const auto* system = dynamic_cast<const CAD::GpsDatumSystem*>(element))
        return hasFrame(*system) ? system : nullptr;

    auto temporary = systemOfOne(*element, stages, mode);
    // `release` hands the system to the caller; one without a frame is destroyed here.
    return hasFrame(*temporary) ? temporary.release() : nullptr;
}

} // namespace Zel::StandIn
