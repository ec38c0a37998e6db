#pragma once

#include "core/class/controller.h"
#include "core/excel/items_excel_rows.h"
#include "core/excel/items_import_run.h"
#include "core/excel/items_workbook_import.h"
#include "data/model/categories_model.h"

#include <QList>
#include <QPointer>
#include <QString>

// The Excel export and import of the local items list: the list's toolbar
// buttons show and start them. isImporting/importProgress and
// isExporting/exportProgress are the buttons' labels and locks; every change
// of them is signalled at once, without a refresh of the list.
class LocalItemsExcelControllerImp : public Controller {
    Q_OBJECT
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY importStateChanged)
    Q_PROPERTY(QString importProgress READ importProgress NOTIFY importStateChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY exportStateChanged)
    Q_PROPERTY(QString exportProgress READ exportProgress NOTIFY exportStateChanged)
public:
    explicit LocalItemsExcelControllerImp(QObject* parent = nullptr) : Controller(parent) {}

    // The one owned by owner (the items list's controller, so that an import
    // lives as long as the list's route), made on first use.
    static LocalItemsExcelControllerImp* ownedBy(QObject* owner);

    bool isImporting() const { return m_importing; }
    QString importProgress() const { return m_importProgress; }
    bool isExporting() const { return m_exporting; }
    QString exportProgress() const { return m_exportProgress; }
    // Import needs the user's own "can_add_items" flag (no administrator
    // bypass) and no import running; export needs no export running.
    bool canImport() const;
    bool canExport() const { return !m_exporting; }

    // Picker, save or folder dialog, writing, then a dialog with the outcome.
    void exportItemsToExcel();
    // File picker, reading, writing into categoryId, then the summary.
    void importItemsFromExcel(const QString& categoryId);
    // Every local category; empty on a read error.
    QList<CategoriesModel> fetchAllCategories() const;

    // The pauses that let the progress show between the reading stages and
    // before the summary.
    void setStagePauses(int readingMs, int completeMs) {
        m_readingPauseMs = readingMs;
        m_completePauseMs = completeMs;
    }

Q_SIGNALS:
    void importStateChanged();
    void exportStateChanged();
    // An import ended, whatever its outcome (after its dialog was shown).
    void importEnded();

private:
    void setImport(bool on, const QString& progress);
    void setExport(bool on, const QString& progress);
    void readWorkbook(const QString& path, const QString& categoryId);
    void startWriting(ItemsExcelContent content, const QString& categoryId);
    void endImport(const ItemsImportRun::Summary& summary);
    void stopImport(const QString& title, const QString& message);
    QString summaryText(const ItemsImportRun::Summary& summary) const;
    static QString readingStopText(const ItemsWorkbookImport& reading, ItemsWorkbookImport::Stop stop);

    bool m_importing = false;
    QString m_importProgress;
    bool m_exporting = false;
    QString m_exportProgress;
    int m_readingPauseMs = 300;
    int m_completePauseMs = 500;
    QPointer<ItemsImportRun> m_run;
};

using LocalItemsExcelController = LocalItemsExcelControllerImp;
