/*
 * Runs a project file from the command line and presents its results as a table, as JSON or in a
 * window. main() creates the application first, because parseCall() takes the arguments from it
 * and loadPlugin() the program's directory. An exception from any step ends in main()'s handler,
 * which prints it to stderr and returns UNUSABLE, while errors held by a project that ran still
 * let it be presented and give SOME_ERRORS.
 */
#include "app/plugin_loader.h"
#include "app/project_file.h"
#include "app/project_window.h"
#include "app/report.h"

#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

using namespace Zel;
using namespace Zel::App;

enum ExitStatus { NO_ERRORS = 0, SOME_ERRORS = 1, UNUSABLE = 2 };
enum class Output { Table, Json, Window };

struct Call
{
    QString projectFile;
    Output output;
};

/// Only the window needs a display, and Qt would abort without one.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv)
{
    // Searches argv itself, since the parser needs an application and its kind must be chosen
    // before. The string_view makes this compare text, not pointers.
    if (std::count(argv, argv + argc, std::string_view("--gui")) == 0)
        return std::make_unique<QCoreApplication>(argc, argv);

    const auto displays = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    if (std::all_of(displays.begin(), displays.end(), qEnvironmentVariableIsEmpty))
        throw Exception("--gui needs a display");
    return std::make_unique<QApplication>(argc, argv);
}

constexpr const char* USAGE = "usage: zel-host [--json | --gui] PROJECT.json";

/// Qt's own help would break the argument's name across two lines.
constexpr const char* HELP =
    "Runs the GD&T commands of the project file PROJECT.json, and prints their results.\n"
    "\n"
    "  --json      print them as JSON, not as a table\n"
    "  --gui       show them in a window\n"
    "  -h, --help  print this help\n";

Call parseCall()
{
    QCommandLineParser parser;
    parser.addOptions({{"json", ""}, {"gui", ""}, {{"h", "help"}, ""}});

    // parse() leaves a bad option to the caller, where process() would print its own message and
    // exit.
    if (!parser.parse(QCoreApplication::arguments()))
        throw Exception(parser.errorText());
    // Comes before the argument count is checked, so that --help works without a project file.
    if (parser.isSet("help")) {
        std::cout << USAGE << "\n" << HELP << std::flush;
        std::exit(NO_ERRORS);
    }
    if (parser.positionalArguments().size() != 1 || (parser.isSet("json") && parser.isSet("gui")))
        throw Exception(USAGE);

    const Output printed = parser.isSet("json") ? Output::Json : Output::Table;
    return {parser.positionalArguments().constFirst(), parser.isSet("gui") ? Output::Window : printed};
}

void present(StandIn::Project& project, const Call& call)
{
    if (call.output == Output::Window) {
        ProjectWindow window(project);
        window.setWindowTitle(call.projectFile);
        window.show();
        QApplication::exec();
        return;
    }

    const QString report = call.output == Output::Json ? jsonReport(project) : tableReport(project);
    // The flush brings out a failed write, such as to a full disk, before main() can report
    // success.
    if (!(std::cout << report.toStdString() << std::flush))
        throw Exception("the results cannot be written");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Declared before the project, so it is destroyed after it.
        const auto application = makeApplication(argc, argv);
        const Call call = parseCall();
        loadPlugin();
        const auto project = runProjectFile(call.projectFile);
        present(*project, call);
        return errorsOf(*project).empty() ? NO_ERRORS : SOME_ERRORS;
    } catch (const std::exception& error) {
        std::cerr << "zel-host: " << error.what() << '\n';
        return UNUSABLE;
    }
}
