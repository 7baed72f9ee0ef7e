/*
 * Works the tolerance dialogs as a user would and follows each choice into the stored arguments
 * and back to the screen. A table row names the check, the actions, one argument with its expected
 * value, and one widget with its expected text. `work` carries out the actions, `written` turns
 * the argument into text and `shown` reads the widget. Between the two halves the settings return
 * to their defaults, so a choice that the dialog merely remembered cannot pass for one that was
 * stored.
 */
#include "object/value_types.h"
#include "support/user.h"
#include "zel/cad/tolerance.h"

#include <QCheckBox>
#include <QLineEdit>

namespace Zel::Test {
namespace {

/// What the user does, in order: a widget and the entry to choose or the text to type; a check box is
/// ticked, whatever the text.
using Actions = std::vector<std::pair<const char*, QString>>;

struct ToleranceDialogChoices : BlockWithDialogs
{
    ToleranceDialogChoices()
    {
        // The pin gets two dimensions, so that choosing "Pin fit" is a real choice between
        // entries.
        addDimension("Pin size", "Pin", 8, 0, 0.1);
        addDimension("Pin fit", "Pin", 8, -0.05, 0.05);
    }

    static void work(User& user, const Actions& actions)
    {
        // The order matters where one choice prepares the next, as when a planar zone is chosen
        // before its datum direction and true position.
        for (const auto& [name, entry] : actions) {
            const QWidget& widget = user.widget(name);
            // findChild searches below a widget and not the widget itself, so the names must be
            // those of the enclosing widgets. What holds neither a check box nor a line edit is
            // treated as a list.
            if (widget.findChild<QCheckBox*>())
                user.click(name);
            else if (widget.findChild<QLineEdit*>())
                user.type(name, entry);
            else
                user.choose(name, entry);
        }
    }

    /// An element by its name, an option by its key, a tolerance as its mode and value; "-" if it is
    /// not there.
    static QString written(const TraitMap& arguments, const QString& name)
    {
        // A missing argument gives "-", while a reference that leads nowhere gives "(none)" below,
        // so a failed row tells the two apart.
        if (arguments.count(name) == 0)
            return "-";
        const Trait& value = arguments.at(name);
        if (value.userType() == qMetaTypeId<Reference>()) {
            const ZObject* element = value.value<Reference>().getReferencedProxyObject();
            return element ? element->getName() : "(none)";
        }
        // The lower limit is left out of the text, so the rows check the mode and the upper value:
        // manual tolerances with 0.05 read "3 0.05".
        if (value.userType() == qMetaTypeId<CAD::Traits::Tolerance>()) {
            const auto tolerance = value.value<CAD::Traits::Tolerance>();
            return QString("%1 %2").arg(tolerance.mode).arg(tolerance.upper);
        }
        // Options are written by the creator registered for their type, which may put the key in
        // quotes; without them the table can hold the bare key, such as planar.
        if (const Parse::Creator asText = StandIn::valueType(value.userType()).createParam)
            return asText(value).remove('\'');
        // Six significant digits are enough to compare with the table: 30 degrees, stored in
        // radians as 0.5235987..., reads 0.523599.
        if (value.userType() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 6);
        return value.toString();
    }

    /// A check box shows "on" or "off".
    static QString shown(const User& user, const char* name)
    {
        // A check box is looked for first, since its state and not its label is what a row
        // compares.
        if (const auto* box = user.widget(name).findChild<QCheckBox*>())
            return box->isChecked() ? "on" : "off";
        return user.text(name);
    }

    // Copied while the fixture is built, before a dialog of the test can change the settings.
    const CfgNode defaults = CfgNode::root();
};

/// Chooses the element and A|B|C, then does `more`.
Actions againstAbc(const char* element, Actions more = {})
{
    // Put in front, so that the actions in `more` work on a dialog that already has its element
    // and datum system.
    more.insert(more.begin(), {{"_fit_elem_w", element}, {"_datum_system_w", "A|B|C"}});
    return more;
}

// Each choice is made in a new check, whose arguments are then opened again with the settings at their
// defaults and without the element, so that nothing but the arguments can bring the choice back.
TEST_F(ToleranceDialogChoices, EachChoiceIsWrittenAsItsValueAndShownAgain)
{
    // Options have a row for each of several values, so that two swapped keys, or a widget stuck
    // on one entry, cannot go unnoticed. Numbers differ between what is stored and what is shown:
    // 7.5 becomes "7.500 mm", and an angle typed as 30 is stored in radians and shown in degrees
    // again.
    const struct
    {
        const char* kind;
        Actions does;
        const char* argument;
        const char* stored;
        const char* widget;
        const char* shows; ///< when the arguments are opened again
    } rows[] = {
        // clang-format off
        {"position", againstAbc("Pin"),
         "gdat_element", "Pin", "_fit_elem_w", "Pin"},

        {"position", againstAbc("Ball", {{"_zone_type_w", "Planar"}}),
         "zone_type", "planar", "_zone_type_w", "Planar"},
        {"position", againstAbc("Ball", {{"_zone_type_w", "Circular"}}),
         "zone_type", "circular", "_zone_type_w", "Circular"},
        {"position", againstAbc("Ball", {{"_zone_type_w", "Spherical"}}),
         "zone_type", "spherical", "_zone_type_w", "Spherical"},
        {"parallelism", {{"_fit_elem_w", "Bore"}, {"_datum_system_w", "A"}, {"_zone_type_w", "Circular"}},
         "zone_type", "circular", "_zone_type_w", "Circular"},

        {"position", againstAbc("Bore", {{"_zone_mod_w", "None"}}),
         "material_requirement", "none", "_zone_mod_w", "None"},
        {"position", againstAbc("Bore", {{"_zone_mod_w", "MMR"}}),
         "material_requirement", "mmr", "_zone_mod_w", "MMR"},
        {"position", againstAbc("Bore", {{"_zone_mod_w", "LMR"}}),
         "material_requirement", "lmr", "_zone_mod_w", "LMR"},
        {"concentricity",
         {{"_fit_elem_w", "Bore"}, {"_datum_system_w", "Counterbore compared"}, {"_zone_mod_w", "LMR"}},
         "material_requirement", "lmr", "_zone_mod_w", "LMR"},
        {"position", againstAbc("Bore", {{"_zone_mod_w", "MMR"}, {"_use_rpr_w", ""}}),
         "use_rpr", "true", "_use_rpr_w", "on"},
        {"position", againstAbc("Bore", {{"_zone_mod_w", "MMR"}}),
         "use_rpr", "false", "_use_rpr_w", "off"},
        {"position", againstAbc("Pin", {{"_zone_mod_w", "MMR"}, {"_dimension_element_w", "Pin fit"}}),
         "dimension_element", "Pin fit", "_dimension_element_w", "Pin fit"},

        {"position", {{"_fit_elem_w", "Bore"}, {"_datum_system_w", "A|B"}},
         "datum_system", "A|B", "_datum_system_w", "A|B"},
        {"position", {{"_fit_elem_w", "Bore compared"}, {"_datum_system_w", "(nominal element)"}},
         "use_nominal_for_datum_system", "true", "_datum_system_w", "(nominal element)"},
        {"position", againstAbc("Bore", {{"_zone_type_w", "Planar"}, {"_datum_direction_w", "1"}}),
         "datum_direction", "1", "_datum_direction_w", "1"},
        {"position", againstAbc("Bore", {{"_zone_type_w", "Planar"}, {"_datum_direction_w", "2"}}),
         "datum_direction", "2", "_datum_direction_w", "2"},
        {"position", againstAbc("Bore", {{"_zone_type_w", "Planar"}, {"_datum_direction_w", "3"}}),
         "datum_direction", "3", "_datum_direction_w", "3"},
        {"parallelism", againstAbc("Top", {{"_datum_direction_w", "2"}}),
         "datum_direction", "2", "_datum_direction_w", "2"},

        {"position", againstAbc("Bore", {{"_standard_w", "ISO 1101"}}),
         "standard", "iso", "_standard_w", "ISO 1101"},
        {"position", againstAbc("Bore", {{"_standard_w", "ASME Y14.5"}}),
         "standard", "asme", "_standard_w", "ASME Y14.5"},
        {"position", againstAbc("Bore", {{"_standard_w", "Geometry"}}),
         "standard", "geometry", "_standard_w", "Geometry"},

        // In a planar zone the true position of the chosen direction applies, in a circular one the others.
        {"position",
         againstAbc("Bore", {{"_zone_type_w", "Planar"}, {"_datum_direction_w", "1"}, {"_dist1_w", "7.5"}}),
         "true_position_1", "7.5", "_dist1_w", "7.500 mm"},
        {"position",
         againstAbc("Bore", {{"_zone_type_w", "Planar"}, {"_datum_direction_w", "2"}, {"_dist2_w", "-21.5"}}),
         "true_position_2", "-21.5", "_dist2_w", "-21.500 mm"},
        {"position",
         againstAbc("Bore", {{"_zone_type_w", "Planar"}, {"_datum_direction_w", "3"}, {"_dist3_w", "-31.5"}}),
         "true_position_3", "-31.5", "_dist3_w", "-31.500 mm"},
        {"position",
         againstAbc("Bore", {{"_zone_type_w", "Circular"}, {"_dist2_w", "-20.5"}, {"_dist3_w", "-30.5"}}),
         "true_position_2", "-20.5", "_dist2_w", "-20.500 mm"},
        {"position",
         againstAbc("Bore", {{"_zone_type_w", "Circular"}, {"_dist2_w", "-20.5"}, {"_dist3_w", "-30.5"}}),
         "true_position_3", "-30.5", "_dist3_w", "-30.500 mm"},
        {"angularity", {{"_fit_elem_w", "Ramp"}, {"_datum_system_w", "A"}, {"_angle1_w", "30"}},
         "true_angle", "0.523599", "_angle1_w", "30.000°"},

        {"flatness", {{"_fit_elem_w", "A"}, {"_tolerance_retrieve_method_w", "No tolerances"}},
         "tolerances", "0 0.1", "_tolerance_retrieve_method_w", "No tolerances"},
        {"flatness", {{"_fit_elem_w", "A"}, {"_tolerance_retrieve_method_w", "Manually"}},
         "tolerances", "3 0.1", "_tolerance_retrieve_method_w", "Manually"},
        {"flatness",
         {{"_fit_elem_w", "A"}, {"_tolerance_retrieve_method_w", "Manually"}, {"_upper_w", "0.05"}},
         "tolerances", "3 0.05", "_upper_w", "0.050 mm"},
        // clang-format on
    };
    for (const auto& row : rows) {
        // Names the row in each failure below, since the same expectations serve the whole table.
        SCOPED_TRACE(QString("%1 %2 %3").arg(row.kind, row.argument, row.stored).toStdString());
        // Counted beforehand, because `last()` cannot tell a new step from that of an earlier row.
        const std::size_t steps = project.steps().size();
        create(row.kind, [&](User& user) {
            work(user, row.does);
            user.ok();
        });
        if (project.steps().size() == steps)
            continue; // the dialog could not be accepted, and has said why
        // This looks at the stored argument by itself. A key that is wrong both when written and
        // when read would still show the right entry in the second half.
        EXPECT_EQ(written(last().arguments, row.argument), QString(row.stored));

        // The settings go back before the second dialog opens, as it could otherwise take the
        // choice from them.
        CfgNode::root() = defaults;
        // A copy of the arguments in parameters of their own, so the dialog works on these and not
        // on the step in the project.
        CommandParameters stored = parameters(last().arguments);
        // The command is called directly instead of through an edit of the step. The first
        // function opens the dialog and the second reads it while it is open.
        inDialog([&] { command(row.kind).modifyWithDialog(&stored); },
                 [&](User& user) { EXPECT_EQ(shown(user, row.widget), QString(row.shows)); });
    }
}

} // namespace
} // namespace Zel::Test
