// The accounting report documents at a busy company's scale, written as PDF
// bytes by their builders under the common page frame: the journal
// entries document of 20,000 entries (about 700 pages) and the accounts
// list of 5,000 accounts. Each beside a bare QPdfWriter loop that draws the
// same strings at fixed places with QPainter::drawText. Prints
// "ratio journal_doc: X" and "ratio accounts_doc: X" (ours / bare).

#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/accounts_list_document.h"
#include "documents/report_docs/journal_entries_document.h"

#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <string>

namespace {

constexpr int kJournalEntries = 20000;
constexpr int kAccounts = 5000;

// Pages of the document built last. oursOnce sets it on each run, and the Ours benchmarks copy it
// into their "pages" counter after the timed loop.
int g_docPages = 0;

// The list is built on the first call and kept for the whole run, so both sides of the ratio read
// the same rows. The readiness check in main calls it as well.
const QList<QVariantMap>& journalEntries() {
    static const QList<QVariantMap> list = [] {
        static const char* types[] = {"manual", "sales_invoice", "purchase_invoice", "receipt_voucher", "sales_return"};
        QList<QVariantMap> l;
        l.reserve(kJournalEntries);
        for (int i = 0; i < kJournalEntries; ++i) {
            // Amounts cycle with period 997, from 100 up to 3337 at i = 996, so the money column
            // gets texts of varying width. Debit and credit take the same value, which keeps each
            // entry balanced.
            const double amount = 100 + (i % 997) * 3.25;
            // Month and day come from separate remainders, and the day stops at 28 so that it
            // exists in every month: i = 30 gives 2025-07-03. Every third entry, starting with the
            // first, is unposted.
            l.append({{"entry_number", QStringLiteral("JE-%1").arg(i + 1, 6, 10, QLatin1Char('0'))},
                      {"entry_date", QStringLiteral("2025-%1-%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0'))},
                      {"description", QStringLiteral("قيد فاتورة رقم %1").arg(i)},
                      {"reference_type", QString::fromLatin1(types[i % 5])},
                      {"total_debit", amount},
                      {"total_credit", amount},
                      {"is_posted", i % 3 ? 1 : 0}});
        }
        return l;
    }();
    return list;
}

const QList<QVariantMap>& chartAccounts() {
    static const QList<QVariantMap> list = [] {
        static const char* types[] = {"asset", "liability", "equity", "revenue", "expense"};
        QList<QVariantMap> l;
        l.reserve(kAccounts);
        // Every seventh balance is negated, for example -80.5 at i = 7, so the sign handling in
        // accountCells has something to work on. Every ninth account is inactive.
        for (int i = 0; i < kAccounts; ++i)
            l.append({{"code", QString::number(10000 + i)},
                      {"name_ar", QStringLiteral("حساب فرعي رقم %1").arg(i)},
                      {"account_type", QString::fromLatin1(types[i % 5])},
                      {"account_nature", i % 2 ? "debit" : "credit"},
                      {"current_balance", (i % 7 ? 1 : -1) * (i * 11.5)},
                      {"is_active", i % 9 ? 1 : 0}});
        return l;
    }();
    return list;
}

// Covers the whole path from a finished request to PDF bytes: the common page frame is built
// around the body, then the document is written out. Callers build the request inside the timed
// loop, so that cost counts too.
QByteArray oursOnce(const ReportPrintRequest& request) {
    const Print::PrintDocument doc = PrintHelper::buildReportDocument(request.body, QStringLiteral("شركة النور للتجارة"),
                                                                      benchLogo(), request.title, benchPrintFont(), request.extras);
    const QByteArray pdf = doc.toPdf();
    g_docPages = doc.pageCount();
    return pdf;
}

// The rows' strings as the document prints them, made in the same run.
QList<QStringList> journalCells() {
    QList<QStringList> rows;
    // Type names and money go through the same helpers the documents use, so the bare side draws
    // equal text and pays for making it.
    for (const QVariantMap& e : journalEntries())
        rows.append({e.value("entry_number").toString(), e.value("entry_date").toString(), e.value("description").toString(),
                     JournalEntriesDocument::_refTypeName(e.value("reference_type").toString()),
                     Print::money(JsonRead::safeDouble(e.value("total_debit"))),
                     Print::money(JsonRead::safeDouble(e.value("total_credit"))),
                     e.value("is_posted").toInt() == 1 ? QStringLiteral("✓") : QStringLiteral("–")});
    return rows;
}

// The cells must stay in the order of kAccountHeadings, since bareOnce pairs them by index only.
QList<QStringList> accountCells() {
    QList<QStringList> rows;
    for (const QVariantMap& a : chartAccounts()) {
        // The sign is dropped when the balance is printed, so -80.5 and 80.5 give the same text;
        // the nature column is filled from its own field.
        const double balance = JsonRead::safeDouble(a.value("current_balance"));
        rows.append({a.value("code").toString(), a.value("name_ar").toString(),
                     AccountsListDocument::_accountTypeName(a.value("account_type").toString()),
                     a.value("account_nature") == "debit" ? QStringLiteral("مدين") : QStringLiteral("دائن"),
                     Print::money(qAbs(balance)), a.value("is_active").toInt() == 1 ? QStringLiteral("نعم") : QStringLiteral("لا")});
    }
    return rows;
}

// The same strings at fixed places: no measuring, no shaping of our own.
QByteArray bareOnce(const QList<QStringList>& rows, const QStringList& headings, const QString& title, int rowsPerPage) {
    BarePdf pdf{QPageSize(QPageSize::A4)};
    QPainter& p = pdf.painter();
    const QFont small = pdf.font(8);
    // A copy, so the bold weight and larger size set next leave the row font as it was.
    QFont head = small;
    head.setBold(true);
    head.setPointSizeF(10.0 / pdf.scale());
    // Rounds up so that a partly filled last page counts: 20,000 rows at 29 a page give 690 pages,
    // and 5,000 give 173.
    const int pages = int((rows.size() + rowsPerPage - 1) / rowsPerPage);
    const double width = 565.0 / headings.size();
    const QString today = bareReportToday();
    // With no rows the loop still runs once and draws a page holding the title and headings.
    for (int page = 0; page < qMax(1, pages); ++page) {
        if (page > 0) pdf.newPage();
        // The heading font has to be set again on every page, because the previous page ended with
        // the row font.
        p.setFont(head);
        drawBareReportHead(p, title);
        double y = 100;
        for (int c = 0; c < headings.size(); ++c)
            p.drawText(QRectF(15 + c * width, y, width, 20), Qt::AlignCenter, headings.at(c));
        p.setFont(small);
        // The upper bound is clipped to the row count: the last journal page starts at row 19,981
        // and draws only 19 rows.
        for (int i = page * rowsPerPage; i < qMin(int(rows.size()), (page + 1) * rowsPerPage); ++i) {
            // Moving down before drawing keeps the first row clear of the headings: it lands at
            // 124, and the 29th at 796. More rows per page would push the text further down
            // towards the foot.
            y += 24;
            const QStringList& r = rows.at(i);
            // The column width comes from the number of headings, so a row with more cells than
            // headings would run past the right edge.
            for (int c = 0; c < r.size(); ++c) p.drawText(QRectF(15 + c * width, y, width, 20), Qt::AlignCenter, r.at(c));
        }
        drawBareReportFoot(p, today, page, pages);
    }
    return pdf.finish();
}

// Same order and count as the cells in journalCells; a column added to one must be added to the
// other.
const QStringList kJournalHeadings{QStringLiteral("رقم القيد"), QStringLiteral("التاريخ"), QStringLiteral("البيان"),
                                   QStringLiteral("النوع"),     QStringLiteral("مدين"),    QStringLiteral("دائن"),
                                   QStringLiteral("مرحّل")};
const QStringList kAccountHeadings{QStringLiteral("الكود"),   QStringLiteral("اسم الحساب"), QStringLiteral("النوع"),
                                   QStringLiteral("الطبيعة"), QStringLiteral("الرصيد"),     QStringLiteral("نشط")};

// journalCells() is called inside the loop on purpose of comparison: formatting the strings is
// part of the measured work, as it is for the document builder.
void BM_JournalDoc_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareOnce(journalCells(), kJournalHeadings, QStringLiteral("القيود اليومية"), 29));
}

// The models are converted from the maps before the loop, so fromJson stays out of the timing.
// Building the request, laying it out and writing the PDF are inside it.
void BM_JournalDoc_Ours(benchmark::State& state) {
    QList<JournalEntryModel> entries;
    for (const QVariantMap& e : journalEntries()) entries.append(JournalEntryModel::fromJson(e));
    for (auto _ : state)
        benchmark::DoNotOptimize(oursOnce(JournalEntriesDocument::request(
            entries, QStringLiteral("2025-01-01"), QStringLiteral("2025-12-31"), JournalEntriesDocument::title(false))));
    state.counters["pages"] = g_docPages;
}

void BM_AccountsDoc_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareOnce(accountCells(), kAccountHeadings, QStringLiteral("دليل الحسابات"), 29));
}

void BM_AccountsDoc_Ours(benchmark::State& state) {
    QList<AccountModel> accounts;
    for (const QVariantMap& a : chartAccounts()) accounts.append(AccountModel::fromJson(a));
    for (auto _ : state)
        benchmark::DoNotOptimize(oursOnce(AccountsListDocument::request(
            accounts, {QString(), true, false, QStringLiteral("all")}, false)));
    state.counters["pages"] = g_docPages;
}

// MinTime makes each benchmark repeat until it has run for at least a second, which steadies the
// mean when a single iteration is slow.
BENCHMARK(BM_JournalDoc_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_JournalDoc_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AccountsDoc_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AccountsDoc_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first. Offscreen lets the program run without a display, and a value already set in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!startBenchmarks(&argc, argv, [] { return !journalEntries().isEmpty() && !chartAccounts().isEmpty(); },
                         "the journal and the chart"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These strings must equal the function names registered with BENCHMARK above; renaming a
    // benchmark means changing them here too.
    reporter.printRatio("journal_doc", "BM_JournalDoc_Ours", "BM_JournalDoc_Bare");
    reporter.printRatio("accounts_doc", "BM_AccountsDoc_Ours", "BM_AccountsDoc_Bare");
    benchmark::Shutdown();
    return 0;
}
