// Widget tests run on Qt's offscreen platform inside the program's own application object,
// unless QT_QPA_PLATFORM names another (xcb, for what only a real X server has).
#include "app/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    hdb::hideOffscreenChatter();
    ::testing::InitGoogleTest(&argc, argv);
    hdb::Application app(argc, argv, QStringLiteral("hengdubao"));
    return RUN_ALL_TESTS();
}
