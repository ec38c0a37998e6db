/*
 * Gathers key events into a code by their timing, hands it out on Enter and looks up the item that
 * carries it.
 */
#include "widget/sales/pos/barcode_scan_buffer.h"

#include <Qt>

std::optional<QString> BarcodeScanBuffer::feed(bool press, int key, const QString& text, qint64 atMs) {
    // After an event at 1000 ms, one at 1050 still joins the burst; one at 1051 or at 999 drops
    // what was kept.
    if (!continuesAt(atMs)) m_buffer.clear();
    // Releases move the clock too, so the gap is measured between any two key events, not between
    // presses.
    m_lastKeyMs = atMs;
    if (!press) return std::nullopt;
    m_afterEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Backspace) {
        if (!m_buffer.isEmpty()) m_buffer.chop(1);
        return std::nullopt;
    }
    if (text.isEmpty()) return std::nullopt;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_buffer.isEmpty()) return std::nullopt;
        QString code;
        code.swap(m_buffer);
        return code;
    }
    const char16_t first = text.at(0).unicode();
    if (first >= 32 && first <= 126) m_buffer.append(text);
    return std::nullopt;
}

const ItemsModel* BarcodeScanBuffer::findByBarcode(const QList<ItemsModel>& items, const QString& code) {
    const QString wanted = code.trimmed();
    // A run of blanks would otherwise pick the first item without a barcode.
    if (wanted.isEmpty()) return nullptr;
    for (const ItemsModel& item : items)
        if (item.itemsBarcode.value_or(QString()).trimmed() == wanted) return &item;
    return nullptr;
}
