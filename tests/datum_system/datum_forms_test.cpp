#include "gps/datum_frames.h"
#include "mcad_datum_system_helper.h"
#include "support/block.h"
#include "support/warnings.h"

namespace Zel::Test {
namespace {

using Datum = MCADGps::DatumSystemHelper::Datum;
using Method = CAD::GpsDatumSystem::Method;
using State = NominalState_t;

/// Notes each side of each datum that it is given: its position, which side it is and in which mode.
struct RecordingSystem : CAD::GpsDatumSystemActual
{
    explicit RecordingSystem(const StageVector& stages) : GpsDatumSystemActual(stages, {}, false) {}

    bool setDatum(const StageVector& stages, const DatumRequest& request,
                  CAD::DatumSystemErrors* errors) override
    {
        requests.emplace_back(request.index, request.state, request.mode);
        return GpsDatumSystemActual::setDatum(stages, request, errors);
    }

    std::vector<std::tuple<std::size_t, State, Method>> requests;
};

struct DatumForms : Block
{
    DatumForms() { compare("Drawn bore", &element("Bore nominal"), nullptr); }

    /// The elements of one datum, each as "name" or "name/its nominal counterpart".
    Datum datum(std::initializer_list<const char*> names) const
    {
        Datum records;
        for (const QString name : names) {
            const QStringList parts = name.split('/');
            records.push_back({&element(parts.front()), parts.size() > 1 ? &element(parts.back()) : nullptr});
        }
        return records;
    }

    bool compute(CAD::GpsDatumSystem& system, const std::vector<Datum>& datums, Method mode = Method::Fitting)
    {
        errors.clear();
        return MCADGps::DatumSystemHelper::computeDSFromElements(stages, &system, datums, false, mode,
                                                                 Metrology::PI / 4, &errors);
    }

    CAD::DatumSystemErrors errors;
};

TEST_F(DatumForms, EachReachesTheHostInTheModeThatItNeeds)
{
    // Lines through centres and a cylinder's own axis have no points to fit: they are pure geometry.
    struct Case
    {
        const char* form;
        Datum datum;
        std::vector<State> sides;
        bool inTheRunsMode;
    };
    const std::vector<State> alone = {State::Actual};
    const std::vector<State> paired = {State::Nominal, State::Comparison};
    const Case cases[] = {
        {"fitting element", datum({"A"}), alone, true},
        {"fitting element and its counterpart", datum({"A/A nominal"}), paired, true},
        {"comparison", datum({"A compared"}), paired, true},
        {"system element", datum({"Plane Z"}), paired, false},
        {"two centres", datum({"Far rim", "Rim"}), alone, false},
        {"two compared centres", datum({"Rim compared", "Far rim compared"}), paired, false},
        {"two cylinders", datum({"Bore", "Counterbore"}), alone, true},
        {"two compared cylinders", datum({"Bore compared", "Counterbore compared"}), paired, true},
        {"the axis of one cylinder", datum({"Drawn bore", "Counterbore"}), alone, false},
        {"the axis of one compared cylinder", datum({"Drawn bore", "Counterbore compared"}), paired, false},
        {"two parallel planes", datum({"Width", "Tenon"}), alone, true},
        {"two compared parallel planes", datum({"Width compared", "Tenon compared"}), paired, true},
    };
    for (const Case& row : cases) {
        for (const Method mode : {Method::Fitting, Method::PureGeometry}) {
            for (const std::size_t position : {0, 1}) {
                SCOPED_TRACE(std::string(row.form) + (mode == Method::Fitting ? ", fitting" : ", geometry") +
                             ", datum " + std::to_string(position + 1));
                std::vector<Datum> datums(position, datum({"Plane X"}));
                datums.push_back(row.datum);

                RecordingSystem system(stages);
                ASSERT_TRUE(compute(system, datums, mode));
                EXPECT_THAT(errors, IsEmpty());

                std::vector<std::tuple<std::size_t, State, Method>> expected;
                for (const State side : row.sides)
                    expected.emplace_back(position, side, row.inTheRunsMode ? mode : Method::PureGeometry);
                std::vector<std::tuple<std::size_t, State, Method>> requests;
                for (const auto& request : system.requests)
                    if (std::get<0>(request) == position)
                        requests.push_back(request);
                EXPECT_EQ(requests, expected);
            }
        }
    }
}

TEST_F(DatumForms, APairHasANominalSideWhenBothOfItsElementsHaveOne)
{
    const Vector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const std::tuple<const char*, const char*, std::optional<Vector>> cases[] = {
        {"Rim nominal", "Far rim nominal", x},          {"Rim compared", "Far rim nominal", x},
        {"Far rim nominal", "Rim compared", -x},        {"Rim compared", "Far rim compared", x},
        {"Rim compared", "Far rim", std::nullopt},      {"Rim nominal", "Far rim", std::nullopt},
        {"Bore nominal", "Counterbore nominal", z},     {"Bore compared", "Counterbore compared", z},
        {"Bore compared", "Counterbore", std::nullopt}, {"Drawn bore", "Counterbore compared", z},
        {"Drawn bore", "Counterbore", std::nullopt},    {"Width nominal", "Tenon nominal", y},
        {"Width compared", "Tenon", std::nullopt},
    };
    for (const auto& [first, second, nominalDirection] : cases) {
        SCOPED_TRACE(std::string(first) + " and " + second);
        CAD::GpsDatumSystemActual system(stages, {}, false);
        ASSERT_TRUE(compute(system, {datum({first, second})}));
        EXPECT_THAT(errors, IsEmpty());

        for (const StageIdentifier& stage : stages) {
            const Metrology::DatumFrame* nominal = system.frames().nominal(stage);
            ASSERT_EQ(nominal != nullptr, nominalDirection.has_value());
            if (nominal) {
                EXPECT_TRUE(nominal->direction(0).vector.isApprox(*nominalDirection, 1e-9));
            }
        }
    }
}

TEST_F(DatumForms, AMisshapenPairIsReportedAndTakenAsItsFirstTwoElements)
{
    const std::string assertion =
        "Zel::MCADGps::DatumSystemHelper::computeDSFromElements: assertion failed: datum[i]";
    const std::string threeElements = assertion + ".size () == 2";
    const std::string counterpart = assertion + "[0]._nominal_datum == 0 && datum[i][1]._nominal_datum == 0";

    const std::pair<Datum, Texts> cases[] = {
        {datum({"Rim", "Far rim"}), {}},
        {datum({"Rim", "Far rim", "Ball"}), {threeElements}},
        {datum({"Rim/Rim nominal", "Far rim"}), {counterpart}},
        {datum({"Rim", "Far rim/Far rim nominal"}), {counterpart}},
        {datum({"Rim/Rim nominal", "Far rim/Far rim nominal", "Ball"}), {threeElements, counterpart}},
    };
    for (const auto& [records, reported] : cases) {
        SCOPED_TRACE(records.size());
        CAD::GpsDatumSystemActual system(stages, {}, false);
        Warnings warnings;
        ASSERT_TRUE(compute(system, {records}));

        ASSERT_EQ(warnings.texts.size(), reported.size());
        for (std::size_t index = 0; index < reported.size(); ++index)
            EXPECT_THAT(warnings.texts[index], testing::EndsWith(reported[index]));
        EXPECT_TRUE(system.frames().actual(SECOND)->direction(0).vector.isApprox(Vector(1, 0, 0), 1e-9));
        EXPECT_FALSE(system.frames().nominal(SECOND));
    }
}

} // namespace
} // namespace Zel::Test
