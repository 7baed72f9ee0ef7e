/*
 * Starts the host program as a separate process on projects written to a temporary folder, and
 * compares its exit status, its table or JSON and its error line. The fixture's constructor writes
 * a small valid project; tests write an altered copy over it, run that and look at the outcome.
 * The statuses checked are 0 for a run without errors, 1 where something could not be computed,
 * and 2 for a call or file that cannot be used at all. Tests on the full example take its text
 * from example(), change a few places and often compare with a run of the untouched file.
 */
#include "support/block.h"
#include "support/name_characters.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace Zel::Test {
namespace {

// The tests alter this text by searching for pieces of it, and the messages they expect give its
// line numbers and indexes, so a change of its wording or layout breaks them. Size links to Ring,
// which comes later in the list. Face has points in stage "one" alone, so Flat must be refused in
// "two", and a run of the project as it stands ends with status 1.
const QString PROJECT = R"({
  "stages": ["one", "two"],
  "elements": [
    {"name": "Size", "type": "dimension", "element": "Ring", "size": 2, "lower": -0.5, "upper": 0.5},
    {"name": "Face", "type": "plane", "normal": [0, 0, 1], "points": {"one": "face.xyz"}},
    {"name": "Ring", "type": "circle", "points": [[1, 0, 0], [0, 1, 0], [-1, 0, 0]]},
    {"name": "Mesh", "type": "surface", "state": "nominal", "points": "face.xyz", "triangles": [[0, 1, 2]]}],
  "commands": [
    {"command": "gdat.create_flatness", "arguments": {"name": "Flat", "gdat_element": "Face", "tolerances": 0.1}},
    {"command": "gdat.create_roundness", "arguments": {"gdat_element": "Ring", "stages": ["two"]}}]
})";

const QString FACE = "0 0 0\r\n\t10 0 0\n\n0 10 0\n10 10 0\n5 5 2.5e-1";

struct Program : testing::Test
{
    struct Outcome
    {
        int status;
        std::string out;
        std::string err;
    };

    // The assertion stands in write because GoogleTest's fatal assertions need a function that
    // returns void and cannot be used in a constructor.
    Program()
    {
        write("project.json", PROJECT);
        write("face.xyz", FACE);
    }

    // Replaces the file whole and makes the folders on its path first, so a name such as
    // lib/libZelMCADGps.so works as well. The file is closed when this returns, so a program
    // started next reads all of it. A failed assertion leaves this function but not the test that
    // called it.
    void write(const QString& name, const QString& text) const
    {
        QDir().mkpath(QFileInfo(folder.filePath(name)).path());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0);
    }

    // Waits for the program to end and returns all that it printed. Apart from HOME, the program
    // sees just the environment given here, so the locale and the display of whoever runs the
    // tests do not reach it.
    Outcome run(const QStringList& arguments, const QStringList& environment = {}) const
    {
        QProcess process;
        process.setWorkingDirectory(folder.path());
        // HOME is the temporary folder, so what the program looks up for its user, such as a
        // translation catalogue, comes from the test alone.
        process.setEnvironment(environment + QStringList("HOME=" + folder.path()));
        process.start(program, arguments);
        // waitForFinished gives up after 30 seconds unless told otherwise. A crash is caught here,
        // since the exit code means nothing after one. This is an EXPECT because an ASSERT cannot
        // stand in a function that returns a value.
        EXPECT_TRUE(process.waitForFinished() && process.exitStatus() == QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    /// The example's project file, whose folders of points are linked into the folder.
    QString example() const
    {
        const QDir drawn = QFileInfo(EXAMPLE_PROJECT).dir();
        // The project gives its points by paths relative to itself, such as part_1/bore.xyz, and
        // the links make these paths work for an altered copy in the temporary folder. A link
        // cannot be made where its name is taken, so a test may call this once.
        for (const QString& points : drawn.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            EXPECT_TRUE(QFile::link(drawn.filePath(points), folder.filePath(points)));
        QFile original(EXAMPLE_PROJECT);
        EXPECT_TRUE(original.open(QIODevice::ReadOnly));
        return QString::fromUtf8(original.readAll());
    }

    void expectUnusable(const QStringList& arguments, const char* message) const
    {
        // A refusal must leave the standard output empty, so that nothing half done is taken for a
        // result, and must fill exactly one line of the error output, which the count of line
        // breaks checks.
        const Outcome outcome = run(arguments);
        EXPECT_EQ(std::pair(outcome.status, outcome.out), std::pair(2, std::string())) << message;
        EXPECT_THAT(outcome.err, HasSubstr(message));
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }

    /// That the table `out` tells `cause` of `element` as the one cause of the command's stage, right after
    /// its error `code` there, and that the JSON report's `errors` hold it.
    static void expectCause(const QString& out, const QJsonArray& errors, const QString& command,
                            const QString& code, const QString& element, const QString& stage,
                            const QString& cause)
    {
        // This ends with the blank after the code. The refusal's own text follows it and need not
        // be known to the caller.
        const QString refusal = QString("Error in %1, %2: %3 ").arg(command, stage, code);
        const QString line =
            QString("Error in %1, element '%2', %3: GApp-0004 %4\n").arg(command, element, stage, cause);
        EXPECT_EQ(out.count(line), 1) << out.toStdString();
        // Counts the causes of any element for this command and stage. As the exact line was found
        // once above, a single match here means that there is no second cause. The command has to
        // be escaped because it holds parentheses, dots and often '|', which mean something else
        // in a pattern.
        EXPECT_EQ(out.count(QRegularExpression(QString("Error in %1, element '[^']*', %2: ")
                                                   .arg(QRegularExpression::escape(command), stage))),
                  1);
        // Takes what follows the refusal's beginning, and of that the second line, which is the
        // one right below the refusal. section drops the line break, so it is put back for the
        // comparison.
        EXPECT_EQ(out.section(refusal, 1).section('\n', 1, 1) + '\n', line);
        // The number is the second word of the command: "command 12 (gdat.create_position ...)"
        // gives 12. contains compares whole objects, so an entry with a further key would not
        // match.
        const QJsonObject entry{{"command", command.section(' ', 1, 1).toInt()},
                                {"element", element},
                                {"stage", stage},
                                {"code", "GApp-0004"},
                                {"text", cause}};
        EXPECT_TRUE(errors.contains(entry)) << QJsonDocument(errors).toJson().toStdString();
    }

    QTemporaryDir folder;
    // This is not const, so that a test can start a copy of the program from another folder.
    QString program = QCoreApplication::applicationDirPath() + "/zel-host";
};

TEST_F(Program, PrintsWhatItCouldComputeAndWhatItCouldNot)
{
    // The ring measures 2, and its limits of -0.5 and 0.5 are shown added to the size, 1.5000 to
    // 2.5000. Roundness 1 has an automatic name and no verdict, as its command gives neither name
    // nor tolerance. It has one row because the command asks for stage "two" alone.
    const Outcome table = run({"project.json"});
    EXPECT_EQ(table.status, 1);
    EXPECT_EQ(table.out,
              "Element      Stage   Value         Tolerance  Bonus  Verdict\n"
              "Size         one    2.0000  1.5000 to 2.5000         pass\n"
              "Size         two    2.0000  1.5000 to 2.5000         pass\n"
              "Flat         one    0.2500            0.1000         fail\n"
              "Roundness 1  two    0.0000\n"
              "\n"
              "Error in command 1 (gdat.create_flatness 'Flat'), two: MCADGps-0013 The stage is invalid "
              "for chosen element.\n");

    // The JSON lists the results in the table's order, so index 2 is Flat in "one" and index 3 is
    // Roundness 1.
    const QJsonDocument json = QJsonDocument::fromJson(run({"--json", "project.json"}).out.c_str());
    EXPECT_NEAR(json["results"][2]["value"].toDouble(), 0.25, 1e-9);
    // isNull is false for a key that is not there, so both keys must be present and hold null
    // where there is no tolerance.
    EXPECT_TRUE(json["results"][3]["tolerance"].isNull() && json["results"][3]["verdict"].isNull());
    // An error of the command itself has no "element", unlike the entries that expectCause looks
    // for.
    EXPECT_EQ(json["errors"].toArray(),
              QJsonArray({QJsonObject{{"command", 1},
                                      {"stage", "two"},
                                      {"code", "MCADGps-0013"},
                                      {"text", "The stage is invalid for chosen element."}}}));
}

TEST_F(Program, AZoneThatATurnAboutALoneCentreCarriesOntoAnyCentreHasNoValue)
{
    // A plane through the ring's centre turns to pass through the hole's, 5 away; a sphere about it cannot.
    write("project.json", R"({
  "stages": ["one", "two"],
  "elements": [
    {"name": "Ring", "type": "circle", "points": [[1, 0, 0], [0, 1, 0], [-1, 0, 0]]},
    {"name": "Hole", "type": "circle", "points": [[4, 4, 0], [3, 5, 0], [2, 4, 0]]}],
  "commands": [
    {"command": "gdat.create_position", "arguments": {"name": "Across", "gdat_element": "Hole",
     "zone_type": "planar", "datum_system": "Ring", "datum_direction": 1, "tolerances": 0.01}},
    {"command": "gdat.create_position", "arguments": {"name": "Around", "gdat_element": "Hole",
     "zone_type": "spherical", "datum_system": "Ring", "datum_direction": 1, "tolerances": 0.01}}]
})");
    const char* const refusal =
        ": MCADGps-0010 The combination of tolerance, datum system and/or material requirement is invalid.\n";
    // The hole's centre is (3, 4, 0) and the ring's is the origin, 5 apart. A sphere about the
    // ring's centre that reaches the hole's has a diameter of 10, which is the value of Around.
    // Across has an error in each stage and no row in the table.
    EXPECT_EQ(run({"project.json"}).out,
              std::string("Element  Stage    Value  Tolerance  Bonus  Verdict\n"
                          "Around   one    10.0000     0.0100         fail\n"
                          "Around   two    10.0000     0.0100         fail\n"
                          "\n"
                          "Error in command 1 (gdat.create_position 'Across'), one") +
                  refusal + "Error in command 1 (gdat.create_position 'Across'), two" + refusal);
}

TEST_F(Program, AFailedVerdictIsNoErrorButAnUnmeasuredSizeIs)
{
    // A single path in place of the map by stage serves both stages, so Flat now has a value in
    // each. It reads 0.25 against 0.1 and fails, and the status is 0 all the same.
    QString measured = QString(PROJECT).replace(R"({"one": "face.xyz"})", R"("face.xyz")");
    write("project.json", measured);
    EXPECT_EQ(run({"project.json"}).status, 0);

    // replace changes measured itself, so Face keeps its points in both stages, and the ring alone
    // loses stage "one". The size is not made by a command, so its error names the stage and no
    // command.
    write("project.json", measured.replace("[[1, 0, 0], [0, 1, 0], [-1, 0, 0]]", R"({"two": "face.xyz"})"));
    EXPECT_THAT(run({"project.json"}).out, HasSubstr("Error in one: GApp-0004 'Size' cannot be measured."));
}

TEST_F(Program, AnUnusableFileGivesOneMessageWithThePlace)
{
    // Each row replaces the first text by the second wherever PROJECT holds it, and gives a part
    // of the message. Elements that are put before Face begin at index 1, so a circle of links is
    // told at elements[1], the first element in the file that leads into it. Of the triangles, [1,
    // 3, 4] and [2, 3, 4] both run from 3 to 4, whereas two neighbours of one winding run their
    // common edge in opposite ways.
    const std::tuple<const char*, const char*, const char*> damages[] = {
        {R"(["two"]}}])", "", "project.json: line 11: "},
        {R"(["one", "two"])", "[]", "stages: must name a stage"},
        {R"("two"],)", R"("one"],)", "stages[1]: the name 'one' is taken"},
        {R"("name": "Ring")", R"("name": "Plane X")", "elements[2].name: the name 'Plane X' is taken"},
        {R"("name": "Flat")", R"("name": "Face")", "commands[0].arguments.name: the name 'Face' is taken"},
        {R"("element": "Ring")", R"("element": "Rung")", "elements[0].element: there is no element 'Rung'"},
        {R"("element": "Ring")", R"("element": "Size")", "elements[0].element: links 'Size' to itself"},
        {R"({"name": "Face")",
         R"({"name": "Twin", "type": "comparison", "nominal": "Gap", "actual": "Ring"},
            {"name": "Gap", "type": "dimension", "element": "Pair", "size": 1},
            {"name": "Pair", "type": "comparison", "nominal": "Ring", "actual": "Dual"},
            {"name": "Dual", "type": "comparison", "nominal": "Twin", "actual": "Ring"}, {"name": "Face")",
         "elements[1].nominal: 'Twin', 'Gap', 'Pair' and 'Dual' are linked to each other in a circle"},
        // One that leads into a circle of others, or on to one that names itself.
        {R"({"name": "Face")",
         R"({"name": "Wide", "type": "comparison", "nominal": "Twin", "actual": "Ring"},
            {"name": "Twin", "type": "comparison", "nominal": "Dual", "actual": "Ring"},
            {"name": "Dual", "type": "comparison", "nominal": "Twin", "actual": "Ring"}, {"name": "Face")",
         "elements[1].nominal: 'Twin' and 'Dual' are linked to each other in a circle"},
        {R"({"name": "Face")",
         R"({"name": "Wide", "type": "comparison", "nominal": "Gap", "actual": "Ring"},
            {"name": "Gap", "type": "dimension", "element": "Lone", "size": 1},
            {"name": "Lone", "type": "comparison", "nominal": "Lone", "actual": "Ring"}, {"name": "Face")",
         "elements[1].nominal: 'Lone' is linked to itself"},
        {R"("element": "Ring")", R"("element": "Face")", "elements[0].element: must name a circle"},
        {R"("lower": -0.5)", R"("lower": 0.6)", "elements[0].lower: must not be above"},
        {R"("normal": [0, 0, 1], )", "", R"(elements[1]: "normal" is missing)"},
        {"[0, 0, 1]", "[0, 0, 0]", "elements[1].normal: must have a length"},
        {R"("type": "circle")", R"("type": "circle", "iner": true)", "elements[2].iner: is not known here"},
        {R"({"one": "face)", R"({"three": "face)", "elements[1].points.three: is no stage"},
        {R"({"one": "face)", R"({"one": "lost)", "lost.xyz: there is no such file"},
        {R"({"one": "face.xyz")", R"({"one": "probes")", "probes: is a folder, not a file"},
        {R"({"one": "face)", R"({"one": "\u0000)", "elements[1].points.one: must not hold a control"},
        {"[0, 1, 0]", R"([0, "1", 0])", "elements[2].points[1][1]: must be a number"},
        {"[0, 1, 0]", "[0, 10000000.001, 0]",
         "elements[2].points[1]: each coordinate must lie between -1e7 and 1e7 mm (10 km)"},
        {"[0, 1, 2]", "[0, 1, 5]", "elements[3].triangles[0][2]: must be the index of one of the 5 points"},
        {"[[0, 1, 2]]", "[[0, 1, 4], [1, 3, 4], [2, 3, 4], [2, 0, 4]]",
         "elements[3].triangles[2]: runs the edge from point 3 to point 4 the same way as triangles[1]; "
         "the two triangles of an edge must run it opposite ways"},
        // A repeat of a triangle is taken in the same cyclic order, and does not put its edges aside.
        {"[[0, 1, 2]]", "[[0, 1, 4], [4, 1, 0], [1, 3, 4], [3, 2, 4], [2, 0, 4]]",
         "elements[3].triangles[1]: has the corners of triangles[0] in the other order, which winds the "
         "surface "
         "against itself there"},
        {"[[0, 1, 2]]", "[[0, 1, 4], [1, 3, 4], [3, 2, 4], [2, 0, 4], [4, 1, 3], [3, 1, 4]]",
         "elements[3].triangles[5]: has the corners of triangles[1] in the other order"},
        {"[[0, 1, 2]]", "[[0, 1, 4], [1, 3, 4], [4, 1, 3], [2, 3, 4], [2, 0, 4]]",
         "elements[3].triangles[3]: runs the edge from point 3 to point 4 the same way as triangles[1]"},
        {"0.1}", R"(0.1, "tolerances": 9})", R"(line 9: "tolerances" is given twice)"},
        // A key is the text that it means, however it is spelt.
        {"0.1}", R"(0.1, "tol\u0065rances": 9})", R"(line 9: "tolerances" is given twice)"},
        {"0.1}", R"(0.1, "\"\\": 1, "\u0022\u005c": 2})", R"(line 9: "\"\\" is given twice)"},
        {"0.1}",
         "0.1, \"\U0001F600/\": 1, "
         R"("\ud83d\ude00\/": 2})",
         "line 9: \"\U0001F600/\" is given twice"},
        // Qt's reader would leak a list that a repeated key replaces, so this one comes first, and empty.
        {R"("stages": ["one")", R"("st\u0061ges": [], "stages": ["one")",
         R"(line 2: "stages" is given twice)"},
        {R"("type": "circle")", R"("type": "circle", "typ\u0065": "circle")",
         R"(line 6: "type" is given twice)"},
        {R"({"one": "face.xyz")", R"({"one": "face.xyz", "\u006fne": "face.xyz")",
         R"(line 5: "one" is given twice)"},
    };
    // One row names "probes" as its file of points, and to be told that it is a folder, it has to
    // exist.
    ASSERT_TRUE(QDir(folder.path()).mkdir("probes"));
    for (const auto& [before, after, message] : damages) {
        // The row is applied to a fresh copy of PROJECT, so the damages do not add up.
        write("project.json", QString(PROJECT).replace(before, after));
        expectUnusable({"project.json"}, message);
    }

    // A file of nothing but white space counts as empty, and the message has no line number.
    write("project.json", " \n");
    expectUnusable({"project.json"}, "project.json: the file is empty");

    // A probe that wrote "nan" or "inf" measured nothing.
    const std::pair<QString, const char*> pointDamages[] = {
        {FACE.chopped(7), "face.xyz: line 6: must be three finite numbers"},
        {QString(FACE).replace("\n0 10 0", "\n0 nan 0"), "face.xyz: line 4: must be three finite numbers"},
        {QString(FACE).replace("10 10 0", "10 10 inf"), "face.xyz: line 5: must be three finite numbers"},
        {QString(FACE).replace("10 10 0", "10 10 -10000000.001"),
         "face.xyz: line 5: each coordinate must lie between -1e7 and 1e7 mm (10 km)"},
    };
    // The project must be whole again before the points are damaged, or it would be refused before
    // they are read.
    write("project.json", PROJECT);
    for (const auto& [points, message] : pointDamages) {
        write("face.xyz", points);
        expectUnusable({"project.json"}, message);
    }
}

TEST_F(Program, NoNameOrStageHoldsAControlCharacter)
{
    // Writes each UTF-16 unit as a JSON escape of four hexadecimal digits, so a character beyond
    // U+FFFF becomes the two escapes of its surrogate pair. JSON forbids bare control characters
    // in a string, so only in this spelling do they get as far as the check of names.
    const auto escaped = [](const QString& text) {
        QString json;
        for (const QChar unit : text)
            json += QString("\\u%1").arg(unit.unicode(), 4, 16, QChar('0'));
        return json;
    };
    for (const NameCharacter& character : NAME_CHARACTERS) {
        SCOPED_TRACE(unsigned(character.code));
        const QString stage = "tw" + escaped(character.text()) + "o";
        const QString name = "Fl" + escaped(character.text()) + "at";
        // "two" stands in the list of stages and again in the arguments of the roundness. Both are
        // replaced, so the command still asks for a stage that exists.
        const QString staged = QString(PROJECT).replace(R"("two")", '"' + stage + '"');
        const QString named = QString(PROJECT).replace(R"("Flat")", '"' + name + '"');
        // An unusable file gives a single message, so the stage and the name are each tried in a
        // project of their own. The line break at the end of the refusal makes sure that nothing
        // follows it on the line.
        if (!character.taken()) {
            const std::string refusal = std::string(": must not hold ") + character.refusal + "\n";
            write("project.json", staged);
            expectUnusable({"project.json"}, ("project.json: stages[1]" + refusal).c_str());
            write("project.json", named);
            expectUnusable({"project.json"}, ("project.json: commands[0].arguments.name" + refusal).c_str());
            continue;
        }
        // A character that is taken may stand in both places at once. The expected status is 1,
        // not 0, because Flat still cannot be computed in its second stage.
        write("project.json", QString(staged).replace(R"("Flat")", '"' + name + '"'));
        const Outcome outcome = run({"project.json"});
        EXPECT_EQ(std::pair(outcome.status, outcome.err), std::pair(1, std::string()));
        // The program turns the escapes back into the character and prints that, so the search is
        // for the character and not for its escape.
        const QString fluent = "Fl" + character.text() + "at";
        EXPECT_THAT(outcome.out, testing::AllOf(HasSubstr(("tw" + character.text() + "o").toStdString()),
                                                HasSubstr(fluent.toStdString())));
    }
}

TEST_F(Program, ALinkIsToldTheSameWhateverTheOrderOfTheElements)
{
    // Skin gives no state and so is an actual element, Match is a comparison and Gauge a
    // dimension. The links below are refused because they end at Match or Gauge where a side or
    // something with a size is needed.
    const QString named = R"({"name": "Skin", "type": "surface", "points": "face.xyz"},
        {"name": "Match", "type": "comparison", "nominal": "Mesh", "actual": "Skin"},
        {"name": "Gauge", "type": "dimension", "element": "Ring", "size": 2})";
    const std::pair<const char*, const char*> links[] = {
        {R"({"name": "Odd", "type": "comparison", "nominal": "Match", "actual": "Skin"})",
         "nominal: must name a nominal element"},
        {R"({"name": "Odd", "type": "comparison", "nominal": "Mesh", "actual": "Match"})",
         "actual: must name an actual element"},
        {R"({"name": "Odd", "type": "comparison", "nominal": "Gauge", "actual": "Skin"})",
         "nominal: must name a nominal element"},
        {R"({"name": "Odd", "type": "dimension", "element": "Gauge", "size": 2})",
         "element: must name a circle, sphere, cylinder or pair of parallel planes"},
    };
    // Placed first, Odd is elements[1], right after Size, and links to elements that are still to
    // come. Placed last it is elements[4], after Skin, Match and Gauge. The index alone may differ
    // between the two messages.
    for (const auto& [link, message] : links)
        for (const bool first : {true, false}) {
            const QString elements = first ? link + QString(", ") + named : named + ", " + link;
            write("project.json",
                  QString(PROJECT).replace(R"({"name": "Face")", elements + R"(, {"name": "Face")"));
            expectUnusable({"project.json"},
                           QString("elements[%1].%2").arg(first ? 1 : 4).arg(message).toUtf8().constData());
        }
}

TEST_F(Program, ASurfaceMayBeWoundEitherWayButOnlyAsAWhole)
{
    // Four triangles around point 4 that cover the square. They are wound alike, as each inner
    // edge is run both ways: the first triangle runs from 1 to 4 and the second from 4 to 1.
    const QString fan = "[[0, 1, 4], [1, 3, 4], [3, 2, 4], [2, 0, 4]]";
    // Adds a measured surface and its comparison with Mesh, and puts a profile and its change rate
    // of size 10 before the other commands. These are the results in which the winding of Mesh
    // could show.
    const QString profiled =
        QString(PROJECT)
            .replace(R"({"name": "Face")", R"({"name": "Skin", "type": "surface", "points": [[1, 1, 0.1],
                [5, 1, 0], [9, 1, 0.3], [1, 5, 0], [5, 5, 0.4], [9, 5, 0.1], [1, 9, 0.2], [5, 9, 0], [9, 9, 0.1]]},
                {"name": "Match", "type": "comparison", "nominal": "Mesh", "actual": "Skin"}, {"name": "Face")")
            .replace(R"("commands": [)", R"("commands": [
    {"command": "gdat.create_surface_profile", "arguments": {"name": "Skin profile", "gdat_element": "Match"}},
    {"command": "gdat.create_change_rate_draft",
     "arguments": {"gdat_tolerance_draft": "Skin profile", "range_size_draft": 10}},)");

    // The replacement works on a copy, so profiled stays as it is for the variants that follow.
    write("project.json", QString(profiled).replace("[[0, 1, 2]]", fan));
    const Outcome outward = run({"project.json"});
    EXPECT_THAT(outward.out, HasSubstr("Skin profile  one    GDAT_CHANGE_RATE_10"));
    write("project.json",
          QString(profiled).replace("[[0, 1, 2]]", "[[0, 4, 1], [1, 4, 3], [3, 4, 2], [2, 4, 0]]"));
    // Each triangle is one of the fan in reverse, such as [0, 4, 1] for [0, 1, 4]. Turning the
    // whole surface over must not change a character of the output.
    const Outcome inward = run({"project.json"});
    EXPECT_EQ(std::tie(inward.status, inward.out, inward.err),
              std::tie(outward.status, outward.out, outward.err));

    // Sheets that meet at an edge of three triangles have no one winding: two of them run it alike.
    write("project.json", QString(profiled).replace("[[0, 1, 2]]", fan.chopped(1) + ", [4, 0, 3]]"));
    // The added [4, 0, 3] gives the edge between 0 and 4 a third triangle: this one and [0, 1, 4]
    // run it from 4 to 0, and [2, 0, 4] from 0 to 4. If it had just two triangles that ran it
    // alike, the file would be refused. The empty error output shows that it was taken.
    EXPECT_EQ(run({"project.json"}).err, "");

    // A repeat in the same cyclic order changes no digit wherever it is given, nor does a triangle that
    // names a point twice. Lying off the mesh, the free profile starts from the mesh's centre.
    const QString lifted =
        QString(profiled).replace("[[1, 1, 0.1],", "[[1, 1, 3.1],").replace("[5, 5, 0.4]", "[5, 5, 2.4]");
    write("project.json", QString(lifted).replace("[[0, 1, 2]]", fan));
    // This run of the fan without repeats is what the others are compared with. The rate must
    // appear in it, or equal outputs would say nothing about the profile.
    const Outcome once = run({"--json", "project.json"});
    EXPECT_THAT(once.out, HasSubstr("GDAT_CHANGE_RATE_10"));
    // The lists give a repeat right after its twin, at the end from another corner, and several at
    // once. The last two add triangles that name a point twice, which have no area and no normal.
    for (const QString repeated :
         {"[[0, 1, 4], [0, 1, 4], [1, 3, 4], [3, 2, 4], [2, 0, 4]]",
          "[[0, 1, 4], [1, 3, 4], [3, 2, 4], [2, 0, 4], [4, 0, 1]]",
          "[[0, 1, 4], [1, 3, 4], [3, 4, 1], [3, 2, 4], [2, 0, 4], [4, 1, 3], [2, 0, 4]]",
          "[[0, 1, 4], [1, 3, 4], [3, 2, 4], [2, 0, 4], [0, 0, 4], [0, 4, 0]]",
          "[[0, 1, 4], [1, 3, 4], [3, 2, 4], [2, 0, 4], [4, 0, 0], [4, 0, 0]]"}) {
        write("project.json", QString(lifted).replace("[[0, 1, 2]]", repeated));
        const Outcome outcome = run({"--json", "project.json"});
        EXPECT_EQ(std::tie(outcome.status, outcome.out, outcome.err),
                  std::tie(once.status, once.out, once.err))
            << repeated.toStdString();
    }
}

TEST_F(Program, AFreeProfileNeedsMorePointsThanItsSixMotions)
{
    // A rigid motion has three shifts and three turns. Stage "one" has six points, no more than
    // these six unknowns, while stage "two" has a seventh at (2, 3, 0.2) and so has something left
    // over to read.
    write("project.json",
          QString(PROJECT)
              .replace(R"({"name": "Face")", R"({"name": "Dent", "type": "surface", "points": {
            "one": [[1, 1, 0.1], [2, 1, 0], [3, 1, 0.1], [1, 2, 0], [2, 2, 0.1], [3, 2, 0]],
            "two": [[1, 1, 0.1], [2, 1, 0], [3, 1, 0.1], [1, 2, 0], [2, 2, 0.1], [3, 2, 0], [2, 3, 0.2]]}},
            {"name": "Dent compared", "type": "comparison", "nominal": "Mesh", "actual": "Dent"}, {"name": "Face")")
              .replace(R"("commands": [)", R"("commands": [
    {"command": "gdat.create_surface_profile", "arguments": {"name": "Dent profile", "gdat_element": "Dent compared"}},)"));
    const QJsonDocument json = QJsonDocument::fromJson(run({"--json", "project.json"}).out.c_str());
    // Collects each stage in which the profile has a row, so one comparison shows that "two" is
    // there and "one" is not.
    QStringList profiled;
    for (const QJsonValue row : json["results"].toArray())
        if (row["element"] == "Dent profile")
            profiled << row["stage"].toString();
    EXPECT_EQ(profiled, QStringList("two"));
    // The profile's command was put before the others, so its error comes first and bears number
    // 1.
    EXPECT_EQ(json["errors"][0].toObject(),
              (QJsonObject{{"command", 1},
                           {"stage", "one"},
                           {"code", "MCADGps-0009"},
                           {"text", "The fitting element is not clearly defined."}}));
}

TEST_F(Program, APointFileMayBeginWithAByteOrderMarkAndEachCoordinateReachTenKilometres)
{
    const Outcome plain = run({"project.json"});
    // write encodes the mark as UTF-8, which gives the three bytes that some editors put at the
    // start of a file. Read as part of the first coordinate, they would make it no number.
    write("face.xyz", QChar(0xFEFF) + FACE);
    const Outcome marked = run({"project.json"});
    EXPECT_EQ(std::tie(marked.status, marked.out, marked.err), std::tie(plain.status, plain.out, plain.err));

    // 11.3 km from the origin, the face is as flat as near it.
    write("face.xyz", "8e6 8e6 0\n8000010 8e6 0\n8e6 8000010 0\n8000010 8000010 0\n8000005 8000005 0.25");
    // The points are those of FACE moved by 8e6 in x and y, with the middle one still 0.25 above
    // the others. The rounding of such large coordinates must not show in the four decimals of the
    // table, so the output has to be equal to that of the plain run.
    const Outcome far = run({"project.json"});
    EXPECT_EQ(std::tie(far.status, far.out, far.err), std::tie(plain.status, plain.out, plain.err));

    // Exactly 1e7 is taken with either sign, while 10000000.001 is refused by a test above. The
    // limit is on each coordinate and not on the distance, as [0, 1e7, 1e7] lies about 14.1 km
    // from the origin. The new point comes last in the file, so the mesh's triangle keeps its
    // corners.
    write("face.xyz", FACE + "\n-1e7 0 0");
    write("project.json", QString(PROJECT).replace("[0, 1, 0]", "[0, 1e7, 1e7]"));
    // Status 1 with an empty error output means that the file was read and a command failed in it.
    // A coordinate beyond the limit would have given 2 and a message.
    const Outcome edge = run({"project.json"});
    EXPECT_EQ(std::pair(edge.status, edge.err), std::pair(1, std::string()));
}

TEST_F(Program, AnArgumentThatCannotCountIsAnErrorOfItsCommandAndTheOthersRun)
{
    // The new command comes first, so Flat becomes command 2 and its error for stage "two"
    // directly follows. "datum_1a" makes the first datum one of two elements, and a nominal for
    // the first datum is taken just where that datum is a single element.
    write("project.json", QString(PROJECT).replace(R"("commands": [)", R"("commands": [
    {"command": "gdat.create_datum_system", "arguments": {"inclusion": false, "datum_1": "Face",
     "datum_1a": "Ring", "datum_1_nominal": "Mesh"}},)"));
    const Outcome outcome = run({"project.json"});
    EXPECT_EQ(std::pair(outcome.status, outcome.err), std::pair(1, std::string()));
    EXPECT_THAT(
        outcome.out,
        testing::AllOf(HasSubstr("Flat         one    0.2500"), HasSubstr("Roundness 1  two"),
                       HasSubstr("Error in command 1 (gdat.create_datum_system): GApp-0001 argument "
                                 "'datum_1_nominal': needs a datum of one element, without 'datum_1a'\n"
                                 "Error in command 2")));
}

TEST_F(Program, AValueThatItsCommandCannotTakeIsAnErrorOfThatCommandAndTheOthersRun)
{
    const QString text = example();
    // The example as it stands gives no errors, so its output is the table alone, from which each
    // case below takes the rows of one check away.
    const Outcome plain = run({EXAMPLE_PROJECT});
    // A list is told with the number that it holds, even where a text comes before that number, as
    // in ["0.02", 0.02]. A list that holds texts alone is told as a list and no more.
    const struct
    {
        const char* given;
        const char* written;
        const char* error;
    } cases[] = {
        {R"("tolerances": 0.02})", R"("tolerances": [0.02]})",
         "Error in command 4 (gdat.create_flatness 'Flatness of A'): GApp-0001 argument 'tolerances': "
         "must be a number, not a list that holds 0.02\n"},
        {R"("tolerances": 0.02})", R"("tolerances": ["0.02"]})",
         "Error in command 4 (gdat.create_flatness 'Flatness of A'): GApp-0001 argument 'tolerances': "
         "must be a number, not a list\n"},
        {R"("tolerances": 0.02})", R"("tolerances": ["0.02", 0.02]})",
         "Error in command 4 (gdat.create_flatness 'Flatness of A'): GApp-0001 argument 'tolerances': "
         "must be a number, not a list that holds 0.02\n"},
        {R"("tolerances": 0.02})", R"("tolerances": 0.02, "stages": [2]})",
         "Error in command 4 (gdat.create_flatness 'Flatness of A'): GApp-0001 argument 'stages': "
         "must be a list of stages, not a list that holds 2\n"},
        {R"("tolerances": 0.02})", R"("tolerances": null})",
         "Error in command 4 (gdat.create_flatness 'Flatness of A'): GApp-0001 argument 'tolerances': "
         "must be a number, not null\n"},
        {R"("datum_direction": 3, "tolerances": 0.1})",
         R"("datum_direction": 3, "true_position_1": null, "tolerances": 0.1})",
         "Error in command 12 (gdat.create_position 'Position of the bore from C'): GApp-0001 argument "
         "'true_position_1': must be a number, not null\n"},
        // Meant in degrees.
        {R"("true_angle": 0.5235987756)", R"("true_angle": 35)",
         "Error in command 10 (gdat.create_angularity 'Angularity of the ramp'): GApp-0001 argument "
         "'true_angle': must be from -2π to 2π, as angles are in radians\n"},
    };
    for (const auto& [given, written, error] : cases) {
        SCOPED_TRACE(written);
        // A text that occurred twice would change two commands, and one that did not occur would
        // leave the example as it is. Either way the case would test something else.
        ASSERT_EQ(text.count(given), 1);
        write("project.json", QString(text).replace(given, written));
        const Outcome outcome = run({"project.json"});

        // All but the refused check's rows, and then its error.
        const QString refused = QString(error).section('\'', 1, 1) + "  ";
        QStringList rows = QString::fromStdString(plain.out).split('\n');
        // The name in refused is what stands between the first two apostrophes of the error. The
        // two blanks after it mark its end in the column, so that a longer name with the same
        // beginning would keep its rows.
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const QString& row) { return row.startsWith(refused); }),
                   rows.end());
        // The table ends with a line break, so the split gave an empty last row and the join gives
        // that break back. The second '\n' then makes the empty line that parts the table from the
        // errors. The rows that stay keep their spacing, so a refused check must not be the one
        // that sets the width of a column.
        const std::string expected = (rows.join('\n') + '\n' + error).toStdString();
        EXPECT_EQ(std::pair(outcome.status, outcome.err), std::pair(1, std::string()));
        EXPECT_EQ(outcome.out, expected);
    }
}

TEST_F(Program, ADatumThatIsRefusedOrNotTakenIsToldBesideItsCommandsErrorInEachStage)
{
    const QString text = example();
    const char* const ramp =
        "as datum 2 it stops no motion: it lies 30.0° from datum 1 'A', within 45°, and so "
        "is taken as parallel to it";
    const char* const seat =
        "as datum 3 it stops no motion: it lies 0.0088 mm from datum 2 'Bore', nearer than "
        "0.5 mm, and so is taken as on it";
    const char* const plane =
        "as datum 3 it stops no motion: it lies 0.1° from datum 2 'B', within 45°, and so is "
        "taken as parallel to it";
    const char* const chamfer =
        "as datum 2 it lies 44.999° from datum 1 'Plane Z', 0.001° from 45°, within the 0.009° that its "
        "points' "
        "scatter could turn it: the noise would choose whether it is taken as parallel or square to it";
    const char* const planes =
        "as datum 1 'A' and 'Top' have no common datum, which takes two cylinders, two "
        "pairs of parallel planes or two centres";
    // The errors name a command by its number, counted from 1, and by the name of what it would
    // have made. For these datum systems that is made up of the datums, with '|' between them and
    // '-' between the two elements of a common datum, as in 'A-Top|B'.
    const struct
    {
        std::vector<std::pair<const char*, const char*>> changes; ///< of the example's text
        const char* command;                                      ///< as the error names it
        const char* code;
        const char* element;
        // The parts are measured separately, so their angles may differ: B lies 90.1° from the
        // normal of 'C nominal' in part 1 and 89.9° in part 2. In 75.04° there is a second
        // decimal, because 75.0° would not show that the limit of 75° is passed.
        const char* causes[2]; ///< of part 1 and part 2
    } cases[] = {
        {{{R"("datum_2_nominal": "B nominal")", R"("datum_2_nominal": "C nominal")"}},
         "command 1 (gdat.create_datum_system 'A|B|C')",
         "MCADGps-0004",
         "B",
         {"as datum 2 its normal lies 90.1° from that of its nominal 'C nominal'; give one within 75°",
          "as datum 2 its normal lies 89.9° from that of its nominal 'C nominal'; give one within 75°"}},
        // Turned 75.1° about z from the nominal side of B.
        {{{R"({"name": "C nominal")", R"({"name": "B askew", "type": "plane", "state": "nominal",
             "normal": [0.966376, -0.257133, 0],
             "points": [[0, 0, 0], [20.570623, 77.310086, 0], [20.570623, 77.310086, 20], [0, 0, 20]]},
            {"name": "C nominal")"},
          {R"("datum_2_nominal": "B nominal")", R"("datum_2_nominal": "B askew")"}},
         "command 1 (gdat.create_datum_system 'A|B|C')",
         "MCADGps-0004",
         "B",
         {"as datum 2 its normal lies 75.04° from that of its nominal 'B askew'; give one within 75°",
          "as datum 2 its normal lies 75.2° from that of its nominal 'B askew'; give one within 75°"}},
        {{{R"("datum_1": "A", "datum_2": "B"})", R"("datum_1": "A", "datum_2": "B", "datum_3": "Plane Y"})"}},
         "command 2 (gdat.create_datum_system 'A|B|Plane Y')",
         "MCADGps-0017",
         "Plane Y",
         {plane, plane}},
        {{{R"("datum_1": "A", "datum_2": "B"})", R"("datum_1": "A", "datum_2": "Ramp"})"}},
         "command 2 (gdat.create_datum_system 'A|Ramp')",
         "MCADGps-0017",
         "Ramp",
         {ramp, ramp}},
        // Only the first of two datums that stop nothing is told.
        {{{R"("datum_1": "A", "datum_2": "B"})", R"("datum_1": "A", "datum_2": "Ramp", "datum_3": "Top"})"}},
         "command 2 (gdat.create_datum_system 'A|Ramp|Top')",
         "MCADGps-0017",
         "Ramp",
         {ramp, ramp}},
        {{{R"("datum_1": "A", "datum_2": "B"})",
           R"("datum_1": "A", "datum_2": "Bore", "datum_3": "Seal seat"})"}},
         "command 2 (gdat.create_datum_system 'A|Bore|Seal seat')",
         "MCADGps-0017",
         "Seal seat",
         {seat, seat}},
        {{{R"("datum_1": "A", "datum_2": "B"})", R"("datum_1": "A", "datum_1a": "Top", "datum_2": "B"})"}},
         "command 2 (gdat.create_datum_system 'A-Top|B')",
         "MCADGps-0004",
         "A",
         {planes, planes}},
        // A chamfer whose normal lies 45° from z, with a few µm of scatter, after an exact plane.
        {{{R"({"name": "Width")", R"({"name": "Chamfer", "type": "plane", "normal": [0, -1, 1],
             "points": [[10, 59.9993, 20.0007], [10, 67.0725, 27.0697], [10, 74.1411, 34.1432],
                        [30, 60.0007, 19.9993], [30, 67.0697, 27.0725], [30, 74.1432, 34.1411],
                        [50, 59.9996, 20.0004], [50, 67.0704, 27.0718], [50, 74.1425, 34.1418]]},
            {"name": "Width")"},
          {R"("datum_1": "A", "datum_2": "B"})", R"("datum_1": "Plane Z", "datum_2": "Chamfer"})"}},
         "command 2 (gdat.create_datum_system 'Plane Z|Chamfer')",
         "MCADGps-0004",
         "Chamfer",
         {chamfer, chamfer}},
        // The mean of the seal seat's points, which lies a few µm from its centre.
        {{{R"({"name": "Width")", R"({"name": "Seat", "type": "point",
             "points": {"part 1": "part_1/seal_seat.xyz", "part 2": "part_2/seal_seat.xyz"}},
            {"name": "Width")"},
          {R"("datum_1": "A", "datum_2": "B"})",
           R"("datum_1": "Seal seat", "datum_1a": "Seat", "datum_2": "B"})"}},
         "command 2 (gdat.create_datum_system 'Seal seat-Seat|B')",
         "MCADGps-0005",
         "Seal seat",
         {"as datum 1 the centres of 'Seal seat' and 'Seat' lie 0.0002 mm apart, within 0.5 mm, which leaves "
          "the line through them to their noise; give centres farther apart",
          "as datum 1 the centres of 'Seal seat' and 'Seat' lie 0.0001 mm apart, within 0.5 mm, which leaves "
          "the line through them to their noise; give centres farther apart"}},
    };
    for (const auto& [changes, command, code, element, causes] : cases) {
        SCOPED_TRACE(command);
        // Each case starts from the example's own text, so its changes do not reach the next case.
        QString changed = text;
        for (const auto& [given, written] : changes) {
            // The count is taken in the text as changed so far, so a later change must not match
            // anything that an earlier one put in.
            ASSERT_EQ(changed.count(given), 1) << given;
            changed.replace(given, written);
        }
        write("project.json", changed);
        const QString out = QString::fromStdString(run({"project.json"}).out);
        // A second run of the same project gives the errors as objects, in which expectCause looks
        // for the same cause that it finds in the table.
        const QJsonArray errors =
            QJsonDocument::fromJson(run({"--json", "project.json"}).out.c_str())["errors"].toArray();
        for (int part = 0; part < 2; ++part)
            expectCause(out, errors, command, code, element, QString("part %1").arg(part + 1), causes[part]);
    }
}

TEST_F(Program, ACheckThatTheNoiseWouldReadEitherWayIsRefusedWithItsCauseInEachStage)
{
    // B against A|B along its own normal; a post along A, in a plane midway between B and C; a hole midway
    // between A and the line where A and B meet.
    QString text = example();
    // The first edit turns an existing check to another element, the second adds two elements, and
    // the third adds two commands at the end. The existing commands so keep their numbers, and the
    // new ones are 18 and 19.
    const std::pair<const char*, const char*> edits[] = {
        {R"("name": "Perpendicularity of C", "gdat_element": "C")",
         R"("name": "Perpendicularity of C", "gdat_element": "B")"},
        {R"({"name": "Bore size")", R"({"name": "Post", "type": "line", "normal": [1, 1, 0],
            "points": [[60, 60, 2], [60, 60, 12], [60.2, 60, 22], [60, 60, 32], [60, 60, 42]]},
          {"name": "Hole", "type": "circle", "inner": true, "normal": [1, 0, 1],
            "points": [[50, 35, 10], [52.5, 33.5355, 7.5], [53.5355, 30, 6.4645], [52.5, 26.4645, 7.5],
                       [50, 25, 10], [47.5, 26.4645, 12.5], [46.4645, 30, 13.5355], [47.5, 33.5355, 12.5]]},
          {"name": "Bore size")"},
        {R"("range_size_draft": 12}})", R"("range_size_draft": 12}},
          {"command": "gdat.create_perpendicularity", "arguments": {"name": "Post square",
            "gdat_element": "Post", "zone_type": "planar", "datum_system": "A|B|C", "datum_direction": 1}},
          {"command": "gdat.create_position", "arguments": {"name": "Hole place", "gdat_element": "Hole",
            "zone_type": "circular", "datum_system": "A|B", "datum_direction": 1}})"},
    };
    // The three edits go into one text, so a single project gives all the cases, and no refusal
    // may keep another from being told.
    for (const auto& [before, after] : edits) {
        ASSERT_EQ(text.count(before), 1) << before;
        text.replace(before, after);
    }
    write("project.json", text);
    const QString out = QString::fromStdString(run({"project.json"}).out);
    const QJsonArray errors =
        QJsonDocument::fromJson(run({"--json", "project.json"}).out.c_str())["errors"].toArray();

    // The cases share these pieces of the message. Between the two stands the angle by which the
    // noise could turn the element, and after the second comes what would be chosen.
    const QString within = "as near one as the other within the";
    const QString noise = "that its points' scatter could turn it: the noise would choose which the";
    const struct
    {
        const char* command; ///< as the error names it
        const char* element;
        // A check is refused where its two angles differ by no more than the noise. The post lies
        // 44.937° from B and 45.063° from C in part 1, 0.126° apart and within 0.324°, and in part
        // 2 the angles are 0.192° apart. Its points are given once for both parts, so the 0.324°
        // stays the same while the datums, measured in each part, move the angles.
        QString causes[2]; ///< of part 1 and part 2
    } cases[] = {
        {"command 9 (gdat.create_perpendicularity 'Perpendicularity of C')",
         "B",
         {"it lies 90.000° from the orientation square to datum 1 'A' and 89.997° from that square to "
          "direction 3 of the frame, " +
              within + " 0.012° " + noise + " zone takes",
          "it lies 89.997° from the orientation square to datum 1 'A' and 89.993° from that square to "
          "direction 3 of the frame, " +
              within + " 0.020° " + noise + " zone takes"}},
        {"command 18 (gdat.create_perpendicularity 'Post square')",
         "Post",
         {"across it in its own plane it lies 44.937° from datum 2 'B' and 45.063° from datum 3 'C', " +
              within + " 0.324° " + noise + " planar zone faces",
          "across it in its own plane it lies 45.096° from datum 2 'B' and 44.904° from datum 3 'C', " +
              within + " 0.324° " + noise + " planar zone faces"}},
        {"command 19 (gdat.create_position 'Hole place')",
         "Hole",
         {"its axis lies 45.000° from datum 1 'A' and 45.000° from direction 3 of the frame, " + within +
              " 0.016° " + noise + " circular zone runs along",
          "its axis lies 44.999° from datum 1 'A' and 45.002° from direction 3 of the frame, " + within +
              " 0.016° " + noise + " circular zone runs along"}},
    };
    // The three refusals have the same code, so it is the cause that tells them apart.
    for (const auto& [command, element, causes] : cases)
        for (int part = 0; part < 2; ++part)
            expectCause(out, errors, command, "MCADGps-0010", element, QString("part %1").arg(part + 1),
                        causes[part]);
}

TEST_F(Program, ALineWhoseNormalLiesAlongItIsRefusedWithTheAngle)
{
    // The %1 takes the normal. The points run along x with a scatter of 0.001, so the angle
    // between the normal and their line is in effect its angle to x.
    const QString line = R"({"name": "Edge", "type": "line", "normal": %1,
        "points": [[0, 0, 0], [10, 0, 0.001], [20, 0, 0], [30, 0, 0.001]]},)";
    write("project.json", QString(PROJECT).replace(R"({"name": "Face")", line + R"({"name": "Face")"));
    // The angle is the arc tangent of the y part: 0.5 gives 26.6° and 0.9999 gives 44.997°, and
    // both are refused, while 1.0001 gives 45.003° and is taken. So close to the limit the message
    // has more decimals, as 45.0° would not show on which side the normal lies.
    const std::pair<const char*, const char*> normals[] = {
        {"[1, 0.5, 0]",
         "its normal lies along it, 26.6° from its points' line; give one more than 45° from it"},
        {"[1, 0.9999, 0]",
         "its normal lies along it, 44.997° from its points' line; give one more than 45° from it"},
        {"[1, 1.0001, 0]", nullptr},
    };
    for (const auto& [normal, refusal] : normals) {
        SCOPED_TRACE(normal);
        write("project.json",
              QString(PROJECT).replace(R"({"name": "Face")", line.arg(normal) + R"({"name": "Face")"));
        const std::string out = run({"project.json"}).out;
        if (!refusal) {
            // The errors put names in apostrophes and the table does not, so 'Edge' in this
            // spelling would come from an error.
            EXPECT_THAT(out, testing::Not(HasSubstr("'Edge'")));
            continue;
        }
        // One list of points serves both stages, so the refusal must come in each of them.
        for (const char* stage : {"one", "two"})
            EXPECT_THAT(out, HasSubstr(std::string("Error in element 'Edge', ") + stage + ": GApp-0004 " +
                                       refusal + "\n"));
    }
}

TEST_F(Program, AValueThatMeansTheSameAsLeavingItOutChangesNothing)
{
    QString text = example();

    // As the tolerance dialog writes it, and a flag of a datum that is not there.
    const std::pair<const char*, const char*> additions[] = {
        {R"("datum_system": "A", "datum_direction": 1, "tolerances": 0.03})",
         R"("datum_system": "A", "datum_direction": 1, "tolerances": 0.03, "material_requirement": "none",
            "use_rpr": false})"},
        {R"("datum_1": "A", "datum_2": "B"})",
         R"("datum_1": "A", "datum_2": "B", "datum_3_invert_direction": false})"},
    };
    for (const auto& [before, after] : additions) {
        ASSERT_EQ(text.count(before), 1) << before;
        text.replace(before, after);
    }
    write("project.json", text);

    // Both runs must agree to the last character. A requirement of "none" and a flag that is false
    // must therefore count as not given, even for a third datum that the system does not have.
    const Outcome given = run({"project.json"});
    const Outcome plain = run({EXAMPLE_PROJECT});
    EXPECT_EQ(std::tie(given.status, given.out, given.err), std::tie(plain.status, plain.out, plain.err));
}

TEST_F(Program, AnElementRefusedForItsHintOrTheLayoutOfItsPointsFailsAsPointsThatCannotBeFitted)
{
    const QString text = example();
    const Outcome plain = run({EXAMPLE_PROJECT});
    // These repeat the wording of the example with %1 in place of the hint. The same template thus
    // finds the element in the text and writes it back with another hint, which works as long as
    // the two wordings agree.
    const QString A = R"("name": "A", "type": "plane", "normal": %1)";
    const QString bore = R"("name": "Bore", "type": "cylinder", "inner": true, "direction": %1)";
    const QString width = R"("name": "Width", "type": "parallel_planes", "normal": %1)";
    const QString slot = R"("name": "Slot", "type": "parallel_planes", "inner": true, "normal": %1)";
    // These are the points of each element as the example writes them, by which the test finds
    // them when it gives the element other points.
    const char* const aPoints = R"({"part 1": "part_1/bottom.xyz", "part 2": "part_2/bottom.xyz"})";
    const char* const borePoints = R"({"part 1": "part_1/bore.xyz", "part 2": "part_2/bore.xyz"})";
    const char* const widthPoints = R"({"part 1": "part_1/width.xyz", "part 2": "part_2/width.xyz"})";
    const char* const slotPoints = R"({"part 1": "part_1/slot.xyz", "part 2": "part_2/slot.xyz"})";
    const char* const noWalls = "no two parallel walls of its points lie within 45° of the given normal";
    // The hints lie on either side of each limit. For A and the bore, whose hints run along z in
    // the example, the size of the z part is the cosine of the angle: 0.2605 is 74.9° and is
    // taken, 0.2571 is 75.1° and is refused. For the walls it is the y part, and the limit is 45°:
    // 0.7193 is 44° and 0.6947 is 46°.
    const struct
    {
        const char* name;
        QString element; ///< its name, type and hint, with `%1` for the hint
        const char* exampleHint;
        const char* points;
        const char* hint;
        const char* refusal;          ///< of each stage; null for a hint that serves
        const char* layout = nullptr; ///< points, with a few µm of scatter, in place of the example's
    } cases[] = {
        {"A", A, "[0, 0, -1]", aPoints, "[0.9655, 0, -0.2605]", nullptr}, // 74.9° off
        {"A", A, "[0, 0, -1]", aPoints, "[0.9664, 0, -0.2571]",
         "its points' normal lies 75.1° from the given normal; give one within 75°"},
        {"A", A, "[0, 0, -1]", aPoints, "[0.96605, 0, -0.25832]", // 75.029° and 75.030° off
         "its points' normal lies 75.03° from the given normal; give one within 75°"},
        {"A", A, "[0, 0, -1]", aPoints, "[0, 1, 0]",
         "its points' normal lies 90.0° from the given normal; give one within 75°"},
        {"Bore", bore, "[0, 0, 1]", borePoints, "[-0.9072, -0.3302, 0.2605]", nullptr},
        {"Bore", bore, "[0, 0, 1]", borePoints, "[-0.9081, -0.3305, 0.2571]",
         "its points' direction lies 75.1° from the given direction; give one within 75°"},
        {"Bore", bore, "[0, 0, 1]", borePoints, "[1, 0, 0]",
         "its points' direction lies 90.0° from the given direction; give one within 75°"},
        // Turned along the block, 44° and 46° from the walls' normal y. The rows of the points lie across z.
        {"Width", width, "[0, 1, 0]", widthPoints, "[0.6947, 0.7193, 0]", nullptr},
        {"Width", width, "[0, 1, 0]", widthPoints, "[0.7193, 0.6947, 0]", noWalls},
        {"Slot", slot, "[0, 1, 0]", slotPoints, "[0.6947, 0.7193, 0]", nullptr},
        {"Slot", slot, "[0, 1, 0]", slotPoints, "[-0.7193, -0.6947, 0]", noWalls},
        {"A", A, "[0, 0, -1]", aPoints, "[0, 0, -1]",
         "its points lie along one line, which leaves the plane free to turn about it; probe it in two "
         "directions",
         "[[0, 0, 0], [10, 0.002, 0.001], [20, -0.001, -0.002], [30, 0.001, 0.002]]"},
        {"Bore", bore, "[0, 0, 1]", borePoints, "[0, 0, 1]",
         "its points lie in one ring, which leaves its axis free to tilt; probe it in two rings or more, or "
         "give it as a circle",
         "[[40, 20, 5.001], [30, 30.002, 5], [19.999, 20, 4.998], [30, 9.998, 5.002], [37.071, 27.072, 5], "
         "[22.93, 12.929, 5.001]]"},
        {"Slot", slot, "[0, 1, 0]", slotPoints, "[0, 1, 0]",
         "its points lie in one plane, which leaves the walls free; probe both walls, each in two directions",
         "[[10, 15, 3], [20, 15.002, 3.001], [30, 14.999, 3], [10, 25, 2.998], [20, 25.001, 3], "
         "[30, 24.998, 3.002]]"},
    };
    for (const auto& [name, element, exampleHint, points, hint, refusal, layout] : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(name, hint, layout).toStdString());
        const QString given = element.arg(exampleHint);
        ASSERT_EQ(text.count(given), 1);
        QString changed = QString(text).replace(given, element.arg(hint));
        // The cases with a layout keep the example's own hint, so it can be only the points that
        // are refused.
        write("project.json", layout ? changed.replace(points, layout) : changed);
        const Outcome hinted = run({"project.json"});
        // A hint that is taken must not enter the fit itself: even one that is 74.9° off has to
        // leave each character of the output as it was.
        if (!refusal) {
            EXPECT_EQ(std::tie(hinted.status, hinted.out, hinted.err),
                      std::tie(plain.status, plain.out, plain.err));
            continue;
        }

        // Both stages are refused, and their lines are gathered in the order of the stages for the
        // comparison below.
        QString refusals;
        const QJsonArray errors =
            QJsonDocument::fromJson(run({"--json", "project.json"}).out.c_str())["errors"].toArray();
        for (const QString stage : {"part 1", "part 2"}) {
            refusals += QString("Error in element '%1', %2: GApp-0004 %3\n").arg(name, stage, refusal);
            // An element's own error does have the key "command", with null in it, so the expected
            // object must hold it too.
            EXPECT_TRUE(errors.contains(QJsonObject{{"command", QJsonValue()},
                                                    {"element", name},
                                                    {"stage", stage},
                                                    {"code", "GApp-0004"},
                                                    {"text", refusal}}));
        }
        // The last error is one of a command, which has no "element". keys() gives the names in
        // sorted order, whatever their order in the output.
        EXPECT_EQ(errors.last().toObject().keys(), QStringList({"code", "command", "stage", "text"}));

        // All else is as if the element had too few points to be fitted; its errors come first.
        write("project.json", QString(text).replace(points, "[[0, 0, 0]]"));
        // Here the element has the example's hint and a single point, which cannot be fitted. The
        // one list serves both stages, as the refusals above also come in both.
        const Outcome unfitted = run({"project.json"});
        std::string expected = unfitted.out;
        // The run with one point gives the errors of the commands that use the element, but none
        // for the element itself. Putting the refusals before its first error makes the output
        // that the hint must give. This needs such an error to be there, so the element of each
        // case must be used by a command.
        expected.insert(expected.find("Error in "), refusals.toStdString());
        EXPECT_EQ(std::tie(hinted.status, hinted.out, hinted.err),
                  std::tie(unfitted.status, expected, unfitted.err));
    }
}

TEST_F(Program, AHintIsRefusedInEachStageWhereItLiesAcrossAMeasuredElement)
{
    // The wall's normal is x. A nominal element takes its hint as it is, and an unused one is refused too.
    write("wall.xyz", "0 0 0\n0 10 0\n0 0 10\n0 10 10\n0.25 5 5");
    // The points of wall.xyz have x = 0 but for one at 0.25, so a hint along z lies 90° from their
    // normal. Wall has the points of the face in "one", where the hint serves, and those of the
    // wall in "two". Flat is turned from Face to Wall to show what a command makes of such a
    // stage.
    write("project.json", QString(PROJECT)
                              .replace(R"("elements": [)", R"("elements": [
    {"name": "Wall", "type": "plane", "normal": [0, 0, 1], "points": {"one": "face.xyz", "two": "wall.xyz"}},
    {"name": "Side", "type": "plane", "normal": [0, 0, 1], "points": "wall.xyz"},
    {"name": "Drawn", "type": "plane", "state": "nominal", "normal": [0, 0, 1], "points": "wall.xyz"},)")
                              .replace(R"("gdat_element": "Face")", R"("gdat_element": "Wall")"));
    const Outcome outcome = run({"project.json"});
    EXPECT_EQ(std::pair(outcome.status, outcome.err), std::pair(1, std::string()));
    const char* const refusal =
        ": GApp-0004 its points' normal lies 90.0° from the given normal; give one within 75°\n";
    // The refusal in one stage does not reach the other: Flat keeps its value in "one".
    EXPECT_THAT(outcome.out, HasSubstr("Flat         one    0.2500            0.1000         fail\n"));
    // The errors of elements come before those of commands, in the order of the file and, within
    // an element, of the stages. Flat now fails with MCADGps-0005, whereas a stage for which the
    // element has no points gives MCADGps-0013.
    EXPECT_THAT(outcome.out,
                HasSubstr(std::string("\nError in element 'Wall', two") + refusal +
                          "Error in element 'Side', one" + refusal + "Error in element 'Side', two" +
                          refusal + "Error in command 1 (gdat.create_flatness 'Flat'), two: MCADGps-0005"));
    // These are one for Wall and two for Side. Drawn has the same points and the same hint as Side
    // but is nominal, and adds none.
    EXPECT_EQ(QString::fromStdString(outcome.out).count("Error in element"), 3);
}

TEST_F(Program, AnErrorNamesItsCommandAndWhatItWouldHaveMade)
{
    // Gives the roundness a name and an argument that its command does not know. The command makes
    // nothing, and its error must still tell the name that was asked for.
    write("project.json",
          QString(PROJECT).replace(R"("gdat_element": "Ring")",
                                   R"("name": "Round", "gdat_element": "Ring", "datum": "Face")"));
    EXPECT_THAT(
        run({"project.json"}).out,
        HasSubstr(
            "Error in command 2 (gdat.create_roundness 'Round'): GApp-0001 unknown argument 'datum'\n"));
}

TEST_F(Program, HelpGivesTheProjectFileWhole)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    const QString text = QString::fromStdString(help.out);
    // At least one has to be there, because the equality below would also hold for a help text
    // without the word.
    EXPECT_GT(text.count("PROJECT.json"), 0);
    // Each PROJECT must be the beginning of a PROJECT.json, so the name is nowhere cut short or
    // broken across two lines.
    EXPECT_EQ(text.count("PROJECT"), text.count("PROJECT.json")) << help.out;
}

TEST_F(Program, AnUnusableCallOrPlugInGivesOneMessage)
{
    // expectUnusable asks for a single line, so a call without arguments must not print the whole
    // help text.
    expectUnusable({}, "usage");
    expectUnusable({"--jsno", "project.json"}, "jsno");
    expectUnusable({"lost.json"}, "lost.json");
    // This relies on run, which hands the program no display in its environment.
    expectUnusable({"--gui", "project.json"}, "needs a display");

    // The copy starts in a folder without the plug-in. Then lib beside bin gets a file of the
    // plug-in's name that holds plain text, and the message must be the same. QFile::copy keeps
    // the permissions, so the copy can be started.
    ASSERT_TRUE(QDir(folder.path()).mkdir("bin") && QFile::copy(program, folder.filePath("bin/zel-host")));
    // The calls that follow start the copy. Each test has a fixture of its own, so the others keep
    // the program in its usual place.
    program = folder.filePath("bin/zel-host");
    expectUnusable({"project.json"}, "the plug-in cannot be loaded");
    write("lib/libZelMCADGps.so", "no library");
    expectUnusable({"project.json"}, "the plug-in cannot be loaded");
}

TEST_F(Program, AnInstalledCatalogueChangesTheTextsButNotTheNumbers)
{
    // Qt looks a translation up by its context, its source text and its comment together. All
    // three must be what the program asks with, or the English text stays.
    const QString message = "<context><name>%1</name><message><source>%2</source><comment>%3</comment>"
                            "<translation>%4</translation></message></context>";
    const QString catalogue = ".local/share/zel-host/translations/ZelMCADGps_de.ts";
    // Two texts are enough, one from an automatic name and one from an error. The code in front of
    // the error's text is not part of the message and must stay as it is.
    write(catalogue, "<TS version='2.1' language='de'>" +
                         message.arg("MCADGps_other", "Roundness", "id=17862", "Rundheit") +
                         message.arg("MCADGps_err", "The stage is invalid for chosen element.", "id=17893",
                                     "Ungültig.") +
                         "</TS>");
    // Compiles the .ts file to a .qm file beside it, the form that Qt loads. The path lies under
    // the HOME that run sets, so the program finds it as the catalogue of its user.
    ASSERT_EQ(QProcess::execute(LRELEASE, {"-silent", folder.filePath(catalogue)}), 0);

    // German writes a decimal comma, yet the value must still read 0.2500, so that the table looks
    // the same in each language.
    EXPECT_THAT(
        run({"project.json"}, {"LC_ALL=de_DE.UTF-8"}).out,
        testing::AllOf(HasSubstr("Rundheit 1"), HasSubstr("MCADGps-0013 Ungültig."), HasSubstr("0.2500")));
}

} // namespace
} // namespace Zel::Test
