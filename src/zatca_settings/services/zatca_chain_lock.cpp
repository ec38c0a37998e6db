/*
 * Hands the invoice chain to one callback at a time, keeping m_busy set between turns until no
 * live waiter remains.
 */
#include "zatca_settings/services/zatca_chain_lock.h"

#include <QTimer>

void ZatcaChainLock::acquire(QObject* context, Turn turn) {
    if (m_busy) {
        m_waiting.push_back({context, std::move(turn)});
        return;
    }
    m_busy = true;
    turn();
}

void ZatcaChainLock::release() {
    if (m_waiting.empty()) {
        m_busy = false;
        return;
    }
    // Still busy: nobody may slip in before the next waiter.
    QTimer::singleShot(0, this, [this] { handOver(); });
}

void ZatcaChainLock::handOver() {
    while (!m_waiting.empty()) {
        // Taken off the queue before it runs, because the turn may itself call acquire or release.
        Waiter next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!next.context) continue;
        next.turn();
        return;
    }
    m_busy = false;
}
