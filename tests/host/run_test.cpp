/*
 * Checks how commands are run and how a project keeps its steps: what a failed preparation
 * reports, which arguments are refused and in what order, how names are formed, and how an edit
 * spreads. Most of the work goes through execute, which returns a step holding either an element
 * or errors, and entries turns those errors into comparable text. Arguments read from a project
 * file pass stricter checks than those given directly, so one test runs the same arguments both
 * ways. Tables of cases share one project, so elements made by earlier rows remain for later ones.
 */
#include "gps/check.h"
#include "support/block.h"
#include "support/name_characters.h"
#include "zel/commands/main_window.h"

namespace Zel::Test {
namespace {

using Metrology::PI;

// A command whose preparation is supplied by the test. It records whether calc was reached, which
// must not happen once the preparation has failed.
struct Scripted : MCADTool::CalculationCommand
{
    explicit Scripted(std::function<bool()> script)
        : CalculationCommand("scripted"), preparation(std::move(script))
    {}

    bool preCalc(const CommandParameters*) const override { return preparation(); }
    // The assignment is also the return value, so a run that gets this far reports success. The
    // flag is mutable because calc is const.
    bool calc(const CommandParameters*, ProgressWatcher*) const override { return calculated = true; }
    bool executeWithDialog() override { return false; }
    bool modifyWithDialog(CommandParameters*) override { return false; }
    QWidget* createEditWidget() const override { return nullptr; }

    std::function<bool()> preparation;
    mutable bool calculated = false;
};

// Stands for work on another thread that fails with an exception. The error must get from run back
// to whoever started the job.
struct ThrowingJob : Thread
{
    ThrowingJob() : Thread(LockGui_t::Locked, "", "", 0) {}
    void run() override { throw ProgError("job", "file", 7, "broken"); }
};

TEST(HostRun, AFailedPreparationEndsTheRunWithAnEntry)
{
    // Declared before the table because the third preparation captures it by reference.
    ThrowingJob job;
    // Three ways to fail: a plain false gives the general message, running out of memory has its
    // own code, and an error thrown in a background job keeps its details. The parts "job",
    // "file", 7 and "broken" come out as "file:7: job: broken".
    const std::pair<std::function<bool()>, const char*> cases[] = {
        {[] { return false; }, "- GApp-0004 The command failed."},
        {[]() -> bool { throw std::bad_alloc(); }, "- GApp-0003"},
        {[&] { return GApp::MainWindow::main_win->executeBackground(nullptr, &job, true); },
         "- GApp-0004 file:7: job: broken"},
    };
    for (const auto& [preparation, entry] : cases) {
        // A fresh command for each case, so that calculated starts out false.
        const Scripted command(preparation);
        const CommandParameters given;
        // Fails if the run reports success or if calc was entered. The flag is read after the run,
        // since the right side of || is evaluated last.
        EXPECT_FALSE(runCommand(command, given) || command.calculated);
        // The parameters handed to the run also carry its entries afterwards, and exactly one is
        // expected.
        EXPECT_THAT(entries(given), ElementsAre(entry));
    }
}

using HostProject = Block;

TEST_F(HostProject, AnArgumentThatCannotBeHonouredLeavesNoResult)
{
    // Each row changes or adds one argument of a position that otherwise works, so the single
    // entry can be traced to that argument. The texts are fragments, enough to tell which rule
    // refused it.
    const std::pair<TraitMap, const char*> cases[] = {
        {{{"true_postion_2", 5}}, "unknown argument 'true_postion_2'"},
        {{{"gdat_element", "Boar"}}, "there is no element 'Boar'"},
        {{{"standard", "din"}}, "'din' is none of"},
        {{{"standard", 1.0}}, "argument 'standard': must be the key of an option, not 1"},
        {{{"datum_direction", 1.5}}, "argument 'datum_direction': must be a whole number from 0, not 1.5"},
        {{{"tolerances", "0.1"}}, "argument 'tolerances': must be a number, not the text '0.1'"},
        // A list, by the first of its items that is no text.
        {{{"tolerances", QStringList{"0.1"}}}, "argument 'tolerances': must be a number, not a list"},
        {{{"tolerances", QVariantList{"0.1", 0.1}}},
         "argument 'tolerances': must be a number, not a list that holds 0.1"},
        {{{"stages", QVariantList{"1", true}}},
         "argument 'stages': must be a list of stages, not a list that holds true"},
        {{{"gdat_element", true}}, "argument 'gdat_element': must be the name of an element, not true"},
        {{{"tolerances", -0.1}}, "not negative"},
        {{{"stages", QStringList{"3"}}}, "there is no stage '3'"},
        {{{"stages", QStringList{}}}, "argument 'stages': must name a stage"},
        {{{"stages", QStringList{"2", "1", "2"}}}, "argument 'stages': the stage '2' is named twice"},
        {{{"definition_stage", "A"}}, "no definition stage"},
        {{{"properties", "red"}}, "argument 'properties': cannot be written in a project file"},
        {{{"name", "A|B"}}, "the name 'A|B' is taken"},
        {{{"name_expression", "$1 + 1$"}}, "cannot evaluate"},
        {{{"name_expression", "$'two\nlines'$"}},
         "argument 'name_expression': the name must not hold a control character"},
    };
    // Taken before the table runs and compared after the last case, so one element left behind by
    // any of the refused steps would show.
    const std::size_t elementCount = project.elements().size();
    for (const auto& [changes, text] : cases)
        EXPECT_THAT(entries(execute("position", with(borePosition, changes)).errors),
                    ElementsAre(HasSubstr(text)));

    // The command would take an unknown mode for "fitting".
    EXPECT_THAT(
        execute("datum_system", {{"inclusion", false}, {"datum_1", "A"}, {"computation_mode", "fast"}})
            .errors,
        testing::SizeIs(1));
    // A kind without a command must also end as a step with an entry, not as an exception.
    EXPECT_THAT(entries(execute("runout", {}).errors), ElementsAre(HasSubstr("there is no command")));
    EXPECT_EQ(project.elements().size(), elementCount);
}

TEST_F(HostProject, AnUnknownArgumentComesFirstWhateverElseFails)
{
    const TraitMap system = {{"datum_1", "A"}, {"datum_2", "B"}};
    // Rows with two faults expect the unknown argument first, even when the other fault is a
    // missing datum system or an element that does not exist. The order of the expected texts
    // counts, because whole lists are compared.
    const std::tuple<const char*, TraitMap, Texts> cases[] = {
        {"position",
         with(borePosition, {{"datum_system", {}}, {"datum_sytem", "A|B|C"}}),
         {"- argument unknown argument 'datum_sytem'",
          "- argument The chosen tolerance requires a datum system."}},
        {"position",
         with(borePosition, {{"gdat_element", "Boar"}, {"true_postion_2", 5}}),
         {"- argument unknown argument 'true_postion_2'",
          "- argument argument 'gdat_element': there is no element 'Boar'"}},
        {"datum_system",
         with(system, {{"inclusoin", false}}),
         {"- argument unknown argument 'inclusoin'", "- argument command argument 'inclusion' is missing"}},
        {"datum_system",
         with(system, {{"inclusion", false}, {"datum_1_nomnal", "A nominal"}}),
         {"- argument unknown argument 'datum_1_nomnal'"}},
        // Read only once the command has come to datum 2, which it did not.
        {"datum_system",
         with(system, {{"inclusion", false}, {"datum_2", "Nix"}, {"datum_2_nominal", "B nominal"}}),
         {"- argument argument 'datum_2': there is no element 'Nix'"}},
    };
    for (const auto& [kind, arguments, expected] : cases) {
        Texts found = entries(execute(kind, arguments).errors);
        // std::unique merges equal neighbours only, so a message repeated directly after itself
        // counts once. The same message turning up again after a different one would still fail
        // the comparison.
        found.erase(std::unique(found.begin(), found.end()), found.end()); // from preparation and calculation
        EXPECT_EQ(found, expected) << kind;
    }
}

TEST_F(HostProject, AnArgumentThatCannotCountWhereAFileGivesItComesFirstAndLeavesNoResult)
{
    // Creates "Flatness 1", which the change_rate_draft rows name and whose keywords are checked
    // after each refused row.
    execute("flatness", {{"gdat_element", "Top"}});
    // Runs a command as if its arguments came from a project file, which turns on the checks
    // tested here. The return type is spelled out because the lambda would otherwise return a copy
    // of the step.
    const auto fromFile = [&](const char* kind, const TraitMap& arguments) -> const Step& {
        return project.execute("gdat.create_" + QString(kind), arguments, ArgumentSource::ProjectFile);
    };
    // The smallest datum system that works, with a single datum. Rows add to it just what they
    // test.
    const TraitMap one = {{"inclusion", false}, {"datum_1", "A"}};
    // Three datums of two elements each. A nominal or an inverted direction needs a datum of one
    // element, so adding either to these must be refused.
    const TraitMap pairs = {{"inclusion", false}, {"datum_1", "Far rim"},      {"datum_1a", "Rim"},
                            {"datum_2", "Bore"},  {"datum_2a", "Counterbore"}, {"datum_3", "Width"},
                            {"datum_3a", "Tenon"}};
    // Builds the full entry from the argument and the rule it breaks: "datum_3a" with "needs
    // 'datum_3'" gives "- argument argument 'datum_3a': needs 'datum_3'".
    const auto needs = [](const QString& argument, const QString& need) {
        return QString("- argument argument '%1': %2").arg(argument, need).toStdString();
    };
    const QString material = "needs a 'material_requirement' of 'mmr' or 'lmr'";
    // Both limits belong to the range. std::nextafter gives the closest double beyond 2π, which is
    // refused, while 2π itself is among the accepted cases further down. NaN compares false with
    // either limit, so a check that merely asks whether the angle is too large or too small would
    // miss it.
    const QString radians = "must be from -2π to 2π, as angles are in radians";
    const TraitMap tiltedTop = {
        {"gdat_element", "Top"}, {"zone_type", "planar"}, {"datum_system", "A"}, {"datum_direction", 1}};
    // Names the second element as the one to blame: for datum 2 the entry is about datum_2a and
    // mentions datum_2.
    const auto sameElement = [&](int datum) {
        return needs(
            QString("datum_%1a").arg(datum),
            QString("cannot count together with 'datum_%1', which names the same element").arg(datum));
    };
    const auto ofOneElement = [&](int datum, const char* detail) {
        return needs(QString("datum_%1_%2").arg(datum).arg(detail),
                     QString("needs a datum of one element, without 'datum_%1a'").arg(datum));
    };

    // The expected entries are compared in order. In the row with three pairs, all nominals are
    // reported before all inverted directions, not datum by datum. "Rim compared" and "Rim" count
    // as the same element, because a comparison stands for the element it compares.
    const std::tuple<const char*, TraitMap, Texts> refused[] = {
        {"datum_system",
         with(one, {{"datum_2", "B"}, {"datum_3a", "C"}}),
         {needs("datum_3a", "needs 'datum_3'")}},
        {"datum_system_nominal",
         {{"inclusion", false},
          {"datum_1", "A nominal"},
          {"datum_2a", "B nominal"},
          {"datum_3", "C nominal"}},
         {needs("datum_2a", "needs 'datum_2'"), needs("datum_3", "needs 'datum_2'")}},
        // A flag without its datum needs it, and is not also unknown.
        {"datum_system",
         with(one, {{"datum_2_nominal", "B nominal"}, {"datum_2_invert_direction", true}}),
         {needs("datum_2_nominal", "needs 'datum_2'"), needs("datum_2_invert_direction", "needs 'datum_2'")}},
        {"datum_system_nominal",
         {{"inclusion", false},
          {"datum_1", "A nominal"},
          {"datum_2", "B nominal"},
          {"datum_3_nominal", "C nominal"},
          {"datum_3_invert_direction", true}},
         {needs("datum_3_nominal", "needs 'datum_3'"), needs("datum_3_invert_direction", "needs 'datum_3'")}},
        {"datum_system",
         with(pairs, {{"datum_1_nominal", "Far rim nominal"},
                      {"datum_2_nominal", "Bore nominal"},
                      {"datum_3_nominal", "Width nominal"},
                      {"datum_1_invert_direction", true},
                      {"datum_2_invert_direction", true},
                      {"datum_3_invert_direction", true}}),
         {ofOneElement(1, "nominal"), ofOneElement(2, "nominal"), ofOneElement(3, "nominal"),
          ofOneElement(1, "invert_direction"), ofOneElement(2, "invert_direction"),
          ofOneElement(3, "invert_direction")}},
        // A second element that is the first, where the datum system would not find it redundant.
        {"datum_system", with(one, {{"datum_1a", "A"}}), {sameElement(1)}},
        {"datum_system", with(one, {{"datum_1", "Rim compared"}, {"datum_1a", "Rim"}}), {sameElement(1)}},
        {"datum_system", with(one, {{"datum_2", "Ball"}, {"datum_2a", "Ball"}}), {sameElement(2)}},
        {"datum_system_nominal",
         {{"inclusion", false},
          {"datum_1", "A nominal"},
          {"datum_2", "B nominal"},
          {"datum_3", "Rim nominal"},
          {"datum_3a", "Rim compared"}},
         {sameElement(3)}},
        {"position", with(borePosition, {{"use_rpr", true}}), {needs("use_rpr", material)}},
        {"position",
         with(borePosition, {{"material_requirement", "none"}, {"use_rpr", true}}),
         {needs("use_rpr", material)}},
        {"position",
         with(borePosition, {{"material_requirement", "none"}, {"dimension_element", "Bore size"}}),
         {needs("dimension_element", material)}},
        {"position",
         with(borePosition, {{"gdat_element", "Bore compared"}, {"use_nominal_for_datum_system", true}}),
         {needs("datum_system", "cannot count together with 'use_nominal_for_datum_system'")}},
        {"change_rate_draft",
         {{"gdat_tolerance_draft", "Flatness 1"}, {"range_size_draft", 0}},
         {needs("range_size_draft", "must be above 0")}},
        {"change_rate_draft",
         {{"gdat_tolerance_draft", "Flatness 1"}, {"range_size_draft", -12.5}},
         {needs("range_size_draft", "must be above 0")}},
        // Beyond a turn either way, or no number at all.
        {"angularity",
         with(tiltedTop, {{"true_angle", std::nextafter(2 * PI, 7.0)}}),
         {needs("true_angle", radians)}},
        {"angularity",
         with(tiltedTop, {{"true_angle", std::nextafter(-2 * PI, -7.0)}}),
         {needs("true_angle", radians)}},
        {"angularity",
         with(tiltedTop, {{"true_angle", std::numeric_limits<double>::quiet_NaN()}}),
         {needs("true_angle", radians)}},
        {"flatness",
         {{"gdat_element", "Top"},
          {"name", "Top flat"},
          {"name_expression", "$creation_sequence_args['gdat_element'].name$ flat"}},
         {needs("name", "cannot count together with 'name_expression'")}},
        // Only for the kinds that declare it; to the others it is unknown, whatever the value.
        {"flatness", {{"gdat_element", "Top"}, {"use_rpr", true}}, {"- argument unknown argument 'use_rpr'"}},
        {"flatness",
         {{"gdat_element", "Top"}, {"use_rpr", false}},
         {"- argument unknown argument 'use_rpr'"}},
        // A rule is silent where the argument that it tests is refused on its own.
        {"position",
         with(borePosition, {{"material_requirement", "MMC"}, {"dimension_element", "Bore size"}}),
         {"- argument argument 'material_requirement': 'MMC' is none of 'none', 'mmr', 'lmr'"}},
        {"position",
         with(borePosition, {{"material_requirement", 1.0}, {"use_rpr", true}}),
         {"- argument argument 'material_requirement': must be the key of an option, not 1"}},
        {"position",
         with(borePosition, {{"gdat_element", "Bore compared"}, {"use_nominal_for_datum_system", "yes"}}),
         {"- argument argument 'use_nominal_for_datum_system': must be true or false, not the text 'yes'"}},
        {"perpendicularity",
         {{"gdat_element", "Bore"},
          {"zone_type", "circular"},
          {"datum_system", "A"},
          {"datum_direction", 1},
          {"use_nominal_for_datum_system", true}},
         {needs("datum_system", "cannot count together with 'use_nominal_for_datum_system'")}},
        {"datum_system",
         with(one, {{"datum_1a", "Nix"}, {"datum_1_nominal", "A nominal"}}),
         {"- argument argument 'datum_1a': there is no element 'Nix'"}},
        {"change_rate_draft",
         {{"gdat_tolerance_draft", "Flatness 1"}, {"range_size_draft", "wide"}},
         {"- argument argument 'range_size_draft': must be a number, not the text 'wide'"}},
        // After the unknown arguments, and before whatever else is wrong.
        {"position",
         with(borePosition, {{"gdat_element", "Boar"}, {"use_rpr", true}, {"true_postion_2", 5}}),
         {"- argument unknown argument 'true_postion_2'", needs("use_rpr", material),
          "- argument argument 'gdat_element': there is no element 'Boar'"}},
    };
    for (const auto& [kind, arguments, expected] : refused) {
        // Counted anew for each row, since the second run at the end of the row takes the same
        // arguments directly, may succeed and may then add an element.
        const std::size_t elementCount = project.elements().size();
        const Step& step = fromFile(kind, arguments);
        EXPECT_EQ(entries(step.errors), expected) << kind;
        EXPECT_EQ(project.elements().size(), elementCount) << kind;
        // A refused row must not have marked the tolerance it names either. This is checked before
        // the same arguments run a second time.
        EXPECT_THAT(element("Flatness 1").getKeywords()[FIRST], IsEmpty());

        // A dialog writes some of them regardless, and what the command makes of them is its own.
        EXPECT_THAT(entries(execute(kind, arguments).errors),
                    testing::Each(testing::Not(
                        testing::ContainsRegex("': (needs|must be above|must be from|cannot count)"))));
    }

    // A flag that is false means the same as one left out, and is taken wherever it is given.
    const std::pair<const char*, TraitMap> counted[] = {
        {"datum_system", with(one, {{"datum_1_nominal", "A nominal"},
                                    {"datum_1_invert_direction", true},
                                    {"datum_2", "Bore"},
                                    {"datum_2a", "Counterbore"},
                                    {"datum_3", "Pin"}})},
        {"datum_system",
         with(one, {{"datum_2_invert_direction", false}, {"datum_3_invert_direction", false}})},
        {"position", with(borePosition, {{"use_rpr", false}})},
        {"position", with(borePosition, {{"material_requirement", "none"}, {"use_rpr", false}})},
        {"position",
         with(borePosition,
              {{"material_requirement", "lmr"}, {"use_rpr", true}, {"dimension_element", "Bore size"}})},
        {"position",
         with(borePosition,
              {{"material_requirement", "mmr"}, {"use_rpr", false}, {"dimension_element", "Bore size"}})},
        {"change_rate_draft", {{"gdat_tolerance_draft", "Flatness 1"}, {"range_size_draft", 60}}},
        {"angularity", with(tiltedTop, {{"true_angle", 2 * PI}})},
        {"angularity", with(tiltedTop, {{"true_angle", -2 * PI}})},
        {"position",
         with(borePosition, {{"gdat_element", "Bore compared"}, {"use_nominal_for_datum_system", false}})},
    };
    // The counterpart to the refused rows: the same arguments in combinations where they do count,
    // including both ends of the angle range and flags that are false without the datum or
    // requirement they belong to.
    for (const auto& [kind, arguments] : counted)
        EXPECT_THAT(entries(fromFile(kind, arguments).errors), IsEmpty()) << kind;
    // False flags on datums of two elements, where true ones were refused above.
    const TraitMap unturned = with(pairs, {{"datum_1_invert_direction", false},
                                           {"datum_2_invert_direction", false},
                                           {"datum_3_invert_direction", false}});
    // Compared with the run without flags instead of with an empty list, so the test holds
    // whatever the datum system itself has to say about these pairs.
    EXPECT_EQ(entries(fromFile("datum_system", unturned).errors),
              entries(fromFile("datum_system", pairs).errors));

    // Two cylinders or two pairs of parallel planes reach the datum system as two, which it refuses itself.
    const Texts redundant = {"1 0017", "2 0017"};
    // The entries begin with a stage and not with "- argument", which shows that the calculation
    // was reached. Two circles, as in the row with "Rim compared", are stopped before that.
    EXPECT_EQ(
        entries(
            fromFile("datum_system", with(one, {{"datum_1", "Bore compared"}, {"datum_1a", "Bore"}})).errors),
        redundant);
    // Here even the same name given twice is left to the datum system.
    EXPECT_EQ(
        entries(fromFile("datum_system_nominal",
                         {{"inclusion", false}, {"datum_1", "Width nominal"}, {"datum_1a", "Width nominal"}})
                    .errors),
        redundant);

    // Arguments that an edit gives in place of the file's, as a dialog's do, are not checked so.
    const Step& written = fromFile("position", with(borePosition, {{"use_rpr", true}}));
    // The file's arguments were refused because use_rpr came without a material requirement. The
    // very same arguments given as an edit are accepted, and the outcome shows in the step that
    // was refused before.
    project.edit(project.steps().size() - 1, written.arguments);
    EXPECT_TRUE(written.errors.empty() && written.element);
}

TEST_F(HostProject, StagesAreComputedInTheOrderGiven)
{
    // Not in ascending order on purpose: sorted stages would give FIRST, SECOND and fail the
    // comparison. Nothing is calculated, as the parameters alone hold the order.
    const TraitMap arguments = {{"stages", QStringList{"2", "1"}}};
    EXPECT_EQ(project.parametersFor(command("flatness"), arguments).getStages(),
              (StageVector{SECOND, FIRST}));
}

TEST_F(HostProject, NamesAreUnique)
{
    const TraitMap top = {{"gdat_element", "Top"}};
    // Reads the name straight from the element, so it suits only arguments that succeed.
    const auto nameOf = [&](const char* kind, const TraitMap& arguments) {
        return execute(kind, arguments).element->getName();
    };

    EXPECT_EQ(nameOf("flatness", top), "Flatness 1");
    // The same arguments again give a second element, and the number goes up to keep the names
    // apart.
    EXPECT_EQ(nameOf("flatness", top), "Flatness 2");
    // An expression wins over a plain name. Its result is free, so it gets no number. A project
    // file that gives both is refused instead, as tested above.
    EXPECT_EQ(nameOf("flatness",
                     with(top, {{"name", "ignored"},
                                {"name_expression", "$creation_sequence_args['gdat_element'].name$ flat"}})),
              "Top flat");
    // The block already has a datum system called A|B, so the name formed from the two datums gets
    // a number.
    EXPECT_EQ(nameOf("datum_system", {{"inclusion", false}, {"datum_1", "A"}, {"datum_2", "B"}}), "A|B 2");
}

TEST_F(HostProject, ANameExpressionMakesNoNameWithAControlCharacter)
{
    // Goes through a shared table in which each character is either taken or has the wording of
    // its refusal.
    for (const NameCharacter& character : NAME_CHARACTERS) {
        // The character stands between two plain words, so it must survive unchanged in the middle
        // of the name where it is taken.
        const QString name = "Top" + character.text() + "flat";
        const Step& step = execute("flatness", {{"gdat_element", "Top"}, {"name_expression", name}});
        // A taken character must give exactly the name asked for, not one that was trimmed or
        // replaced. Failures print the code as a number, since the character itself may not be
        // visible.
        if (character.taken())
            EXPECT_TRUE(step.element && step.element->getName() == name) << unsigned(character.code);
        else
            EXPECT_THAT(
                entries(step.errors),
                ElementsAre(std::string("- argument argument 'name_expression': the name must not hold ") +
                            character.refusal))
                << unsigned(character.code);
    }
}

TEST_F(HostProject, AnEditReachesAllThatDependsOnItAndLeavesNothingStale)
{
    // The reference is read again after every edit below, so an edit has to update the step in
    // place.
    const Step& position =
        execute("position", with(borePosition, {{"true_position_2", 20}, {"tolerances", 1}}));
    // A copy, because the edits replace the arguments of step 0 and the original ones are put back
    // later.
    const TraitMap datums = project.steps()[0].arguments;
    // The true position lies on the wrong side of datum 2, about 40 from the bore, and position
    // counts twice the distance.
    EXPECT_GT(valueOf(position), 80);

    // Only the datum system is edited. Turning datum 2 round brings the true position to the bore,
    // so the position must have been calculated again to drop to 0.1.
    project.edit(0, with(datums, {{"datum_2_invert_direction", true}}));
    EXPECT_NEAR(valueOf(position), 0.1, 1e-6);

    project.edit(0, with(datums, {{"datum_2", "Top"}}));
    // The position itself was not touched, yet it must report the failure of the datum system it
    // uses, and its earlier value of 0.1 must be gone.
    EXPECT_THAT(entries(position.errors), ElementsAre("- 0004"));
    EXPECT_TRUE(std::isnan(valueOf(position)));

    project.edit(0, datums);
    // Step 2 is the position. Its new arguments name just the second stage and no longer carry the
    // tolerance of 1.
    project.edit(2, with(borePosition, {{"stages", QStringList{"2"}}}));
    EXPECT_THAT(position.errors, IsEmpty());
    // The first stage must have no reading left, and the second must have one without a tolerance.
    // If the second had none either, value() would throw and fail the test.
    EXPECT_FALSE(readingOf(*position.element, FIRST) ||
                 readingOf(*position.element, SECOND).value().tolerance);
}

} // namespace
} // namespace Zel::Test
