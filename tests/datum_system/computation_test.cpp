#include "gps/datum_frames.h"
#include "mcad_datum_system_helper.h"
#include "support/block.h"

namespace Zel::Test {
namespace {

struct DatumSystem : Block
{
    const Step& create(const TraitMap& datums, const char* name = "datum_system")
    {
        return execute(name, with({{"inclusion", false}}, datums));
    }

    static const CAD::GpsDatumSystem& systemOf(const Step& step)
    {
        if (!step.element)
            throw Exception(step.errors.front().text);
        return dynamic_cast<const CAD::GpsDatumSystem&>(*step.element);
    }
};

TEST_F(DatumSystem, TakesEveryFormOfDatum)
{
    struct Case
    {
        TraitMap datums;
        QString name;
        int freeMotions;
        bool hasNominal;
        Vector firstDirection;
    };
    const Case cases[] = {
        {{{"datum_1", "A"}}, "Datum system 1", 3, false, {0, 0, -1}},
        {{{"datum_1", "A"}, {"datum_1_invert_direction", true}}, "Datum system 2", 3, false, {0, 0, 1}},
        {{{"datum_1", "B"}, {"datum_2a", "Rim"}, {"datum_3", "C"}}, "Datum system 3", 3, false, {0, -1, 0}},
        {{{"datum_1", "A compared"}, {"datum_2", "B"}}, "A compared|B", 1, false, {0, 0, -1}},
        {{{"datum_1", "C"},
          {"datum_1_nominal", "C nominal"},
          {"datum_2", "Plane Z"},
          {"datum_3", "B compared"}},
         "C|Plane Z|B compared",
         0,
         true,
         {-1, 0, 0}},
        {{{"datum_1", "Far rim"}, {"datum_1a", "Rim"}}, "Far rim-Rim", 2, false, {-1, 0, 0}},
        {{{"datum_1", "Rim compared"}, {"datum_1a", "Far rim compared"}},
         "Rim compared-Far rim compared",
         2,
         true,
         {1, 0, 0}},
        {{{"datum_1", "Bore"}, {"datum_1a", "Counterbore"}, {"datum_2", "A"}},
         "Bore-Counterbore|A",
         1,
         false,
         {0, 0, 1}},
        {{{"datum_1", "A compared"}, {"datum_2", "Bore compared"}, {"datum_2a", "Counterbore compared"}},
         "A compared|Bore compared-Counterbore compared",
         1,
         true,
         {0, 0, -1}},
        {{{"datum_1", "A"}, {"datum_2", "C"}, {"datum_3", "Width"}, {"datum_3a", "Tenon"}},
         "A|C|Width-Tenon",
         0,
         false,
         {0, 0, -1}},
        {{{"datum_1", "Bore"}, {"datum_2", "Pin"}}, "Bore|Pin", 1, false, {0, 0, 1}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name.toStdString());
        const Step& step = create(row.datums);
        ASSERT_THAT(entries(step.errors), IsEmpty());

        const DatumFrames& frames = systemOf(step).frames();
        EXPECT_EQ(step.element->getName(), row.name);
        EXPECT_EQ(freeMotionsOf(*step.element, SECOND), row.freeMotions);
        EXPECT_EQ(frames.nominal(SECOND) != nullptr, row.hasNominal);
        EXPECT_TRUE(frames.actual(SECOND)->direction(0).vector.isApprox(row.firstDirection, 1e-6));
    }
}

TEST_F(DatumSystem, ANominalOneTakesTheNominalSideOfAComparison)
{
    const TraitMap bore = {{"datum_1", "Bore compared"}};
    const auto originOf = [](const Step& step) { return systemOf(step).frames().actual(FIRST)->origin(); };

    EXPECT_NEAR(originOf(create(bore)).x(), 30.03, 1e-6);
    EXPECT_NEAR(originOf(create(bore, "datum_system_nominal")).x(), 30, 1e-6);
    EXPECT_NEAR(
        originOf(create(with(bore, {{"datum_1a", "Counterbore nominal"}}), "datum_system_nominal")).x(), 30,
        1e-6);
}

TEST_F(DatumSystem, AnAxisWithoutASenseTakesThatOfItsNominalSide)
{
    const auto points = std::make_shared<Points>(rings(30, 20, 10, {0, 5, 10}));
    project.add(makeFittingElement(stages, "Unsensed", {{Shape::Cylinder, nullptr}, {{FIRST, points}}}));
    add("Downwards", Shape::Cylinder, *points, {0, 0, -1});

    compare("Compared", &element("Downwards"), &element("Unsensed"));

    for (const Trait& second : {Trait(), Trait("Counterbore compared")}) {
        const Step& step = create(with({{"datum_1", "Compared"}}, {{"datum_1a", second}}));
        EXPECT_NEAR(systemOf(step).frames().actual(FIRST)->direction(0).vector.z(), -1, 1e-3);
    }
}

TEST_F(DatumSystem, TheModeAndTheInclusionReachTheGeometry)
{
    Points dented = grid({0, 0, 0}, {100, 0, 0}, {0, 60, 0});
    dented[4].z() = -0.09;
    add("Dented", Shape::Plane, dented);
    const auto heightIn = [&](const char* mode) {
        return systemOf(create({{"datum_1", "Dented"}, {"computation_mode", mode}}))
            .frames()
            .actual(FIRST)
            ->origin()
            .z();
    };
    EXPECT_NEAR(heightIn("fitting"), 0, 1e-6);
    EXPECT_NEAR(heightIn("pure-geometry"), -0.01, 1e-6);

    const TraitMap offset = {{"datum_1", "Bore"}, {"datum_2", "Ball"}};
    EXPECT_EQ(systemOf(create(offset)).getDoFText(), "none");
    EXPECT_EQ(systemOf(create(with(offset, {{"inclusion", true}}))).getDoFText(), "turn about direction 1");
}

TEST_F(DatumSystem, EachFailureIsRecordedAndLeavesNoFrame)
{
    const std::string hint =
        " instead. hint: combination between actual and nominal elements are not longer supported";
    const Texts nominalRejected = {
        "- 0002 nominal elements can not be used to construct datum system. use datum system (fixed)" + hint};
    compare("No actual", &element("A nominal"), nullptr);
    add("No circle", Shape::Circle, {{0, 0, 0}});
    add("Rim beside", Shape::Circle, rings(30.4, 20, 20, {20})); // too near the rim for a line through both

    const std::tuple<TraitMap, bool, Texts> cases[] = {
        {{{"datum_1", "A nominal"}}, false, nominalRejected},
        {{{"datum_1", "No actual"}}, false, nominalRejected},
        {{{"datum_1", Trait::fromValue(Reference())}}, false, {"- 0002"}},
        {{{"datum_1", "A"}, {"datum_1_nominal", Trait::fromValue(Reference())}}, false, {"- 0002"}},
        {{{"datum_2", "A"}}, true, {"- argument command argument 'datum_1' is missing"}},
        {{{"datum_1", "A"}, {"inclusion", {}}}, true, {"- argument command argument 'inclusion' is missing"}},
        {{{"datum_1", "A"}, {"datum_2", "Top"}, {"datum_3", "Collinear"}}, true, {"1 0017", "2 0017"}},
        {{{"datum_1", "A"}, {"datum_2", "B"}, {"datum_2a", "C"}}, true, {"1 0004", "2 0004"}},
        {{{"datum_1", "A"}, {"datum_2", "Rim"}, {"datum_2a", "No circle"}}, true, {"1 0004", "2 0004"}},
        {{{"datum_1", "Bore"}, {"datum_1a", "Pin"}}, true, {"1 0018", "2 0018"}},
        {{{"datum_1", "Rim"}, {"datum_1a", "Rim beside"}}, true, {"1 0005", "2 0005"}},
        {{{"datum_1", "Collinear"}}, true, {"1 0005", "2 0005"}},
        {{{"datum_1", "Bore size"}}, true, {"1 0004", "2 0004"}},
    };
    for (const auto& [datums, result, recorded] : cases) {
        CAD::GpsDatumSystemActual system(stages, {}, false);
        const CommandParameters given = parameters(with({{"inclusion", false}}, datums));
        EXPECT_EQ(MCADGps::DatumSystemHelper().generalCalc(&system, given), result);
        EXPECT_EQ(entries(given), recorded);

        const Step& step = execute("datum_system", given.getArguments());
        EXPECT_FALSE(step.element &&
                     (freeMotionsOf(*step.element, FIRST) || freeMotionsOf(*step.element, SECOND)));
    }

    EXPECT_THAT(
        entries(create({{"datum_1", "A"}}, "datum_system_nominal").errors),
        ElementsAre(
            "- 0002 actual elements can not be used to construct datum system (fixed). use datum system" +
            hint));
}

TEST_F(DatumSystem, AnElementGivenTwiceInOneDatumIsRedundantInEveryStage)
{
    const std::pair<const char*, TraitMap> cases[] = {
        {"datum_system", {{"datum_1", "Bore"}, {"datum_1a", "Bore"}}},
        {"datum_system", {{"datum_1", "Bore compared"}, {"datum_1a", "Bore"}}},
        {"datum_system", {{"datum_1", "A"}, {"datum_2", "Width"}, {"datum_2a", "Width compared"}}},
        {"datum_system",
         {{"datum_1", "A"}, {"datum_2", "B"}, {"datum_3", "Bore compared"}, {"datum_3a", "Bore compared"}}},
        {"datum_system_nominal", {{"datum_1", "Tenon nominal"}, {"datum_1a", "Tenon compared"}}},
        {"datum_system_nominal",
         {{"datum_1", "A nominal"},
          {"datum_2", "Counterbore compared"},
          {"datum_2a", "Counterbore nominal"}}},
    };
    for (const auto& [command, datums] : cases) {
        SCOPED_TRACE(datums.rbegin()->second.toString().toStdString());
        const Step& step = create(datums, command);
        EXPECT_EQ(entries(step.errors), (Texts{"1 0017", "2 0017"}));
        EXPECT_FALSE(step.element &&
                     (freeMotionsOf(*step.element, FIRST) || freeMotionsOf(*step.element, SECOND)));
    }
}

TEST_F(DatumSystem, AStageThatFailsTakesNoOtherWithIt)
{
    const Step& step = create({{"datum_1", "Once"}, {"datum_2", "B"}});
    EXPECT_THAT(entries(step.errors), testing::Each("2 0013"));
    EXPECT_EQ(freeMotionsOf(*step.element, FIRST), 1);
    EXPECT_EQ(freeMotionsOf(*step.element, SECOND), std::nullopt);

    const MeasuredPoints onThenOffTheAxis = {{FIRST, std::make_shared<Points>(1, Vector(70, 20, 0))},
                                             {SECOND, std::make_shared<Points>(1, Vector(90, 20, 0))}};
    project.add(makeFittingElement(stages, "Mark", {{Shape::Point, nullptr}, onThenOffTheAxis}));
    const Step& marked = create({{"datum_1", "A"}, {"datum_2", "Pin"}, {"datum_3", "Mark"}});
    EXPECT_THAT(entries(marked.errors), ElementsAre("1 0017"));
    EXPECT_EQ(freeMotionsOf(*marked.element, SECOND), 0);
}

TEST_F(DatumSystem, SidesOfDifferentStructureAreRefused)
{
    const std::string text =
        " 0004 The computation of nominal and actual results in different types of datum systems!";
    EXPECT_THAT(entries(create({{"datum_1", "A"}, {"datum_1_nominal", "Bore nominal"}}).errors),
                ElementsAre("1" + text, "2" + text));
}

TEST_F(DatumSystem, ADatumOfTheOtherKindIsTakenOnlyWithItsCounterpart)
{
    const std::string hint =
        " instead. hint: combination between actual and nominal elements are not longer supported";
    const Texts nominalRejected = {
        "- 0002 nominal elements can not be used to construct datum system. use datum system (fixed)" + hint};
    const Texts actualRejected = {
        "- 0002 actual elements can not be used to construct datum system (fixed). use datum system" + hint};

    const std::tuple<const char*, TraitMap, Texts> cases[] = {
        {"datum_system", {{"datum_1", "A nominal"}, {"datum_1_nominal", "A nominal"}}, {}},
        {"datum_system", {{"datum_1", "A"}, {"datum_2", "B nominal"}, {"datum_2_nominal", "B nominal"}}, {}},
        {"datum_system",
         {{"datum_1", "A"}, {"datum_2", "B"}, {"datum_3", "C nominal"}, {"datum_3_nominal", "C nominal"}},
         {}},
        {"datum_system", {{"datum_1", "A"}, {"datum_2", "B nominal"}}, nominalRejected},
        {"datum_system", {{"datum_1", "Rim compared"}, {"datum_1a", "Far rim nominal"}}, nominalRejected},
        {"datum_system_nominal", {{"datum_1", "A"}, {"datum_1_nominal", "A nominal"}}, {}},
        {"datum_system_nominal",
         {{"datum_1", "A nominal"},
          {"datum_2", "B nominal"},
          {"datum_3", "C"},
          {"datum_3_nominal", "C nominal"}},
         {}},
        {"datum_system_nominal", {{"datum_1", "A nominal"}, {"datum_2", "B"}}, actualRejected},
    };
    for (const auto& [command, datums, recorded] : cases) {
        SCOPED_TRACE(std::string(command) + " of " + std::to_string(datums.size()) + " arguments");
        const Step& step = create(datums, command);
        EXPECT_EQ(entries(step.errors), recorded);
        EXPECT_EQ(step.element && freeMotionsOf(*step.element, SECOND), recorded.empty());
    }
}

TEST_F(DatumSystem, WithinTheLimitAngleALaterDatumIsParallel)
{
    // A second plane tilted from A: parallel to A, it is redundant; perpendicular, it is taken.
    const std::pair<double, Texts> cases[] = {
        {0.6, {"1 0017", "2 0017"}},
        {0.785, {"1 0017", "2 0017"}},
        {0.786, {}},
        {1.0, {}},
    };
    for (const auto& [tilt, recorded] : cases) {
        SCOPED_TRACE(tilt);
        const Vector normal(0, std::sin(tilt), -std::cos(tilt));
        const QString name = "Tilted by " + QString::number(tilt);
        add(name, Shape::Plane, grid({0, 0, 0}, {100, 0, 0}, 60 * normal.cross(Vector(1, 0, 0))), normal);
        EXPECT_EQ(entries(create({{"datum_1", "A"}, {"datum_2", name}}).errors), recorded);
    }
}

TEST_F(DatumSystem, TheSidesAreComparedOnlyWhenTheDatumsCouldBeSet)
{
    project.add(
        makeFittingElement(stages, "A once",
                           {{Shape::Plane, nullptr, Vector(0, 0, -1)},
                            {{FIRST, std::make_shared<Points>(grid({0, 0, 0}, {100, 0, 0}, {0, 60, 0}))}}}));
    const std::string text =
        " 0004 The computation of nominal and actual results in different types of datum systems!";
    const TraitMap unequal = {{"datum_1", "A"}, {"datum_1_nominal", "Bore nominal"}};

    const std::pair<TraitMap, Texts> cases[] = {
        {unequal, {"1" + text, "2" + text}},
        {with(unequal, {{"datum_1", "A once"}}), {"1" + text, "2 0013"}},
        {with(unequal, {{"datum_2", "B"}, {"datum_2a", "C"}}), {"1 0004", "2 0004"}},
        {with(unequal, {{"datum_2", "A compared"}, {"datum_3", "C"}}),
         {"1" + text, "2" + text, "1 0017", "2 0017"}},
    };
    for (const auto& [datums, recorded] : cases) {
        CAD::GpsDatumSystemActual system(stages, {}, false);
        const CommandParameters given = parameters(with({{"inclusion", false}}, datums));
        EXPECT_TRUE(MCADGps::DatumSystemHelper().generalCalc(&system, given));
        EXPECT_EQ(entries(given), recorded);
    }
}

TEST_F(DatumSystem, APairWithoutItsActualSideFallsBackOnWhatItHas)
{
    compare("Drawn bore", &element("Bore nominal"), nullptr);
    compare("Drawn tenon", &element("Tenon nominal"), nullptr);
    compare("No axis", &add("Too few", Shape::Cylinder, {{0, 0, 0}}), nullptr);

    CAD::GpsDatumSystemActual system(stages, {}, false);
    CAD::DatumSystemErrors errors;
    const auto combine = [&](const char* a, const char* b) {
        return MCADGps::DatumSystemHelper::computeDSFromElements(
            stages, &system, {{{&element(a)}, {&element(b)}}}, false, {}, 0.7, &errors);
    };

    ASSERT_TRUE(combine("Pin", "Drawn bore"));
    EXPECT_NEAR(system.frames().actual(FIRST)->origin().x(), 70, 1e-6);
    EXPECT_FALSE(system.frames().nominal(FIRST));

    ASSERT_TRUE(combine("Drawn bore", "Counterbore compared"));
    EXPECT_NEAR(system.frames().nominal(FIRST)->origin().x(), 30, 1e-6);

    ASSERT_TRUE(combine("Width compared", "Drawn tenon"));
    EXPECT_NEAR(system.frames().actual(FIRST)->origin().y(), 30, 1e-6);

    EXPECT_THAT(errors, IsEmpty());
    EXPECT_FALSE(combine("No axis", "Pin"));
    EXPECT_THAT(errors, ElementsAre(std::pair(FIRST, CAD::DatumSystemError_t(2)),
                                    std::pair(SECOND, CAD::DatumSystemError_t(2))));
}

TEST_F(DatumSystem, ADatumWithoutAnElementFailsInEveryStage)
{
    using Datum = MCADGps::DatumSystemHelper::Datum;
    CAD::Element* const a = &element("A");
    CAD::Element* const none = nullptr;
    const std::vector<Datum> cases[] = {
        {{}},
        {{{none}}},
        {{{none}, {&element("Rim")}}},
        {{{&element("Rim")}, {none}}},
        {{{a}}, {{&element("Rim")}, {none}}},
    };
    for (const std::vector<Datum>& datums : cases) {
        CAD::GpsDatumSystemActual system(stages, {}, false);
        CAD::DatumSystemErrors errors;
        EXPECT_FALSE(MCADGps::DatumSystemHelper::computeDSFromElements(stages, &system, datums, false, {},
                                                                       0.7, &errors));
        EXPECT_THAT(errors, ElementsAre(std::pair(FIRST, CAD::DatumSystemError_t(2)),
                                        std::pair(SECOND, CAD::DatumSystemError_t(2))));
        unsigned count = 0;
        EXPECT_EQ(system.getNumberOfDatums(stages, &count) ? count : 0, datums.size() - 1);
    }
}

TEST_F(DatumSystem, EachErrorOfTheHostHasItsEntry)
{
    struct Failing : CAD::GpsDatumSystemActual
    {
        using GpsDatumSystemActual::GpsDatumSystemActual;
        bool setDatum(const StageVector&, const DatumRequest&, CAD::DatumSystemErrors* errors) override
        {
            for (int error = 0; error <= 10; ++error)
                errors->emplace_back(SECOND, CAD::DatumSystemError_t(error));
            return true; // although it has no datum
        }
    } system(stages, {}, false);

    const CommandParameters given = parameters({{"inclusion", false}, {"datum_1", "A"}});
    EXPECT_TRUE(MCADGps::DatumSystemHelper().generalCalc(&system, given));
    EXPECT_THAT(
        entries(given),
        ElementsAre(
            "2 0004", "2 0005", "2 0013", "2 0014", "2 0016", "2 0018", "2 0017",
            "2 0002 The computation mode \"Geometry\" cannot be used for datums of combined elements.",
            "1 0004", "2 0004"));
}

} // namespace
} // namespace Zel::Test
