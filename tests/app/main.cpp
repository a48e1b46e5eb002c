#include "resources/BuiltInResources.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's start-up talks to its web service; these tests keep it to an address
    // where nothing answers, whatever runs on this machine's default port.
    qputenv("VESRIN_SERVICE", "http://127.0.0.1:9");
    QApplication app(argc, argv);
    vesrin::RegisterBuiltInResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
