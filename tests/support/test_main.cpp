#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <QApplication>

// Every test binary runs under one offscreen application object, on the
// clock the run asks for (scripts/test-dates.sh moves it to an instant).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestClock::moveToTheRunsInstant();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
