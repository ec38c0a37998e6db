/*
 * Turns item records into xlsx workbooks through libxlsxwriter, from the choice of category down
 * to the single cells. buildAndSave asks for a file or a folder and then runs saveCategory or
 * saveAllToFolder; both select the items of a category with itemsOf and hand them to
 * writeWorkbookFile, which builds an items sheet and a units sheet. Failures below the dialogs
 * travel up as ItemsExportError, and buildAndSave turns them into an Outcome with an error text.
 * The class keeps no state, so whatever must outlast an open dialog is copied into the callbacks.
 */
#include "controller/items_excel/items_category_exporter.h"

#include "core/excel/items_excel_format.h"
#include "core/excel/items_excel_texts.h"
#include "core/excel/xlsx_writer_library.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>


namespace {

// May throw XlsxWriterUnavailable. writeWorkbookFile makes the first call and converts that
// exception, so the helpers below can use the library without handling it.
const XlsxWriterLibrary& lxw() { return XlsxWriterLibrary::get(); }

QString optionalText(const std::optional<QString>& v) { return v.value_or(QString()); }

// Turns a libxlsxwriter result code into an exception, so that one failing cell ends the whole
// workbook. The message joins the step and the library's own text, as in "merge: ...".
void checkExportCall(lxw_error result, const char* what) {
    if (result != LXW_NO_ERROR)
        throw ItemsExportError{QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(lxw().lxw_strerror(result)))};
}

// The library expects UTF-8, and the byte array must live until the call returns. Empty text
// without a format writes no cell and is no error; text over Excel's limit of 32,767 characters is
// one, and ends the export.
void writeExportText(lxw_worksheet* sheet, int row, int column, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    checkExportCall(lxw().worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), nullptr),
                    "write text");
}

// _styleKeys is no template, so the fixed-size column array becomes a plain list here. Only
// pointers to the key texts are copied.
template <std::size_t N>
QList<const char*> exportKeysOf(const std::array<ItemsExcelFormat::Column, N>& columns) {
    QList<const char*> keys;
    for (const auto& c : columns) keys.append(c.key);
    return keys;
}

// Writes three cells per column: the key and the two labels. The keys are still unstyled here;
// _styleKeys writes them a second time with their format.
template <std::size_t N>
void writeExportHeader(lxw_worksheet* sheet, const std::array<ItemsExcelFormat::Column, N>& columns) {
    for (std::size_t c = 0; c < N; ++c) {
        writeExportText(sheet, ItemsExcelFormat::kKeyRow, int(c), QString::fromUtf8(columns[c].key));
        writeExportText(sheet, ItemsExcelFormat::kArabicLabelRow, int(c), QString::fromUtf8(columns[c].labelAr));
        writeExportText(sheet, ItemsExcelFormat::kEnglishLabelRow, int(c), QString::fromUtf8(columns[c].labelEn));
    }
}

// Joins the cells of one row from column 0 to the last column. Both ends are inclusive and counted
// from 0, so 6 columns merge 0 to 5. libxlsxwriter refuses to merge a single cell, so columns must
// be at least 2.
void mergeExportBanner(lxw_worksheet* sheet, int row, int columns, const char* text) {
    checkExportCall(lxw().worksheet_merge_range(sheet, lxw_row_t(row), 0, lxw_row_t(row), lxw_col_t(columns - 1), text, nullptr),
                    "merge");
}

// Writes one row per item. The numbers 0 to 5 below must follow the order of kItemColumns, because
// the header takes its order from that array and nothing ties the two together at compile time.
// The workbook owns the sheet, so it is not freed here.
void buildItemsSheet(lxw_workbook* workbook, const QList<const ItemsModel*>& items) {
    lxw_worksheet* sheet = lxw().workbook_add_worksheet(workbook, ItemsExcelFormat::kItemsSheet);
    if (!sheet) throw ItemsExportError{QStringLiteral("cannot add the items sheet")};
    writeExportHeader(sheet, ItemsExcelFormat::kItemColumns);
    int row = ItemsExcelFormat::kFirstDataRow;
    for (const ItemsModel* item : items) {
        writeExportText(sheet, row, 0, optionalText(item->itemsNameAr));
        writeExportText(sheet, row, 1, optionalText(item->itemsNameEn));
        writeExportText(sheet, row, 2, optionalText(item->itemsDescriptionAr));
        writeExportText(sheet, row, 3, optionalText(item->itemsDescriptionEn));
        writeExportText(sheet, row, 4, optionalText(item->itemsImage));
        writeExportText(sheet, row, 5, optionalText(item->itemsBarcode));
        ++row;
    }
    const int n = int(ItemsExcelFormat::kItemColumns.size());
    // Must come after writeExportHeader, since it replaces the key cells written there.
    ItemsCategoryExporter::_styleKeys(workbook, sheet, exportKeysOf(ItemsExcelFormat::kItemColumns),
                                      ItemsExcelFormat::kItemsKeyFill);
    mergeExportBanner(sheet, ItemsExcelFormat::kTitleRow, n, ItemsExcelFormat::kItemsTitle);
    mergeExportBanner(sheet, ItemsExcelFormat::kNoteRow, n, ItemsExcelFormat::kItemsNote);
}

// Writes one row per unit rather than per item: an item with three units fills three rows that
// repeat its Arabic name, and an item without units fills none. The column numbers must follow
// kUnitColumns.
void buildUnitsSheet(lxw_workbook* workbook, const QList<const ItemsModel*>& items) {
    lxw_worksheet* sheet = lxw().workbook_add_worksheet(workbook, ItemsExcelFormat::kUnitsSheet);
    if (!sheet) throw ItemsExportError{QStringLiteral("cannot add the units sheet")};
    writeExportHeader(sheet, ItemsExcelFormat::kUnitColumns);
    int row = ItemsExcelFormat::kFirstDataRow;
    for (const ItemsModel* item : items) {
        if (!item->units) continue;
        const QString itemName = optionalText(item->itemsNameAr);
        for (const ItemUnit& unit : *item->units) {
            writeExportText(sheet, row, 0, itemName);
            writeExportText(sheet, row, 1, unit.unitNameAr);
            writeExportText(sheet, row, 2, unit.unitNameEn);
            checkExportCall(lxw().worksheet_write_number(sheet, lxw_row_t(row), 3,
                                                   ItemsCategoryExporter::unitPriceNumber(unit.unitPrice), nullptr),
                            "write number");
            // xlsx numbers are doubles, hence the cast; whole quantities stay exact up to 2^53.
            checkExportCall(lxw().worksheet_write_number(sheet, lxw_row_t(row), 4,
                                                   double(ItemsCategoryExporter::unitQuantityNumber(unit.quantity)),
                                                   nullptr),
                            "write number");
            // Advances once per unit across all items, so the rows of different items follow each
            // other without gaps.
            ++row;
        }
    }
    const int n = int(ItemsExcelFormat::kUnitColumns.size());
    ItemsCategoryExporter::_styleKeys(workbook, sheet, exportKeysOf(ItemsExcelFormat::kUnitColumns),
                                      ItemsExcelFormat::kUnitsKeyFill);
    mergeExportBanner(sheet, ItemsExcelFormat::kTitleRow, n, ItemsExcelFormat::kUnitsTitle);
    mergeExportBanner(sheet, ItemsExcelFormat::kNoteRow, n, ItemsExcelFormat::kUnitsNote);
}

// The Arabic name wins, and the English one is used when the Arabic is missing or blank. With both
// blank, _safeFileName supplies "category".
QString categoryFileBase(const CategoriesModel& category) {
    QString name = optionalText(category.nameAr).trimmed();
    if (name.isEmpty()) name = optionalText(category.nameEn).trimmed();
    return ItemsCategoryExporter::_safeFileName(name);
}

}  // namespace

double ItemsCategoryExporter::unitPriceNumber(const QString& text) { return typedNumberOr0(text); }

// Text that yields no whole number becomes 0, so the quantity column holds a number in each row.
qint64 ItemsCategoryExporter::unitQuantityNumber(const QString& text) {
    return typedWholeNumber(text).value_or(0);
}

// Keys must be in column order and equal the texts already in the key row, because each cell is
// overwritten and not just restyled. The format belongs to the workbook, which frees it on
// closing.
void ItemsCategoryExporter::_styleKeys(lxw_workbook* workbook, lxw_worksheet* sheet, const QList<const char*>& keys,
                                       unsigned fill) {
    lxw_format* format = lxw().workbook_add_format(workbook);
    lxw().format_set_bold(format);
    lxw().format_set_font_color(format, ItemsExcelFormat::kKeyFontColour);
    lxw().format_set_bg_color(format, fill);
    lxw().format_set_pattern(format, LXW_PATTERN_SOLID);
    // A written cell takes a style only by being written again with it.
    for (int c = 0; c < keys.size(); ++c)
        checkExportCall(lxw().worksheet_write_string(sheet, ItemsExcelFormat::kKeyRow, lxw_col_t(c), keys[c], format), "style");
}

void ItemsCategoryExporter::_buildCategoryWorkbook(lxw_workbook* workbook, const QList<const ItemsModel*>& items) {
    buildItemsSheet(workbook, items);
    buildUnitsSheet(workbook, items);
}

// An item carries two category fields, and a match in either is enough. An item whose fields name
// two different categories is therefore exported with both.
bool ItemsCategoryExporter::_inCat(const ItemsModel& item, const QString& categoryId) {
    if (item.categoriesId && *item.categoriesId == categoryId) return true;
    return item.itemsCategoriesId && *item.itemsCategoriesId == categoryId;
}

// Replaces the characters Windows forbids in file names, so "A/B: C" becomes "A_B_ C". Path
// separators are among them, so a category name cannot point into another folder.
QString ItemsCategoryExporter::_safeFileName(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString out = name;
    for (QChar& ch : out)
        if (forbidden.contains(ch)) ch = QLatin1Char('_');
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("category") : out;
}

// The result points into the caller's list: that list must stay alive and unchanged while the
// pointers are used.
QList<const ItemsModel*> ItemsCategoryExporter::itemsOf(const QList<ItemsModel>& items, const QString& categoryId) {
    QList<const ItemsModel*> out;
    for (const ItemsModel& item : items)
        if (_inCat(item, categoryId)) out.append(&item);
    return out;
}

QString ItemsCategoryExporter::suggestedFileName(const CategoriesModel& category) {
    return categoryFileBase(category) + QStringLiteral(".xlsx");
}

QString ItemsCategoryExporter::withXlsxExtension(const QString& path) {
    return path.endsWith(QLatin1String(".xlsx")) ? path : path + QStringLiteral(".xlsx");
}

void ItemsCategoryExporter::writeWorkbookFile(const QList<const ItemsModel*>& items, const QString& path) {
    try {
        // Loads the library before any folder or file is touched, and reports its absence as the
        // one error type the callers catch.
        lxw();
    } catch (const XlsxWriterUnavailable& e) {
        throw ItemsExportError{e.message};
    }
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        throw ItemsExportError{QStringLiteral("Cannot create file: ") + QDir::toNativeSeparators(path)};
    // libxlsxwriter writes by file name; a temporary file beside the target
    // gives the name and keeps the rename on one file system.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.navo_export_XXXXXX.xlsx"));
    if (!temp.open()) throw ItemsExportError{QStringLiteral("Cannot create file: ") + QDir::toNativeSeparators(path)};
    const QString tempPath = temp.fileName();
    // Only the name is needed from here on, as the library opens the file itself. Closing keeps
    // the file on disk, and the destructor deletes it as long as auto-removal is on.
    temp.close();
    const QByteArray tempName = QFile::encodeName(tempPath);
    lxw_workbook* workbook = lxw().workbook_new(tempName.constData());
    if (!workbook) throw ItemsExportError{QStringLiteral("Cannot create file: ") + QDir::toNativeSeparators(path)};
    try {
        _buildCategoryWorkbook(workbook, items);
    } catch (...) {
        // Closing is also what frees the workbook, so it is needed on the error path too. Its
        // result is ignored to keep the first error; the temporary file goes when temp is
        // destroyed.
        lxw().workbook_close(workbook);
        throw;
    }
    // libxlsxwriter writes the file only on closing, so a full disk can first show here. The
    // target has not been touched yet.
    checkExportCall(lxw().workbook_close(workbook), "save");
    // From here on the rename branch below deletes the temporary file itself.
    temp.setAutoRemove(false);
    // QFile::rename does not overwrite, so an existing target has to go first.
    QFile::remove(path);
    if (!QFile::rename(tempPath, path)) {
        QFile::remove(tempPath);
        throw ItemsExportError{QStringLiteral("Cannot create file: ") + QDir::toNativeSeparators(path)};
    }
}

QString ItemsCategoryExporter::saveCategory(const QString& categoryId, const QList<ItemsModel>& items,
                                            const QString& path) {
    const QString target = withXlsxExtension(path);
    writeWorkbookFile(itemsOf(items, categoryId), target);
    return QDir::toNativeSeparators(target);
}

QString ItemsCategoryExporter::saveAllToFolder(const QList<CategoriesModel>& categories, const QList<ItemsModel>& items,
                                               const QString& folder) {
    const QDir dir(folder);
    if (!QDir().mkpath(dir.absolutePath()))
        throw ItemsExportError{QStringLiteral("Cannot create file: ") + QDir::toNativeSeparators(folder)};
    QSet<QString> usedNames;
    int written = 0;
    for (const CategoriesModel& category : categories) {
        const QString id = optionalText(category.id);
        const QList<const ItemsModel*> mine = itemsOf(items, id);
        // Categories without items get no file and are not counted in the result.
        if (mine.isEmpty()) continue;
        QString base = categoryFileBase(category);
        // Two categories whose names give one file name would overwrite each
        // other; the later one carries its id to keep both.
        if (usedNames.contains(base.toLower())) base += QLatin1Char('_') + _safeFileName(id);
        // Names are compared in lower case because some file systems ignore case. With "Tea" (id
        // 4) and "TEA" (id 9), the second finds "tea" taken and is saved as "TEA_9.xlsx".
        usedNames.insert(base.toLower());
        writeWorkbookFile(mine, dir.filePath(base + QStringLiteral(".xlsx")));
        ++written;
    }
    return QDir::toNativeSeparators(folder) + QStringLiteral("  (") + QString::number(written) +
           ItemsExcelTexts::pick(" ملف)", " files)");
}

void ItemsCategoryExporter::pickCategory(const QList<CategoriesModel>& categories, ExcelExportDialogs::Choice done) {
    ExcelExportDialogs* dialogs = ExcelExportDialogs::get();
    if (!dialogs) {
        done(std::nullopt);
        return;
    }
    dialogs->pickCategory(categories, std::move(done));
}

void ItemsCategoryExporter::buildAndSave(const QList<CategoriesModel>& categories, const QString& choice,
                                         const QList<ItemsModel>& items, Done done) {
    ExcelExportDialogs* dialogs = ExcelExportDialogs::get();
    if (!dialogs) {
        done({std::nullopt, QStringLiteral("no file dialog is available")});
        return;
    }
    // Runs one of the writing steps and answers done with its text or with the error message. Only
    // ItemsExportError is caught; other exceptions pass through.
    const auto finish = [done](const std::function<QString()>& write) {
        try {
            done({write(), QString()});
        } catch (const ItemsExportError& e) {
            done({std::nullopt, e.message});
        }
    };
    if (choice == QLatin1String(ExcelExportDialogs::kAllCategories)) {
        dialogs->pickFolder(ItemsExcelTexts::pick("اختر مجلد حفظ ملفات الفئات", "Choose a folder for category files"),
                            [categories, items, done, finish](const QString& folder) {
                                // A cancelled dialog is no failure: neither a saved text nor an
                                // error is set.
                                if (folder.isEmpty()) return done({std::nullopt, QString()});
                                finish([&] { return saveAllToFolder(categories, items, folder); });
                            });
        return;
    }
    // Used only to suggest a file name; the items are selected by the choice itself. The first
    // category with the id wins.
    CategoriesModel chosen;
    for (const CategoriesModel& c : categories) {
        if (c.id && *c.id == choice) {
            chosen = c;
            break;
        }
    }
    // The lists are captured by value because the answer comes after this function may have
    // returned.
    dialogs->pickSaveFile(ItemsExcelTexts::pick("حفظ ملف التصدير", "Save export file"), suggestedFileName(chosen),
                          [choice, items, done, finish](const QString& path) {
                              if (path.isEmpty()) return done({std::nullopt, QString()});
                              finish([&] { return saveCategory(choice, items, path); });
                          });
}
