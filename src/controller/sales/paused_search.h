#pragma once

#include "core/class/newest_load.h"
#include "data/model/items_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The item search of a point of sale or a purchase entry as a person types:
// each key restarts a pause, and only when typing pauses (kPauseMs after the
// last key) does the search run, so a burst of keys costs the window a timer
// restart each. A search runs off the interface thread and hands back its
// token: only the newest search's answer is taken (isNewest), and a choice
// shown meanwhile (a category, "All") drops the searches before it.
//
// `run` starts the search of a text with its token; heldItems() is the
// search of items held in memory (a server's answer), on a worker.
class PausedSearch : public QObject {
    Q_OBJECT
public:
    static constexpr int kPauseMs = 250;
    using Run = std::function<void(const QString& text, quint64 token)>;
    // Runs off the interface thread before a search reads, with its text (a
    // test holds or counts searches there).
    using Gate = std::function<void(const QString& text)>;

    PausedSearch(QObject* parent, Run run);

    // A key typed: the text is searched once typing pauses.
    void type(const QString& text);
    // The typed text searched now (a choice of "All" with text typed).
    void now();
    // A choice shown now: a search waiting or running never replaces it.
    void drop();
    bool isNewest(quint64 token) const { return m_load.isNewest(token); }
    const QString& typed() const { return m_typed; }
    void clearTyped() { m_typed.clear(); }

    const Gate& gate() const { return m_gate; }
    void setGate(Gate gate) { m_gate = std::move(gate); }
    void setPause(int ms) { m_pause.setInterval(ms); }

    // The items of `items` whose folded names or barcode hold `text`
    // (PosItemCatalogue::matching over the keys made for them), found on a
    // worker; `done` gets them on receiver's thread unless the receiver is
    // gone. The lists are shared, not copied.
    static void heldItems(QObject* receiver, const QList<ItemsModel>& items, const QString& keys,
                          const QList<qsizetype>& keyStarts, const Gate& gate, const QString& text,
                          std::function<void(QList<ItemsModel> found)> done);

private:
    Run m_run;
    QString m_typed;
    QTimer m_pause;
    NewestLoad m_load;
    Gate m_gate;
};
