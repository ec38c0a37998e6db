#pragma once

#include "fuzz/readers/fuzz_input.h"

#include "core/excel/items_workbook_import.h"
#include "core/services/worker_threads.h"

// Any bytes as the items workbook a user picks: the import's stages as the
// items screen runs them (open, the "items" sheet, the "items_units" sheet).
namespace FuzzTargets {

inline void xlsxWorkbook(const QByteArray& data) {
    // The sheets read ahead on workers are joined from an event loop that a
    // fuzz run has none of: joined here, once the input is through.
    struct JoinWorkers {
        ~JoinWorkers() { WorkerThreads::waitForAll(); }
    } joinWorkers;
    const QString path = FuzzInput::file(QStringLiteral("items.xlsx"), data);
    qint64 next = 0;
    ItemsWorkbookImport reading([&next] { return QString::number(2000000000000 + next++); });
    if (reading.open(path) != ItemsWorkbookImport::Stop::None) return;
    if (reading.readItems() != ItemsWorkbookImport::Stop::None) return;
    reading.readUnits();
}

}  // namespace FuzzTargets
