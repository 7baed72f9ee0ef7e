#include "configuration.h"
#include "support/catalogue.h"
#include "support/user.h"

#include <QCheckBox>
#include <QLabel>

namespace Zel::Test {
namespace {

/// The library translates its option texts and settings when it starts, and the dialog its own texts when
/// it is built, neither of them again later. So the catalogue is in use, and the settings are made again
/// under it, before any dialog is built; the option texts of the other tests come back afterwards.
struct ToleranceDialogTexts : BlockWithDialogs
{
    ToleranceDialogTexts() { MCADGps::initConfig(&CfgNode::root()); }

    ~ToleranceDialogTexts() override
    {
        MCADGps::zoneTypeTexts = tables[0];
        MCADGps::zoneModifierTexts = tables[1];
        MCADGps::standardTexts = tables[2];
    }

    /// A label's or a heading's text, a check box's, or a list's entries but the elements; the form's
    /// window title.
    QString shownText(const User& user, const char* name) const
    {
        const QWidget& widget = user.widget(name);
        const auto* list = qobject_cast<const QComboBox*>(&widget);
        if (widget.inherits("Zel_GCfgList"))
            list = widget.findChild<QComboBox*>();
        if (list) {
            QStringList entries;
            for (int index = 0; index < list->count(); ++index)
                if (!project.find(list->itemText(index)))
                    entries << list->itemText(index);
            return entries.join(" | ");
        }
        if (widget.inherits("Zel_GCfgCheck"))
            return widget.findChild<QCheckBox*>()->text();
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            return label->text();
        if (widget.inherits("Zel_Separator"))
            return widget.findChild<QLabel*>()->text();
        return widget.windowTitle();
    }

    const std::array<QStringList, 3> tables = {MCADGps::zoneTypeTexts, MCADGps::zoneModifierTexts,
                                               MCADGps::standardTexts};
    const IdCatalogue catalogue;
};

/// Widgets and entries to choose; widgets and what they show.
using Choices = std::vector<std::pair<const char*, const char*>>;
using Shown = std::vector<std::pair<const char*, const char*>>;

// The form's window title, the entries that the program adds ("(none)", "(nominal element)") and the
// directions are not translated. Each row is checked in a kind that shows it, once the lists that follow
// the element have been filled.
TEST_F(ToleranceDialogTexts, EachTextIsTranslatedWithItsOwnId)
{
    const struct
    {
        const char* kind;
        Choices made;
        Shown texts;
    } views[] = {
        {"position",
         {},
         {{"ZelMCADGps_Tolerance_dlg", ""},
          {"_standard_sep_w", ""},
          {"_standard_label_w", "ZelMCADGps_Tolerance_dlg id=17905"},
          {"_standard_w", "MCADGps_cfg id=17841 | MCADGps_cfg id=17842 | MCADGps_cfg id=39035"},
          {"zel_Separator65_5", "ZelMCADGps_Tolerance_dlg id=17906"},
          {"_fit_elem_lbl", "ZelMCADGps_Tolerance_dlg id=17907"},
          {"_fit_elem_w", "(none)"},
          {"_datum_sep_w", "ZelMCADGps_Tolerance_dlg id=17908"},
          {"_datum_system_lbl", "ZelMCADGps_Tolerance_dlg id=17909"},
          {"_datum_system_w", "(none)"},
          {"_datum_direction_label_w", "ZelMCADGps_Tolerance_dlg id=17910"},
          {"_dist_label_w", "ZelMCADGps_Tolerance_dlg id=17911"},
          {"_tolerance_zone_sep_w", "ZelMCADGps_Tolerance_dlg id=17913"},
          {"_zone_type_label_w", "ZelMCADGps_Tolerance_dlg id=17916"},
          {"_zone_mod_label_w", "ZelMCADGps_Tolerance_dlg id=17917"},
          {"_use_rpr_w", "MCADGps_cfg id=17848"},
          {"_dimension_element_label_w", "ZelMCADGps_Tolerance_dlg id=24861"},
          {"_dimension_element_w", "(none)"},
          {"_tolerance_sep_w", "ZelMCADGps_Tolerance_dlg id=37113"},
          {"_tol_source_lbl", "ZelMCADGps_Tolerance_dlg id=37111"},
          {"_tolerance_retrieve_method_w",
           "MCADGps_cfg id=37108 | MCADGps_cfg id=37107 | MCADGps_cfg id=37109 | MCADGps_cfg id=37110"},
          {"_upper_lbl", "ZelMCADGps_Tolerance_dlg id=37112"}}},
        {"position",
         {{"_fit_elem_w", "Ball"}, {"_datum_system_w", "A|B|C"}},
         {{"_zone_type_w", "MCADGps_cfg id=17835 | MCADGps_cfg id=17836 | MCADGps_cfg id=17837"},
          {"_zone_mod_w", "MCADGps_cfg id=17838 | MCADGps_cfg id=17839 | MCADGps_cfg id=17840"},
          {"_datum_direction_w", "1 | 2 | 3"},
          {"_tolerance_retrieve_method_w", "MCADGps_cfg id=37108 | MCADGps_cfg id=37110"}}},
        {"position", {{"_fit_elem_w", "Bore compared"}}, {{"_datum_system_w", "(none) | (nominal element)"}}},
        {"angularity",
         {},
         {{"_angle_label_w", "ZelMCADGps_Tolerance_dlg id=17912"}, {"_use_rpr_w", "MCADGps_cfg id=17846"}}},
        {"straightness", {}, {{"_use_rpr_w", "MCADGps_cfg id=17844"}}},
        {"perpendicularity", {}, {{"_use_rpr_w", "MCADGps_cfg id=17845"}}},
        {"parallelism", {}, {{"_use_rpr_w", "MCADGps_cfg id=17847"}}},
        {"concentricity", {}, {{"_use_rpr_w", "MCADGps_cfg id=17849"}}},
        {"symmetry", {}, {{"_use_rpr_w", "MCADGps_cfg id=33252"}}},
        {"surface_profile", {}, {{"_datum_system_w", "MCADGps_dlg id=35434"}}},
    };
    for (const auto& [kind, made, texts] : views) {
        create(kind, [&](User& user) {
            for (const auto& [name, entry] : made)
                user.choose(name, entry);
            for (const auto& [name, text] : texts) {
                EXPECT_TRUE(user.isShown(name)) << kind << ' ' << name;
                EXPECT_EQ(shownText(user, name), QString(text)) << kind << ' ' << name;
            }
            for (const QWidget* widget : user.widget("ZelMCADGps_Tolerance_dlg").findChildren<QWidget*>())
                EXPECT_EQ(widget->toolTip(), "") << kind << ' ' << widget->objectName().toStdString();
        });
    }
}

} // namespace
} // namespace Zel::Test
