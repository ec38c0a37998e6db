#pragma once

#include <QObject>

#include <functional>

// Whether the start-up steps that run while the splash shows (trust, the
// long-lived services, the database, e-invoicing) are still running. The
// splash leaves for the first working screen only once they are done, so
// nothing the sign-in or home page needs can be missing. Nothing pending
// (tests, tools) means ready.
class StartupProgress : public QObject {
    Q_OBJECT
public:
    static StartupProgress* instance();

    // The steps have begun / all finished.
    void begin();
    void finish();
    bool isPending() const { return m_pending; }
    // Runs fn now when nothing is pending, else once the steps finish
    // (dropped when context is destroyed first).
    void whenReady(QObject* context, std::function<void()> fn);

Q_SIGNALS:
    void ready();

private:
    using QObject::QObject;
    bool m_pending = false;
};
