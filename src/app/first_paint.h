#pragma once

#include <QString>

#include <functional>

class QWidget;

// The moment a window is first on screen: after the first paint of a widget
// has been drawn and handed to the platform.
namespace FirstPaint {

// The environment variable that asks for the first paint's time stamp.
inline constexpr const char* kReportVariable = "NAVO_REPORT_FIRST_PAINT";

// Calls `then` once, in the event loop turn after the first paint event of
// `widget` (so the frame has been drawn and flushed by then).
void watch(QWidget* widget, std::function<void()> then);
// When NAVO_REPORT_FIRST_PAINT is set, writes one line to standard output:
// "first_paint_monotonic_ns: N", N the monotonic clock (CLOCK_MONOTONIC) in
// nanoseconds; nothing otherwise.
void reportIfAsked();
// The line reportIfAsked writes, for a given time stamp.
QString reportLine(qint64 monotonicNs);

}  // namespace FirstPaint
