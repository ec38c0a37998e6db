#pragma once

#include <QDateTime>

// The tests' side of the program's clock (AppClock).
namespace TestClock {

// The variable that names the instant a run starts at, local time
// "yyyy-MM-dd HH:mm:ss" (scripts/test-dates.sh sets it for every test), or
// with ".zzz" (the kill harness starts its child at the test's millisecond).
inline constexpr char kInstantVariable[] = "NAVO_TEST_NOW";

// Moves the program's clock to the run's instant, when one is set; a test
// program and every program a test starts call it first.
void moveToTheRunsInstant();

// Moves the clock to `instant` for as long as the object lives, then puts
// back the clock it found: a test that needs a day (1 January, a month's
// last day) says so with one of these.
class At {
public:
    explicit At(const QDateTime& instant);
    ~At();
    At(const At&) = delete;
    At& operator=(const At&) = delete;

private:
    qint64 m_before;
};

}  // namespace TestClock
