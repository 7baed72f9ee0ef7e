/*
 * Runs all the tests in one process, with a Qt application that needs no screen and the library
 * initialised before the first test.
 */
#include "init_library.h"

#include <QApplication>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Takes argc by reference because QApplication keeps that reference for its whole life; a local
// copy would be gone after the return.
std::unique_ptr<QApplication> offscreenApplication(int& argc, char** argv)
{
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler qtOnly; // Qt's offscreen platform never frees its screen
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // it also warns about each window
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = offscreenApplication(argc, argv);
    Zel::MCADGps::InitLibrary(nullptr, &Zel::CfgNode::root());
    return RUN_ALL_TESTS();
}
