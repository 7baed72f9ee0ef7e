/*
 * Runs small projects of one comparison through the project reader and checks which pairs of sides
 * it takes. readComparison writes the JSON and returns the project or lets the reader's exception
 * through, so that a table of refused pairs and one of taken pairs cover the rule from both ends.
 */
#include "app/project_file.h"
#include "support/block.h"

#include <QTemporaryDir>

namespace Zel::Test {
namespace {

/// Reads a project of one comparison, whose sides are of `type` and have the given keys besides.
std::unique_ptr<Project> readComparison(const QString& type, const QString& nominalKeys,
                                        const QString& actualKeys)
{
    const QString side = R"({"name": "%1", "type": "%2", "points": [[0, 0, 0]]%3})";
    const QString project = QString(R"({"stages": ["one"], "commands": [], "elements": [%1, %2,
        {"name": "Compared", "type": "comparison", "nominal": "Drawn", "actual": "Measured"}]})")
                                .arg(side.arg("Drawn", type, R"(, "state": "nominal")" + nominalKeys),
                                     side.arg("Measured", type, actualKeys));
    // The folder goes when this function returns, so the points stand in the JSON itself rather
    // than in files beside it.
    const QTemporaryDir folder;
    QFile file(folder.filePath("project.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(project.toUtf8()) < 0)
        throw std::runtime_error("the project cannot be written");
    // Closing flushes the buffered text, which the reader then opens by name.
    file.close();
    return App::runProjectFile(file.fileName());
}

TEST(ComparisonSides, MustAgreeInInnerAndLieWithin90Degrees)
{
    // [0, 0, 1] and [1, 0, -0.01] have a dot product of -0.01, so they lie about 90.6° apart, just
    // too far.
    const std::tuple<const char*, const char*, const char*, const char*> refused[] = {
        {"cylinder", R"(, "inner": true)", "", R"(its two sides must agree in "inner")"},
        {"plane", R"(, "normal": [0, 0, 1])", R"(, "normal": [1, 0, -0.01])",
         R"(the "normal" of its two sides must lie within 90° of each other)"},
        {"section", R"(, "normal": [0, 0, 1])", R"(, "normal": [0, 0, -1])", R"(the "normal" of its)"},
        {"line", R"(, "normal": [1, 0, 0], "direction": [0, 0, 1])",
         R"(, "normal": [1, 0, 0], "direction": [0, 1, -0.01])",
         R"(the "direction" of its two sides must lie within 90° of each other)"},
    };
    for (const auto& [type, nominal, actual, message] : refused)
        EXPECT_THAT([&] { readComparison(type, nominal, actual); },
                    ThrowsMessage<Exception>(HasSubstr(
                        QString("project.json: elements[2]: 'Compared': %1").arg(message).toStdString())))
            << type;

    // With 0.01 the angle is about 89.4°. Exactly 90° still counts as within, and a direction that
    // one side alone gives has nothing to disagree with.
    const std::tuple<const char*, const char*, const char*> taken[] = {
        {"plane", R"(, "normal": [0, 0, 1])", R"(, "normal": [1, 0, 0.01])"},
        {"plane", R"(, "normal": [0, 0, 1])", R"(, "normal": [1, 0, 0])"},
        {"cylinder", R"(, "inner": true, "direction": [0, 0, 1])", R"(, "inner": true)"},
    };
    for (const auto& [type, nominal, actual] : taken)
        EXPECT_NO_THROW(readComparison(type, nominal, actual)) << type << actual;
}

} // namespace
} // namespace Zel::Test
