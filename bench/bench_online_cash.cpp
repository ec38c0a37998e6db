// The online movement screens at scale, in one run:
//  - movements_reply: a movements reply of 200,000 rows read from its bytes
//    (one pass, no JSON document in between) into packed rows with its
//    totals, and the table model with its first screenful of rows, beside a
//    bare QJsonDocument::fromJson of the same bytes (target 1.5x);
//  - movements_report: the A4 statement of 20,000 movements beside a bare
//    QPdfWriter loop drawing the same strings page by page (target 2x).
// Prints "ratio <target>: X" (ours / bare).

#include "core/functions/app_clock.h"
#include "controller/treasury/cash_movements_table_model.h"
#include "data/domain/treasury/cash_texts.h"
#include "data/data_source/remote/treasury/online_cash_store.h"
#include "documents/print/print_helper.h"
#include "core/localization/my_translation.h"
#include "documents/treasury/cash_statement_print.h"

#include "bench_pdf.h"
#include "bench_support.h"
#include "core/functions/money.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

// The sizes differ because the two targets do: the reply is parsed at full scale, while the
// statement lays out and draws its rows, which costs far more per row. The screenful is the number
// of rows the table model is asked for after a load.
constexpr int kReplyRows = 200000;
constexpr int kReportRows = 20000;
constexpr int kScreenRows = 30;

QByteArray makeReply(int rows) {
    QJsonArray data;
    double balance = 0;
    for (int i = 0; i < rows; ++i) {
        // Six of every ten rows are incoming: for i from 0 to 9 the test yields 0, 7, 4, 1, 8, 5,
        // 2, 9, 6, 3, and values under 6 count as in.
        const bool in = (i * 7) % 10 < 6;
        const double amount = double((i * 37) % 1000) + 0.25;
        // The balance is carried from row to row, so one row's balance after is the next row's
        // balance before. Row 0 brings in 0.25; row 1 takes out 37.25 and goes from 0.25 to
        // -37.00.
        const double before = balance;
        balance += in ? amount : -amount;
        data.append(QJsonObject{{"id", i + 1},
                                {"treasury_id", "1"},
                                {"transaction_type", in ? "in" : "out"},
                                {"amount", QString::number(amount, 'f', 2)},
                                {"reference_type", "receipt_voucher"},
                                {"reference_id", i},
                                {"balance_before", QString::number(before, 'f', 2)},
                                {"balance_after", QString::number(balance, 'f', 2)},
                                {"description", QStringLiteral("سند قبض رقم %1").arg(i)},
                                {"created_at", QStringLiteral("2026-03-%1 10:15:00").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))},
                                {"treasury_name", "خزنة"},
                                {"reference_number", QStringLiteral("RV-%1").arg(i, 6, 10, QLatin1Char('0'))}});
    }
    // The totals are fixed figures, not sums of the rows above; only the transaction count follows
    // the rows.
    QJsonObject reply{{"status", "success"},
                      {"data", data},
                      {"statistics", QJsonObject{{"total_in", 1000}, {"total_out", 500}, {"net_balance", 500},
                                                 {"transaction_count", rows}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Built once and kept, so both reply benchmarks read identical bytes. main() calls it early to
// keep the building out of the timings.
const QByteArray& replyBytes() {
    static const QByteArray bytes = makeReply(kReplyRows);
    return bytes;
}

void BM_MovementsReply_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(replyBytes());
        benchmark::DoNotOptimize(doc);
    }
}

void BM_MovementsReply_Ours(benchmark::State& state) {
    for (auto _ : state) {
        OnlineCashStore::Reply reply = OnlineCashStore::readReply(replyBytes());
        // A partial read would look fast, so the row count and the statistics are checked before
        // the result counts. The check has to come before the rows are moved out below.
        if (!reply.ok || reply.rows.size() != kReplyRows || !reply.statistics) {
            state.SkipWithError("the reply was not read whole");
            return;
        }
        CashMovementsTableModel model;
        model.setShowsReferenceNumbers(true);
        // The rows are moved into a shared constant object, so handing them to the model does not
        // copy 200,000 records.
        model.setRows(std::make_shared<const CashMovementRows>(std::move(reply.rows)));
        for (int r = 0; r < kScreenRows; ++r) benchmark::DoNotOptimize(model.rowAt(r));
    }
}

// Uses a smaller reply of its own, read through the same reader and then unpacked into full rows.
// The statistics are dereferenced unchecked, which holds because makeReply() always writes them.
CashStatementData& reportData() {
    static CashStatementData d = [] {
        OnlineCashStore::Reply reply = OnlineCashStore::readReply(makeReply(kReportRows));
        CashStatementData data;
        data.kind = CashKind::Treasury;
        data.rows = reply.rows.toVector();
        data.statistics = *reply.statistics;
        data.recordId = QStringLiteral("1");
        data.nameAr = QStringLiteral("خزنة");
        data.companyName = QStringLiteral("شركة");
        data.companyPhone = QStringLiteral("555");
        data.logo = benchLogo();
        data.printedAt = AppClock::now();
        data.referenceNumbers = true;
        return data;
    }();
    return d;
}

void BM_MovementsReport_Bare(benchmark::State& state) {
    const CashStatementData& d = reportData();
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        const double rowHeight = 16;
        // An A4 page is 841.89 points high, so with a margin of 30 rows may reach 811.89. At 16
        // points each, 43 rows fit on a page and 42 on the first, where the table head takes one
        // place: 20,000 movements need 466 pages.
        const double top = 120, bottom = 841.89 - 30;
        double y = top;
        const double widths[8] = {38, 76, 57, 57, 57, 57, 57, 76};
        bool first = true;
        // Repeated on every page. It ends with the small font set, and the table cells are drawn
        // with that font, so changing the order here would change the rows too.
        const auto head = [&] {
            p.setFont(pdf.font(14));
            p.drawImage(QRectF(30, 20, 50, 50), d.logo);
            p.drawText(QRectF(300, 20, 280, 20), Qt::AlignRight, txt("2144"));
            p.setFont(pdf.font(8));
            p.drawText(QRectF(300, 50, 280, 12), Qt::AlignRight, txt("2131") + QStringLiteral(" : ") + d.nameAr);
            p.drawText(QRectF(30, 75, 100, 12), Qt::AlignCenter, d.companyName);
        };
        head();
        for (const CashMovementRow& m : d.rows) {
            // The test runs before the row is drawn, so a row that would cross the bottom edge
            // moves whole to the next page.
            if (y + rowHeight > bottom) {
                pdf.newPage();
                head();
                y = top;
                first = false;
            }
            if (first && y == top) y += rowHeight;  // the head row, once
            // Formatting the cells belongs to the timed work, as it must be done for a printed
            // statement too. Cutting the date to 16 characters drops the seconds: 2026-03-01
            // 10:15:00 becomes 2026-03-01 10:15.
            const QString cells[8] = {CashMovementRow::text(m.id), m.createdAt.left(16),
                                      CashTexts::transactionTypeText(m.transactionType), CashMovementRow::text(m.referenceId),
                                      Money::text(m.amount.toDouble()), Money::text(m.balanceBefore.toDouble()),
                                      Money::text(m.balanceAfter.toDouble()), m.description};
            double x = 15;
            for (int c = 0; c < 8; ++c) {
                p.drawText(QRectF(x, y, widths[c], rowHeight), Qt::AlignCenter, cells[c]);
                x += widths[c];
            }
            y += rowHeight;
        }
        benchmark::DoNotOptimize(pdf.finish());
    }
}

void BM_MovementsReport_Ours(benchmark::State& state) {
    const CashStatementData& d = reportData();
    for (auto _ : state) {
        // Both steps are timed, building the document and writing it out as PDF bytes, since the
        // bare loop does its layout and drawing in one go.
        const Print::PrintDocument doc = CashStatementPrint::buildA4(d, benchPrintFont());
        benchmark::DoNotOptimize(doc.toPdf());
    }
}

}  // namespace

BENCHMARK(BM_MovementsReply_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MovementsReply_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MovementsReport_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_MovementsReport_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The clock is moved before reportData() runs, because that stores the current time as the
    // print time of the statement.
    moveClockToTheBenchDay();
    benchmark::Initialize(&argc, argv);
    // These two calls fill the static inputs ahead of the run, so the first benchmark to use them
    // does not pay for making them.
    replyBytes();
    reportData();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("movements_reply", "BM_MovementsReply_Ours", "BM_MovementsReply_Bare");
    reporter.printRatio("movements_report", "BM_MovementsReport_Ours", "BM_MovementsReport_Bare");
    benchmark::Shutdown();
    return 0;
}
