#pragma once

#include "data/model/items_model.h"

#include <QList>
#include <QString>

#include <optional>

// What a keyboard-like barcode scanner types: printable ASCII characters in
// quick succession ended by Enter. Any key event, press or release, more than
// 500 ms after the one before starts a new code, so a person typing slowly
// never builds one by accident. Times are milliseconds from any fixed start.
class BarcodeScanBuffer {
public:
    static constexpr qint64 kMaxGapMs = 500;

    explicit BarcodeScanBuffer(qint64 createdAtMs = 0) : m_lastKeyMs(createdAtMs) {}

    // One key event. Returns the finished code when this press is an Enter
    // that ends a non-empty code; the buffer is empty again afterwards.
    std::optional<QString> feed(bool press, int key, const QString& text, qint64 atMs);
    const QString& pending() const { return m_buffer; }

    // The first item, in load order, whose trimmed barcode equals the trimmed
    // code; nullptr for none.
    static const ItemsModel* findByBarcode(const QList<ItemsModel>& items, const QString& code);

private:
    QString m_buffer;
    qint64 m_lastKeyMs;
};
