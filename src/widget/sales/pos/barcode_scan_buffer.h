#pragma once

#include "data/model/items_model.h"

#include <QList>
#include <QString>

#include <optional>

// What a keyboard-like barcode scanner types: printable ASCII characters in
// a burst far quicker than a person types, ended by Enter. A key event, press
// or release, more than kMaxGapMs after the one before (or stamped earlier
// than it) starts a new code, so keys a person typed a moment before a scan
// never join it, and a person's Enter after typing is never a scan. A
// Backspace inside a burst takes its last character out again. Times are the
// key events' own timestamps in milliseconds.
class BarcodeScanBuffer {
public:
    static constexpr qint64 kMaxGapMs = 50;

    explicit BarcodeScanBuffer(qint64 createdAtMs = 0) : m_lastKeyMs(createdAtMs) {}

    // One key event. Returns the finished code when this press is an Enter
    // that ends a non-empty code; the buffer is empty again afterwards.
    std::optional<QString> feed(bool press, int key, const QString& text, qint64 atMs);
    const QString& pending() const { return m_buffer; }
    // A key event at atMs would belong to the burst under way.
    bool continuesAt(qint64 atMs) const {
        const qint64 gap = atMs - m_lastKeyMs;
        return gap >= 0 && gap <= kMaxGapMs;
    }
    // Something no scanner does (a click) came between keys: the next press
    // begins a burst of its own.
    void interrupt() {
        m_buffer.clear();
        m_afterEnter = true;
    }
    // This press begins a burst: nothing is kept yet, or the key before was
    // too long ago, or ended a code with Enter (codes scanned back to back
    // are bursts of their own).
    bool beginsBurst(bool press, qint64 atMs) const {
        return press && (m_buffer.isEmpty() || m_afterEnter || !continuesAt(atMs));
    }

    // The first item, in load order, whose trimmed barcode equals the trimmed
    // code; nullptr for none.
    static const ItemsModel* findByBarcode(const QList<ItemsModel>& items, const QString& code);

private:
    QString m_buffer;
    qint64 m_lastKeyMs;
    bool m_afterEnter = true;
};
