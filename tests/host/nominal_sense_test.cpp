#include "support/block.h"

namespace Zel::Test {
namespace {

struct NominalSense : Block
{
    NominalSense()
    {
        add("A into the material", Shape::Plane, grid({0, 0, 0}, {100, 0, 0}, {0, 60, 0}), {0, 0, 1});
        compare("A compared against its sense", &element("A nominal"), &element("A into the material"));
        add("Bore from below", Shape::Cylinder, rings(30.03, 20.04, 10.04, {8, 13, 18}), {0, 0, -1}, true);
        add("Rim from below", Shape::Circle, rings(30, 20, 12, {20}), {0, 0, -1});
    }
};

TEST_F(NominalSense, ADatumFacingAwayFromItsNominalSideIsRefusedInEveryStage)
{
    const Texts refused = {"1 0004", "2 0004"};
    const std::tuple<const char*, TraitMap, Texts> cases[] = {
        {"a plane against its nominal counterpart",
         {{"datum_1", "A into the material"}, {"datum_1_nominal", "A nominal"}},
         refused},
        {"a plane against its comparison's nominal side",
         {{"datum_1", "A compared against its sense"}},
         refused},
        {"a second datum, an axis",
         {{"datum_1", "A compared"}, {"datum_2", "Bore from below"}, {"datum_2_nominal", "Bore nominal"}},
         refused},
        {"a centre, which has no sense",
         {{"datum_1", "A compared"}, {"datum_2", "Rim from below"}, {"datum_2_nominal", "Rim nominal"}},
         {}},
        {"a plane 29 degrees from its nominal counterpart",
         {{"datum_1", "Top"}, {"datum_1_nominal", "Ramp nominal"}},
         {}},
    };
    for (const auto& [what, datums, errors] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(entries(execute("datum_system", with({{"inclusion", false}}, datums)).errors), errors);
    }
}

} // namespace
} // namespace Zel::Test
