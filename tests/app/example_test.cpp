/*
 * Runs the example project inside the test program and checks its readings, its rules for angles
 * and datums, its dialogs and its window. The fixture runs the project anew for each test, so a
 * test may add commands or edit results without touching the next one. Expected numbers for the
 * two stages stand in tables, and describe turns a result into text so that two results can be
 * compared whole. Dialog tests hand inDialog one callable that opens a dialog and one that works
 * it through a User.
 */
#include "app/project_file.h"
#include "app/project_window.h"
#include "app/report.h"
#include "gps/check.h"
#include "support/user.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

namespace Zel::Test {
namespace {

struct Example : testing::Test
{
    // The settings are reached through a static call and outlive the fixture, so what one test
    // left in them would reach the next.
    ~Example() override { CfgNode::root() = settings; }

    /// All that a result was computed with and has given, to nine digits.
    static std::string describe(const CAD::Element& result)
    {
        // No name goes into the text, so a result that is made again under another name still
        // compares equal.
        std::ostringstream text;
        text.precision(9);
        if (const auto* check = dynamic_cast<const CAD::GpsBaseTolerance*>(&result)) {
            const CheckSettings& with = check->check().settings;
            text << int(with.zone) << int(with.modifier) << int(with.standard) << with.direction << ' '
                 << (with.size ? with.size->upperLimit : 0) << ' ' << with.trueAngle << ' '
                 << Vector(with.truePositions.data()).transpose();
        }
        for (const StageIdentifier& stage : {FIRST, SECOND}) {
            // A stage without a reading adds nothing, while a reading without a tolerance shows
            // -1, so the two cases give different texts.
            if (const auto reading = readingOf(result, stage))
                text << '\n'
                     << reading->value << ' ' << reading->bonus << ' ' << reading->tolerance.value_or(-1);
            if (const auto* system = dynamic_cast<const CAD::GpsDatumSystem*>(&result)) {
                CAD::GpsDatumSystem::GenericDS frame;
                // Both calls are given the same frame, the nominal one first, so the directions
                // printed next are those that stand in it after the second call.
                text << '\n'
                     << system->getNominalGenericDS(stage, &frame) << system->getGenericDS(stage, &frame);
                for (const BaVec3d& direction : frame.directions)
                    text << ' ' << toVector(direction).transpose();
            }
            for (const Keyword& keyword : result.getKeywords()[stage])
                text << ' ' << keyword.value.toString().toStdString();
        }
        return text.str();
    }

    // Members are initialised in the order of their declaration. This one must stay before
    // project, so that it takes the settings as they were before the project ran.
    const CfgNode settings = CfgNode::root();
    const std::unique_ptr<Project> project = App::runProjectFile(EXAMPLE_PROJECT);
};

TEST_F(Example, GivesItsValuesAndFindsTheMisplacedBore)
{
    // The bore is out of place in the second stage alone: its position goes from 0.040750 to
    // 0.185286, while its size changes by about 0.001.
    const std::tuple<const char*, double, double> values[] = {
        {"Bore size", 20.023698, 20.024671},
        {"Flatness of A", 0.005137, 0.006225},
        {"Roundness of the seal seat", 0.005465, 0.004295},
        {"Cylindricity of the bore", 0.006397, 0.006533},
        {"Straightness of the bore", 0.000965, 0.000423},
        {"Parallelism of the top", 0.012035, 0.016049},
        {"Perpendicularity of C", 0.007329, 0.008698},
        {"Angularity of the ramp", 0.011111, 0.010112},
        {"Position of the bore", 0.040750, 0.185286},
        {"Position of the bore from C", 0.038532, 0.159326},
        {"Concentricity of the seal seat", 0.015065, 0.014678},
        {"Symmetry of the slot", 0.017482, 0.018461},
        {"Profile of the hood", 0.048951, 0.043984},
        {"Profile of the hood's edge", 0.019829, 0.021453},
    };
    for (const auto& [name, good, bad] : values) {
        // value() throws where a stage gave no reading, so a lost value ends the test instead of
        // being compared.
        const Reading first = readingOf(*project->find(name), FIRST).value();
        const Reading second = readingOf(*project->find(name), SECOND).value();
        EXPECT_NEAR(first.value, good, 1e-5) << name;
        EXPECT_NEAR(second.value, bad, 1e-5) << name;
        // Just the two position checks fail, and in the second stage alone. Joining the verdicts
        // shows both stages in one failure message.
        EXPECT_EQ(first.verdict() + ' ' + second.verdict(),
                  QString(name).startsWith("Position") ? "pass fail" : "pass pass");
    }
    EXPECT_THAT(App::errorsOf(*project), IsEmpty());
}

TEST_F(Example, TheRampsTrueAngleIsItsAngleToALoneDatumAndATurnAboutAnotherDirectionInAFrameOfMore)
{
    using Metrology::PI;
    // With the bore as first datum the same ramp needs a turn of -30°, where A|B|C needs one of
    // +30°.
    project->execute("gdat.create_datum_system",
                     {{"name", "Bore|B"}, {"inclusion", false}, {"datum_1", "Bore"}, {"datum_2", "B"}});
    // The ramp's normal lies 30° from z towards +x: 30° to A, 60° to the bore's axis. With more directions
    // than one it is z turned about the frame's +y or -y.
    const struct
    {
        const char* frame;
        double passes;
        double fails;
        double first, second; ///< what `passes` gives
    } angles[] = {
        {"A", PI / 6, PI / 3, 0.0111, 0.0101},
        {"Bore", PI / 3, PI / 6, 0.0141, 0.0122},
        {"A|B|C", PI / 6, -PI / 6, 0.0116, 0.0102},
        {"Bore|B", -PI / 6, PI / 3, 0.0144, 0.0206},
    };
    for (const auto& [frame, passes, fails, first, second] : angles) {
        SCOPED_TRACE(frame);
        // Each frame is tried with its right angle and with one that is wrong for it: against A,
        // 30° reads about 0.011, and 60° must fail.
        for (const double angle : {passes, fails}) {
            const Step& step = project->execute("gdat.create_angularity", {{"gdat_element", "Ramp"},
                                                                           {"zone_type", "planar"},
                                                                           {"datum_system", frame},
                                                                           {"datum_direction", 1},
                                                                           {"true_angle", angle},
                                                                           {"tolerances", 0.05}});
            // A wrong angle is still a valid command. It gives a reading beyond the tolerance of
            // 0.05, not an error.
            ASSERT_THAT(step.errors, IsEmpty());
            const Reading one = readingOf(*step.element, FIRST).value();
            const Reading two = readingOf(*step.element, SECOND).value();
            if (angle == passes) {
                EXPECT_NEAR(one.value, first, 5e-5);
                EXPECT_NEAR(two.value, second, 5e-5);
            } else
                EXPECT_EQ(one.verdict() + ' ' + two.verdict(), "fail fail");
        }
    }
}

TEST_F(Example, AFrameThatTheCheckedElementMakesMovesWithItAndReadsNothingWhereItCarriesTheZone)
{
    // Makes the two frames, A|Bore and A|Seal seat, in which a checked element is the later datum.
    for (const char* second : {"Bore", "Seal seat"})
        project->execute("gdat.create_datum_system", {{"name", QString("A|%1").arg(second)},
                                                      {"inclusion", false},
                                                      {"datum_1", "A"},
                                                      {"datum_2", second}});
    const QString refused = "MCADGps-0010";
    const struct
    {
        const char* check;
        const char* element;
        const char* frame;
        const char* zone;
        int direction;
        double first, second; ///< NAN where each stage is refused
    } cases[] = {
        // Made of the element alone, the frame carries every zone with it.
        {"concentricity", "Seal seat", "Seal seat", nullptr, 1, NAN, NAN},
        {"symmetry", "Width", "Width", nullptr, 1, NAN, NAN},
        {"position", "Seal seat", "Seal seat", "spherical", 1, NAN, NAN},
        {"position", "Bore", "Bore", "circular", 1, NAN, NAN},
        {"position", "Bore compared", "Bore", "circular", 1, NAN, NAN},
        {"position", "Bore", "Bore compared", "circular", 1, NAN, NAN},
        {"parallelism", "A", "A", "planar", 1, NAN, NAN},
        {"position", "A", "A", "planar", 1, NAN, NAN},
        // As the first datum it places a zone along its own normal, and fixes every angle to it.
        {"position", "A", "A|B|C", "planar", 1, NAN, NAN},
        {"perpendicularity", "A", "A|B", "planar", 2, NAN, NAN},
        // As a later datum it carries the zone with it along the motions that the earlier ones left free.
        {"position", "Seal seat", "A|Seal seat", "circular", 1, NAN, NAN},
        {"position", "Seal seat", "A|Seal seat", "planar", 1, 0, 0.00288267833},
        // What the other datums fix is still read: B's lean from A, the bore's tilt from A, and where
        // A's points lie from C.
        {"perpendicularity", "B", "A|B", "planar", 1, 0.00487814719, 0.00658826665},
        {"perpendicularity", "B", "A", "planar", 1, 0.00487814719, 0.00658826665},
        {"position", "Bore", "A|Bore", "circular", 1, 0.00341949327, 0.00283843203},
        {"position", "A", "A|B|C", "planar", 3, 90.5478813816, 90.5490372234},
    };
    // B must read the same against A|B as against A alone, 0.00487814719 in the first stage. As
    // the second datum it can turn the frame about A's normal, and that turn leaves its lean from
    // A as it was.
    for (const auto& [check, element, frame, zone, direction, first, second] : cases) {
        SCOPED_TRACE(std::string(check) + " of " + element + " against " + frame);
        TraitMap arguments = {{"gdat_element", element},
                              {"datum_system", frame},
                              {"datum_direction", direction},
                              {"tolerances", 0.05}};
        // Concentricity and symmetry are given no zone here, so the argument is left out instead
        // of being passed empty.
        if (zone)
            arguments["zone_type"] = zone;
        const Step& step = project->execute(QString("gdat.create_") + check, arguments);
        // NAN equals nothing, not even itself, so a comparison could not find it. A refused check
        // gives one error for each of the two stages.
        if (std::isnan(first)) {
            ASSERT_EQ(step.errors.size(), 2U);
            for (const ErrorEntry& error : step.errors)
                EXPECT_EQ(error.code, refused);
            continue;
        }
        ASSERT_THAT(step.errors, IsEmpty());
        // The value alone is compared, not the verdict: the last case reads 90.5 against a
        // tolerance of 0.05, and that is still a reading without an error.
        EXPECT_NEAR(readingOf(*step.element, FIRST)->value, first, 1e-9);
        EXPECT_NEAR(readingOf(*step.element, SECOND)->value, second, 1e-9);
    }
}

TEST_F(Example, EditingAnyResultAndPressingOkChangesNothing)
{
    // The report covers the whole project, so an edit that upsets another result is seen too.
    const QString report = App::jsonReport(*project);
    // The comparisons stand inside the loop, so a difference points to the first step whose dialog
    // caused it.
    for (std::size_t index = 0; index < project->steps().size(); ++index) {
        const Step& step = project->steps()[index];
        // A step whose command made nothing has no element and counts as empty text, before and
        // after.
        const std::string before = step.element ? describe(*step.element) : "";

        inDialog([&] { EXPECT_TRUE(project->editWithDialog(index)); },
                 [](User& user) {
                     EXPECT_FALSE(user.text("status").contains("cannot show"));
                     user.ok();
                 });
        // step is a reference into the project, so this describes the element as the edit left it.
        EXPECT_EQ(step.element ? describe(*step.element) : "", before);
        EXPECT_EQ(App::jsonReport(*project), report) << "after step " << index;
    }
}

TEST_F(Example, EachCommandGivesThroughItsDialogWhatItsArgumentsGive)
{
    using Inputs = std::vector<std::pair<const char*, const char*>>;
    const char* element = "_fit_elem_w";
    const char* datums = "_datum_system_w";
    // Each row enters a few inputs and leaves the others as the dialog starts them; the tolerance
    // is entered further down. The ramp's angle is typed in degrees, 30, where the command's
    // argument is in radians, 0.5235987756.
    const std::pair<const char*, Inputs> results[] = {
        {"A|B", {{"_datum_1_w", "A"}, {"_datum_2_w", "B"}}},
        {"Fixture", {{"_datum_1_w", "A nominal"}, {"_datum_2_w", "B nominal"}, {"_datum_3_w", "C nominal"}}},
        {"Flatness of A", {{element, "A"}}},
        {"Roundness of the seal seat", {{element, "Seal seat"}}},
        {"Cylindricity of the bore", {{element, "Bore"}}},
        {"Straightness of the bore", {{element, "Bore"}}},
        {"Parallelism of the top", {{element, "Top"}, {datums, "A"}}},
        {"Perpendicularity of C", {{element, "C"}, {datums, "A|B"}, {"_datum_direction_w", "2"}}},
        {"Angularity of the ramp", {{element, "Ramp"}, {datums, "A"}, {"_angle1_w", "30"}}},
        {"Concentricity of the seal seat", {{element, "Seal seat"}, {datums, "Bore"}}},
        {"Symmetry of the slot", {{element, "Slot"}, {datums, "Width"}}},
        {"Profile of the hood's edge", {{element, "Hood edge compared"}}},
        {"Position of the bore",
         {{element, "Bore"},
          {datums, "A|B|C"},
          {"_zone_type_w", "Circular"},
          {"_standard_w", "ASME Y14.5"},
          {"_zone_mod_w", "MMR"},
          {"_dist2_w", "22.1875"},
          {"_dist3_w", "25.4"}}},
        {"Profile of the hood", {{element, "Hood compared"}, {datums, "A|B|C"}}},
    };
    const auto enter = [](User& user, const Inputs& inputs) {
        // A spin box takes typed text, while the other widgets are given one of their choices.
        for (const auto& [widget, text] : inputs)
            user.widget(widget).inherits("QAbstractSpinBox") ? user.type(widget, text)
                                                             : user.choose(widget, text);
    };

    for (const auto& row : results) {
        SCOPED_TRACE(row.first);
        const CAD::Element& original = *project->find(row.first);
        // The step is found by the address of its element, and its command is the one whose dialog
        // opens. A row must therefore name something that a command made, as an element read from
        // the file has no step.
        const auto step = std::find_if(project->steps().begin(), project->steps().end(),
                                       [&](const Step& other) { return other.element == &original; });
        inDialog([&] { findCommand(step->command)->executeWithDialog(); },
                 [&](User& user) {
                     enter(user, row.second);
                     // A datum system has no reading and gets no tolerance. For a check, the
                     // original's limit is typed in by hand, so that both are judged against the
                     // same one.
                     if (const auto reading = readingOf(original, FIRST)) {
                         user.choose("_tolerance_retrieve_method_w", "Manually");
                         user.type("_upper_w", reading->toleranceText());
                     }
                     user.ok();
                 });
        // What a command makes goes to the end of the list, so the last element is the new one.
        const CAD::Element& made = *project->elements().back();
        // The keywords come from a second command, which has to be run on the new result as well
        // before the two can agree. No name was entered for the new profile, so it goes by its
        // automatic one.
        if (!original.getKeywords().isEmpty())
            inDialog([&] { findCommand("gdat.create_change_rate_draft")->executeWithDialog(); },
                     [&](User& user) {
                         enter(user, {{"_gdat_elem_w", "Surface profile 1"}, {"_change_rate_size_w", "12"}});
                         user.ok();
                     });
        EXPECT_EQ(describe(made), describe(original));
    }
}

TEST_F(Example, TheWindowShowsTheCurrentStageAndOpensTheDialogs)
{
    App::ProjectWindow window(*project);
    window.show();
    auto* elements = window.findChild<QTreeWidget*>();
    // The row is looked up on each call, so no pointer to a row is kept across a change of stage
    // or an edit.
    const auto rowOf = [&](const char* name) { return elements->findItems(name, Qt::MatchExactly).at(0); };

    EXPECT_EQ(rowOf("Position of the bore")->text(4), "pass");
    // The down key moves the box from the first stage to the second, where the bore is out of
    // place.
    QTest::keyClick(window.findChild<QComboBox*>(), Qt::Key_Down);
    EXPECT_EQ(rowOf("Position of the bore")->text(4), "fail");

    const auto doubleClick = [&] {
        // visualItemRect counts from the viewport's corner, so the clicks go to the viewport and
        // not to the tree itself.
        const QPoint place = elements->visualItemRect(rowOf("Position of the bore")).center();
        QTest::mouseClick(elements->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(elements->viewport(), Qt::LeftButton, {}, place);
        QCoreApplication::processEvents();
    };
    inDialog(doubleClick, [](User& user) {
        user.type("_upper_w", "0.2");
        user.ok();
    });
    // The second stage reads 0.185286, which the new limit of 0.2 lets through.
    EXPECT_EQ(rowOf("Position of the bore")->text(4), "pass");

    inDialog([&] { window.findChild<QMenu*>()->actions().at(0)->trigger(); },
             [](User& user) {
                 user.choose("_datum_1_w", "A");
                 user.choose("_datum_2_w", "Top");
                 user.ok();
             });
    // Top is parallel to A, so the frame is refused. It still has its row, with nothing in the
    // second column.
    EXPECT_EQ(rowOf("A|Top")->text(1), "");
    // Redundant in each stage, with its cause after each.
    const QListWidget* errors = window.findChild<QListWidget*>();
    // A refusal and a cause in each of two stages make four entries, and entry 1 is the cause in
    // the first stage.
    ASSERT_EQ(errors->count(), 4);
    EXPECT_THAT(errors->item(1)->text().toStdString(),
                HasSubstr("element 'Top', part 1: GApp-0004 as datum 2 it stops no motion: it lies 0."));
}

} // namespace
} // namespace Zel::Test
