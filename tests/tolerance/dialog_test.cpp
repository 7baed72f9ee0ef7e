/*
 * Drives the dialogs of the tolerance commands through a User that finds widgets by name, and
 * checks what they show, offer and store. A test opens a dialog for a new step or for the last
 * one, acts inside a callback and, after ok, reads the arguments or the value of the resulting
 * step. Choices depend on one another: the element decides which datum systems are offered, and
 * both decide the zones, directions and derived values, so the callbacks choose in that order.
 * Where the abilities of the real kinds are not enough, the dialog is built directly on a checker
 * whose abilities the test sets.
 */
#include "gps/check.h"
#include "mcad_gdat_tolerance_dialog.h"
#include "support/steerable_checker.h"
#include "support/user.h"

namespace Zel::Test {
namespace {

using namespace CAD::Gps;
using MCADGps::Tolerance::Dialog::CreateToleranceDialog;
using testing::Contains;
using testing::Not;

// Fixture whose helpers reduce the state of the form to short strings, so that one comparison
// covers several widgets and a failure prints the whole state.
struct ToleranceDialog : BlockWithDialogs
{
    // The order matters: the element refills the datum systems, and the zones offered follow from
    // both. The default is a comparison, which has a nominal side; "Bore" is the plain element
    // without one.
    static void chooseBore(User& user, const char* bore = "Bore compared")
    {
        user.choose("_fit_elem_w", bore);
        user.choose("_datum_system_w", "A|B|C");
        user.choose("_zone_type_w", "Circular");
    }

    /// With "-" for one that is disabled.
    static QString truePositions(const User& user)
    {
        QStringList texts;
        // The place in the result tells the direction: "- -20.000 -30.000" means that the first is
        // disabled and the second and third hold -20 and -30 mm.
        for (const char* spin : {"_dist1_w", "_dist2_w", "_dist3_w"})
            texts << (user.isEnabled(spin) ? user.text(spin).remove(" mm") : "-");
        return texts.join(' ');
    }

    // Judges a row by one of its widgets. The two angles have a widget each under the same name,
    // so "angle angle" means that both are shown, and an empty string that none of these rows is.
    static QString rows(const User& user)
    {
        const std::pair<const char*, const char*> all[] = {{"standard", "_standard_w"},
                                                           {"datums", "_datum_system_w"},
                                                           {"direction", "_datum_direction_w"},
                                                           {"positions", "_dist3_w"},
                                                           {"angle", "_angle1_w"},
                                                           {"angle", "_angle2_w"},
                                                           {"zone", "_zone_type_w"},
                                                           {"material", "_dimension_element_w"}};
        QStringList shown;
        for (const auto& [row, widget] : all)
            if (user.isShown(widget))
                shown << row;
        return shown.join(' ');
    }

    // Builds the dialog on the fixture's checker. The rows then follow the abilities set there,
    // even though the command is a position, so a test must set them before the call.
    void withChecker(const std::function<void(User&)>& work)
    {
        CreateToleranceDialog dialog(command("position"), ElementCreator::GDAT_POSITION, &checker, {});
        inDialog([&] { dialog.showExecuteDialog(); }, work);
    }

    // Handed to the dialog by address; as a member it outlives the dialogs that withChecker
    // builds.
    SteerableChecker checker;
};

TEST_F(ToleranceDialog, ShowsTheRowsOfItsKind)
{
    // The expected words stand in the order of the table in rows(), since the strings are compared
    // as a whole.
    const std::pair<const char*, const char*> kinds[] = {
        {"flatness", ""},
        {"roundness", ""},
        {"cylindricity", ""},
        {"straightness", "zone material"},
        {"parallelism", "standard datums direction zone material"},
        {"perpendicularity", "standard datums direction zone material"},
        {"angularity", "standard datums direction angle zone material"},
        {"position", "standard datums direction positions zone material"},
        {"concentricity", "standard datums direction material"},
        {"symmetry", "standard datums direction material"},
        {"surface_profile", "datums"},
        {"line_profile", "datums"},
    };
    for (const auto& [kind, expected] : kinds) {
        // The widget is opened bare, with nothing chosen, which is why it cannot be accepted. User
        // is declared after its owner and so is gone before the widget is destroyed.
        const std::unique_ptr<QWidget> dialog(command(kind).createEditWidget());
        dialog->show();
        const User user(*dialog);
        EXPECT_EQ(rows(user), expected) << kind;
        EXPECT_FALSE(user.canAccept());
        // The profiles show the datum row but can do without a system, so their list starts with
        // an entry that says so.
        if (QString(kind).endsWith("profile")) {
            EXPECT_EQ(user.text("_datum_system_w"), "No datum system");
        }
    }
}

TEST_F(ToleranceDialog, FollowsAbilitiesThatNoKindOfTheStandInHas)
{
    // True positions and a datum direction without a datum system: neither row appears, because
    // both build on a system. A single zone leaves nothing to choose, so the zone row is missing
    // too.
    checker.abilities = {ABILITY_ZONE_PLANAR | ABILITY_TRUE_POSITIONS | ABILITY_DATUM_DIRECTION, 1,
                         STANDARD_GEOMETRY};
    withChecker([](User& user) {
        EXPECT_EQ(rows(user), "standard");
        EXPECT_THAT(user.offered("_standard_w"), ElementsAre("ISO 1101", "Geometry"));
    });

    // The reverse case: with a datum system but no STANDARD_ flag, the datum row appears and the
    // standard row goes. The 3 brings up both angles.
    checker.abilities = {ABILITY_ZONE_PLANAR | ABILITY_DATUM_SYSTEM | ABILITY_MATERIAL_REQUIREMENT, 3};
    withChecker([](User& user) {
        EXPECT_EQ(rows(user), "datums angle angle material");
        user.choose("_fit_elem_w", "Bore");
        user.choose("_datum_system_w", "A|B|C");
        EXPECT_THAT(user.offered("_zone_mod_w"), ElementsAre("None", "MMR", "LMR")); // both zones allow them
    });

    checker.abilities = {};
    // With no ability there is no zone to work with, and the error comes before the callback would
    // run. That is why an empty function will do here; calling it would throw something other than
    // a ProgError.
    EXPECT_THAT([&] { withChecker({}); }, ThrowsMessage<ProgError>(HasSubstr("no tolerance zone")));
}

TEST_F(ToleranceDialog, OffersWhatSuitsTheElementAndItsDatums)
{
    // This system exists as a step, but must not turn up among those offered below.
    execute("datum_system", {{"name", "Failed"}, {"inclusion", false}, {"datum_1", "A"}, {"datum_2", "Top"}});
    create("position", [](User& user) {
        EXPECT_THAT(user.offered("_fit_elem_w"), Not(Contains("Bore nominal")));
        chooseBore(user, "Bore");
        // An element cannot be its own datum, so "Bore" is left out, and the nominal entry is
        // missing because a plain bore is not a comparison.
        EXPECT_THAT(user.offered("_datum_system_w"),
                    testing::AllOf(Contains("A"), Not(Contains("Failed")), Not(Contains("Bore")),
                                   Not(Contains("(nominal element)"))));
        EXPECT_THAT(user.offered("_zone_type_w"), ElementsAre("Planar", "Circular"));
        EXPECT_EQ(user.previewPoint(1) + ", " + user.previewPoint(2), "Element, Datum system");

        // Both widgets wait for a material modifier. Choosing MMR enables the dimension and fills
        // it in, and the bonus appears in the status.
        EXPECT_FALSE(user.isEnabled("_use_rpr_w") || user.isEnabled("_dimension_element_w"));
        user.choose("_zone_mod_w", "MMR");
        EXPECT_EQ(user.text("_dimension_element_w"), "Bore size");
        EXPECT_EQ(user.text("status"), "1: 0.0000 mm, bonus 0.0400 mm");

        user.choose("_datum_direction_w", "2");
        // Going from a bore to a plane resets what no longer fits, the circular zone and the
        // modifier, but keeps direction 2, which still exists in A|B|C. The three texts are
        // joined, hence "PlanarNone2".
        user.choose("_fit_elem_w", "Top");
        EXPECT_EQ(user.text("_zone_type_w") + user.text("_zone_mod_w") + user.text("_datum_direction_w"),
                  "PlanarNone2");
        EXPECT_FALSE(user.isEnabled("_zone_type_w") || user.isEnabled("_zone_mod_w") ||
                     user.isEnabled("_use_rpr_w"));

        EXPECT_THAT(user.offered("_datum_system_w"), Not(Contains("Pin")));
        // One plane alone gives no direction to choose from, so the list becomes empty, and the
        // dialog can still be accepted.
        user.choose("_datum_system_w", "A");
        EXPECT_THAT(user.offered("_datum_direction_w"), IsEmpty());
        user.ok();
    });
    // "Bore size" was filled in while MMR was chosen; with the modifier back at "None" it must not
    // reach the step.
    EXPECT_EQ(last().arguments.count("dimension_element"), 0U);
    EXPECT_THAT(entries(last().errors), IsEmpty());
}

TEST_F(ToleranceDialog, OffersTheZonesOfPositionThatTheDatumsLocate)
{
    // A centre needs two planes for a circular zone and three for a spherical one; an axis needs one.
    execute("datum_system", {{"inclusion", false}, {"datum_1", "Rim"}});
    // Neither step is given a name; the cases find them as "Rim" and "Bore|A", the datums joined
    // by a bar.
    execute("datum_system", {{"inclusion", false}, {"datum_1", "Bore"}, {"datum_2", "A"}});
    create("position", [](User& user) {
        // Element, datum system and the zones expected, compared as a complete list in order, so a
        // zone too many fails as well.
        const std::tuple<const char*, const char*, Texts> cases[] = {
            {"Ball", "A", {"Planar"}},
            {"Ball", "A|B", {"Planar", "Circular"}},
            {"Ball", "A|B|C", {"Planar", "Circular", "Spherical"}},
            {"Bore", "A", {"Planar", "Circular"}},
            // A lone centre turns a plane or a line through it onto any other centre, and a plane onto
            // any axis; only a zone that reads the distance from it remains.
            {"Ball", "Rim", {"Spherical"}},
            {"Bore", "Rim", {"Circular"}},
            {"Top", "Rim", {"Planar"}},
            // A frame moves with the bore that is its first datum: a plane along or across its axis, and
            // a line along it, move with it; a line across it reads how far the bore lies from A.
            {"Bore", "Bore|A", {"Circular"}},
        };
        for (const auto& [element, system, zones] : cases) {
            user.choose("_fit_elem_w", element);
            user.choose("_datum_system_w", system);
            EXPECT_EQ(user.offered("_zone_type_w"), zones) << element << " from " << system;
        }
    });
}

TEST_F(ToleranceDialog, DerivesTruePositionsUntilTheUserEditsOne)
{
    create("position", [](User& user) {
        chooseBore(user);
        // A circular zone reads two directions across the axis, so two positions are derived and
        // the remaining one is disabled. A planar zone, as chosen next, reads just the direction
        // selected.
        EXPECT_EQ(truePositions(user), "- -20.000 -30.000");

        user.choose("_zone_type_w", "Planar");
        user.choose("_datum_direction_w", "3");
        EXPECT_EQ(truePositions(user), "- - -30.000");

        // The typed value must survive a change that has no bearing on it, here the standard. A
        // new element makes it meaningless, so choosing "Pin" below derives the position afresh.
        user.type("_dist3_w", "-30.5");
        user.choose("_standard_w", "Geometry");
        EXPECT_EQ(truePositions(user) + ", " + user.text("status"), "- - -30.500, 1: 0.9400 mm");

        user.choose("_fit_elem_w", "Pin");
        EXPECT_EQ(truePositions(user), "- - -70.000");
        user.ok();
    });
    EXPECT_NEAR(last().arguments.at("true_position_3").toDouble(), -70, 1e-6);
    // A disabled position shows "-" but is still stored, as an exact zero. The derived one is
    // computed from geometry and needs a margin.
    EXPECT_EQ(last().arguments.at("true_position_1"), 0.0);
}

TEST_F(ToleranceDialog, ShowsTheTrueAngleInDegrees)
{
    create("angularity", [](User& user) {
        user.choose("_fit_elem_w", "Ramp");
        user.choose("_datum_system_w", "A");
        // The form shows degrees while the argument holds radians: 0.5 rad * 180 / pi = 28.648°,
        // and the 30 typed next is stored as pi / 6.
        EXPECT_EQ(user.text("_angle1_w"), "28.648°");
        user.type("_angle1_w", "30");
        user.ok();
    });
    EXPECT_DOUBLE_EQ(last().arguments.at("true_angle").toDouble(), Metrology::PI / 6);
}

TEST_F(ToleranceDialog, AsksForATrueAngleThatCannotBeDerived)
{
    create("angularity", [](User& user) {
        user.choose("_fit_elem_w", "Ramp");
        user.choose("_datum_system_w", "A");
        // With A alone the angle was derived; the full system does not give one. The earlier angle
        // must not linger, so the field falls back to zero and the argument counts as missing
        // until the user types it.
        user.choose("_datum_system_w", "A|B|C");
        EXPECT_EQ(user.text("_angle1_w") + ", " + user.text("status"),
                  "0.000°, command argument 'true_angle' is missing");
        EXPECT_FALSE(user.canAccept());

        user.type("_angle1_w", "28.648");
        EXPECT_THAT(user.text("status").toStdString(), testing::StartsWith("1: "));
        user.ok();
    });
    // The margin covers the rounding of the typed text: 28.648° is 0.500002 rad.
    EXPECT_NEAR(last().arguments.at("true_angle").toDouble(), 0.5, 1e-5);
}

TEST_F(ToleranceDialog, TheNominalElementAndADatumSystemExcludeEachOther)
{
    create("position", [](User& user) {
        chooseBore(user);
        // This entry of the datum list stands for a flag, not for a system. The nominal side then
        // gives the location, so no true position is left to enter, and the step stores no datum
        // system.
        user.choose("_datum_system_w", "(nominal element)");
        EXPECT_EQ(truePositions(user), "- - -");
        user.ok();
    });
    EXPECT_EQ(last().arguments.count("datum_system"), 0U);
    EXPECT_NEAR(valueOf(last()), 0.1, 1e-6);

    // The way back: a real system must remove the flag, or the step would hold both. The last edit
    // checks that the system is what gets restored.
    editLast([](User& user) {
        EXPECT_EQ(user.text("_datum_system_w"), "(nominal element)");
        user.choose("_datum_system_w", "Counterbore compared");
        user.ok();
    });
    EXPECT_EQ(last().arguments.count("use_nominal_for_datum_system"), 0U);
    editLast([](User& user) { EXPECT_EQ(user.text("_datum_system_w"), "Counterbore compared"); });
}

TEST_F(ToleranceDialog, ChecksASphereAgainstItsOwnNominal)
{
    // The nominal is made from the ball's own points, so the comparison deviates by nothing and
    // the status must read 0.0000 mm.
    CAD::Element& drawn = add("Ball nominal", Shape::Sphere, ballPoints());
    drawn.setNominalState(NominalState_t::Nominal);
    compare("Ball compared", &drawn, &element("Ball"));
    create("position", [](User& user) {
        user.choose("_fit_elem_w", "Ball compared");
        EXPECT_THAT(user.offered("_datum_system_w"), Not(Contains("Ball compared")));
        user.choose("_datum_system_w", "(nominal element)");
        // The zone was not chosen by the user: against its own nominal a sphere gets the spherical
        // one, though no datum planes locate it.
        EXPECT_EQ(user.text("_zone_type_w"), "Spherical");
        EXPECT_EQ(truePositions(user) + ", " + user.text("status"), "- - -, 1: 0.0000 mm");
        EXPECT_TRUE(user.canAccept());
    });
}

TEST_F(ToleranceDialog, TheToleranceIsOfferedOnceThereIsAPreview)
{
    create("parallelism", [](User& user) {
        EXPECT_FALSE(user.isEnabled("_tolerance_retrieve_method_w") || user.isEnabled("_upper_w"));
        // Before there is a preview the list is disabled but names all four sources; afterwards it
        // keeps the two that can be used here.
        EXPECT_THAT(user.offered("_tolerance_retrieve_method_w"),
                    ElementsAre("No tolerances", "From tolerance table", "From CAD", "Manually"));

        user.choose("_fit_elem_w", "Top");
        user.choose("_datum_system_w", "A");
        EXPECT_THAT(user.offered("_tolerance_retrieve_method_w"), ElementsAre("No tolerances", "Manually"));
        EXPECT_FALSE(user.isEnabled("_upper_w"));

        // The limit stays disabled under "No tolerances". The preview reads 0.1000 mm, so limits
        // of 0.09 and 0.11 lie on either side of it and give fail and pass.
        user.choose("_tolerance_retrieve_method_w", "Manually");
        EXPECT_EQ(user.text("_upper_w"), "0.100 mm");
        user.type("_upper_w", "0.09");
        EXPECT_EQ(user.text("status"), "1: 0.1000 mm, fail");
        user.type("_upper_w", "0.11");
        EXPECT_EQ(user.text("status"), "1: 0.1000 mm, pass");
        user.ok();
    });
    EXPECT_EQ(readingOf(*last().element, FIRST)->tolerance, 0.11);
}

TEST_F(ToleranceDialog, RemembersItsSettingsOnOkButKeepsThemOutOfAnEdit)
{
    // The modifier comes before the click because the check box is disabled without one. The click
    // toggles, so it relies on the box being clear when the dialog opens.
    const auto change = [](User& user) {
        chooseBore(user, "Bore");
        user.choose("_standard_w", "ASME Y14.5");
        user.choose("_zone_mod_w", "LMR");
        user.click("_use_rpr_w");
    };
    // The inner function captures by value because it runs after this call has returned.
    const auto expectSettings = [](const char* standard, bool rpr) {
        return [=](User& user) {
            EXPECT_EQ(std::pair(user.text("_standard_w"), user.isChecked("_use_rpr_w")),
                      std::pair(QString(standard), rpr));
        };
    };

    // Left without ok, so the next dialog must still show the defaults.
    create("position", change);
    create("position", expectSettings("ISO 1101", false));
    create("position", [&](User& user) {
        change(user);
        user.ok();
    });
    create("position", expectSettings("ASME Y14.5", true));
    // The standard carries over to another kind, whereas the RPR setting belongs to the kind in
    // which it was made.
    create("symmetry", expectSettings("ASME Y14.5", false));

    // An edit shows the arguments of its step: this one has neither ASME nor RPR, whatever was
    // remembered last.
    execute("position", borePosition);
    editLast(expectSettings("ISO 1101", false));
}

TEST_F(ToleranceDialog, RestoresOneOfSeveralDimensions)
{
    // A second dimension on the bore, so that the stored one can be told from "Bore size", which
    // the dialog fills in by itself.
    addDimension("Other size", "Bore", 10, -0.1, 0.1);
    execute("position",
            with(borePosition, {{"material_requirement", "mmr"}, {"dimension_element", "Other size"}}));
    editLast([](User& user) { EXPECT_EQ(user.text("_dimension_element_w"), "Other size"); });
}

TEST_F(ToleranceDialog, RestoresUnusualArgumentsOrShowsWhyItCannot)
{
    // The parameters are taken by value because the command gets a pointer to them. The work ends
    // without ok, so the command must report that nothing was modified.
    const auto open = [&](CommandParameters stored, const std::function<void(User&)>& work) {
        inDialog([&] { EXPECT_FALSE(command("position").modifyWithDialog(&stored)); }, work);
    };
    // An empty system with the flag off is neither a system nor the nominal element; the list
    // shows "(none)" and the zone is still restored.
    open(parameters(with(borePosition, {{"datum_system", {}}, {"use_nominal_for_datum_system", false}})),
         [](User& user) {
             EXPECT_EQ(user.text("_zone_type_w") + user.text("_datum_system_w"), "Circular(none)");
         });
    // A text where a number belongs is reported in the status and blocks ok, instead of being
    // replaced by a derived value.
    open(parameters(with(borePosition, {{"true_position_2", "far"}})), [](User& user) {
        EXPECT_THAT(user.text("status").toStdString(), HasSubstr("'true_position_2' of type"));
        EXPECT_FALSE(user.canAccept());
    });

    // The context marks the tolerances as differing, so the field stays empty and does not pass
    // off 0.3 as common to them.
    CommandParameters several = parameters({{"tolerances", 0.3}});
    several.addMetaContext("different_tolerances");
    open(several, [](User& user) { EXPECT_EQ(user.text("_upper_w"), ""); });
}

// A plain TEST without the fixture, so no block is set up; the list of sources must be filled
// nonetheless.
TEST(ToleranceDialogWithoutProject, StillNamesTheTableEntry)
{
    const std::unique_ptr<QWidget> dialog(findCommand("gdat.create_flatness")->createEditWidget());
    dialog->show();
    EXPECT_THAT(User(*dialog).offered("_tolerance_retrieve_method_w"), Contains("From tolerance table"));
}

} // namespace
} // namespace Zel::Test
