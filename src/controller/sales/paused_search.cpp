/*
 * Turns a burst of keys into one search: type() stores the text and restarts the timer, now()
 * hands the stored text to the run callback with a new token, and drop() stops the timer and
 * supersedes the tokens already given out.
 */
#include "controller/sales/paused_search.h"

#include "core/services/worker_threads.h"
#include "data/data_source/local/items/pos_item_catalogue.h"

#include <memory>

PausedSearch::PausedSearch(QObject* parent, Run run) : QObject(parent), m_run(std::move(run)) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &PausedSearch::now);
}

void PausedSearch::type(const QString& text) {
    m_typed = text;
    m_pause.start();
}

void PausedSearch::now() {
    m_pause.stop();
    m_run(m_typed, m_load.start());
}

void PausedSearch::drop() {
    m_pause.stop();
    m_load.supersede();
}

void PausedSearch::heldItems(QObject* receiver, const QList<ItemsModel>& items, const QString& keys,
                             const QList<qsizetype>& keyStarts, const Gate& gate, const QString& text,
                             std::function<void(QList<ItemsModel> found)> done) {
    // The worker fills this list and the callback on the receiver's side empties it; both closures
    // share ownership, so it outlives this call.
    auto found = std::make_shared<QList<ItemsModel>>();
    WorkerThreads::start(
        [found, items, keys, keyStarts, gate, text] {
            if (gate) gate(text);
            *found = PosItemCatalogue::matching(items, keys, keyStarts, text);
        },
        receiver, [found, done = std::move(done)] { done(std::move(*found)); });
}
