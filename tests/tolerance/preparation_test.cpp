/*
 * Checks how the fitting elements of a tolerance are prepared before it is evaluated: which tasks
 * run, in which order, and what is recorded if one fails. A spy element takes the place of the
 * bore and logs each restore and compute, while a steerable checker supplies the tasks and notes
 * the settings it was asked with. The tests call prepare(), which clears the log, and then read
 * the recorded entries, the log or the checker.
 */
#include "mcad_gdat_tolerance_preparation.h"
#include "support/block.h"
#include "support/steerable_checker.h"

namespace Zel::Test {
namespace {

using namespace MCADGps::Tolerance;
using Status = CAD::GpsFitInterface2::ProvidesData_t;

struct TolerancePreparation : Block
{
    TolerancePreparation()
    {
        // With this status a task leads straight to a compute, so the log shows it without further
        // setup.
        spy.status = {{FIRST, Status::AfterRecomputing}, {SECOND, Status::AfterRecomputing}};
    }

    /// Of the spy's position, with these changes; gives what was recorded.
    Texts prepare(const TraitMap& changes = {}, bool result = true,
                  ElementCreator::Element_t kind = ElementCreator::GDAT_POSITION)
    {
        // Cleared first, so that the log and computedKinds() speak of the latest call alone.
        spy.log.clear();
        // The changes come last and can replace the spy as the element.
        const CommandParameters given =
            parameters(with(with(borePosition, {{"gdat_element", "Spy"}}), changes));
        EXPECT_EQ(genericPrepareFittingElements<Gps::Traits::Position>(kind, given, ZoneMode::FromArgument,
                                                                       &checker),
                  result);
        return entries(given);
    }

    std::string computedKinds() const
    {
        std::string kinds;
        for (const std::string& line : spy.log)
            if (line.rfind("compute ", 0) == 0)
                kinds += line[8];
        return kinds;
    }

    // The project owns the spy; the reference serves to steer it and to read its log.
    SpyElement& spy = static_cast<SpyElement&>(project.add(std::make_unique<SpyElement>("Spy")));
    SteerableChecker checker;
};

TEST_F(TolerancePreparation, WorksThroughTheTasksWithTheInnerElementLast)
{
    // Tasks 4 and 5 both compute kind 6, the inner element. It trades places with the last task:
    // {4, 0, 1} runs as 1, 0, 4 and gives "106". Of two inner tasks one moves, so {5, 4, 2} gives
    // "636". Task 7 computes nothing.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{4, 0, 1}, "106"}, {{5, 4, 2}, "636"}, {{3, 5, 2}, "236"}, {{0, 7, 1}, "01"}, {{}, ""}};
    for (const auto& [tasks, kinds] : cases) {
        checker.tasks = tasks;
        EXPECT_THAT(prepare(), IsEmpty());
        EXPECT_EQ(computedKinds(), kinds);
    }
}

TEST_F(TolerancePreparation, ActsOnEachStatusInsideARecord)
{
    checker.tasks = {1};
    const auto logFor = [&](Status status) {
        spy.status[FIRST] = status;
        prepare();
        return spy.log;
    };
    const char* begin = "begin Point selection";
    EXPECT_THAT(logFor(Status::NotNeeded), IsEmpty());
    // A value outside the known ones is treated like NotNeeded.
    EXPECT_THAT(logFor(Status(9)), IsEmpty());
    EXPECT_THAT(logFor(Status::AfterRecomputing), ElementsAre(begin, "add", "compute 1 in 1", "end"));
    // Restoring gets a record of its own, closed before the one for computing begins.
    EXPECT_THAT(logFor(Status::AfterRestoring),
                ElementsAre(begin, "restore 1", "end", begin, "add", "compute 1 in 1", "end"));

    // Inside a record that is already open, none is begun or ended. This comes last because the
    // record stays open for the rest of the test.
    CAD::RecordManager::_manager->beginRecord("the host's");
    EXPECT_THAT(logFor(Status::AfterRestoring), ElementsAre("restore 1", "add", "compute 1 in 1"));
}

TEST_F(TolerancePreparation, AFailedTaskIsRecordedAndTheNextOneFollows)
{
    checker.tasks = {5, 4};
    spy.failure = CAD::SelElementError_t::NotClearlyDefined;
    // Both tasks are computed, yet there is one entry. A failed restore, below, gives one for each
    // task and skips the compute.
    EXPECT_THAT(prepare(), ElementsAre("1 0009"));
    EXPECT_EQ(computedKinds(), "66");

    spy.status[FIRST] = Status::AfterRestoring;
    spy.canRestore = false;
    EXPECT_EQ(prepare(), Texts(2, "1 0002 Cannot restore the selection for the fitting element."));
    EXPECT_EQ(computedKinds(), "");
}

TEST_F(TolerancePreparation, FindsTheFittingElementBehindAComparisonOrDimension)
{
    checker.tasks = {0};
    compare("Spy compared", &element("Bore nominal"), &spy);
    prepare({{"gdat_element", "Spy compared"}});
    EXPECT_EQ(computedKinds(), "0");

    // The dimension leads to the real bore, which keeps no log, so its fit is checked instead.
    EXPECT_THAT(prepare({{"gdat_element", "Bore size"}}), IsEmpty());
    EXPECT_TRUE(dynamic_cast<CAD::SelectionElement&>(element("Bore")).fits().isFitted(FIRST));
}

TEST_F(TolerancePreparation, PreparesTheNominalDatumOnlyForKindsThatUseIt)
{
    // The spy is the nominal side here, so a compute in its log means that the nominal datum was
    // prepared.
    compare("Spy as nominal", &spy, &element("A"));
    const TraitMap changes = {{"gdat_element", "Bore"}, {"datum_system", "Spy as nominal"}};

    prepare(changes, true, ElementCreator::GDAT_PARALLELISM);
    EXPECT_EQ(computedKinds(), "");
    prepare(changes, true, ElementCreator::GDAT_ANGULARITY);
    EXPECT_EQ(computedKinds(), "77");
}

TEST_F(TolerancePreparation, ADatumComparisonOutsideTheProjectPreparesOnlyItsActualSide)
{
    // Held by the project, so that it can be found by name, but denies belonging to it.
    struct Unlinked : CAD::ComparisonElement
    {
        using ComparisonElement::ComparisonElement;
        const ProjectElementInterface* getProjectElementInterface() const override { return nullptr; }
    };
    project.add(std::make_unique<Unlinked>(stages, "Spy as nominal", &spy, &element("A")));
    project.add(std::make_unique<Unlinked>(stages, "Spy as actual", &element("A nominal"), &spy));
    const auto prepareAgainst = [&](const char* datums, bool result) {
        prepare({{"gdat_element", "Bore"}, {"datum_system", datums}}, result,
                ElementCreator::GDAT_ANGULARITY);
        return computedKinds();
    };
    // Angularity would prepare the nominal side of a linked comparison, as the test before shows;
    // without the link it is skipped.
    EXPECT_EQ(prepareAgainst("Spy as nominal", true), "");
    EXPECT_EQ(prepareAgainst("Spy as actual", false), "77"); // a spy gives no datum system
}

TEST_F(TolerancePreparation, DerivesTheSettingsThatTheKindOffers)
{
    const TraitMap all = {{"zone_type", "spherical"},
                          {"material_requirement", "lmr"},
                          {"use_rpr", true},
                          {"standard", "geometry"}};
    // Zone, modifier and standard as the checker receives them. RPR raises the modifier by one:
    // "lmr" alone gives 3, with RPR 4. It has no effect on "none", nor where it is not set.
    const std::pair<TraitMap, std::array<int, 3>> cases[] = {
        {all, {2, 4, 3}},
        {{{"material_requirement", "lmr"}, {"standard", "asme"}}, {1, 3, 1}},
        {{{"material_requirement", "mmr"}, {"use_rpr", true}}, {1, 2, 0}},
        {{{"material_requirement", "mmr"}, {"zone_type", "planar"}}, {0, 1, 0}},
        {{{"material_requirement", "none"}, {"use_rpr", true}}, {1, 0, 0}},
    };
    for (const auto& [changes, asked] : cases) {
        prepare(changes);
        EXPECT_EQ(checker.asked, asked);
    }

    // Without the abilities for them, modifier and standard stay 0 whatever the arguments say, and
    // the unusable datum system is not even reported. The zone is still taken from its argument.
    checker.abilities = {Gps::ABILITY_ZONE_PLANAR};
    EXPECT_THAT(prepare(with(all, {{"datum_system", 5}})), IsEmpty());
    EXPECT_THAT(checker.asked, ElementsAre(2, 0, 0));
}

TEST_F(TolerancePreparation, EndsEarlyWithTheEntryAndResultOfEachCause)
{
    addDimension("No size", "A", 1, 0, 0);
    // Changes, result and the one entry expected. A missing or invalid argument is recorded but
    // returns true; an element or datum system that cannot be used returns false.
    const std::tuple<TraitMap, bool, const char*> cases[] = {
        {{{"gdat_element", {}}}, true, "- argument command argument 'gdat_element' is missing"},
        {{{"gdat_element", Trait::fromValue(Reference())}}, false, "- 0002"},
        {{{"gdat_element", "No size"}}, false, "- 0002"},
        {{{"datum_system", {}}}, true, "- argument The chosen tolerance requires a datum system."},
        {{{"datum_system", Trait::fromValue(Reference())}}, false, "- 0004"},
        {{{"datum_system", "Bore size"}}, false, "- 0004"},
        {{{"use_nominal_for_datum_system", true}}, false, "- 0004"},
        {{{"zone_type", {}}}, true, "- argument command argument 'zone_type' is missing"},
        {{{"standard", "din"}}, true, "- argument 'din' is none of 'iso', 'asme', 'geometry'"},
    };
    for (const auto& [changes, result, entry] : cases)
        EXPECT_THAT(prepare(changes, result), ElementsAre(entry));

    // A line profile does without a datum system, so neither its absence nor the flag is reported.
    EXPECT_THAT(prepare({{"datum_system", {}}, {"use_nominal_for_datum_system", true}}, true,
                        ElementCreator::GDAT_PROFILE_LINE),
                IsEmpty());
    // From here on each reference gives these elements, so this must follow the other cases. Two
    // elements fail without an entry, a null one fails with the entry for an unusable element.
    project.everyReferenceGives = {{&spy, &spy}};
    EXPECT_THAT(prepare({}, false), IsEmpty());
    project.everyReferenceGives = std::vector<CAD::Element*>{nullptr};
    EXPECT_THAT(prepare({}, false), ElementsAre("- 0002"));
}

} // namespace
} // namespace Zel::Test
