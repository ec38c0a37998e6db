/*
 * Drives the sink through begin(), one addItem() at a time and finish(), or abandon() on failure.
 * step() repeats writeCurrent() until its time slice is used up, and each answer reaches
 * onWritten(), which moves m_next on. m_waiting keeps a second item from being sent before the
 * first is answered; m_inStep tells an answer given inside addItem() from a later one, which must
 * restart the loop itself.
 */
#include "core/excel/items_import_run.h"

#include "core/excel/items_excel_format.h"
#include "core/excel/items_excel_texts.h"

#include <QTimer>

ItemsImportRun::ItemsImportRun(ItemsExcelContent content, std::unique_ptr<ItemsImportSink> sink, QObject* parent)
    : QObject(parent), m_content(std::move(content)), m_sink(std::move(sink)) {
    m_summary.total = int(m_content.items.size());
    m_summary.notes = m_content.notes;
}

ItemsImportRun::~ItemsImportRun() {
    *m_alive = false;
    // m_running is false before start() and after finishing or failing, so a completed sink is not
    // abandoned here.
    if (m_running && m_sink) m_sink->abandon();
}

void ItemsImportRun::start() {
    if (m_running) return;
    m_running = true;
    try {
        m_sink->begin();
    } catch (const ItemsImportError& e) {
        // finished can thus be emitted inside start(), so connect to it beforehand. The sink must
        // accept abandon() after a begin() that threw.
        fail(e.message);
        return;
    }
    m_unitsPerItem = m_content.unitsPerItem();
    // Images are judged before writing so that their notes keep sheet order.
    for (ItemsExcelItemRow& item : m_content.items) {
        if (item.image.isEmpty() || item.refused) continue;
        QString reason;
        item.image = m_sink->keptImage(item.image, &reason);
        if (!reason.isEmpty())
            m_summary.notes.append(
                {QString::fromLatin1(ItemsExcelFormat::kItemsSheet), item.sheetRow, reason, QStringLiteral("image")});
    }
    if (!m_sink->keepsQuantities()) {
        for (const ItemsExcelUnitRow& unit : std::as_const(m_content.units)) {
            // Quantities the reader could not use are 0 by now and have their note already.
            if (unit.quantity == 0) continue;
            m_summary.notes.append({QString::fromLatin1(ItemsExcelFormat::kUnitsSheet), unit.sheetRow,
                                    ItemsExcelTexts::pick("الكمية %1 لم تُستورد: يبدأ المخزون من 0، أدخله من شاشة المخزون أو بفاتورة مشتريات",
                                                          "the quantity %1 was not imported: stock starts at 0; enter it on the stock screen or with a purchase")
                                        .arg(unit.quantity),
                                    QStringLiteral("quantity")});
        }
    }
    Q_EMIT progress(0, m_summary.total);
    scheduleStep();
}

void ItemsImportRun::scheduleStep() {
    QTimer::singleShot(0, this, [this] { step(); });
}

void ItemsImportRun::step() {
    if (!m_running) return;
    m_inStep = true;
    // Time is checked between items only, so one slow addItem() can overrun the slice.
    m_slice.start();
    while (m_running && !m_waiting && m_next < m_content.items.size() && m_slice.elapsed() < m_sliceMs) writeCurrent();
    m_inStep = false;
    // While an answer is pending nothing is scheduled; onWritten() does that.
    if (!m_running || m_waiting) return;
    if (m_next >= m_content.items.size()) {
        complete();
        return;
    }
    Q_EMIT progress(m_summary.added, m_summary.total);
    scheduleStep();
}

void ItemsImportRun::writeCurrent() {
    const ItemsExcelItemRow& item = m_content.items[m_next];
    if (item.refused) {
        ++m_summary.skipped;
        ++m_next;
        return;
    }
    // Empty barcodes are not compared, so several items may have none.
    const auto taken = item.barcode.isEmpty() ? m_barcodeRows.constEnd() : m_barcodeRows.constFind(item.barcode);
    if (taken != m_barcodeRows.constEnd()) {
        ++m_summary.skipped;
        m_summary.notes.append({QString::fromLatin1(ItemsExcelFormat::kItemsSheet), item.sheetRow,
                                ItemsExcelTexts::pick("رُفض: الباركود %1 لصنف الصف %2", "refused: barcode %1 already names the item of row %2")
                                    .arg(item.barcode)
                                    .arg(*taken),
                                QStringLiteral("barcode")});
        ++m_next;
        return;
    }
    QList<const ItemsExcelUnitRow*> units;
    for (int u : m_unitsPerItem[m_next]) units.append(&m_content.units[u]);
    // Set before the call because the sink may answer inside addItem(), and onWritten() ignores
    // answers nobody waits for.
    m_waiting = true;
    std::weak_ptr<bool> alive = m_alive;
    m_sink->addItem(item, units, [this, alive](const ItemsImportSink::Result& result) {
        if (alive.expired()) return;
        onWritten(result);
    });
}

void ItemsImportRun::onWritten(const ItemsImportSink::Result& result) {
    // A repeated answer would otherwise advance m_next twice and skip an item.
    if (!m_running || !m_waiting) return;
    m_waiting = false;
    const ItemsExcelItemRow& item = m_content.items[m_next];
    if (result.added) {
        ++m_summary.added;
        // Only an added item claims its barcode; after a refusal, a later row with the same one is
        // still tried.
        if (!item.barcode.isEmpty()) m_barcodeRows.insert(item.barcode, item.sheetRow);
    } else {
        ++m_summary.skipped;
        m_summary.notes.append({QString::fromLatin1(ItemsExcelFormat::kItemsSheet), item.sheetRow,
                                ItemsExcelTexts::pick("رُفض: ", "refused: ") + result.error, result.column});
    }
    ++m_next;
    // An answer that came later than addItem() returned resumes the loop.
    if (!m_inStep) scheduleStep();
}

void ItemsImportRun::complete() {
    try {
        m_sink->finish();
    } catch (const ItemsImportError& e) {
        fail(e.message);
        return;
    }
    m_running = false;
    Q_EMIT progress(m_summary.added, m_summary.total);
    Q_EMIT finished(m_summary);
}

void ItemsImportRun::fail(const QString& message) {
    // Cleared first, so an answer arriving during abandon() is ignored. The summary keeps the
    // counts reached so far; failure marks them as void.
    m_running = false;
    m_sink->abandon();
    Summary failed = m_summary;
    failed.failure = message;
    Q_EMIT finished(failed);
}
