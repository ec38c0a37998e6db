/*
 * Turns a list of journal entries into a printable register with its totals. request() stores the
 * title, a dated file name, the period and a body callback; the callback calls
 * buildJournalEntriesPdf with the font it is given. The builder goes through the entries twice:
 * first for the posted count and the sums, then for the rows, so the boxes can be placed ahead of
 * the table. Entries are neither sorted nor filtered on the way.
 */
#include "documents/report_docs/journal_entries_document.h"

#include "core/functions/app_clock.h"

#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/report_doc_parts.h"

#include <QDate>
#include "core/constant/kit_palette.h"

namespace {

struct JournalRefWords {
    const char* key;
    const char* ar;
    const char* en;
};

// The keys are the stored reference types and are compared exactly, so they must not be translated
// or respelled. A new type needs a row here to get a printed name in both languages.
constexpr JournalRefWords kJournalRefWords[] = {
    {"manual", "يدوي", "Manual"},
    {"sales_invoice", "مبيعات", "Sales"},
    {"purchase_invoice", "مشتريات", "Purchases"},
    {"receipt_voucher", "سند قبض", "Receipt Voucher"},
    {"payment_voucher", "سند صرف", "Payment Voucher"},
    {"salary", "رواتب", "Salaries"},
    {"depreciation", "إهلاك", "Depreciation"},
    {"period_closing", "إقفال", "Period Closing"},
    {"opening_balance", "افتتاحي", "Opening Balance"},
    {"reversal", "عكس", "Reversal"},
};

const QColor kJournalDebitBlue = KitPalette::Material::blue500;
const QColor kJournalCreditOrange = KitPalette::Material::orange500;

// The one test for posted, used for both the count in the box and the mark in the row, so the
// number of ticks equals the count. A flag of 0 or 2 is equally unposted.
bool journalIsPosted(const JournalEntryModel& e) { return e.isPosted == 1; }

}  // namespace

QString JournalEntriesDocument::_refTypeName(const std::optional<QString>& referenceType) {
    if (!referenceType) return {};
    const QString& key = *referenceType;
    for (const JournalRefWords& w : kJournalRefWords)
        if (key == QLatin1String(w.key)) return Print::arEn(QString::fromUtf8(w.ar), QString::fromUtf8(w.en));
    return key;
}

QString JournalEntriesDocument::title(bool online, const std::optional<QString>& branchName) {
    // A local title returns here, so a branch name passed with it has no effect; only an online
    // title goes on to add it.
    if (!online) return Print::arEn(QStringLiteral("القيود اليومية"), QStringLiteral("Journal Entries"));
    QString t = QStringLiteral("القيود اليومية");
    if (branchName) t += QStringLiteral(" - فرع ") + *branchName;
    return t;
}

Print::Blocks JournalEntriesDocument::buildJournalEntriesPdf(const QList<JournalEntryModel>& entries,
                                                            const Print::PrintFont& font) {
    using namespace Print;
    int posted = 0;
    double totalDebit = 0;
    double totalCredit = 0;
    // Debit and credit are added up separately and nothing here compares them, so entries that do
    // not balance print with two different totals. Unposted entries are included in both: one
    // posted entry of 100 and one draft of 50 give 1 posted and a total debit of 150.
    for (const JournalEntryModel& e : entries) {
        if (journalIsPosted(e)) ++posted;
        totalDebit += e.totalDebit;
        totalCredit += e.totalCredit;
    }
    auto boxItem = [&font](const QString& ar, const QString& en, const QString& value, const QString& bg) {
        return RowItem{PrintHelper::buildTotalBox(arEn(ar, en), value, font, bg), 1};
    };
    Blocks body;
    body.append(row(QList<RowItem>{
        boxItem(QStringLiteral("عدد القيود"), QStringLiteral("Entry Count"), QString::number(entries.size()), KitPalette::hex(KitPalette::Tailwind::blue50)),
        {hgap(6), 0},
        boxItem(QStringLiteral("المرحّلة"), QStringLiteral("Posted"), QString::number(posted), KitPalette::hex(KitPalette::Tailwind::green50)),
        {hgap(6), 0},
        boxItem(QStringLiteral("إجمالي المدين"), QStringLiteral("Total Debit"), money(totalDebit), KitPalette::hex(KitPalette::Tailwind::blue50)),
        {hgap(6), 0},
        boxItem(QStringLiteral("إجمالي الدائن"), QStringLiteral("Total Credit"), money(totalCredit), KitPalette::hex(KitPalette::Tailwind::red50))}));
    body.append(gap(12));

    TableSpec spec;
    spec.readsFromTheLeft = true;
    // The last column is wide enough for its heading on one line ("Posted").
    spec.columnShares = {1.4, 1.5, 2.8, 1.9, 1.5, 1.5, 1.4};
    spec.borderWidth = 1;
    spec.borderColor = ReportDocParts::lineGrey();
    spec.headerRows = {ReportDocParts::headerRow(
        {arEn(QStringLiteral("رقم القيد"), QStringLiteral("Entry No.")), arEn(QStringLiteral("التاريخ"), QStringLiteral("Date")),
         arEn(QStringLiteral("البيان"), QStringLiteral("Description")), arEn(QStringLiteral("النوع"), QStringLiteral("Type")),
         arEn(QStringLiteral("مدين"), QStringLiteral("Debit")), arEn(QStringLiteral("دائن"), QStringLiteral("Credit")),
         arEn(QStringLiteral("مرحّل"), QStringLiteral("Posted"))},
        font)};
    // The posted marks are the same on every row: share the two cells.
    const BlockPtr postedMark = PrintHelper::buildTableCell(QStringLiteral("✓"), font, {.color = KitPalette::Material::green500, .fontSize = 8});
    const BlockPtr draftMark = PrintHelper::buildTableCell(QStringLiteral("–"), font, {.color = KitPalette::Material::grey500, .fontSize = 8});
    const QColor shaded = KitPalette::Tailwind::gray50;
    const QColor white(Qt::white);
    // The extra place is for the totals row added after the loop.
    spec.rows.reserve(entries.size() + 1);
    const ReportCellOptions plain{.fontSize = 8};
    // A cache takes its options once and is then called with text alone, so debit and credit need
    // their own for their colours. Entry numbers and descriptions are built directly, without a
    // cache.
    ReportDocParts::CellCache dateCell(font, plain), typeCell(font, plain);
    ReportDocParts::CellCache debitCell(font, {.color = kJournalDebitBlue, .fontSize = 8});
    ReportDocParts::CellCache creditCell(font, {.color = kJournalCreditOrange, .fontSize = 8});
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const JournalEntryModel& e = entries.at(i);
        TableRow r;
        // The cells follow the order of the seven headings. A missing number, date or description
        // becomes an empty cell, so that the later columns stay under their headings.
        r.cells = {PrintHelper::buildTableCell(e.entryNumber.value_or(QString()), font, plain),
                   dateCell(e.entryDate.value_or(QString())),
                   PrintHelper::buildTableCell(e.description.value_or(QString()), font, plain),
                   typeCell(_refTypeName(e.referenceType)),
                   debitCell(money(e.totalDebit)),
                   creditCell(money(e.totalCredit)),
                   journalIsPosted(e) ? postedMark : draftMark};
        // Counting from 0, rows 1, 3, 5 are shaded, which makes the first printed row white.
        r.background = i % 2 == 1 ? shaded : white;
        spec.rows.append(std::move(r));
    }
    const BlockPtr empty = PrintHelper::buildTableCell(QString(), font);
    // The label stands under Description and the sums under Debit and Credit; the other four
    // places share one empty cell. With no entries the table still prints this row, with zero
    // totals.
    spec.rows.append({{empty, empty, PrintHelper::buildTableCell(arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total")), font, {.bold = true}),
                       empty,
                       PrintHelper::buildTableCell(money(totalDebit), font, {.bold = true, .color = kJournalDebitBlue}),
                       PrintHelper::buildTableCell(money(totalCredit), font, {.bold = true, .color = kJournalCreditOrange}),
                       empty},
                      KitPalette::Tailwind::gray100});
    body.append(table(std::move(spec)));
    return body;
}

ReportPrintRequest JournalEntriesDocument::request(QList<JournalEntryModel> entries, const std::optional<QString>& startDate,
                                                   const std::optional<QString>& endDate, const QString& title) {
    ReportPrintRequest r;
    r.title = title;
    // Named after the day of the request, not after the period printed; the period travels in the
    // extras below.
    r.fileName = QStringLiteral("journal_") + AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    // The list is moved into the callback, which therefore stays usable after this function
    // returns and the caller's list is gone.
    r.body = [entries = std::move(entries)](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildJournalEntriesPdf(entries, font);
    };
    // Passed along for the print step only. The entries are not filtered by these dates, so the
    // caller must supply a list that already fits them.
    r.extras.startDate = startDate;
    r.extras.endDate = endDate;
    return r;
}
