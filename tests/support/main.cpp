#include "init_library.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // that platform warns about each window
    const QApplication application(argc, argv);
    Zel::MCADGps::InitLibrary(nullptr, &Zel::CfgNode::root());
    return RUN_ALL_TESTS();
}
