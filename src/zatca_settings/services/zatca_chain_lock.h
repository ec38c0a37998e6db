#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

// The invoice chain admits one invoice in flight: from taking its ICV and
// previous hash to recording its outcome. Sales and queue runs take turns in
// the order they asked; a queue run asks again for each invoice, so a sale
// waits for the invoice under way only. Everything runs on the interface
// thread: a turn is a callback, never a blocked thread.
class ZatcaChainLock : public QObject {
    Q_OBJECT
public:
    using Turn = std::function<void()>;

    explicit ZatcaChainLock(QObject* parent = nullptr) : QObject(parent) {}

    // Runs turn at once when the chain is free, else after the turns asked
    // before it. A turn whose context has died is skipped.
    void acquire(QObject* context, Turn turn);
    // Ends the current turn; the next one starts from the event loop.
    void release();
    bool busy() const { return m_busy; }
    int waiting() const { return int(m_waiting.size()); }

private:
    void handOver();

    struct Waiter {
        QPointer<QObject> context;
        Turn turn;
    };
    bool m_busy = false;
    std::deque<Waiter> m_waiting;
};
