/*
 * Checks the step that measures how steeply a check's deviations change, and its dialog. The
 * expected rate is the largest difference between two points within reach, divided by the given
 * size: a bump of 0.05 at size 12.5 gives 0.004. `rateOf` runs the step and `keywords` reads back
 * what it wrote to the check, while the dialog tests read the result field as well. `SteepProfile`
 * supplies meshes with known deviations in place of an evaluated surface. A stage without a rate
 * gets an entry and no keyword.
 */
#include "elements/free_forms.h"
#include "gps/check.h"
#include "support/catalogue.h"
#include "support/user.h"

namespace Zel::Test {
namespace {

/// "Profile" has a bump of 0.05 whose nearest neighbours are 5 away, in the first stage only.
struct ChangeRate : BlockWithDialogs
{
    ChangeRate()
    {
        Points bumped = grid({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
        // Index 4 is the middle of the grid of nine points, which otherwise lies flat.
        bumped[4].z() = 0.05;
        // The triangle reaches well beyond the grid, so each measured point has nominal surface
        // beneath it.
        const SharedPoints corners =
            std::make_shared<Points>(Points{{-50, -50, 0}, {90, -50, 0}, {0, 90, 0}});

        const auto& actual = project.add(std::make_unique<Surface>(
            stages, "Skin", MeasuredPoints{{FIRST, std::make_shared<Points>(bumped)}},
            std::vector<Metrology::Triangle>()));
        // The nominal has both stages, so the second one lacks the measured points alone.
        const auto& nominal = project.add(std::make_unique<Surface>(
            stages, "Skin nominal", MeasuredPoints{{FIRST, corners}, {SECOND, corners}},
            std::vector<Metrology::Triangle>{{0, 1, 2}}));
        compare("Skin compared", &nominal, &actual);
        execute("surface_profile",
                {{"name", "Profile"}, {"gdat_element", "Skin compared"}, {"datum_system", "A nominal"}});
    }

    const Step& rateOf(const Trait& check, const Trait& size)
    {
        return execute("change_rate_draft",
                       with({}, {{"gdat_tolerance_draft", check}, {"range_size_draft", size}}));
    }

    /// A value that is not a text is shown in brackets.
    Texts keywords(const char* name = "Profile") const
    {
        Texts texts;
        // The maps sort by stage and then by key as text, which fixes the order of the expected
        // lists: 12.5 comes before 1e+06, as "2" sorts before "e".
        for (const auto& [stage, named] : element(name).getKeywords().toStdMap())
            for (const auto& [key, keyword] : named.toStdMap()) {
                const QString value = keyword.value.toString();
                texts.push_back(
                    QString("%1 %2=%3")
                        .arg(stage.index() + 1)
                        .arg(key, keyword.value.userType() == QMetaType::QString ? value : '[' + value + ']')
                        .toStdString());
            }
        return texts;
    }
};

/// A surface profile whose mesh in each stage has the deviations 0 and `rise` a millimetre apart.
struct SteepProfile : CAD::GpsSurfaceProfile
{
    using Rises = std::map<StageIdentifier, double>;

    // Members are initialised before this body runs, so the meshes can share the finished
    // `points`.
    SteepProfile(const StageVector& stages, const QString& name, const Rises& rises)
        : GpsSurfaceProfile(stages, name)
    {
        for (const auto& [stage, rise] : rises)
            meshes.emplace(stage, GeoMesh::Mesh{points, {0, rise}});
    }

    // The pointer leads into `meshes` and holds as long as that entry exists. For a stage without
    // a mesh this returns false and leaves `found` as it was.
    bool getGeoMeshes(const StageIdentifier& stage, CAD::NominalCategoryType_t, CAD::TaskCategoryType_t,
                      std::vector<const GeoMesh::Mesh*>* found) const override
    {
        if (meshes.count(stage) == 0)
            return false;
        *found = {&meshes.at(stage)};
        return true;
    }

    SharedPoints points = std::make_shared<Points>(Points{{0, 0, 0}, {1, 0, 0}});
    std::map<StageIdentifier, GeoMesh::Mesh> meshes;
};

TEST_F(ChangeRate, BecomesAKeywordInEachStageThatHasOne)
{
    EXPECT_THAT(entries(rateOf("Profile", 12.5).errors), ElementsAre("2 0013"));
    // The size is part of the key, so this adds a second keyword beside the first: 0.05 / 1000000
    // = 5e-08.
    rateOf("Profile", 1000000);
    EXPECT_THAT(keywords(), ElementsAre("1 GDAT_CHANGE_RATE_12.5=0.004", "1 GDAT_CHANGE_RATE_1e+06=5e-08"));
    EXPECT_EQ(element("Profile").getKeywords()[FIRST].first().description, "gdat change rate (size: 12.5)");
}

TEST_F(ChangeRate, AMeshWithoutARateIsSkipped)
{
    // The steepest mesh decides: 2 / 4 = 0.5 against 1 / 4 = 0.25. The mesh with NaN stands
    // between them, and neither it nor the gentle one after it may replace the 0.5.
    struct ThreeMeshes : CAD::GpsFlatness
    {
        using GpsFlatness::GpsFlatness;
        bool getGeoMeshes(const StageIdentifier&, CAD::NominalCategoryType_t, CAD::TaskCategoryType_t,
                          std::vector<const GeoMesh::Mesh*>* meshes) const override
        {
            *meshes = {&steep, &broken, &gentle};
            return true;
        }
        // Declared ahead of the meshes, whose initialisers use it; in the other order they would
        // read it before it exists.
        SharedPoints points = std::make_shared<Points>(Points{{0, 0, 0}, {1, 0, 0}});
        GeoMesh::Mesh steep{points, {0, 2}}, broken{points, {0, std::nan("")}}, gentle{points, {0, 1}};
    };
    project.add(std::make_unique<ThreeMeshes>(stages, "Three"));
    rateOf("Three", 4);
    EXPECT_THAT(keywords("Three"), ElementsAre("1 GDAT_CHANGE_RATE_4=0.5", "2 GDAT_CHANGE_RATE_4=0.5"));
}

TEST_F(ChangeRate, WritesNothingWhereThereIsNoRate)
{
    execute("roundness", {{"name", "Roundness"}, {"gdat_element", "Rim"}});
    EXPECT_THAT(entries(rateOf("Roundness", 5).errors), ElementsAre("1 0013", "2 0013"));
    EXPECT_THAT(entries(rateOf("Profile", 0).errors), ElementsAre("1 0013", "2 0013"));
    // Where no point has another within the range, nothing was compared.
    for (const double size : {9.9, 1e-6})
        EXPECT_THAT(entries(rateOf("Profile", size).errors), ElementsAre("1 0013", "2 0013")) << size;
    // The bore is an element but not a check, so the argument is refused before any stage is
    // looked at.
    EXPECT_THAT(entries(rateOf("Bore", 5).errors), ElementsAre("- 0002"));
    EXPECT_THAT(entries(rateOf("Profile", {}).errors),
                ElementsAre("- argument command argument 'range_size_draft' is missing"));
    // Without the misspelt argument this would write 0.0025, so the empty keywords below show that
    // an unknown argument stops the step.
    execute("change_rate_draft",
            {{"gdat_tolerance_draft", "Profile"}, {"range_size_draft", 20}, {"misspelt", 1}});
    EXPECT_THAT(keywords(), IsEmpty());
    EXPECT_THAT(keywords("Roundness"), IsEmpty());
}

TEST_F(ChangeRate, TheDialogShowsTheLastStagesRate)
{
    // At size 4 the rates are 0.75 and then 0.25. The dialog must show the later one, not the
    // steepest.
    project.add(std::make_unique<SteepProfile>(stages, "Steeper first",
                                               SteepProfile::Rises{{FIRST, 3.0}, {SECOND, 1.0}}));
    project.add(std::make_unique<SteepProfile>(stages, "Steeper last",
                                               SteepProfile::Rises{{FIRST, 1.0}, {SECOND, 3.0}}));
    // Has no mesh in the second stage, so the last rate there is comes from the first: 3 / 4 =
    // 0.75.
    project.add(std::make_unique<SteepProfile>(stages, "First only", SteepProfile::Rises{{FIRST, 3.0}}));

    create("change_rate_draft", [&](User& user) {
        // Typed once and kept while the check changes, so each rate below is a rise divided by 4.
        user.type("_change_rate_size_w", "4");
        const std::pair<const char*, const char*> cases[] = {
            {"Steeper first", "0.25"}, {"Steeper last", "0.75"}, {"First only", "0.75"}};
        for (const auto& [name, rate] : cases) {
            user.choose("_gdat_elem_w", name);
            EXPECT_EQ(user.text("_change_rate_result_w"), rate) << name;
        }
    });
}

TEST_F(ChangeRate, TheKeywordIsTheRateAsText)
{
    // Neither rate has a finite decimal form, so the text shows the rounding to six significant
    // digits. `keywords` would put a number in brackets, so the value is also shown to be a text.
    project.add(std::make_unique<SteepProfile>(stages, "Thirds",
                                               SteepProfile::Rises{{FIRST, 4.0 / 3}, {SECOND, 1e-9 / 3}}));
    rateOf("Thirds", 4);
    EXPECT_THAT(keywords("Thirds"),
                ElementsAre("1 GDAT_CHANGE_RATE_4=0.333333", "2 GDAT_CHANGE_RATE_4=8.33333e-11"));
}

TEST_F(ChangeRate, TheDialogShowsOnlyTheLatestPreviewsRate)
{
    // Datum A is not tied to nominal data, so this profile fails and has nothing to take a rate
    // from.
    execute("surface_profile",
            {{"name", "No value"}, {"gdat_element", "Skin compared"}, {"datum_system", "A"}});
    EXPECT_THAT(entries(last().errors),
                testing::Contains(HasSubstr("actual geometries are all linked to nominal data")));
    // A check as well, but the dialog must not offer it.
    execute("flatness", {{"gdat_element", "A"}});

    create("change_rate_draft", [&](User& user) {
        EXPECT_THAT(user.offered("_gdat_elem_w"), ElementsAre("(none)", "Profile", "No value"));
        EXPECT_EQ(user.text("_change_rate_size_w") + user.text("_change_rate_result_w"), "1.000 mm---");

        user.type("_change_rate_size_w", "20");
        // Each pass first brings back the 0.05 / 20 = 0.0025 of "Profile", so a rate that wrongly
        // stayed in the field would be seen.
        for (const char* withoutRate : {"No value", "(none)"}) {
            user.choose("_gdat_elem_w", "Profile");
            EXPECT_EQ(user.text("_change_rate_result_w"), "0.0025");
            user.choose("_gdat_elem_w", withoutRate);
            EXPECT_EQ(user.text("_change_rate_result_w"), "---");
        }
        // Choosing and previewing must leave no keyword behind; it appears after `ok`.
        EXPECT_THAT(keywords(), IsEmpty());
        user.choose("_gdat_elem_w", "Profile");
        user.ok();
    });
    EXPECT_THAT(keywords(), ElementsAre("1 GDAT_CHANGE_RATE_20=0.0025"));

    // Changing the size removes the step's former keyword, so 25 takes the place of 20.
    editLast([](User& user) {
        user.type("_change_rate_size_w", "25");
        user.ok();
    });
    EXPECT_THAT(keywords(), ElementsAre("1 GDAT_CHANGE_RATE_25=0.002"));

    // A keyword that two steps ask for stays when one of them changes.
    rateOf("Profile", 25);
    // `rateOf` has just added a step, so the dialog's step is second from the end. It moves to 50
    // while the last one still asks for 25.
    project.edit(project.steps().size() - 2, with(last().arguments, {{"range_size_draft", 50}}));
    EXPECT_THAT(keywords(), ElementsAre("1 GDAT_CHANGE_RATE_25=0.002", "1 GDAT_CHANGE_RATE_50=0.001"));
}

TEST_F(ChangeRate, TheDialogStoresEachChoiceAsItsArgumentAndShowsItAgain)
{
    execute("surface_profile",
            {{"name", "Other profile"}, {"gdat_element", "Skin compared"}, {"datum_system", "A nominal"}});

    // Neither is the first entry, nor the size that a new dialog shows.
    const std::tuple<const char*, const char*, double, const char*> cases[] = {
        {"Profile", "2.5", 2.5, "2.500 mm"},
        {"Other profile", "40", 40, "40.000 mm"},
    };
    for (const auto& [profile, typed, size, shown] : cases) {
        create("change_rate_draft", [&](User& user) {
            user.choose("_gdat_elem_w", profile);
            user.type("_change_rate_size_w", typed);
            user.ok();
        });
        // An absent argument gives an empty trait, so the comparison fails where following the end
        // iterator would be undefined.
        const auto stored = [&](const char* name) {
            const auto found = last().arguments.find(name);
            return found == last().arguments.end() ? Trait() : found->second;
        };
        EXPECT_EQ(stored("gdat_tolerance_draft").value<Reference>().getReferencedProxyObject(),
                  &element(profile));
        // Stored as the plain number; the three decimals and the unit belong to the display.
        EXPECT_EQ(stored("range_size_draft"), size);

        editLast([&](User& user) {
            EXPECT_EQ(user.text("_gdat_elem_w"), profile);
            EXPECT_EQ(user.text("_change_rate_size_w"), shown);
        });
    }
}

TEST_F(ChangeRate, TheDialogTranslatesEachTextWithItsOwnId)
{
    // In place before the dialog is made, so each translated text shows the id it was looked up
    // by, and two swapped ids would be noticed. The title and the dashes carry no id.
    const IdCatalogue catalogue;
    const std::pair<const char*, const char*> texts[] = {
        {"label", "ZelMCADGps_ChangeRate_dlg id=39999#draft"},
        {"label_2", "ZelMCADGps_ChangeRate_dlg id=40000#draft"},
        {"_Zel_Separator", "ZelMCADGps_ChangeRate_dlg id=40001#draft"},
        {"label_3", "ZelMCADGps_ChangeRate_dlg id=40002#draft"},
        {"_change_rate_result_w", "---"},
    };
    create("change_rate_draft", [&](User& user) {
        EXPECT_EQ(user.widget("ZelMCADGps_ChangeRate_dlg").windowTitle(), "compute change rate");
        for (const auto& [place, text] : texts)
            EXPECT_EQ(user.text(place), text) << place;
    });
}

} // namespace
} // namespace Zel::Test
