#pragma once

#include "core/excel/items_excel_rows.h"
#include "core/excel/items_import_sink.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <memory>

// Writes the rows read from an items workbook through a sink, item after
// item, in slices of about 100 ms with the event loop running in between, so
// the window redraws the progress without any pause per item. Destroying a
// run that has not finished abandons it: nothing of it is kept. A row the
// reading refused, or whose barcode an item added before it carries, is
// skipped and listed without reaching the sink.
class ItemsImportRun : public QObject {
    Q_OBJECT
public:
    struct Summary {
        int added = 0;
        int total = 0;    // item rows with an Arabic name
        int skipped = 0;  // of those, the ones the target refused
        QList<ItemsExcelNote> notes;  // every row skipped or changed
        QString failure;  // non-empty: the import failed as a whole and kept nothing
    };

    ItemsImportRun(ItemsExcelContent content, std::unique_ptr<ItemsImportSink> sink, QObject* parent = nullptr);
    ~ItemsImportRun() override;

    void start();
    bool isRunning() const { return m_running; }
    void setSliceMs(int ms) { m_sliceMs = ms; }

Q_SIGNALS:
    void progress(int added, int total);
    void finished(const ItemsImportRun::Summary& summary);

private:
    void step();
    void writeCurrent();
    void onWritten(const ItemsImportSink::Result& result);
    void scheduleStep();
    void complete();
    void fail(const QString& message);

    ItemsExcelContent m_content;
    QList<QList<int>> m_unitsPerItem;
    QHash<QString, int> m_barcodeRows;  // barcode of an item added -> its sheet row
    std::unique_ptr<ItemsImportSink> m_sink;
    Summary m_summary;
    int m_next = 0;
    int m_sliceMs = 100;
    bool m_running = false;
    bool m_inStep = false;
    bool m_waiting = false;
    QElapsedTimer m_slice;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
