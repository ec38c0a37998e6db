#pragma once

#include "core/class/controller.h"
#include "core/excel/items_excel_reader.h"
#include "core/excel/items_excel_rows.h"
#include "core/excel/items_import_run.h"
#include "core/excel/items_import_sink.h"
#include "core/excel/items_workbook_import.h"
#include "data/model/categories_model.h"
#include "data/model/items_model.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

// What the local and the online items Excel controllers share: the import
// and export state the toolbar buttons follow, the file picker, the staged
// reading of the workbook, the run that writes it through a sink, the export's
// saving and every dialog of both. A system adds only where the categories
// and items come from, where an import writes and which list reloads after it.
class ItemsExcelControllerBase : public Controller {
    Q_OBJECT
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY importStateChanged)
    Q_PROPERTY(QString importProgress READ importProgress NOTIFY importStateChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY exportStateChanged)
    Q_PROPERTY(QString exportProgress READ exportProgress NOTIFY exportStateChanged)
public:
    explicit ItemsExcelControllerBase(QObject* parent = nullptr) : Controller(parent) {}

    bool isImporting() const { return m_importing; }
    QString importProgress() const { return m_importProgress; }
    bool isExporting() const { return m_exporting; }
    QString exportProgress() const { return m_exportProgress; }
    // Import needs the user's own "can_add_items" flag (no administrator
    // bypass) and no import running; export needs no export running.
    bool canImport() const;
    bool canExport() const { return !m_exporting; }

    virtual void exportItemsToExcel() = 0;

    // The pauses that let the progress show between the reading stages and
    // before the summary.
    void setStagePauses(int readingMs, int completeMs) {
        m_readingPauseMs = readingMs;
        m_completePauseMs = completeMs;
    }

    // The summary's counts; the rows skipped or changed, one line each
    // ("sheet, row N, column: reason"), go in the dialog's list.
    static QString summaryText(const ItemsImportRun::Summary& summary);
    static QStringList summaryRows(const ItemsImportRun::Summary& summary);
    // The message of a reading stage that stopped, or empty when it went on.
    static QString readingStopText(const ItemsWorkbookImport& reading, ItemsWorkbookImport::Stop stop);

Q_SIGNALS:
    void importStateChanged();
    void exportStateChanged();
    // An import ended, whatever its outcome (after its dialog was shown).
    void importEnded();

protected:
    using ContentRead = std::function<void(ItemsExcelContent content)>;

    void setImport(bool on, const QString& progress);
    void setExport(bool on, const QString& progress);
    // The item add controller of the system carries the same state for
    // whoever watches it.
    virtual void mirrorImportState(bool on, const QString& progress) = 0;
    virtual void mirrorExportState(bool on, const QString& progress) = 0;
    // The system's items list, reloaded after an import.
    virtual void reloadItemsList() = 0;

    // Export: the notice when there is nothing to export (true: shown).
    static bool warnedNoCategories(const QList<CategoriesModel>& categories);
    void exportFailed(const QString& why);
    // Writes items of choice to the file or folder the user picks, then the
    // outcome's dialog.
    void saveExport(const QList<CategoriesModel>& categories, const QString& choice, const QList<ItemsModel>& items);

    // Import: picker, then read(path) after a pause; a cancelled picker ends
    // the import quietly.
    void pickWorkbook(std::function<void(const QString& path)> read);
    // The reading stages with their progress lines; read gets the content.
    void readWorkbook(const QString& path, ItemsExcelReader::BarcodeSource newBarcode, ContentRead read);
    // Writes content through sink, then the summary.
    void startWriting(ItemsExcelContent content, std::unique_ptr<ItemsImportSink> sink);
    void stopImport(const QString& message);

private:
    void endImport(const ItemsImportRun::Summary& summary);

    bool m_importing = false;
    QString m_importProgress;
    bool m_exporting = false;
    QString m_exportProgress;
    int m_readingPauseMs = 300;
    int m_completePauseMs = 500;
    QPointer<ItemsImportRun> m_run;
};
