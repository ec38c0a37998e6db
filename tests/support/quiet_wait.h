#pragma once

#include <QTest>

// Lets the program run for ms before a check that something did NOT happen
// (no request sent, no second answer, no dialog shown, no timer fired). An
// absence has no event to wait on, so the time is the claim the test makes:
// long enough for what must not come to have come by now. Everything a test
// waits to come uses waitFor on its condition instead.
inline void waitForNothing(int ms) { QTest::qWait(ms); }
