/*
 * An event filter on the watched widget queues the callback at the first paint and then retires;
 * the time stamp is a separate call, left to the callback.
 */
#include "app/first_paint.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class FirstPaintFilter : public QObject {
public:
    // Parented to the widget, so one destroyed unpainted takes the filter and its uncalled
    // callback along.
    FirstPaintFilter(QWidget* widget, std::function<void()> then) : QObject(widget), m_then(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            // Queued: the paint and its flush end this turn of the event loop.
            QTimer::singleShot(0, watched, [then = std::move(m_then)] {
                if (then) then();
            });
            // Deferred because the filter is still running its own method here.
            deleteLater();
        }
        // The paint must still reach the widget; true would swallow it.
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_seen = false;
};

}  // namespace

namespace FirstPaint {

void watch(QWidget* widget, std::function<void()> then) {
    if (!widget) return;
    widget->installEventFilter(new FirstPaintFilter(widget, std::move(then)));
}

QString reportLine(qint64 monotonicNs) { return QStringLiteral("first_paint_monotonic_ns: %1").arg(monotonicNs); }

void reportIfAsked() {
    // Set but empty counts as not asked.
    if (qEnvironmentVariableIsEmpty(kReportVariable)) return;
    // steady_clock is CLOCK_MONOTONIC on Linux: comparable across processes.
    const qint64 ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(stdout, "%s\n", reportLine(ns).toLatin1().constData());
    // A piped stdout is block-buffered: unflushed, the line could wait until exit.
    std::fflush(stdout);
}

}  // namespace FirstPaint
