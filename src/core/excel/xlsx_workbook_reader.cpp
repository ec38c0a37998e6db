/*
 * Turns an xlsx package into rows of cell values. open() follows the relationships from the
 * package root to the workbook, then keeps the sheet names, each sheet's part and the shared
 * strings, and closes the archive again. Sheets are parsed later by readSheet(), either on the
 * caller's thread through sheet() or ahead of time on a worker through startReading(), whose
 * result sheet() collects. Parsing runs from readSheetRows() through readCell() to cellValue().
 * Errors in the parts travel as XlsxReadError: open() turns them into false and error(), while
 * sheet() lets them through.
 */
#include "core/excel/xlsx_workbook_reader.h"

#include <QDir>
#include <QLocale>
#include <QXmlStreamReader>

#include "core/excel/zip_archive.h"
#include "core/services/worker_threads.h"
#include "core/functions/json_read.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>

namespace {

// Entry names compare case-blind: some writers differ in letter case from
// the names their relationships give.
std::optional<QByteArray> zipEntry(ZipArchive& zip, const QString& name) { return zip.entry(name); }

// A relationship target is relative to the folder of the part that owns it,
// or absolute from the package root when it starts with "/".
QString resolvePartPath(const QString& ownerPart, const QString& target) {
    // For the owner "xl/workbook.xml", the target "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml" and "/xl/styles.xml" gives "xl/styles.xml". cleanPath() also
    // folds "..", so that the result can match an entry name.
    if (target.startsWith(QLatin1Char('/'))) return QDir::cleanPath(target.mid(1));
    const int slash = int(ownerPart.lastIndexOf(QLatin1Char('/')));
    const QString base = slash < 0 ? QString() : ownerPart.left(slash + 1);
    return QDir::cleanPath(base + target);
}

// The part that lists another part's relationships: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels". A part without a folder has slash -1, so left(0) is empty and
// mid(0) is the whole name.
QString relsPathOf(const QString& part) {
    const int slash = int(part.lastIndexOf(QLatin1Char('/')));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

struct XlsxRelationship {
    QString type;
    QString target;
};

// Relationships by their Id, the key under which the workbook refers to a sheet. When an Id occurs
// twice, the later one replaces the earlier.
QHash<QString, XlsxRelationship> readRelationships(const QByteArray& xml) {
    QHash<QString, XlsxRelationship> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship")) {
            const auto a = r.attributes();
            out.insert(a.value(QLatin1String("Id")).toString(),
                       {a.value(QLatin1String("Type")).toString(), a.value(QLatin1String("Target")).toString()});
        }
    }
    return out;
}

// The text of an <si> or <is> element: every <t>, also inside rich-text
// runs, joined; phonetic hints (<rPh>) are not part of the value.
QString readStringItem(QXmlStreamReader& r) {
    // The caller leaves the reader on the opening tag, and its name is kept because the loop must
    // stop at that same element's end. Two runs "AB" and "C" give "ABC"; a <t> met while phonetic
    // is above 0 is passed over.
    const QString end = r.name().toString();
    QString text;
    int phonetic = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("rPh")) ++phonetic;
            else if (r.name() == QLatin1String("t") && phonetic == 0) text += r.readElementText();
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("rPh")) --phonetic;
            else if (r.name() == end) break;
        }
    }
    return text;
}

// A cell names its text by position in this list, so an empty <si> still takes its place; skipping
// it would shift the text of later cells.
QStringList readSharedStrings(const QByteArray& xml) {
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) out.append(readStringItem(r));
    }
    if (r.hasError()) throw XlsxReadError{QStringLiteral("shared strings: ") + r.errorString()};
    return out;
}

// A sheet's own bounds (column XFD, row 1048576): no spreadsheet writes a
// cell past them, and a reference past them would make the reader fill
// millions of empty places for a few bytes of XML.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

// "B7" -> column 1 (zero-based) and row 7; false when the reference is not
// one (letters other than A-Z, or past the sheet's bounds).
bool parseCellReference(QStringView ref, int* column, int* row) {
    // Letters count in base 26 with A as 1, not 0: "AA10" gives 1 * 26 + 1 = 27, so column 26 and
    // row 10. "XFD" gives 16384, the last one accepted. Checking the bound inside the loop also
    // keeps a long run of letters from overflowing col. The outputs are written only on success.
    int col = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        const int letter = ref[i].toUpper().unicode() - 'A' + 1;
        if (letter < 1 || letter > 26) return false;
        col = col * 26 + letter;
        if (col > kMaxColumns) return false;
    }
    if (i == 0 || col == 0) return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > kMaxRows) return false;
    *column = col - 1;
    *row = r;
    return true;
}

// Whole numbers as qlonglong so that their text has no fraction or exponent;
// digits without a point are taken exactly, beyond a double's 15 digits too.
QVariant numberCell(const QString& raw) {
    // "12" is taken at once, "12.0" and "1.2E1" become 12 by way of a double, "0.5" stays a
    // double, and blank text is a null cell. Text that gives no number is kept as text rather than
    // lost.
    bool ok = false;
    const qlonglong plain = raw.toLongLong(&ok);
    if (ok) return plain;
    const QString text = raw.trimmed();
    if (text.isEmpty()) return {};
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) return whole;
    const std::optional<double> read = JsonRead::safeDoubleOrNull(text);
    if (!read) return text;
    const double d = *read;
    // Below 9.0e15 a double still holds whole numbers exactly, as its limit for that is 2^53,
    // about 9.007e15. The bound also keeps the cast within qlonglong's range.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return qlonglong(d);
    return d;
}

// The cell's type attribute decides how its raw text is read; a cell with no type, or one not
// named here, counts as a number unless it holds only inline text. Error values such as "#N/A" and
// ISO dates stay the text they are.
QVariant cellValue(const QString& type, const QString& raw, const QString& inlineText, bool hasInline,
                   const QStringList& shared) {
    if (type == QLatin1String("inlineStr")) return hasInline ? inlineText : raw;
    if (type == QLatin1String("s")) {
        bool ok = false;
        int index = raw.toInt(&ok);
        if (!ok) index = raw.trimmed().toInt(&ok);
        // An index outside the list fails the whole sheet, since a blank in its place would pass
        // for an empty cell. Indexes start at zero: 3 is the fourth string.
        if (!ok || index < 0 || index >= shared.size()) throw XlsxReadError{QStringLiteral("bad shared string index ") + raw};
        return shared[index];
    }
    if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) return raw;
    if (type == QLatin1String("b")) return raw.trimmed() == QLatin1String("1");
    if (raw.isEmpty() && hasInline) return inlineText;
    return numberCell(raw);
}

// Keeps a value's index equal to its column. With two cells in the row, a value for column 4 adds
// nulls at 2 and 3 first. A column already filled is overwritten, so the last of two cells with
// one reference stays.
void putCell(QVariantList& row, int column, const QVariant& value) {
    if (column >= row.size()) {
        row.reserve(column + 1);
        while (row.size() < column) row.append(QVariant());
        row.append(value);
    } else {
        row[column] = value;
    }
}

// One <c> element: its value into the row at its own reference, or, without
// a reference, just after the previous cell.
void readCell(QXmlStreamReader& r, QVariantList& row, int* nextColumn, const QStringList& shared) {
    const auto attrs = r.attributes();
    const QString type = attrs.value(QLatin1String("t")).toString();
    int column = *nextColumn;
    // The row in the reference is parsed but not used: the enclosing <row> decides where the cell
    // goes.
    int ignoredRow = 0;
    const QStringView ref = attrs.value(QLatin1String("r"));
    if (!ref.isEmpty() && !parseCellReference(ref, &column, &ignoredRow)) column = *nextColumn;
    QString raw;
    QString inlineText;
    QString formula;
    bool hasInline = false;
    bool hasValue = false;
    bool hasFormula = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("v")) {
                raw = r.readElementText();
                hasValue = true;
            } else if (r.name() == QLatin1String("f")) {
                // Consumes the element up to its end tag, as the other branches do, so the end tag
                // this loop waits for is the cell's own.
                formula = r.readElementText(QXmlStreamReader::SkipChildElements);
                hasFormula = true;
            } else if (r.name() == QLatin1String("is")) {
                inlineText = readStringItem(r);
                hasInline = true;
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
            break;
        }
    }
    *nextColumn = column + 1;
    // Without its cached value a formula is no empty cell and no 0. Some
    // spreadsheet scripts write an empty <v></v> for a formula they never
    // calculated: only a text result ("str") may be empty.
    const bool noValue = !hasValue || (raw.isEmpty() && type != QLatin1String("str"));
    // "<f>A1*2</f>" alone is marked uncalculated, with "<v>10</v>" beside it the cell is 10. This
    // is settled before cellValue(), which would read the missing value as a null, a false or a
    // bad string index.
    const QVariant value = hasFormula && noValue && !hasInline ? XlsxSheet::uncalculated(formula)
                                                               : cellValue(type, raw, inlineText, hasInline, shared);
    // A null is not stored, but nextColumn has already moved on, so a following cell without a
    // reference keeps its place.
    if (!value.isNull()) putCell(row, column, value);
}

// Keeps rows[n - 1] as the sheet's row n. Rows numbered 1 and 4 give two empty rows between them;
// a row without a number, or with one not above the last, takes the next place, so a second "4"
// becomes row 5.
QList<QVariantList> readSheetRows(const QByteArray& xml, const QStringList& shared) {
    QList<QVariantList> rows;
    QXmlStreamReader r(xml);
    int lastRow = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != QLatin1String("row")) continue;
        bool ok = false;
        int number = r.attributes().value(QLatin1String("r")).toInt(&ok);
        if (!ok || number <= lastRow) number = lastRow + 1;
        // Checked before the padding below, which would otherwise append an empty row for each
        // number skipped.
        if (number > kMaxRows) throw XlsxReadError{QStringLiteral("worksheet: row %1 is past the sheet's last row").arg(number)};
        lastRow = number;
        QVariantList row;
        int nextColumn = 0;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("c")) readCell(r, row, &nextColumn, shared);
            else if (r.isEndElement() && r.name() == QLatin1String("row")) break;
        }
        while (rows.size() < number - 1) rows.append(QVariantList());
        rows.append(std::move(row));
    }
    // The loops also end on malformed XML. Throwing here keeps a sheet that breaks off halfway
    // from passing as a shorter one.
    if (r.hasError()) throw XlsxReadError{QStringLiteral("worksheet: ") + r.errorString()};
    return rows;
}

}  // namespace

QVariant XlsxSheet::uncalculated(const QString& formula) { return QVariant::fromValue(XlsxUncalculatedFormula{formula}); }

bool XlsxSheet::isUncalculated(const QVariant& cell) {
    return cell.metaType() == QMetaType::fromType<XlsxUncalculatedFormula>();
}

QString XlsxSheet::formulaOf(const QVariant& cell) {
    return isUncalculated(cell) ? cell.value<XlsxUncalculatedFormula>().formula : QString();
}

QString XlsxSheet::cellText(const QVariant& cell) {
    switch (cell.typeId()) {
    case QMetaType::UnknownType: return QString();
    case QMetaType::Bool: return cell.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::LongLong: return QString::number(cell.toLongLong());
    case QMetaType::Double: return QString::number(cell.toDouble(), 'g', QLocale::FloatingPointShortest);
    // The formula type gets its id at run time, so it cannot be a case label and is told apart
    // here from the text cells.
    default: return isUncalculated(cell) ? QString() : cell.toString();
    }
}

bool XlsxWorkbookReader::open(const QString& path) {
    m_path = path;
    m_error.clear();
    m_sheetNames.clear();
    m_sheetParts.clear();
    m_sharedStrings.clear();
    QString why;
    const std::unique_ptr<ZipArchive> archive = ZipArchive::open(path, &why);
    if (!archive) {
        m_error = why;
        return false;
    }
    ZipArchive& zip = *archive;
    try {
        // The usual place of the workbook, used when the root relationships are absent or name no
        // other.
        QString workbookPart = QStringLiteral("xl/workbook.xml");
        if (const auto rootRels = zipEntry(zip, QStringLiteral("_rels/.rels"))) {
            // Types are matched by their ending because the transitional and strict forms of the
            // format use different address prefixes.
            for (const XlsxRelationship& rel : readRelationships(*rootRels))
                if (rel.type.endsWith(QLatin1String("/officeDocument"))) workbookPart = resolvePartPath(QString(), rel.target);
        }
        const auto workbook = zipEntry(zip, workbookPart);
        if (!workbook) {
            m_error = QStringLiteral("the package holds no workbook");
            return false;
        }
        const auto relsXml = zipEntry(zip, relsPathOf(workbookPart));
        const QHash<QString, XlsxRelationship> rels = relsXml ? readRelationships(*relsXml) : QHash<QString, XlsxRelationship>();
        // The shared strings part is optional. It is read here, before any sheet, because workers
        // get their copy of the list from startReading().
        for (const XlsxRelationship& rel : rels) {
            if (!rel.type.endsWith(QLatin1String("/sharedStrings"))) continue;
            if (const auto sst = zipEntry(zip, resolvePartPath(workbookPart, rel.target))) m_sharedStrings = readSharedStrings(*sst);
        }
        QXmlStreamReader r(*workbook);
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement() || r.name() != QLatin1String("sheet")) continue;
            const auto attrs = r.attributes();
            const QString name = attrs.value(QLatin1String("name")).toString();
            QString rid;
            // The attribute is written with a namespace prefix, usually "r:id"; name() leaves the
            // prefix out, so another prefix works too, and "sheetId" does not match.
            for (const QXmlStreamAttribute& a : attrs)
                if (a.name() == QLatin1String("id")) rid = a.value().toString();
            m_sheetNames.append(name);
            // A sheet whose relationship is missing stays in the name list without a part, so
            // sheet() throws for it instead of reporting that no such sheet exists.
            if (rels.contains(rid)) m_sheetParts.insert(name, resolvePartPath(workbookPart, rels.value(rid).target));
        }
        if (r.hasError()) {
            m_error = QStringLiteral("workbook: ") + r.errorString();
            return false;
        }
    } catch (const XlsxReadError& e) {
        m_error = e.message;
        return false;
    }
    return true;
}

// Hands out a background result once: the entry is dropped so that the rows are not held here as
// well, and a second call for the same name parses the sheet again on the calling thread.
// m_pending has no lock, so this and startReading() belong on one thread.
std::optional<XlsxSheet> XlsxWorkbookReader::sheet(const QString& name) const {
    if (!m_sheetNames.contains(name)) return std::nullopt;
    const auto pending = m_pending.find(name);
    if (pending == m_pending.end()) return readSheet(name);
    // Copied before the erase, which destroys the map's own future.
    const std::shared_future<XlsxSheet> result = pending->second;
    m_pending.erase(pending);
    return result.get();  // rethrows what the worker threw
}

// Needs a successful open() first: a name the workbook lacks is skipped, as is one already being
// read.
void XlsxWorkbookReader::startReading(const QStringList& names) {
    for (const QString& name : names) {
        if (!m_sheetNames.contains(name) || m_pending.count(name)) continue;
        // The worker reads its own copies: the reader may go before it ends.
        XlsxWorkbookReader copy = *this;
        // The copy brought along the futures of other sheets; dropping them keeps the worker from
        // holding those results alive.
        copy.m_pending.clear();
        // A promise can only be moved; sharing it by pointer lets the lambda be copied.
        auto promise = std::make_shared<std::promise<XlsxSheet>>();
        m_pending.emplace(name, promise->get_future().share());
        WorkerThreads::start([copy, name, promise] {
            try {
                promise->set_value(copy.readSheet(name));
            } catch (...) {
                // Carries the error to the thread that calls sheet(), where get() throws it again.
                promise->set_exception(std::current_exception());
            }
        });
    }
}

// Opens the package anew for each sheet, so a worker and the calling thread never share one
// ZipArchive. It uses just the path, the part names and the shared strings, which a worker has in
// its own copy.
XlsxSheet XlsxWorkbookReader::readSheet(const QString& name) const {
    const QString part = m_sheetParts.value(name);
    const std::unique_ptr<ZipArchive> zip = part.isEmpty() ? nullptr : ZipArchive::open(m_path, nullptr);
    if (!zip) throw XlsxReadError{QStringLiteral("sheet %1 cannot be opened").arg(name)};
    const auto xml = zipEntry(*zip, part);
    if (!xml) throw XlsxReadError{QStringLiteral("sheet %1 cannot be opened").arg(name)};
    return XlsxSheet{name, readSheetRows(*xml, m_sharedStrings)};
}
