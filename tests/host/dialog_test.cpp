/*
 * Plays a user at the numeric field and at the command dialogs, then checks values, previews,
 * status text and names. Several tests first store a step with execute or create and reopen it
 * through editLast, whose callback works the widgets by name while the dialog is open. What the
 * dialog leaves behind is then read from the project through last and valueOf. An edit therefore
 * depends on the step that was run just before it.
 */
#include "mcad_gdat_tolerance.h"
#include "support/user.h"
#include "zel/widgets/spin.h"

#include <QTest>

namespace Zel::Test {
namespace {

using HostDialog = BlockWithDialogs;

TEST(HostSpin, KeepsItsExactValueUntilTheUserEditsIt)
{
    Zel_Spin spin(nullptr);
    spin.setMaxValue(100);
    // The value lies above the maximum and has more decimals than the field shows, yet Return
    // without an edit must neither clamp nor round it.
    spin.setValue(123.456789);
    QTest::keyClick(&spin, Qt::Key_Return);
    EXPECT_EQ(std::pair(spin.text(), spin.value()), std::pair(QString("123.457"), 123.456789));

    spin.setKeyboardTracking(false);
    // Selecting all first makes the typed keys replace the old text. Return is needed to commit
    // them, because keyboard tracking is off.
    const auto enter = [&](const char* text) {
        spin.selectAll();
        QTest::keyClicks(&spin, text);
        QTest::keyClick(&spin, Qt::Key_Return);
        return spin.value();
    };
    EXPECT_EQ(enter("-1,23456"), -1.23456);
    // A lone minus is no number, so the previous value stays and the text goes back to it, rounded
    // to three decimals.
    EXPECT_EQ(enter("-"), -1.23456);
    EXPECT_EQ(spin.text(), "-1.235");

    // A key that would make nonsense is not taken, so the field never shows other than its value.
    EXPECT_EQ(enter("101"), 10);
    // Keys are judged one at a time: 0.0 is taken, the second point is dropped, 5 makes 0.05 and x
    // is dropped.
    EXPECT_EQ(enter("0.0.5x"), 0.05);
}

TEST_F(HostDialog, EachChangeLeadsToOnePreview)
{
    struct Counting : MCADTool::CalculationCommand
    {
        // With the meta info of the position command the dialog can treat this command like that
        // one, while calc counts each run and passes the work on.
        Counting() : CalculationCommand("counting") { getMetaInfo() = command("position").getMetaInfo(); }
        bool calc(const CommandParameters* parameters, ProgressWatcher*) const override
        {
            ++previews;
            return command("position").calc(parameters, nullptr);
        }
        bool executeWithDialog() override { return false; }
        bool modifyWithDialog(CommandParameters*) override { return false; }
        QWidget* createEditWidget() const override { return nullptr; }
        mutable int previews = 0;
    } counting;

    MCADGps::Tolerance::Dialog::CreatePositionTolerance dialog(counting);
    CommandParameters stored = parameters(borePosition);
    inDialog([&] { dialog.showModifyDialog(&stored); },
             [&](User& user) {
                 EXPECT_EQ(counting.previews, 1);
                 user.choose("_fit_elem_w", "Bore compared");
                 user.choose("_tolerance_retrieve_method_w", "Manually");
                 user.type("_dist2_w", "5");
                 // One preview from opening the dialog and one from each of the three changes make
                 // 4.
                 EXPECT_EQ(counting.previews, 4);

                 // Lives until the callback ends, so the choice below falls within the block and
                 // must add no preview.
                 const MCADTool::CalculationWidget::BlockAutoUpdate block(&dialog);
                 user.choose("_fit_elem_w", "Pin");
                 EXPECT_EQ(counting.previews, 4);
             });
}

TEST_F(HostDialog, SaysWhichStoredArgumentsItCannotKeep)
{
    addDimension("Ball size", "Ball", 10, -0.1, 0.1);
    const TraitMap ball = with(borePosition, {{"gdat_element", "Ball"},
                                              {"zone_type", "spherical"},
                                              {"true_position_1", -40},
                                              {"true_position_2", -30},
                                              {"true_position_3", -50},
                                              {"stages", QStringList{"2"}}});
    execute("position", ball);
    editLast([](User& user) { EXPECT_EQ(user.text("status"), "2: 0.0000 mm"); });

    // The same arguments as in the step above, which the dialog shows with a result, plus the two
    // that its status must name.
    execute("position", with(ball, {{"material_requirement", "mmr"}, {"dimension_element", "Ball size"}}));
    editLast([](User& user) {
        EXPECT_TRUE(user.text("status").endsWith("not keep: dimension_element, material_requirement"));
    });
}

TEST_F(HostDialog, TheStageInViewDoesNotChangeWhatWasDerived)
{
    const MeasuredPoints rising = {{FIRST, std::make_shared<Points>(1, Vector(0, 0, 5))},
                                   {SECOND, std::make_shared<Points>(1, Vector(0, 0, 5.5))}};
    project.add(makeFittingElement(stages, "Mark", {{Shape::Point, nullptr}, rising}));
    execute("position", {{"gdat_element", "Mark"},
                         {"zone_type", "planar"},
                         {"datum_system", "A|B|C"},
                         {"datum_direction", 1}});

    project.setCurrentStage(SECOND);
    project.edit(0, project.steps()[0].arguments);
    // The point rises from 5 to 5.5. With the true position derived from the first stage, the
    // second is off by 0.5, and position counts twice that, so 1. Deriving it from the stage in
    // view would give 0.
    EXPECT_NEAR(valueOf(last(), SECOND), 1, 1e-9);
    editLast(&User::ok);
    EXPECT_NEAR(valueOf(last(), SECOND), 1, 1e-9);
}

TEST_F(HostDialog, TheNameMustBeFreeAndCancelChangesNothing)
{
    create("flatness", [](User& user) {
        user.choose("_fit_elem_w", "Top");
        user.type("name", "Bore");
        EXPECT_FALSE(user.canAccept());
        user.type("name", "Mine");
        user.ok();
    });
    EXPECT_FALSE(editLast([](User& user) {
        user.choose("_fit_elem_w", "Once");
        EXPECT_EQ(user.text("status"), "1: 0.0000 mm\n2: The stage is invalid for chosen element.");
        user.type("name", "Yours");
        user.cancel();
    }));
    EXPECT_EQ(last().element->getName(), "Mine");
    // The status above shows that Once has no valid second stage, so a value of 0 here means the
    // element is still computed from Top.
    EXPECT_NEAR(valueOf(last(), SECOND), 0, 1e-9);
}

} // namespace
} // namespace Zel::Test
