#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// A sequence of print steps and timed pauses. Each step calls go() when its
// output has been handed over or fail() to end the run; a pause is a timer,
// never a sleep on the interface thread.
class PosPrintRun : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void(PosPrintRun& run)>;

    explicit PosPrintRun(QObject* parent = nullptr);

    void addStep(Step step);
    void addWait(int ms);
    void start();

    // From inside a step.
    void go();
    void fail(const QString& why);
    // The next pause is passed over (a step that failed has nothing to wait for).
    void skipNextWait() { m_skipWait = true; }
    // A step's dialog was closed without printing or saving; the run goes on.
    void noteCancelled() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    bool isRunning() const { return m_running; }
    QString failure() const { return m_failure; }
    // Whether the run has met its first pause or asynchronous step yet.
    bool leftTheCaller() const { return m_leftCaller; }

Q_SIGNALS:
    void finished(const QString& failure);

private:
    struct Item {
        int waitMs = -1;  // >= 0: a pause
        Step step;
    };
    void runFrom(int index);

    QList<Item> m_items;
    int m_index = 0;
    bool m_running = false;
    bool m_inStep = false;
    bool m_stepDone = false;
    bool m_leftCaller = false;
    bool m_skipWait = false;
    bool m_cancelled = false;
    QString m_failure;
    QTimer m_wait;
};
