#include "documents/sales_print/pos_print_run.h"

PosPrintRun::PosPrintRun(QObject* parent) : QObject(parent) {
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] { runFrom(m_index + 1); });
}

void PosPrintRun::addStep(Step step) { m_items.append(Item{-1, std::move(step)}); }

void PosPrintRun::addWait(int ms) { m_items.append(Item{std::max(0, ms), {}}); }

void PosPrintRun::start() {
    m_running = true;
    runFrom(0);
}

void PosPrintRun::runFrom(int index) {
    // Steps that answer at once are run in this loop rather than by
    // recursion, so a long run keeps a flat stack.
    for (m_index = index; m_running && m_index < m_items.size(); ++m_index) {
        const Item& item = m_items.at(m_index);
        if (item.waitMs >= 0) {
            if (m_skipWait) {
                m_skipWait = false;
                continue;
            }
            m_leftCaller = true;
            m_wait.start(item.waitMs);
            return;
        }
        m_inStep = true;
        m_stepDone = false;
        const Step step = item.step;
        step(*this);
        m_inStep = false;
        if (!m_running) return;
        if (!m_stepDone) {
            // Answers later: go() takes the run on from there.
            m_leftCaller = true;
            return;
        }
    }
    if (!m_running) return;
    m_running = false;
    Q_EMIT finished(m_failure);
}

void PosPrintRun::go() {
    if (!m_running) return;
    if (m_inStep) {
        m_stepDone = true;
        return;
    }
    runFrom(m_index + 1);
}

void PosPrintRun::fail(const QString& why) {
    if (!m_running) return;
    m_running = false;
    m_wait.stop();
    m_failure = why.isEmpty() ? QStringLiteral("?") : why;
    Q_EMIT finished(m_failure);
}
