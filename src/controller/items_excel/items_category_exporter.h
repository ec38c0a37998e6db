#pragma once

#include "controller/items_excel/excel_export_dialogs.h"
#include "data/model/categories_model.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct lxw_workbook;
struct lxw_worksheet;

// Writes the item catalogue into xlsx workbooks, one per category, in the
// items workbook format. It takes records, not a database, so that the local
// and the online system export through the same code and write identical
// files. Each file is written beside its target and then renamed over it, so
// a failed export never leaves half a workbook under the user's name.
class ItemsCategoryExporter {
public:
    struct Outcome {
        std::optional<QString> saved;  // the location to show; nothing when a dialog was cancelled
        QString error;                 // non-empty: the export failed
    };
    using Done = std::function<void(const Outcome&)>;

    // Shows the category picker over categories (through ExcelExportDialogs).
    static void pickCategory(const QList<CategoriesModel>& categories, ExcelExportDialogs::Choice done);
    // choice: a category id or ExcelExportDialogs::kAllCategories. Asks for
    // the file or folder, writes, and answers the text to show.
    static void buildAndSave(const QList<CategoriesModel>& categories, const QString& choice,
                             const QList<ItemsModel>& items, Done done);

    // The steps after the dialogs; each throws ItemsExportError.
    // One category's workbook at path (".xlsx" added when missing).
    static QString saveCategory(const QString& categoryId, const QList<ItemsModel>& items, const QString& path);
    // A workbook per category that has items; the folder and the file count.
    static QString saveAllToFolder(const QList<CategoriesModel>& categories, const QList<ItemsModel>& items,
                                   const QString& folder);
    static QString suggestedFileName(const CategoriesModel& category);
    // Appends ".xlsx" unless the path already ends so (case-sensitive).
    static QString withXlsxExtension(const QString& path);

    // Writes the two sheets of one category's workbook to path, replacing it.
    static void writeWorkbookFile(const QList<const ItemsModel*>& items, const QString& path);
    static void _buildCategoryWorkbook(lxw_workbook* workbook, const QList<const ItemsModel*>& items);
    // Bold white keys on the sheet's fill in row 3; no other cell has a style.
    static void _styleKeys(lxw_workbook* workbook, lxw_worksheet* sheet, const QList<const char*>& keys, unsigned fill);
    static bool _inCat(const ItemsModel& item, const QString& categoryId);
    static QString _safeFileName(const QString& name);
    static QList<const ItemsModel*> itemsOf(const QList<ItemsModel>& items, const QString& categoryId);

    // A unit's cells as the units sheet holds them.
    static double unitPriceNumber(const QString& text);
    static qint64 unitQuantityNumber(const QString& text);
};

struct ItemsExportError {
    QString message;
};
