// Widget tests run on Qt's offscreen platform inside the program's own application object.
#include "app/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    hdb::hideOffscreenChatter();
    ::testing::InitGoogleTest(&argc, argv);
    hdb::Application app(argc, argv, QStringLiteral("hengdubao"));
    return RUN_ALL_TESTS();
}
