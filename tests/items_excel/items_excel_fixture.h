#pragma once

#include "catalogue/catalogue_fixture.h"

#include "core/class/file_picker.h"
#include "controller/items_excel/excel_export_dialogs.h"
#include "controller/items_excel/items_excel_controller.h"
#include "data/data_source/local/items/local_items_excel_store.h"
#include "core/excel/xlsx_writer_library.h"
#include "core/services/service_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <quazip.h>
#include <quazipfile.h>

#include <memory>
#include <optional>

// The file picker as the user answers it: the next path, or a cancel.
class ScriptedExcelPicker : public FilePicker {
public:
    // Left empty, it plays a cancelled dialog.
    QString nextPath;
    // One entry for each request, so an empty list proves that no file was asked for.
    QList<QStringList> asked;
    void pickFile(const QStringList& nameFilters, Picked done) override {
        asked.append(nameFilters);
        // Answers before pickFile returns, so nextPath must be set before the action that opens
        // the picker.
        done(nextPath);
    }
};

// The export's picker, save and folder dialogs as the user answers them.
class ScriptedExportDialogs : public ExcelExportDialogs {
public:
    // Holds no value until a test sets one, and is passed on in that state too.
    std::optional<QString> choice;
    QString savePath;
    QString folder;
    // Kept, like the suggested name below, so that a test can check what the user would have been
    // shown.
    QList<CategoriesModel> offered;
    QString suggested;
    void pickCategory(const QList<CategoriesModel>& categories, Choice done) override {
        offered = categories;
        done(choice);
    }
    void pickSaveFile(const QString&, const QString& suggestedName, Path done) override {
        suggested = suggestedName;
        done(savePath);
    }
    void pickFolder(const QString&, Path done) override { done(folder); }
};

// The database fixture with the Excel dialogs scripted and small writers of
// workbooks in layouts our exporter never makes.
class ItemsExcelTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The raw pointer is kept next to the registration, so tests can change the answers after
        // SetUp.
        picker = new ScriptedExcelPicker;
        Services::putNamed(Services::nameOf<FilePicker>(), picker, true);
        exportDialogs = new ScriptedExportDialogs;
        Services::putNamed(Services::nameOf<ExcelExportDialogs>(), exportDialogs, true);
    }

    static QString fixture(const QString& name) {
        // The environment variable wins; without it the source tree is taken to lie two levels
        // above the test program.
        QString root = qEnvironmentVariable("NAVO_SOURCE_DIR");
        if (root.isEmpty()) root = QCoreApplication::applicationDirPath() + QStringLiteral("/../..");
        return QDir(root).filePath(QStringLiteral("tests/items_excel/fixtures/") + name);
    }
    // A 13-digit code whose last digit is the EAN-13 check digit.
    static bool validEan13(const QString& code) {
        if (code.size() != 13) return false;
        int sum = 0;
        for (int i = 0; i < 12; ++i) {
            if (!code[i].isDigit()) return false;
            // Digits at even indexes weigh 1, those at odd indexes 3. For 1234567890128 the sums
            // are 26 and 22, so the total is 26 + 66 = 92.
            sum += code[i].digitValue() * (i % 2 ? 3 : 1);
        }
        // Continuing the example, 10 - 2 gives 8, the last digit. The outer remainder turns 10
        // into 0 when the sum ends in 0. A last character that is no digit has the value -1 and
        // never matches.
        return code[12].digitValue() == (10 - sum % 10) % 10;
    }
    QString file(const QString& name) const { return QDir(tempPath()).filePath(name); }
    QString writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        // An EXPECT and not an ASSERT, here and in the other writers: ASSERT returns without a
        // value, which a method with a result cannot do.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The file is closed when f goes out of scope, so the caller gets the path of a fully
        // written file.
        return f.fileName();
    }

    // A zip package that holds no workbook.
    QString writeZipWithoutWorkbook(const QString& name) const {
        const QString path = file(name);
        QuaZip zip(path);
        EXPECT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile f(&zip);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo("readme.txt")));
        f.write("not a workbook");
        // The entry must be closed before the archive, which writes its directory of entries on
        // closing.
        f.close();
        zip.close();
        return path;
    }

    // One part of a written package, as the exporter left it.
    static QByteArray zipPart(const QString& path, const QString& part) {
        QuaZip zip(path);
        // A package that cannot be opened and a part that is absent both give an empty array.
        if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(part)) return {};
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    // A cell value for writeWorkbook: text, a number, nothing, or a formula
    // that the program saving the file never calculated (no cached value).
    struct Cell {
        // None is the default, so an empty {} in a row leaves its cell out of the sheet while the
        // cells after it keep their columns.
        enum Kind { None, Text, Number, Formula, FormulaEmptyValue } kind = None;
        QString text;
        double number = 0;
        Cell() = default;
        // The constructors are implicit so that a row can be written as {"شاي", "كوب", -5}. Plain
        // literals are read as UTF-8, which the Arabic texts need.
        Cell(const char* t) : kind(Text), text(QString::fromUtf8(t)) {}
        Cell(const QString& t) : kind(Text), text(t) {}
        Cell(double n) : kind(Number), number(n) {}
        // Makes a literal 0 a number. Without this overload, 0 would convert equally well to const
        // char* and to double, and the call would be ambiguous.
        Cell(int n) : kind(Number), number(n) {}
        // The formula is given without a leading equals sign, as it is stored in the sheet's XML,
        // for example "D6+1".
        static Cell uncalculated(const QString& formula) {
            Cell c;
            c.kind = Formula;
            c.text = formula;
            return c;
        }
        // The same with an empty saved value (<v></v>), as openpyxl writes it.
        static Cell emptyValued(const QString& formula) {
            Cell c = uncalculated(formula);
            c.kind = FormulaEmptyValue;
            return c;
        }
    };
    using SheetRows = QList<QList<Cell>>;  // rows[0] is row 1
    struct Sheet {
        QString name;
        SheetRows rows;
    };
    // libxlsxwriter caches 0 for every formula it writes, so a workbook with
    // an uncalculated formula is zipped by hand (inline strings, numbers,
    // formulas without <v>), as some spreadsheet scripts leave them.
    QString writeWorkbook(const QString& name, const QList<Sheet>& sheets) const {
        // A single formula in any sheet sends the whole workbook to the manual writer, so the code
        // below meets only text, numbers and empty cells.
        for (const Sheet& s : sheets)
            for (const QList<Cell>& row : s.rows)
                for (const Cell& cell : row)
                    if (cell.kind == Cell::Formula || cell.kind == Cell::FormulaEmptyValue)
                        return writePackageByHand(name, sheets);
        const QString path = file(name);
        const XlsxWriterLibrary& x = XlsxWriterLibrary::get();
        lxw_workbook* wb = x.workbook_new(QFile::encodeName(path).constData());
        for (const Sheet& s : sheets) {
            lxw_worksheet* ws = x.workbook_add_worksheet(wb, s.name.toUtf8().constData());
            // The library counts rows and columns from 0, so rows[5] becomes row 6 of the sheet.
            for (int r = 0; r < s.rows.size(); ++r)
                for (int c = 0; c < s.rows[r].size(); ++c) {
                    const Cell& cell = s.rows[r][c];
                    if (cell.kind == Cell::Text)
                        x.worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), cell.text.toUtf8().constData(), nullptr);
                    else if (cell.kind == Cell::Number)
                        x.worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), cell.number, nullptr);
                }
        }
        // Closing is what writes the file and frees the workbook, so wb and its sheets must not be
        // used afterwards.
        EXPECT_EQ(x.workbook_close(wb), LXW_NO_ERROR);
        return path;
    }

    // Builds the XML of each sheet, then the workbook part that lists them and the relationships
    // that lead to their files, and zips them all at the end. Texts, names and formulas are
    // escaped, since a raw < or & would break the XML.
    QString writePackageByHand(const QString& name, const QList<Sheet>& sheets) const {
        const QString ns = QStringLiteral("xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"");
        // Serves twice: as the r namespace of the workbook and, with /worksheet added, as the type
        // of each sheet's relationship.
        const QString rel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
        QString book = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook %1 xmlns:r=\"%2\"><sheets>").arg(ns, rel);
        QString bookRels = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                                          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
        QList<std::pair<QString, QByteArray>> parts;
        for (int i = 0; i < sheets.size(); ++i) {
            // The rId ties this entry to the relationship added next; both are numbered i + 1, so
            // the first sheet is rId1 and points to sheet1.xml.
            book += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>").arg(sheets[i].name.toHtmlEscaped()).arg(i + 1);
            bookRels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"%2/worksheet\" Target=\"worksheets/sheet%1.xml\"/>")
                            .arg(i + 1)
                            .arg(rel);
            QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet %1><sheetData>").arg(ns);
            for (int r = 0; r < sheets[i].rows.size(); ++r) {
                xml += QStringLiteral("<row r=\"%1\">").arg(r + 1);
                for (int c = 0; c < sheets[i].rows[r].size(); ++c) {
                    const Cell& cell = sheets[i].rows[r][c];
                    // One letter is enough for columns A to Z, so a row may hold at most 26 cells.
                    // Column 3 of row index 6 gives "D7".
                    const QString ref = QString(QChar(u'A' + c)) + QString::number(r + 1);
                    if (cell.kind == Cell::Text)
                        xml += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, cell.text.toHtmlEscaped());
                    else if (cell.kind == Cell::Number)
                        xml += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref).arg(cell.number, 0, 'g', 17);
                    else if (cell.kind == Cell::Formula)
                        xml += QStringLiteral("<c r=\"%1\"><f>%2</f></c>").arg(ref, cell.text.toHtmlEscaped());
                    else if (cell.kind == Cell::FormulaEmptyValue)
                        xml += QStringLiteral("<c r=\"%1\"><f>%2</f><v></v></c>").arg(ref, cell.text.toHtmlEscaped());
                }
                xml += QStringLiteral("</row>");
            }
            xml += QStringLiteral("</sheetData></worksheet>");
            parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), xml.toUtf8()});
        }
        book += QStringLiteral("</sheets></workbook>");
        bookRels += QStringLiteral("</Relationships>");
        parts.append({QStringLiteral("xl/workbook.xml"), book.toUtf8()});
        parts.append({QStringLiteral("xl/_rels/workbook.xml.rels"), bookRels.toUtf8()});
        const QString path = file(name);
        QuaZip zip(path);
        EXPECT_TRUE(zip.open(QuaZip::mdCreate));
        for (const auto& [part, bytes] : parts) {
            QuaZipFile f(&zip);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(part)));
            f.write(bytes);
            // An archive takes one open entry at a time, so each is closed before the next is
            // opened.
            f.close();
        }
        zip.close();
        return path;
    }

    // What the last dialog shows: its message, then each line of its list
    // as "\n• line".
    QString shownSummary() const {
        // With no dialog recorded there is no last request to read; the result is then empty.
        if (!dialogs->count()) return QString();
        const DialogPresenter::Request r = dialogs->lastRequest();
        QString text = r.message;
        // Callers split the text at line breaks, so each listed reason becomes a line of its own
        // that starts with the bullet.
        for (const QString& line : r.listed) text += QStringLiteral("\n• ") + line;
        return text;
    }

    ScriptedExcelPicker* picker = nullptr;
    ScriptedExportDialogs* exportDialogs = nullptr;
};

// The local system's import with no pauses between its stages.
class ItemsExcelImportTest : public ItemsExcelTest {
protected:
    void SetUp() override {
        ItemsExcelTest::SetUp();
        c = std::make_unique<ItemsExcelController>(std::make_unique<LocalItemsExcelStore>());
        c->setStagePauses(0, 0);
    }

    // Runs a whole import of path into the category and waits for its summary.
    QString importFile(const QString& path, qint64 categoryId) {
        picker->nextPath = path;
        // Drops the dialogs of earlier imports, so the summary returned below cannot be an old
        // one.
        dialogs->clear();
        bool ended = false;
        // Connected before the import starts, so its end cannot be missed.
        const auto conn = QObject::connect(c.get(), &ItemsExcelController::importEnded, [&] { ended = true; });
        c->importItemsFromExcel(QString::number(categoryId));
        // A timeout is recorded as a failure but does not stop the method, so the lines below
        // still run.
        EXPECT_TRUE(waitFor([&] { return ended; }, 20000));
        // The callback refers to the local ended. Left connected, it would write to a dead
        // variable when the next import on the same controller ends.
        QObject::disconnect(conn);
        return shownSummary();
    }

    std::unique_ptr<ItemsExcelController> c;
};
