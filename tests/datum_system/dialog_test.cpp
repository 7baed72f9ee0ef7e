#include "enumerations.h"
#include "gps/datum_frames.h"
#include "support/catalogue.h"
#include "support/user.h"

#include <QCheckBox>

namespace Zel::Test {
namespace {

using testing::Contains;
using testing::Not;

struct DatumDialog : BlockWithDialogs
{
    /// What the user sets in one widget: the entry picked there, or "on" or "off" for the check box; and
    /// what it stores under its argument: an element by its name, an option by its key.
    struct Choice
    {
        const char* widget;
        QString entry;
        const char* argument;
        std::string stored;
    };

    static void make(User& user, const Choice& choice)
    {
        if (qobject_cast<QCheckBox*>(&user.widget(choice.widget))) {
            if (user.isChecked(choice.widget) != (choice.entry == "on"))
                user.click(choice.widget);
            return;
        }
        if (!user.isShown(choice.widget))
            user.click("extended");
        user.choose(choice.widget, choice.entry);
    }

    static QString shownBy(const User& user, const Choice& choice)
    {
        if (qobject_cast<QCheckBox*>(&user.widget(choice.widget)))
            return user.isChecked(choice.widget) ? "on" : "off";
        return user.text(choice.widget);
    }

    static std::string storedAs(const TraitMap& arguments, const char* name)
    {
        const auto found = arguments.find(name);
        const Trait value = found == arguments.end() ? Trait() : found->second;
        if (value.userType() == qMetaTypeId<Reference>()) {
            const ZObject* element = value.value<Reference>().getReferencedProxyObject();
            return element ? element->getName().toStdString() : "(no element)";
        }
        if (value.userType() == qMetaTypeId<MCADGps::DatumSystemComputationType::Trait>())
            return value.value<MCADGps::DatumSystemComputationType::Trait>().toString().toStdString();
        return value.isValid() ? value.toString().toStdString() : "(missing)";
    }

    /// The nominal dialog offers the drawing's elements.
    static QString inKind(const QString& kind, const QString& element)
    {
        return kind.endsWith("nominal") ? element + " nominal" : element;
    }

    /// Closes a dialog of the kind in the other mode, so that the next one starts in it.
    static void leaveInModeOtherThan(const QString& kind, const QString& mode)
    {
        create(kind, [&](User& user) {
            make(user, {"_mode_w", mode == "GD&T" ? "Geometry" : "GD&T", "", ""});
        });
    }
};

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

TEST_F(DatumDialog, StoresEachChoiceAsItsArgumentAndShowsItAgain)
{
    const std::vector<Choice> cases[] = {
        {{"_datum_1_w", "Bore", "datum_1", "Bore"},
         {"_datum_1a_w", "Counterbore", "datum_1a", "Counterbore"}},
        {{"_datum_1_w", "A", "datum_1", "A"},
         {"_datum_2_w", "Bore", "datum_2", "Bore"},
         {"_datum_2a_w", "Counterbore", "datum_2a", "Counterbore"}},
        {{"_datum_1_w", "A", "datum_1", "A"},
         {"_datum_2_w", "B", "datum_2", "B"},
         {"_datum_3_w", "Bore", "datum_3", "Bore"},
         {"_datum_3a_w", "Counterbore", "datum_3a", "Counterbore"}},
        {{"_datum_1_w", "Bore", "datum_1", "Bore"},
         {"_datum_2_w", "Far rim", "datum_2", "Far rim"},
         {"_include_w", "on", "inclusion", "true"}},
        {{"_datum_1_w", "Bore", "datum_1", "Bore"},
         {"_datum_2_w", "Far rim", "datum_2", "Far rim"},
         {"_include_w", "off", "inclusion", "false"}},
        {{"_datum_1_w", "A", "datum_1", "A"}, {"_mode_w", "Geometry", "computation_mode", "pure-geometry"}},
        {{"_datum_1_w", "A", "datum_1", "A"}, {"_mode_w", "GD&T", "computation_mode", "fitting"}},
    };
    for (const QString kind : {"datum_system", "datum_system_nominal"})
        for (std::vector<Choice> choices : cases) {
            for (Choice& choice : choices)
                if (QString(choice.widget).startsWith("_datum_")) {
                    choice.entry = inKind(kind, choice.entry);
                    choice.stored = choice.entry.toStdString();
                }
            // A dialog starts in the mode that the last of its kind was left in: the other one, here.
            const auto rememberTheOtherMode = [&] {
                for (const Choice& choice : choices)
                    if (choice.argument == std::string("computation_mode"))
                        leaveInModeOtherThan(kind, choice.entry);
            };
            SCOPED_TRACE(kind.toStdString() + " " + choices.back().argument + " " +
                         choices.back().entry.toStdString());

            rememberTheOtherMode();
            create(kind, [&](User& user) {
                for (const Choice& choice : choices)
                    make(user, choice);
                user.ok();
            });
            for (const Choice& choice : choices)
                EXPECT_EQ(storedAs(last().arguments, choice.argument), choice.stored) << choice.argument;

            rememberTheOtherMode();
            editLast([&](User& user) {
                for (const Choice& choice : choices)
                    EXPECT_EQ(shownBy(user, choice), choice.entry) << choice.widget;
            });
        }
}

TEST_F(DatumDialog, TranslatesEachTextWithItsOwnId)
{
    const IdCatalogue catalogue;
    const QString first = "ZelMCADGps_DatumSystem_dlg id=17900";
    const QString second = "ZelMCADGps_DatumSystem_dlg id=17898";
    const QString third = "ZelMCADGps_DatumSystem_dlg id=17899";
    const QString mark = "MCADGps_cmd id=17774";
    const std::pair<const char*, QString> texts[] = {
        {"zel_Separator10", ""},
        {"_datum_1_lbl", first},
        {"_datum_2_lbl", second},
        {"_datum_3_lbl", third},
        {"_include_w", "ZelMCADGps_DatumSystem_dlg id=17897"},
        {"zel_Separator10_2", ""},
        {"label", "ZelMCADGps_DatumSystem_dlg id=17901"},
        {"_dof_w", ""},
        {"label_2", "ZelMCADGps_DatumSystem_dlg id=38462"},
    };
    const QString points[] = {first, first + mark, second, second + mark, third, third + mark};

    for (const QString kind : {"datum_system", "datum_system_nominal"})
        create(kind, [&](User& user) {
            SCOPED_TRACE(kind.toStdString());
            EXPECT_EQ(user.widget("ZelMCADGps_DatumSystem_dlg").windowTitle(), "create datum system");
            for (const auto& [place, text] : texts) {
                const auto* box = qobject_cast<QCheckBox*>(&user.widget(place));
                EXPECT_EQ(box ? box->text() : user.text(place), text) << place;
            }
            EXPECT_THAT(user.offered("_mode_w"), ElementsAre("MCADGps_cfg id=38460", "MCADGps_cfg id=38461"));

            // Each datum of two elements, so that every point is shown.
            const std::pair<const char*, const char*> choices[] = {
                {"_datum_1_w", "Bore"},     {"_datum_1a_w", "Counterbore"}, {"_datum_2_w", "Rim"},
                {"_datum_2a_w", "Far rim"}, {"_datum_3_w", "Width"},        {"_datum_3a_w", "Tenon"}};
            for (const auto& [selector, element] : choices)
                user.choose(selector, inKind(kind, element));
            for (int point = 1; point <= 6; ++point)
                EXPECT_EQ(user.previewPoint(point), points[point - 1]) << "point " << point;
        });
}

} // namespace
} // namespace Zel::Test
