#pragma once

#include <QString>
#include <QTimer>

// One preference a person types into (a kept cart's percents), written once
// typing pauses (kPauseMs after the last key) instead of on every key, and
// at the latest when its owner goes: a burst of keys costs a timer restart
// each and the preferences file one write. Each key hands over the whole
// value as it then stands, so the write that follows holds the last one.
// The owner drops what waits when it writes the value itself (with its whole
// cart) or removes it (the cart sold or emptied): no older value lands after.
class PausedPreference {
public:
    static constexpr int kPauseMs = 250;

    // what: the value's name in the console line of a failed write.
    explicit PausedPreference(QString what);
    // What waits is written.
    ~PausedPreference();
    PausedPreference(const PausedPreference&) = delete;
    PausedPreference& operator=(const PausedPreference&) = delete;

    // A key typed: key holds text once typing pauses.
    void type(const QString& key, const QString& text);
    // What waits is written now.
    void writeNow();
    // What waits is forgotten.
    void drop();
    bool waits() const { return !m_key.isEmpty(); }

private:
    QString m_what;
    QString m_key;
    QString m_text;
    QTimer m_pause;
};
