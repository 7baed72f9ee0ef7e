// What a datum system tells of its frames.

#include "gps/datum_frames.h"

#include <algorithm>

namespace Zel::CAD {

using namespace StandIn;
using Metrology::DatumFrame;

namespace {

constexpr unsigned DIRECTION_COUNT = 3;
// `getDoF` packs the free motions into six bits: 0 to 2 for turns about directions 1 to 3, and 3
// to 5 for shifts along them. A frame free to turn about direction 1 and to shift along direction
// 2 gives 1 + 16 = 17.
constexpr unsigned FIRST_TURN_BIT = 0;
constexpr unsigned FIRST_SHIFT_BIT = 3;

const DatumFrame* anyFrame(const DatumFrames& frames)
{
    // With no frames at all `firstStage` gives NO_STAGE, which the empty map does not hold, so the
    // result is null.
    return frames.actual(frames.firstStage());
}

bool describe(const DatumFrame* frame, GpsDatumSystem::GenericDS* description)
{
    using GenericDS = GpsDatumSystem::GenericDS;
    if (!frame)
        return false;

    *description = {GenericDS::Undefined, toHost(frame->origin()), {}};
    // The first direction alone decides the kind; a frame that fixes none stays `Undefined`.
    if (frame->fixedDirectionCount() > 0)
        description->kind =
            frame->direction(0).source == DatumFrame::Source::Plane ? GenericDS::Plane : GenericDS::Axis;
    for (std::size_t index = 0; index < frame->planeCount(); ++index)
        description->directions.push_back(toHost(frame->direction(index).vector));
    return true;
}

/// For example "shift along direction 2, 3"; empty if none of these motions is free.
QString motionText(const QString& motion, unsigned freedom, unsigned firstBit)
{
    QStringList directions;
    for (unsigned index = 0; index < DIRECTION_COUNT; ++index)
        if (freedom & (1U << (firstBit + index)))
            directions << QString::number(index + 1);
    return directions.isEmpty() ? QString() : motion + " direction " + directions.join(", ");
}

/// False in a stage in which one of the two cannot be computed.
template <class First, class Second>
bool inclusionApplies(const StageVector& stages, const First* first, const Second* second)
{
    // One stage in which inclusion applies is enough. `attempt` holds back the error of a feature
    // that cannot be computed, `applies` stays false and the next stage is tried.
    return std::any_of(stages.begin(), stages.end(), [&](const StageIdentifier& stage) {
        bool applies = false;
        attempt([&] {
            applies = Metrology::inclusionApplies(featureOf(first, stage), featureOf(second, stage));
        });
        return applies;
    });
}

} // namespace

GpsDatumSystem::GpsDatumSystem(ElementCreator::Element_t type, const StageVector& stages, const QString& name,
                               bool temporary)
    : Element(type, stages, name), _temporary(temporary), _frames(std::make_unique<DatumFrames>())
{}

// Defined here, where `DatumFrames` is a complete type, as the `unique_ptr` needs it to delete the
// frames.
GpsDatumSystem::~GpsDatumSystem() = default;

bool GpsDatumSystem::getNumberOfDatums(const StageVector& stages, unsigned* count) const
{
    // The first of `stages` with an actual frame answers for all; `*count` is left alone if none
    // has one.
    for (const StageIdentifier& stage : stages) {
        if (const DatumFrame* frame = _frames->actual(stage)) {
            *count = unsigned(frame->datumCount());
            return true;
        }
    }
    return false;
}

bool GpsDatumSystem::equalNominalActualDSCase(const StageIdentifier& stage) const
{
    const DatumFrame* actual = _frames->actual(stage);
    const DatumFrame* nominal = _frames->nominal(stage);
    // False means that both frames exist and differ in structure; a missing one counts as equal.
    return !actual || !nominal || actual->hasStructureOf(*nominal);
}

bool GpsDatumSystem::getGenericDS(const StageIdentifier& stage, GenericDS* description) const
{
    return describe(_frames->actual(stage), description);
}

bool GpsDatumSystem::getNominalGenericDS(const StageIdentifier& stage, GenericDS* description) const
{
    return describe(_frames->nominal(stage), description);
}

bool GpsDatumSystem::getNumberOfDirections(unsigned* count) const
{
    const DatumFrame* frame = anyFrame(*_frames);
    if (frame)
        *count = unsigned(frame->fixedDirectionCount());
    return frame != nullptr;
}

bool GpsDatumSystem::getNumberOfPlanes(unsigned* count) const
{
    const DatumFrame* frame = anyFrame(*_frames);
    if (frame)
        *count = unsigned(frame->planeCount());
    return frame != nullptr;
}

bool GpsDatumSystem::getDoF(DegreesOfFreedom_t* freedom) const
{
    const DatumFrame* frame = anyFrame(*_frames);
    if (!frame)
        return false;

    unsigned bits = 0;
    for (unsigned index = 0; index < DIRECTION_COUNT; ++index) {
        // All three directions are read, not just the fixed ones, since a free motion may lie
        // along any of them.
        const Metrology::Vector direction = frame->direction(index).vector;
        bits |= unsigned(frame->freedom().turnsAbout(direction)) << (FIRST_TURN_BIT + index);
        bits |= unsigned(frame->freedom().shiftsAlong(direction)) << (FIRST_SHIFT_BIT + index);
    }
    *freedom = DegreesOfFreedom_t(bits);
    return true;
}

QString GpsDatumSystem::getDoFText() const
{
    auto freedom = DegreesOfFreedom_t::None;
    // No frame gives an empty text, while a frame without free motion gives "none".
    if (!getDoF(&freedom))
        return {};

    QStringList motions = {motionText("shift along", unsigned(freedom), FIRST_SHIFT_BIT),
                           motionText("turn about", unsigned(freedom), FIRST_TURN_BIT)};
    // Drops the kind of motion that has no free direction, so that no stray "; " is left. The
    // freedom 17 reads "shift along direction 2; turn about direction 1".
    motions.removeAll({});
    return motions.isEmpty() ? "none" : motions.join("; ");
}

bool GpsDatumSystem::askInclFor2ndDatum(const StageVector& stages, const GpsFitInterface2* first,
                                        const GpsFitInterface2* second)
{
    return inclusionApplies(stages, first, second);
}

bool GpsDatumSystem::askInclFor2ndDatum(const StageVector& stages, const Element* first,
                                        const GpsFitInterface2* second)
{
    return inclusionApplies(stages, sideOf(first, Side::Actual), second);
}

bool GpsDatumSystem::askInclFor2ndDatum(const StageVector& stages, const Element* first,
                                        const Element* second)
{
    return inclusionApplies(stages, sideOf(first, Side::Actual), sideOf(second, Side::Actual));
}

bool GpsDatumSystem::getInclFor2ndDatum(const StageVector& stages, const Element* first,
                                        const ComparisonIF* second)
{
    // The result is true if inclusion applies to the measured sides in some stage and to the
    // nominal sides in none. Nominal sides that cannot be computed count as not applying, which
    // leaves the answer to the measured sides.
    const Element* both = second->getComparisonElement();
    return askInclFor2ndDatum(stages, first, both) &&
           !inclusionApplies(stages, sideOf(first, Side::Nominal), sideOf(both, Side::Nominal));
}

void GpsDatumSystem::reset()
{
    // The frames are then emptied in place and not released, as the other methods dereference
    // `_frames` without a test.
    Element::reset();
    *_frames = {};
}

void GpsDatumSystem::invalidateStage(const StageIdentifier& stage)
{
    // `asked` keeps the stage, so `leftOut` still tells it from one that the run was not asked
    // for.
    _frames->byStage.erase(stage);
}

} // namespace Zel::CAD
