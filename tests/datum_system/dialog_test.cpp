#include "gps/datum_frames.h"
#include "support/user.h"

namespace Zel::Test {
namespace {

using testing::Contains;
using testing::Not;
using DatumDialog = BlockWithDialogs;

TEST_F(DatumDialog, NeedsDatumOneAndOffersEachElementOnce)
{
    create("datum_system", [](User& user) {
        EXPECT_FALSE(user.canAccept() || user.isEnabled("_datum_1a_w"));
        EXPECT_THAT(user.offered("_datum_1_w"), Not(Contains("A nominal")));

        user.choose("_datum_3_w", "C");
        user.choose("_datum_1_w", "A");
        EXPECT_THAT(user.offered("_datum_2_w"), testing::AllOf(Contains("C"), Not(Contains("A"))));
        EXPECT_EQ(user.text("_dof_w"), "shift along direction 2, 3; turn about direction 1");

        user.choose("_datum_2_w", "C");
        EXPECT_EQ(user.text("_datum_3_w"), "(none)");
        EXPECT_EQ(user.text("_dof_w"), "shift along direction 3");

        user.choose("_datum_2_w", "Top");
        EXPECT_EQ(user.text("status"), "1: One or more redundant datums/elements were found.");
    });
    EXPECT_EQ(last().element->getName(), "A|B") << "Cancel has left something behind";
}

TEST_F(DatumDialog, OffersAsSecondElementWhatCanBeCombined)
{
    create("datum_system", [](User& user) {
        const auto partnersOf = [&](const char* name) {
            user.choose("_datum_1_w", name);
            return user.isEnabled("_datum_1a_w") ? user.offered("_datum_1a_w") : Texts();
        };
        EXPECT_THAT(partnersOf("A"), IsEmpty());
        EXPECT_THAT(partnersOf("Bore"), ElementsAre("(none)", "Counterbore"));
        EXPECT_THAT(partnersOf("Width"), ElementsAre("(none)", "Tenon"));
        EXPECT_THAT(partnersOf("Width compared"),
                    ElementsAre("(none)", "Width", "Tenon", "Tenon compared", "Slot"));
        EXPECT_THAT(partnersOf("Bore compared"),
                    testing::AllOf(Contains("Pin"), Contains("Counterbore compared"),
                                   Not(Contains("Width compared"))));
        EXPECT_THAT(partnersOf("Ball"),
                    testing::AllOf(Contains("Rim"), Not(Contains("Pin")), Not(Contains("Slot"))));

        user.choose("_datum_1a_w", "Rim");
        EXPECT_EQ(user.previewPoint(2), "Datum 1a");
        EXPECT_THAT(user.offered("_datum_2_w"), Not(Contains("Rim")));

        user.choose("_datum_1_w", "A");
        EXPECT_EQ(user.text("_datum_1a_w") + user.previewPoint(2), "(none)");
    });
}

TEST_F(DatumDialog, AsksAboutInclusionOnlyWhereItMatters)
{
    create("datum_system", [](User& user) {
        user.choose("_datum_1_w", "Bore");
        user.choose("_datum_2_w", "Ball");
        user.click("_include_w");
        EXPECT_EQ(user.text("_dof_w"), "turn about direction 1");

        user.choose("_datum_2_w", "Far rim compared");
        EXPECT_FALSE(user.isEnabled("_include_w") || user.isChecked("_include_w"));

        // Two centres count as the line through them.
        user.choose("_datum_2_w", "Ball");
        user.choose("_datum_1_w", "Rim");
        user.choose("_datum_1a_w", "Far rim");
        user.click("_include_w");

        user.choose("_datum_1_w", "A");
        EXPECT_TRUE(!user.isEnabled("_include_w") && user.isChecked("_include_w"));
        user.ok();
    });
    EXPECT_EQ(last().arguments.at("inclusion"), false);
    EXPECT_EQ(last().element->getName(), "A|Ball");
}

TEST_F(DatumDialog, WritesTheInclusionThatComparisonsDictate)
{
    // On the drawing the ring lies on the bore's axis, so it frees the turn that the measured offset stops.
    const CAD::Element& measured = add("Ring", Shape::Circle, rings(40, 20, 12, {20}));
    CAD::Element& drawn = add("Ring nominal", Shape::Circle, rings(30, 20, 12, {20}));
    drawn.setNominalState(NominalState_t::Nominal);
    compare("Ring compared", &drawn, &measured);

    create("datum_system", [](User& user) {
        user.choose("_datum_1_w", "Bore compared");
        user.choose("_datum_2_w", "Ring compared");
        EXPECT_TRUE(!user.isEnabled("_include_w") && user.isChecked("_include_w"));
        user.ok();
    });
    EXPECT_EQ(last().arguments.at("inclusion"), true);
    EXPECT_EQ(last().element->getName(), "Bore compared|Ring compared");
}

TEST_F(DatumDialog, ShowsAComparisonAsItsActualValuesOnlyInTheActualDialog)
{
    using Category = ProjectElementReference::Category_t;
    const auto categoryOf = [&](const char* name) {
        return last().arguments.at(name).value<Reference>().getShared()->getCategory();
    };
    const TraitMap arguments = {{"inclusion", false}, {"datum_1", "A compared"}, {"datum_2", "B"}};

    execute("datum_system", arguments);
    EXPECT_TRUE(editLast([](User& user) {
        EXPECT_EQ(user.text("_datum_1_w") + ' ' + user.text("_datum_2_w"), "A compared B");
        user.ok();
    }));
    EXPECT_EQ(categoryOf("datum_1"), Category::ActualValues);
    EXPECT_EQ(last().element->getName(), "A compared|B");

    execute("datum_system_nominal", with(arguments, {{"datum_2", "B compared"}}));
    EXPECT_TRUE(editLast([](User& user) {
        EXPECT_EQ(user.text("_datum_1_w") + ' ' + user.text("_datum_2_w"), "A compared B compared");
        user.ok();
    }));
    EXPECT_EQ(categoryOf("datum_1"), Category::Object);
    EXPECT_EQ(last().element->getName(), "A compared|B compared");
}

TEST_F(DatumDialog, RemembersItsModePerKindEvenOnCancel)
{
    const auto expectStart = [](User& user, const char* mode, bool extended) {
        EXPECT_EQ(user.text("_mode_w"), mode);
        EXPECT_EQ(user.isShown("_mode_w"), extended);
    };
    create("datum_system_nominal", [&](User& user) {
        expectStart(user, "GD&T", false);
        user.click("extended");
        user.choose("_mode_w", "Geometry");
    });
    create("datum_system", [&](User& user) {
        expectStart(user, "GD&T", true);
        user.click("extended");
    });
    create("datum_system_nominal", [&](User& user) { expectStart(user, "Geometry", true); });

    // A system that was made without a mode is not given the remembered one.
    execute("datum_system_nominal", {{"inclusion", false}, {"datum_1", "A compared"}});
    editLast([&](User& user) {
        expectStart(user, "GD&T", true);
        user.click("extended");
    });
}

TEST_F(DatumDialog, KeepsTheDetailsOfADatumOnlyWhileItStaysSelected)
{
    execute("datum_system", {{"inclusion", false},
                             {"datum_1", "A compared"},
                             {"datum_1_invert_direction", true},
                             {"datum_2", "B"},
                             {"datum_2_invert_direction", true},
                             {"datum_3", "C"},
                             {"stages", QStringList{"2"}}});
    EXPECT_TRUE(editLast([](User& user) {
        user.choose("_datum_3_w", "(none)");
        user.choose("_datum_2_w", "C compared");
        user.ok();
    }));

    const DatumFrames& frames = dynamic_cast<const CAD::GpsDatumSystem&>(*last().element).frames();
    EXPECT_EQ(last().element->getName(), "A compared|C compared");
    ASSERT_TRUE(!frames.actual(FIRST) && frames.actual(SECOND) && frames.nominal(SECOND));
    EXPECT_NEAR(frames.actual(SECOND)->direction(0).vector.z(), 1, 1e-9);
    EXPECT_NEAR(frames.actual(SECOND)->direction(1).vector.x(), -1, 1e-9);
}

} // namespace
} // namespace Zel::Test
