/*
 * Runs tolerance checks on the test block and compares values, bonuses, verdicts, recorded entries
 * and refreshed stages with expected ones. The tests of values and bonuses execute whole steps and
 * read the resulting element. The tests of causes and errors call the command directly on an
 * object whose evaluation is replaced, so the test decides what the host reports. An entry reads
 * as the stage number, or a dash where it belongs to no stage, then its code and text. An empty
 * trait in a table stands for an argument that is not given.
 */
#include "gps/check.h"
#include "support/block.h"

namespace Zel::Test {
namespace {

using Errors = CAD::Gps::ToleranceErrors;

/// Evaluates nothing, but notes its stages and does what the test puts in its place.
template <class Kind>
struct Steered : Kind, CAD::ComparisonUpdateObjectBase
{
    Steered() : Kind({FIRST, SECOND}, {}) {}

    // Keeps the latest list of stages in place of the one before, then lets `evaluation` add
    // errors or throw. Returning false does not make the calculation fail: calc still gives true
    // for the bore.
    bool setFitElement(const StageVector& stages, const CAD::GpsFitInterface2*, Errors* errors, int,
                       int) override
    {
        evaluated = stages;
        evaluation(*errors);
        return false;
    }
    // A compared element ends in the same evaluation, so one `evaluation` serves both ways in.
    bool setComparisonElement(const StageVector& stages, const CAD::ComparisonIF*, Errors* errors, int,
                              int) override
    {
        return setFitElement(stages, nullptr, errors, 0, 0);
    }

    bool respectsComputationReason(const StageIdentifier& stage,
                                   StageObject::ComputationReason_t) const override
    {
        return stage == unaligned;
    }
    bool checkAlignmentComputationStateandSetMessage(const StageIdentifier&) override { return false; }
    // Without a message this still writes a text, but returns false. A caller that ignored the
    // result would record "not this".
    bool getComputationMessage(const StageIdentifier&, QString* message) const override
    {
        *message = unalignedMessage.value_or("not this");
        return unalignedMessage.has_value();
    }

    CAD::ComparisonUpdateObjectBase* getComparisonUpdateObjectForUpdate() override { return this; }
    // Shares its list with `update`, so a stage that is validated once and updated once appears
    // twice.
    void validateStage(const StageIdentifier& stage) override { refreshed.push_back(stage); }
    void update(const StageIdentifier& stage, int, int) override { refreshed.push_back(stage); }

    std::function<void(Errors&)> evaluation = [](Errors&) {};
    StageIdentifier unaligned;
    std::optional<QString> unalignedMessage = "not aligned";
    StageVector evaluated;
    StageVector refreshed;
};

// GoogleTest makes a new fixture for each test, so `position` starts with an evaluation that does
// nothing and with empty lists.
struct ToleranceCalculation : Block
{
    /// Of the bore's position with these changes: the result, and what was recorded.
    std::pair<bool, Texts> calculate(const TraitMap& changes = {})
    {
        // The changes win over the bore's own arguments. The command recalculates `position`
        // itself, so a test can look into it afterwards.
        const CommandParameters given = recalculation(&position, with(borePosition, changes));
        const bool result = command("position").calc(&given, nullptr);
        return {result, entries(given)};
    }

    Steered<CAD::GpsPosition> position;
};

TEST_F(ToleranceCalculation, GivesTheValuesThatTheBlockWasMadeWith)
{
    // The datum direction is 1 unless `more` replaces it.
    const auto against = [](const char* element, const char* datums, const TraitMap& more = {}) {
        return with({{"gdat_element", element}, {"datum_system", datums}, {"datum_direction", 1}}, more);
    };
    const TraitMap planar = {{"zone_type", "planar"}};
    // Each row holds a check, its arguments and the deviation expected in the second stage. For
    // the ramp, 10 * sin(0.1), about 0.998, is how far a length of 10 strays at 0.1 radians.
    const std::tuple<const char*, TraitMap, double> cases[] = {
        {"flatness", {{"gdat_element", "Top"}}, 0},
        {"cylindricity", {{"gdat_element", "Bore size"}}, 0},
        {"parallelism", against("Top", "A", planar), 0.1},
        {"parallelism", against("Top", "Plane Z", planar), 0.1},
        {"perpendicularity", against("Top", "C nominal", planar), 0.1},
        {"angularity", against("Ramp", "A", with(planar, {{"true_angle", 0.6}})), 10 * std::sin(0.1)},
        {"position", borePosition, 0.1},
        {"position", with(borePosition, {{"zone_type", "planar"}, {"datum_direction", 3}}), 0.06},
        {"position",
         with(borePosition, {{"gdat_element", "Bore compared"},
                             {"datum_system", {}},
                             {"use_nominal_for_datum_system", true},
                             {"true_position_2", {}},
                             {"true_position_3", {}}}),
         0.1},
        {"position",
         with(borePosition, {{"gdat_element", "Ball"},
                             {"zone_type", "spherical"},
                             {"true_position_1", -40.5},
                             {"true_position_2", -30},
                             {"true_position_3", -50}}),
         1},
        {"concentricity", against("Rim", "Bore"), 0.1},
        {"symmetry", against("Slot", "Width"), 0.04},
    };
    // A missing value reads as NaN, which is near no number, so it fails its row.
    for (const auto& [kind, arguments, value] : cases)
        EXPECT_NEAR(valueOf(execute(kind, arguments), SECOND), value, 1e-6) << kind;
}

// The verdict sets the deviation, here 0.1, against the tolerance plus the bonus. With mmr the
// bore of 10.04 gains 0.04, and 0.05 + 0.04 = 0.09 fails; with lmr it gains 0.06, and 0.11 passes.
TEST_F(ToleranceCalculation, TheBonusDecidesTheVerdict)
{
    // The limits are 10.05 and 10.15, so the bore of 10.04 is 0.01 short of its maximum-material
    // limit.
    addDimension("Bore too small", "Bore", 10, 0.05, 0.15);
    addDimension("Bore too large", "Bore", 10, -0.1, -0.05);
    const TraitMap mmr =
        with(borePosition,
             {{"material_requirement", "mmr"}, {"dimension_element", "Bore size"}, {"tolerances", 0.05}});
    // With reciprocity, a size outside its limits takes away from the tolerance: 0.105 - 0.01 =
    // 0.095 fails and so does 0.18 - 0.09 = 0.09, though each tolerance alone would pass. Without
    // a requirement the bonus is 0, and 0.1001 just passes. Without tolerances the bonus remains
    // but the verdict is empty.
    const std::tuple<TraitMap, double, const char*> cases[] = {
        {{}, 0.04, "fail"},
        {{{"material_requirement", "lmr"}}, 0.06, "pass"},
        {{{"material_requirement", "none"}, {"tolerances", 0.1001}}, 0, "pass"},
        {{{"dimension_element", "Bore too small"}, {"use_rpr", true}, {"tolerances", 0.105}}, -0.01, "fail"},
        // The bore of 10.04 is 0.09 past its least-material limit of 9.95.
        {{{"dimension_element", "Bore too large"},
          {"material_requirement", "lmr"},
          {"use_rpr", true},
          {"tolerances", 0.18}},
         -0.09,
         "fail"},
        {{{"tolerances", {}}}, 0.04, ""},
    };
    for (const auto& [changes, bonus, verdict] : cases) {
        // `value()` throws where there is no reading, so the comparisons below cannot run on an
        // absent one.
        const auto reading = readingOf(*execute("position", with(mmr, changes)).element, FIRST).value();
        EXPECT_NEAR(reading.bonus, bonus, 1e-6);
        EXPECT_EQ(reading.verdict(), verdict);
    }
}

TEST_F(ToleranceCalculation, EachCheckWithAMaterialRequirementTakesItsBonus)
{
    // From the block's exact sizes: the bore of 10.04 and the slot of 10 are inner, the pin of 8, the rim of
    // 12 and the ball of 10 outer. A bonus runs from the maximum-material limit (an inner element's lower, an
    // outer one's upper) or from the least-material limit, the other.
    addDimension("Pin size", "Pin", 8, -0.05, 0.02);
    // Limits 8.01 and 8.05: the pin of 8 is 0.01 below its least-material limit, hence the bonus
    // of -0.01.
    addDimension("Thin pin size", "Pin", 8, 0.01, 0.05);
    // Limits 11.9 and 12.03: the rim of 12 gains 0.03 with mmr and 0.1 with lmr.
    addDimension("Rim size", "Rim", 12, -0.1, 0.03);
    // Limits 9.98 and 10.08: the slot of 10 is 0.08 away from its least-material limit, the upper
    // one.
    addDimension("Slot size", "Slot", 9.98, 0, 0.1);
    // Limits 10.03 and 10.1: the slot of 10 is 0.03 short of its maximum-material limit, hence
    // -0.03.
    addDimension("Wide slot size", "Slot", 10, 0.03, 0.1);
    // Limits 9.96 and 10.01: the ball of 10 gains 0.01 from the upper one.
    addDimension("Ball size", "Ball", 10, -0.04, 0.01);
    const auto against = [](const char* element, const char* datums, const TraitMap& more) {
        return with({{"gdat_element", element}, {"datum_system", datums}, {"datum_direction", 1}}, more);
    };
    // The rows whose size is outside its limits ask for reciprocity, because without it the host
    // reports an error instead of a negative bonus.
    const auto material = [](const char* requirement, bool reciprocity, const char* dimension,
                             const TraitMap& more = {}) {
        return with({{"material_requirement", requirement},
                     {"use_rpr", reciprocity},
                     {"dimension_element", dimension}},
                    more);
    };
    const TraitMap circular = {{"zone_type", "circular"}};
    const std::tuple<const char*, TraitMap, double> cases[] = {
        {"straightness", with(material("mmr", false, "Bore size", circular), {{"gdat_element", "Bore"}}),
         0.04},
        {"straightness", with(material("mmr", false, "Pin size", circular), {{"gdat_element", "Pin"}}), 0.02},
        {"straightness", with(material("lmr", false, "Pin size", circular), {{"gdat_element", "Pin"}}), 0.05},
        {"straightness", with(material("lmr", true, "Thin pin size", circular), {{"gdat_element", "Pin"}}),
         -0.01},
        {"parallelism", against("Bore", "Pin", material("lmr", false, "Bore size", circular)), 0.06},
        {"perpendicularity", against("Bore", "A", material("mmr", true, "Bore size", circular)), 0.04},
        {"angularity", against("Bore", "A|B", material("lmr", true, "Bore size", circular)), 0.06},
        {"position",
         with(borePosition, with(material("mmr", false, "Ball size"), {{"gdat_element", "Ball"},
                                                                       {"zone_type", "spherical"},
                                                                       {"true_position_1", -40.5},
                                                                       {"true_position_2", -30},
                                                                       {"true_position_3", -50}})),
         0.01},
        {"concentricity", against("Rim", "Bore", material("lmr", false, "Rim size")), 0.1},
        {"concentricity", against("Rim", "Bore", material("mmr", false, "Rim size")), 0.03},
        {"symmetry", against("Slot", "Width", material("lmr", false, "Slot size")), 0.08},
        {"symmetry", against("Slot", "Width", material("mmr", true, "Wide slot size")), -0.03},
    };
    for (const auto& [kind, arguments, bonus] : cases) {
        const Step& step = execute(kind, arguments);
        EXPECT_THAT(entries(step.errors), IsEmpty()) << kind;
        // A step without an element, or an element without a reading, becomes NaN. That fails this
        // row and lets the others run, where following a null pointer would end the test program.
        const auto reading = step.element ? readingOf(*step.element, SECOND) : std::nullopt;
        EXPECT_NEAR(reading ? reading->bonus : NAN, bonus, 1e-6) << kind;
    }
}

// An error in the second stage must be recorded and must also leave that stage's value NaN, so
// that no number stands beside a failure.
TEST_F(ToleranceCalculation, WhatTheHostCannotEvaluateGetsNoNumber)
{
    addDimension("Bore too small", "Bore", 10, 0.05, 0.15);
    // This system rests on an element that gives nothing in the second stage, so it fails there;
    // the next one is limited to the first stage. The two cases must stay apart as 0004 and 0014.
    execute("datum_system", {{"name", "In one stage"}, {"inclusion", false}, {"datum_1", "Once"}});
    execute("datum_system",
            {{"name", "First only"}, {"inclusion", false}, {"datum_1", "A"}, {"stages", QStringList{"1"}}});
    const TraitMap parallelism = {{"gdat_element", "Top"}, {"zone_type", "planar"}, {"datum_direction", 1}};
    // The bore of 10.04 is below the 10.05 of "Bore too small". With `use_rpr` that gives a bonus
    // of -0.01; here, without it, it is an error.
    const std::tuple<const char*, TraitMap, const char*> cases[] = {
        {"flatness", {{"gdat_element", "Bore"}}, "2 0002"},
        {"flatness", {{"gdat_element", "Plane X"}}, "2 0002"},
        {"flatness", {{"gdat_element", "Once"}}, "2 0013"},
        {"flatness", {{"gdat_element", "Collinear"}}, "2 0009"},
        {"straightness", {{"gdat_element", "Bore"}, {"zone_type", "spherical"}}, "2 0010"},
        {"position", with(borePosition, {{"gdat_element", "Top"}}), "2 0010"},
        {"position",
         with(borePosition,
              {{"gdat_element", "Top"}, {"zone_type", "planar"}, {"material_requirement", "mmr"}}),
         "2 0010"},
        {"position", with(borePosition, {{"material_requirement", "mmr"}}),
         "2 0002 The fitting elements have no valid size definition."},
        {"position",
         with(borePosition, {{"material_requirement", "mmr"}, {"dimension_element", "Bore too small"}}),
         "2 0002 The actual size of the fitting element is outside the tolerance."},
        {"parallelism", with(parallelism, {{"datum_system", "In one stage"}}), "2 0004"}, // failed there
        {"parallelism", with(parallelism, {{"datum_system", "First only"}}), "2 0014"},   // not asked for
    };
    for (const auto& [kind, arguments, entry] : cases) {
        const Step& step = execute(kind, arguments);
        // The first stage may have entries of its own, so the expected one need not stand alone.
        EXPECT_THAT(entries(step.errors), testing::Contains(entry));
        EXPECT_TRUE(std::isnan(valueOf(step, SECOND))) << entry;
    }
}

// Each row makes calc return false with exactly one entry, which belongs to no stage.
TEST_F(ToleranceCalculation, EndsEarlyWithTheEntryOfEachCause)
{
    // Belongs to the pin while the check is of the bore, so the dimension exists but is not linked
    // with the checked element.
    addDimension("Pin size", "Pin", 8, 0, 0);
    addDimension("No size", "A", 8, 0, 0);
    // A reference to nothing is an argument that is given but leads to no element, unlike an empty
    // trait, which counts as missing.
    const Trait nothing = Trait::fromValue(Reference());
    const std::pair<TraitMap, const char*> cases[] = {
        {{{"gdat_element", nothing}}, "- 0002"},
        {{{"dimension_element", nothing}}, "- 0002 The dimension element is invalid."},
        {{{"dimension_element", "Bore compared"}}, "- 0002"},
        {{{"dimension_element", "No size"}}, "- 0002"},
        {{{"dimension_element", "Pin size"}},
         "- 0002 The dimension element need to be linked with the GD&T element."},
        {{{"zone_type", {}}}, "- argument command argument 'zone_type' is missing"},
        {{{"datum_system", {}}}, "- argument The chosen tolerance requires a datum system."},
        {{{"datum_system", "Collinear"}}, "- 0004"},
        {{{"use_nominal_for_datum_system", true}}, "- 0004"},
        {{{"datum_system", "A"}, {"datum_direction", {}}},
         "- argument command argument 'datum_direction' is missing"},
        {{{"datum_direction", 0}}, "- 0004"},
        {{{"datum_system", "A|B"}, {"datum_direction", 3}, {"true_position_3", {}}}, "- 0004"},
        {{{"datum_system", "A|B"}}, "- 0004"}, // it has no third plane
    };
    for (const auto& [changes, entry] : cases)
        EXPECT_EQ(calculate(changes), std::pair(false, Texts{entry}));

    // References now resolve to an empty list, and calc returns false without an entry.
    // `evaluated` is still empty after all the calls of this test, so none of the causes got as
    // far as the evaluation.
    project.everyReferenceGives = std::vector<CAD::Element*>();
    EXPECT_EQ(calculate(), std::pair(false, Texts()));
    EXPECT_THAT(position.evaluated, IsEmpty());
}

// The limits are looked at before the size: the first run has neither, but records the missing
// tolerance alone. The check goes on without them, so calc returns true.
TEST_F(ToleranceCalculation, ADimensionWithoutLimitsIsRecordedAndGivesNone)
{
    // Refuses its value for each stage, so a run that gets past the limits fails on the size.
    struct Valueless : CAD::ComparisonScalarTwoPointCMM
    {
        using ComparisonScalarTwoPointCMM::ComparisonScalarTwoPointCMM;
        bool getScalarValue(const StageIdentifier&, CAD::NominalCategoryType_t, CAD::ScalarType_t,
                            CAD::ScalarResult*) const override
        {
            return false;
        }
    };
    CAD::Element& dimension =
        project.add(std::make_unique<Valueless>(stages, "Valueless", element("Bore"), 10));
    EXPECT_EQ(calculate({{"dimension_element", "Valueless"}}),
              std::pair(true, Texts{"- 0002 You have not set a tolerance for the dimension element."}));

    // With limits set, the same dimension is asked for its value, and the entry changes to the one
    // for the size.
    dimension.getComparisonIFForUpdate()->setComparisonTolerance(
        {CAD::ToleranceObj::Category_t::Size, {0.1, 0, true}});
    EXPECT_EQ(calculate({{"dimension_element", "Valueless"}}),
              std::pair(true, Texts{"- 0002 Cannot compute the dimensions."}));
    // A size left in the settings would allow a bonus from a dimension that could not be computed.
    EXPECT_FALSE(position.check().settings.size);
}

TEST_F(ToleranceCalculation, EachErrorOfTheHostHasItsEntries)
{
    // 0, 7 and 26 have no row and must record nothing. An error can have two entries, as 21 does,
    // and two errors can share one, as 19 and 20 do.
    const std::map<int, Texts> recorded = {
        {1, {"2 0002"}},
        {2, {"2 0006"}},
        {3, {"2 0010"}},
        {4, {"2 0002 The fitting elements have no valid size definition."}},
        {5, {"2 0002 The actual size of the fitting element is outside the tolerance."}},
        {6, {"2 0004"}},
        {8, {"2 0013"}},
        {9, {"2 GApp-0003"}},
        {10, {"2 0015"}},
        {11, {"2 0002 Cannot restore the selection for the fitting element."}},
        {12, {"2 0002"}},
        {13, {"2 0009"}},
        {14, {"2 0007"}},
        {15, {"2 0016"}},
        {16,
         {"2 0004 The chosen tolerance requires a datum system where actual geometries are all linked to "
          "nominal data."}},
        {17, {"2 0002 The nominal element is missing."}},
        {18, {"2 0002 The actual element is missing."}},
        {19, {"2 0014"}},
        {20, {"2 0014"}},
        {21,
         {"2 0002 Parallel planes must be constructed on planes with opposite normal direction.", "2 0014"}},
        {22,
         {"2 0002 The nominal and actual section must be identical and parallel to the first datum plane."}},
        {23, {"2 0002 Invalid tolerances from CAD, e.g. not unique."}},
        {24,
         {"2 0002 In order to check a fitting element with respect to tolerances, you need to apply a "
          "measuring principle first!"}},
        {25, {"2 0002 The fitting element for the current GD&T tolerance must be constructed on a mesh."}},
    };
    for (int error = 0; error <= 26; ++error) {
        // Reported for the second stage, hence the 2 in front of each entry. Calc returns true
        // whatever the error.
        position.evaluation = [error](Errors& errors) { errors.emplace_back(SECOND, StageError(error)); };
        EXPECT_EQ(calculate(), std::pair(true, recorded.count(error) != 0 ? recorded.at(error) : Texts()))
            << error;
    }

    // The text of error 22 depends on the check: a position speaks of the first datum plane, a
    // line profile of section planes. Reported for the first stage, the entry begins with 1.
    Steered<CAD::GpsLineProfile> profile;
    profile.evaluation = [](Errors& errors) { errors.emplace_back(FIRST, StageError(22)); };
    const CommandParameters given = recalculation(&profile, {{"gdat_element", "A compared"}});
    EXPECT_TRUE(command("line_profile").calc(&given, nullptr));
    EXPECT_THAT(entries(given),
                ElementsAre("1 0002 The nominal and actual section planes must be identical."));
}

// A command error thrown during the evaluation becomes an entry without a stage, and calc returns
// what it had reached: true for the bore, false for the compared bore, though the same
// `evaluation` throws in both.
TEST_F(ToleranceCalculation, AnExceptionGivesTheResultThatWasReached)
{
    position.evaluation = [](Errors&) { throw GApp::CommandError("code", "text"); };
    EXPECT_EQ(calculate(), std::pair(true, Texts{"- code text"}));
    EXPECT_EQ(calculate({{"gdat_element", "Bore compared"}}), std::pair(false, Texts{"- code text"}));

    // An element that is also a comparison breaks a rule of the program. Its exception is not
    // turned into an entry but leaves calc.
    struct Both : SpyElement, CAD::ComparisonIF
    {
        using SpyElement::SpyElement;
    };
    project.add(std::make_unique<Both>("Both"));
    // The matcher has to make the call itself to catch what it throws, so the call is wrapped.
    const auto calculateBoth = [&] { calculate({{"gdat_element", "Both"}}); };
    EXPECT_THAT(calculateBoth,
                ThrowsMessage<ProgError>(HasSubstr("fitting element are exclusive alternatives")));
}

TEST_F(ToleranceCalculation, AnUnalignedStageIsLeftOutButRefreshed)
{
    position.unaligned = FIRST;
    EXPECT_EQ(calculate(), std::pair(true, Texts{"1 0002 not aligned"}));
    EXPECT_THAT(position.evaluated, ElementsAre(SECOND));
    // `refreshed` grows with each calculation, so it is compared before the next one. The
    // unaligned stage is in it as often as the other.
    EXPECT_THAT(position.refreshed, ElementsAre(FIRST, FIRST, SECOND, SECOND));
    // The replaced setFitElement drops the element it is given, so the position must have stored
    // it by another way.
    EXPECT_EQ(position.getSide(CAD::ComparisonReferenceRequest_t::Actual), &element("Bore"));

    // Now getComputationMessage returns false, and the entry has its code without a text.
    position.unalignedMessage.reset();
    EXPECT_EQ(calculate(), std::pair(true, Texts{"1 0002"}));
    EXPECT_THAT(position.evaluated, ElementsAre(SECOND));
}

TEST_F(ToleranceCalculation, ACalculateCheckDoesNothing)
{
    // 5 is not an element and the position's arguments are absent, so a command that read them
    // would have something to record.
    const CommandParameters given = parameters({{"datum_1", 5}});
    // Set before the first call, as the commands look at the purpose of the run they are given.
    given.run().purpose = StandIn::Run::Purpose::Check;
    // `&&` stops at the first false, so a later command runs once those before it have succeeded.
    EXPECT_TRUE(command("position").preCalc(&given) && command("position").calc(&given, nullptr) &&
                command("datum_system").preCalc(&given));
    EXPECT_FALSE(given.run().created);
    EXPECT_THAT(entries(given), IsEmpty());
}

} // namespace
} // namespace Zel::Test
