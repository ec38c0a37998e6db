#include "advanced_reports_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/advanced_reports/aging_report_controller.h"
#include "controller/advanced_reports/aging_report_controller.h"
#include "core/functions/money.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite_service.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "core/table/counted_rows_table_model.h"
#include "support/two_language_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/advanced_reports/aging_details_widget.h"
#include "widget/general/custom_data_table.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace {

constexpr const char* kBandKeys[] = {"current", "31_60", "61_90", "91_120", "over_120"};

// One open invoice as the test wrote it.
struct Written {
    QString number;
    QString party;
    QString date;
    double owed = 0;
};

// The aging page in the program's window on a shop with more open credit
// sales than a page of rows, in each interface language: the bands' totals
// are the sums of their invoices, the details are kit tables over a model
// that reads the rows as they are shown, and the paper prints the same.
class AgingPages : public TwoLanguageWindowTest<AdvancedReportsTest> {
protected:
    template <class W> W* find(const QString& name) const {
        for (W* w : window->page()->findChildren<W*>(name))
            if (w->isVisible()) return w;
        return nullptr;
    }
    static QString textIn(QWidget* in, const QString& name) {
        auto* l = in ? in->findChild<QLabel*>(name) : nullptr;
        return l ? withoutIsolates(l->text()) : QStringLiteral("<none>");
    }

    // Credit sales in every band (many more than a page in the oldest),
    // a third of them part paid, some settled or for cash (not listed);
    // each band's open invoices in party then date order.
    void fillShop() {
        const QDate today = AppClock::today();
        const int perBand[] = {30, 25, 20, 15, 450};
        const int firstAge[] = {0, 31, 61, 91, 121};
        QList<qint64> parties;
        for (int p = 0; p < 12; ++p) parties.append(customer(QStringLiteral("Party %1").arg(p + 10)));
        run(QStringLiteral("BEGIN"));
        int n = 0;
        for (int band = 0; band < 5; ++band) {
            for (int i = 0; i < perBand[band]; ++i, ++n) {
                const int party = n % 12;
                const QString day = today.addDays(-(firstAge[band] + i % 30)).toString(Qt::ISODate);
                const double amount = 100 + n % 37 + 0.25;
                const qint64 id = sale(parties[party], amount, day);
                double paid = 0;
                if (n % 3 == 0) {
                    paid = 40;
                    customerPayment(parties[party], id, paid, day);
                }
                if (n % 50 == 7) {
                    customerPayment(parties[party], id, amount - paid, day);  // settled: not listed
                    continue;
                }
                bands[size_t(band)].append({QStringLiteral("SI-%1").arg(id), QStringLiteral("Party %1").arg(party + 10), day,
                                            amount - paid});
            }
            sale(parties[0], 75, today.addDays(-firstAge[band]).toString(Qt::ISODate), false);  // cash: not listed
        }
        run(QStringLiteral("COMMIT"));
        for (QList<Written>& rows : bands)
            std::stable_sort(rows.begin(), rows.end(), [](const Written& a, const Written& b) {
                return a.party != b.party ? a.party < b.party : a.date < b.date;
            });
    }
    double sumOf(int band) const {
        double sum = 0;
        for (const Written& w : bands[size_t(band)]) sum += w.owed;
        return sum;
    }
    // The page once the band `shownBand` shows.
    CustomersAgingController* openAging(const QString& lang, const QString& shownBand = QStringLiteral("over_120")) {
        openWindow(lang, QStringLiteral("/local_customers_aging_view"));
        EXPECT_EQ(window->app()->layoutDirection(), lang == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        auto* ctl = Services::find<CustomersAgingController>();
        if (!ctl || !waitFor([&] { return ctl->statusRequest() == StatusRequest::success; })) return nullptr;
        if (!waitFor([&] { return find<AgingBandGroup>(QStringLiteral("agingBand_") + shownBand) != nullptr; })) return nullptr;
        return ctl;
    }

    std::array<QList<Written>, 5> bands;
};

TEST_F(AgingPages, BandsShowTheirInvoicesSumsInTablesThatReadAPageAtATime) {
    fillShop();
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        CustomersAgingController* ctl = openAging(lang);
        ASSERT_TRUE(ctl);
        // The figures hold no invoice: those are read by the bands' tables.
        EXPECT_FALSE(ctl->agingData().contains(QStringLiteral("aged_invoices")));
        QWidget* details = find<QWidget>(QStringLiteral("agingDetails"));
        ASSERT_TRUE(details);
        EXPECT_TRUE(window->page()->findChildren<QTableWidget*>().isEmpty()) << "no widget item per row";
        double all = 0;
        for (int band = 0; band < 5; ++band) {
            const QString key = QLatin1String(kBandKeys[band]);
            SCOPED_TRACE(key.toStdString());
            const double sum = sumOf(band);
            all += sum;
            EXPECT_EQ(textIn(window->page(), QStringLiteral("agingBandTotal_") + key), Money::text(sum));
            auto* group = find<AgingBandGroup>(QStringLiteral("agingBand_") + key);
            ASSERT_TRUE(group);
            const QString word = lang == QLatin1String("ar") ? QStringLiteral("فاتورة") : QStringLiteral("invoice(s)");
            EXPECT_EQ(textIn(group, QStringLiteral("agingBandCount")),
                      QString::number(bands[size_t(band)].size()) + QStringLiteral(" ") + word + QStringLiteral("  •  "));
            EXPECT_EQ(textIn(group, QStringLiteral("agingBandSum")), Money::text(sum));
            EXPECT_EQ(textIn(group, QStringLiteral("agingBandFooterSum")), Money::text(sum));
            // Each band's invoices are in hand a page at most, until scrolled.
            EXPECT_LE(ctl->bandRows(band).keptCount(), SqlRowPages::kPageSize);
        }
        EXPECT_EQ(withoutIsolates(window->page()->findChild<QLabel*>(QStringLiteral("agingGrandTotal"))->text()), Money::text(all));
        // Far fewer widgets than invoices.
        EXPECT_LT(window->page()->findChildren<QWidget*>().size(), bands[4].size());

        // The oldest band opened with a click: a kit table over a model of
        // every invoice, in party then date order.
        auto* oldest = find<AgingBandGroup>(QStringLiteral("agingBand_over_120"));
        ASSERT_TRUE(oldest);
        WindowInput::click(oldest->header());
        ASSERT_TRUE(oldest->isExpanded());
        ASSERT_TRUE(waitFor([&] { return oldest->table()->rowCount() == bands[4].size(); }));
        CustomDataTable* table = oldest->table();
        ASSERT_TRUE(qobject_cast<CountedRowsTableModel*>(table->tableModel()));
        const QList<Written>& rows = bands[4];
        ASSERT_EQ(table->rowCount(), rows.size());
        EXPECT_EQ(table->cellText(0, 0), rows.first().number);
        EXPECT_EQ(table->cellText(0, 1), rows.first().party);
        EXPECT_EQ(table->cellText(0, 3), Money::text(rows.first().owed));
        EXPECT_LE(ctl->bandRows(4).keptCount(), SqlRowPages::kPageSize);

        // To its end with the keyboard: the last page is read, the first let go.
        WindowInput::click(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
        WindowInput::key(table, Qt::Key_End, Qt::ControlModifier);
        ASSERT_TRUE(waitFor([&] { return table->verticalScrollBar()->value() == table->verticalScrollBar()->maximum(); }));
        ASSERT_TRUE(waitFor([&] { return table->cellText(int(rows.size() - 1), 0) == rows.last().number; }));
        const qsizetype last = rows.size() - 1;
        EXPECT_EQ(table->currentIndex().row(), int(last));
        EXPECT_EQ(table->cellText(int(last), 0), rows.last().number);
        EXPECT_EQ(table->cellText(int(last), 3), Money::text(rows.last().owed));
        EXPECT_LE(ctl->bandRows(4).keptCount(), SqlRowPages::kPageSize);
    }
}

// The paper reads the same rows: the totals row, each band's first invoices
// in the table's order and how many more the band holds.
TEST_F(AgingPages, ThePaperPrintsTheBandsFirstInvoicesAndTheSameTotals) {
    fillShop();
    CustomersAgingController* ctl = openAging(QStringLiteral("en"));
    ASSERT_TRUE(ctl);
    QPushButton* print = find<QPushButton>(QStringLiteral("reportPrintButton"));
    ASSERT_TRUE(print);
    WindowInput::click(print);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1 && !ctl->isPrinting(); }, 8000));
    const QString paper = PdfText::text(recorder->shares.first().pdf);
    double all = 0;
    QStringList totals;
    for (int band = 0; band < 5; ++band) {
        totals << QRegularExpression::escape(Money::text(sumOf(band)));
        all += sumOf(band);
    }
    // No previous balance and nothing on account beside the bands.
    totals << QStringLiteral("0\\.00") << QStringLiteral("0\\.00") << QRegularExpression::escape(Money::text(all));
    EXPECT_TRUE(paper.contains(QRegularExpression(totals.join(QStringLiteral("\\s+"))))) << paper.toStdString();
    for (int band = 0; band < 5; ++band) {
        const QList<Written>& rows = bands[size_t(band)];
        const qsizetype shown = std::min<qsizetype>(rows.size(), 15);
        qsizetype at = 0;
        for (qsizetype i = 0; i < shown; ++i) {
            at = paper.indexOf(rows.at(i).number + QLatin1Char(' '), at);
            EXPECT_GE(at, 0) << kBandKeys[band] << " row " << i;
            if (at < 0) break;
        }
        if (rows.size() > shown) {
            EXPECT_TRUE(paper.contains(QStringLiteral("+ %1 more").arg(rows.size() - shown))) << kBandKeys[band];
            EXPECT_FALSE(paper.contains(rows.at(shown).number + QLatin1Char(' '))) << "past the band's first rows";
        }
    }
}

// The figures of a printed line read as a person reads them: in the line's
// order from its start (the right of an Arabic page), a minus on either
// side of its number.
QList<double> figuresOf(const QString& line, bool rightToLeft) {
    QList<double> out;
    static const QRegularExpression number(QStringLiteral("(-?)(\\d+\\.\\d\\d)(-?)"));
    for (auto it = number.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double v = m.captured(2).toDouble();
        out.append(m.captured(1).isEmpty() && m.captured(3).isEmpty() ? v : -v);
    }
    if (rightToLeft) std::reverse(out.begin(), out.end());
    return out;
}

// A customer owes 109.46 less 50.00 paid on it, and had 157.38 given back
// of a 157.37 credit sale: one open invoice of 59.46 and a credit of 0.01.
// The paper in each language: its totals row adds up to its total (the
// credit on a line of its own), its summary's columns add up (the returns
// beside the payments), its tables read from the page's start, and every
// heading and the advice are in the page's language.
TEST_F(AgingPages, ThePaperAddsUpAndReadsInThePagesLanguage) {
    const QDate today = AppClock::today();
    const qint64 amal = customer(QStringLiteral("Amal"));
    const qint64 open = sale(amal, 109.46, today.addDays(-5).toString(Qt::ISODate));
    customerPayment(amal, open, 50, today.addDays(-2).toString(Qt::ISODate));
    const qint64 returned = sale(amal, 157.37, today.addDays(-3).toString(Qt::ISODate));
    salesReturn(returned, 157.38, today.addDays(-1).toString(Qt::ISODate));
    const QStringList arabicWords{QStringLiteral("الإجمالي"), QStringLiteral("المرتجعات"), QStringLiteral("العميل"),
                                  QStringLiteral("الرصيد"), QStringLiteral("التاريخ"), QStringLiteral("وضع التحصيل جيد")};
    const QStringList englishWords{QStringLiteral("Total"), QStringLiteral("Returns"), QStringLiteral("Customer"),
                                   QStringLiteral("Balance"), QStringLiteral("Date"), QStringLiteral("Collection is in good shape")};
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        const bool arabic = lang == QLatin1String("ar");
        CustomersAgingController* ctl = openAging(lang, QStringLiteral("current"));
        ASSERT_TRUE(ctl);
        // The screen's summary reads the row as the paper does.
        auto* summary = find<CustomDataTable>(QStringLiteral("agingSummaryTable"));
        ASSERT_TRUE(summary);
        ASSERT_TRUE(waitFor([&] { return summary->rowCount() == 1; }));
        EXPECT_EQ(summary->cellText(0, 2), "266.83");
        EXPECT_EQ(summary->cellText(0, 4), "50.00");
        EXPECT_EQ(summary->cellText(0, 5), "157.38");
        EXPECT_EQ(summary->cellText(0, 6), "59.45");
        const qsizetype before = recorder->shares.size();
        // The print button comes with the report's toolbar, which may be laid
        // out after the summary's first rows.
        QPushButton* print = nullptr;
        ASSERT_TRUE(waitFor([&] { return (print = find<QPushButton>(QStringLiteral("reportPrintButton"))) != nullptr; }));
        WindowInput::click(print);
        ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == before + 1 && !ctl->isPrinting(); }, 8000));
        const QString paper = PdfText::text(recorder->shares.last().pdf);

        // Current, four empty bands, no previous balance, the credit taken
        // off, and the total they make.
        const QList<double> totals = figuresOf(PdfText::lineWith(paper, QStringLiteral("59.46")), arabic);
        ASSERT_EQ(totals.size(), 8) << PdfText::lineWith(paper, QStringLiteral("59.46")).toStdString() << paper.toStdString();
        EXPECT_EQ(Money::text(totals.first()), "59.46");
        EXPECT_EQ(Money::text(totals.at(6)), "-0.01");
        EXPECT_EQ(Money::text(totals.last()), "59.45");
        double lines = 0;
        for (int i = 0; i < 7; ++i) lines += totals.at(i);
        EXPECT_EQ(Money::text(lines), Money::text(totals.last()));

        // Invoiced, previous balance, paid, returns, balance (the count and
        // the days are whole numbers).
        const QString row = PdfText::lineWith(paper, QStringLiteral("Amal"));
        const QList<double> party = figuresOf(row, arabic);
        ASSERT_EQ(party.size(), 5) << row.toStdString();
        EXPECT_EQ(Money::text(party.at(0)), "266.83") << row.toStdString();
        EXPECT_EQ(Money::text(party.at(2)), "50.00") << row.toStdString();
        EXPECT_EQ(Money::text(party.at(3)), "157.38") << row.toStdString();
        EXPECT_EQ(Money::text(party.at(4)), "59.45") << row.toStdString();
        EXPECT_EQ(Money::text(party.at(0) + party.at(1) - party.at(2) - party.at(3)), Money::text(party.at(4)));
        // The party's name starts its row: at the right of the Arabic page.
        const int name = PdfText::columnOf(row, QStringLiteral("Amal"));
        const int balance = int(row.indexOf(QStringLiteral("59.45")));
        EXPECT_EQ(arabic, name > balance) << row.toStdString();
        // The invoice's row: its number first.
        const QString invoice = PdfText::lineWith(paper, QStringLiteral("SI-%1").arg(open));
        EXPECT_EQ(arabic, invoice.indexOf(QStringLiteral("SI-")) > invoice.indexOf(QStringLiteral("59.46"))) << invoice.toStdString();

        for (const QString& word : arabic ? arabicWords : englishWords)
            EXPECT_TRUE(paper.contains(word)) << word.toStdString() << "\n" << paper.toStdString();
        for (const QString& word : arabic ? englishWords : arabicWords)
            EXPECT_FALSE(paper.contains(word)) << word.toStdString() << "\n" << paper.toStdString();
    }
}

// The online aging keeps the server's rows, shown by the same kit table.
TEST_F(AgingPages, TheOnlineAgingShowsTheServersRowsThroughTheSameTable) {
    startServer();
    server->replyJson("/managers/viewmanagers.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"user_name", "u"}, {"name", "U"}, {"user_type", "admin"}, {"branch_id", "4"}}}}});
    server->replyJson("/branches/viewbranches.php", {{"status", "success"}, {"data", QJsonArray{}}});
    QJsonArray old;
    double sum = 0;
    for (int i = 0; i < 300; ++i) {
        old.append(QJsonObject{{"invoice_number", QStringLiteral("SI-%1").arg(i + 1)},
                               {"customer_name", QStringLiteral("Party %1").arg(i % 7)},
                               {"invoice_date", "2024-01-01"},
                               {"balance", 10 + i},
                               {"days_outstanding", 200}});
        sum += 10 + i;
    }
    server->replyJson("/advanced_reports/customers_aging.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"totals", QJsonObject{{"over_120", sum}, {"grand_total", sum}}},
                                            {"aged_invoices", QJsonObject{{"over_120", old}}}}}});
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/online_customers_aging_view"), QStringLiteral("online"));
        auto* ctl = Services::find<CustomersAgingController>();
        ASSERT_TRUE(ctl);
        ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
        ASSERT_TRUE(waitFor([&] { return find<QWidget>(QStringLiteral("agingDetails")) != nullptr; }));
        EXPECT_TRUE(find<QWidget>(QStringLiteral("agingDetails"))->findChildren<QTableWidget*>().isEmpty());
        auto* group = find<AgingBandGroup>(QStringLiteral("agingBand_over_120"));
        ASSERT_TRUE(group);
        EXPECT_EQ(textIn(group, QStringLiteral("agingBandSum")), Money::text(sum));
        WindowInput::click(group->header());
        ASSERT_TRUE(waitFor([&] { return group->table()->rowCount() == 300; }));
        ASSERT_TRUE(qobject_cast<CountedRowsTableModel*>(group->table()->tableModel()));
        ASSERT_EQ(group->table()->rowCount(), 300);
        EXPECT_EQ(group->table()->cellText(299, 0), QStringLiteral("SI-300"));
        EXPECT_EQ(group->table()->cellText(299, 3), Money::text(309));
        EXPECT_FALSE(find<AgingBandGroup>(QStringLiteral("agingBand_current"))) << "a band the server left out";
    }
}


// The aging as the kept documents give it (today, nothing settled later)
// against the exact read of the same file (the kept parties dropped inside a
// savepoint, so the figures come from the invoices, payments, write-offs
// and returns themselves): the same totals, counts, summary and first pages.
struct AgingRead {
    QVariantMap figures;
    LocalAgingReportsHelper::FirstRows pages;
};
AgingRead readAging(bool customers) {
    QSqlDatabase db = SqliteService::db();
    AgingRead r;
    r.figures = LocalAgingReportsHelper::figures(db, customers, std::nullopt, &r.pages);
    return r;
}
AgingRead readExactly(bool customers) {
    ShopSql::run(QStringLiteral("SAVEPOINT exact_aging"));
    ShopSql::run(QStringLiteral("DROP TABLE ext_aging_parties"));
    AgingRead r = readAging(customers);
    ShopSql::run(QStringLiteral("ROLLBACK TO exact_aging"));
    ShopSql::run(QStringLiteral("RELEASE exact_aging"));
    return r;
}
// The summary as the screen lists it, every row read.
QVariantList summaryOf(const AgingRead& read) {
    AgingSummaryRows rows;
    rows.take(SqliteService::db(), read.pages.summary);
    return rows.all();
}
void expectSameAging(const char* step, bool expectKept) {
    for (const bool customers : {true, false}) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(step), customers ? u"customers" : u"suppliers").toStdString());
        const AgingRead kept = readAging(customers);
        const AgingRead exact = readExactly(customers);
        EXPECT_EQ(kept.pages.kept, expectKept);
        EXPECT_FALSE(exact.pages.kept);
        const QVariantMap kt = kept.figures.value(QStringLiteral("totals")).toMap();
        const QVariantMap et = exact.figures.value(QStringLiteral("totals")).toMap();
        EXPECT_EQ(kt.keys(), et.keys());
        for (auto it = et.cbegin(); it != et.cend(); ++it)
            EXPECT_NEAR(kt.value(it.key()).toDouble(), it.value().toDouble(), 1e-6) << it.key().toStdString();
        EXPECT_EQ(kept.figures.value(QStringLiteral("band_counts")), exact.figures.value(QStringLiteral("band_counts")));
        EXPECT_EQ(kept.pages.summary.paged, expectKept && customers);
        EXPECT_EQ(summaryOf(kept), summaryOf(exact));
        EXPECT_EQ(kept.figures.value(QStringLiteral("risk_analysis")), exact.figures.value(QStringLiteral("risk_analysis")));
        for (int band = 0; band < LocalAgingReportsHelper::kBands; ++band) {
            const QList<AgingInvoice>& k = kept.pages.rows[size_t(band)];
            const QList<AgingInvoice>& e = exact.pages.rows[size_t(band)];
            ASSERT_EQ(k.size(), e.size()) << "band " << band;
            for (qsizetype i = 0; i < e.size(); ++i) {
                EXPECT_EQ(k[i].key, e[i].key);
                EXPECT_EQ(k[i].invoiceNumber, e[i].invoiceNumber);
                EXPECT_EQ(k[i].invoiceDate, e[i].invoiceDate);
                EXPECT_EQ(k[i].partyName, e[i].partyName);
                EXPECT_NEAR(k[i].balance, e[i].balance, 1e-9);
                EXPECT_NEAR(k[i].paid, e[i].paid, 1e-9);
                EXPECT_EQ(k[i].daysOutstanding, e[i].daysOutstanding);
            }
        }
    }
}

// Sales and purchases on credit and for cash, their payments (through a
// voucher re-dated too), write-offs, returns by every refund method, edits,
// deletes, a rename and fixed assets bought on credit: after each the kept documents give what the exact
// read gives; a payment dated after today sends the aging to the exact
// read; a file without the kept tables gets them rebuilt at its open.
TEST_F(AgingPages, KeptDocumentsGiveTheExactAgingThroughEveryChangeAndAreRebuiltAtOpen) {
    const QDate today = AppClock::today();
    const auto ago = [&](int days) { return today.addDays(-days).toString(Qt::ISODate); };
    const qint64 c1 = customer(QStringLiteral("Basma"), 200), c2 = customer(QStringLiteral("Adel"));
    const qint64 s1 = supplier(QStringLiteral("Supplier A")), s2 = supplier(QStringLiteral("Supplier B"));
    QList<qint64> sales, purchases;
    for (int i = 0; i < 10; ++i) {
        sales.append(sale(i % 2 ? c1 : c2, 100 + i * 10.25, ago(i * 17), i != 9));
        purchases.append(purchase(i % 2 ? s1 : s2, 300 + i * 7.5, ago(i * 19), i != 9));
    }
    expectSameAging("invoices", true);
    customerPayment(c1, sales[1], 40, ago(5));
    customerPayment(c2, sales[2], 999, ago(3));  // beyond its amount: a credit
    customerPayment(c2, 0, 25, ago(2));          // on account
    supplierPayment(s1, purchases[1], 50, ago(4));
    writeOff(c1, sales[3], 15.5, ago(1));
    writeOff(c2, 0, 5, ago(1));
    expectSameAging("payments and write-offs", true);
    // Returns by every refund method, of a credit and of a paid invoice.
    const QList<ReturnSettlement::RefundForms>& methods = ReturnSettlement::refundForms();
    for (int m = 0; m < methods.size(); ++m) {
        for (const qint64 invoice : {sales[4 + m % 4], sales[9]}) {
            const qint64 r = salesReturn(invoice, 11 + m, ago(1));
            run(QStringLiteral("UPDATE returns_sales_invoices SET refund_method = ? WHERE id = ?"), {methods[m].arabic, r});
        }
        for (const qint64 invoice : {purchases[4 + m % 4], purchases[9]}) {
            const qint64 r = purchaseReturn(invoice, 13 + m, ago(1));
            run(QStringLiteral("UPDATE returns_purchases_invoices SET refund_method = ? WHERE id = ?"), {methods[m].english, r});
        }
    }
    expectSameAging("returns", true);
    // A payment through a voucher, then the voucher re-dated.
    const qint64 voucher = run(QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                              "payment_from, payer_name, created_at) VALUES ('RV-1', ?, 30, 'cash', 'other', "
                                              "'x', ?)"),
                               {ago(2), stamp(ago(2))})
                               .lastInsertId()
                               .toLongLong();
    run(QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, paid_amount, payment_date) "
                       "VALUES (?, ?, ?, 30, ?)"),
        {c1, sales[5], voucher, ago(2)});
    run(QStringLiteral("UPDATE receipt_vouchers SET voucher_date = ? WHERE id = ?"), {ago(1), voucher});
    // Edits and deletes.
    run(QStringLiteral("UPDATE sales_invoices SET final_amount = final_amount + 3, created_at = ? WHERE id = ?"),
        {stamp(ago(95)), sales[6]});
    run(QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'cash' WHERE id = ?"), {sales[7]});
    run(QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'deferred' WHERE id = ?"), {sales[9]});
    run(QStringLiteral("UPDATE customers_payments SET paid_amount = 10 WHERE invoice_id = ?"), {sales[1]});
    run(QStringLiteral("UPDATE customer_write_offs SET amount = 2 WHERE invoice_id = ?"), {sales[3]});
    run(QStringLiteral("UPDATE purchases_invoices SET supplier_id = ? WHERE id = ?"), {QString::number(s1), purchases[2]});
    run(QStringLiteral("DELETE FROM supplier_payments WHERE invoice_id = ?"), {purchases[1]});
    run(QStringLiteral("DELETE FROM sales_invoices WHERE id = ?"), {sales[8]});
    run(QStringLiteral("DELETE FROM returns_purchases_invoices WHERE original_invoice_id = ?"), {purchases[5]});
    run(QStringLiteral("UPDATE customers SET name = 'Zaki' WHERE id = ?"), {c2});
    expectSameAging("edits and deletes", true);
    // Fixed assets bought on a supplier's credit: kept as his documents,
    // through a re-dated entry, one given back, one whose entry goes.
    for (int a = 1; a <= 3; ++a) {
        const qint64 asset =
            run(QStringLiteral("INSERT INTO fixed_assets (asset_number, name_ar, name_en, asset_category, acquisition_date, "
                               "purchase_cost, useful_life_years, useful_life_months, depreciation_method, asset_account_id, "
                               "depreciation_expense_account_id, accumulated_depreciation_account_id) "
                               "VALUES (?, 'سيارة', 'Car', 'vehicle', ?, ?, 5, 60, 'straight_line', ?, ?, ?)"),
                {QStringLiteral("FA-%1").arg(a), ago(a * 40), 1000 + a, accountId(QStringLiteral("1230")),
                 accountId(QStringLiteral("5700")), accountId(QStringLiteral("1231"))})
                .lastInsertId()
                .toLongLong();
        run(QStringLiteral("INSERT INTO journal_entries (id, entry_number, entry_date, reference_type, is_posted) "
                           "VALUES (?, ?, ?, 'asset_purchase', 1)"),
            {900000 + a, QStringLiteral("JE-9%1").arg(a), ago(a * 40)});
        run(QStringLiteral("INSERT INTO ext_asset_purchase_payments (journal_entry_id, asset_id, payment_method, payer_kind, "
                           "payer_id, amount) VALUES (?, ?, 'credit', 'supplier', ?, ?)"),
            {900000 + a, asset, a == 2 ? s2 : s1, 1000 + a + 0.5});
    }
    expectSameAging("fixed assets on credit", true);
    run(QStringLiteral("UPDATE journal_entries SET entry_date = ? WHERE id = 900001"), {ago(130)});
    run(QStringLiteral("UPDATE ext_asset_purchase_payments SET refunded_by = 900001 WHERE journal_entry_id = 900002"));
    run(QStringLiteral("DELETE FROM journal_entries WHERE id = 900003"));
    run(QStringLiteral("UPDATE supplier SET name = 'Supplier Z' WHERE id = ?"), {s1});
    expectSameAging("fixed assets re-dated, given back and gone", true);
    // Settled after today: the kept remaining is not the one as of today.
    customerPayment(c1, sales[1], 5, today.addDays(2).toString(Qt::ISODate));
    supplierPayment(s1, purchases[3], 5, today.addDays(2).toString(Qt::ISODate));
    expectSameAging("a payment after today", false);
    run(QStringLiteral("DELETE FROM customers_payments WHERE payment_date > ?"), {stamp(ago(0))});
    run(QStringLiteral("DELETE FROM supplier_payments WHERE payment_date > ?"), {stamp(ago(0))});
    // A credit invoice dated after today is not in today's summary.
    const qint64 later = sale(c1, 50, today.addDays(3).toString(Qt::ISODate));
    const qint64 laterPurchase = purchase(s1, 50, today.addDays(3).toString(Qt::ISODate));
    expectSameAging("an invoice after today", false);
    run(QStringLiteral("DELETE FROM sales_invoices WHERE id = ?"), {later});
    run(QStringLiteral("DELETE FROM purchases_invoices WHERE id = ?"), {laterPurchase});
    expectSameAging("back to today", true);
    // A file an older program wrote: no kept tables, no triggers.
    run(QStringLiteral("DROP TABLE ext_aging_documents"));
    run(QStringLiteral("DROP TABLE ext_aging_days"));
    run(QStringLiteral("DROP TABLE ext_aging_parties"));
    EXPECT_EQ(SchemaAdditions::ensure(SqliteService::db()), 0);
    expectSameAging("rebuilt at open", true);
}

// More parties with open invoices than a page, many of them owing the same,
// and the summary's steps both on those parties and on parties with no open
// invoice (an opening balance, a write-off of a settled sale, a payment on
// account, a return on account of a cash sale): the summary the screen reads
// a page at a time from the kept parties lists the rows of the exact read,
// in its order, ties by the party's number; the page's table shows them all.
TEST_F(AgingPages, TheSummaryReadAPageAtATimeListsTheExactRowsInTheirOrder) {
    const QDate today = AppClock::today();
    const auto ago = [&](int days) { return today.addDays(-days).toString(Qt::ISODate); };
    constexpr int kParties = SqlRowPages::kPageSize + 40;
    QList<qint64> parties;
    run(QStringLiteral("BEGIN"));
    for (int p = 0; p < kParties; ++p) {
        // Seven balances among them all, so most parties tie with others.
        parties.append(customer(QStringLiteral("Party %1").arg(kParties - p, 3, 10, QLatin1Char('0')), p % 40 == 3 ? 75 : 0));
        const qint64 id = sale(parties.last(), 100 + (p % 7) * 10, ago(p % 150));
        if (p % 5 == 0) {
            sale(parties.last(), 40, ago(p % 90));
            customerPayment(parties.last(), id, 40, ago(1));
        }
    }
    const QString onAccount = ReturnSettlement::refundForms()[int(ReturnSettlement::Refund::PartyCredit)].arabic;
    writeOff(parties[8], 0, 12.5, ago(2));
    customerPayment(parties[9], 0, 30, ago(2));
    run(QStringLiteral("UPDATE returns_sales_invoices SET refund_method = ? WHERE id = ?"),
        {onAccount, salesReturn(sale(parties[10], 60, ago(3), false), 20, ago(1))});
    customer(QStringLiteral("Opening only"), 300);
    const qint64 settled = customer(QStringLiteral("Settled"));
    customerPayment(settled, sale(settled, 50, ago(10)), 50, ago(5));
    writeOff(settled, 0, 7, ago(1));
    const qint64 paysAhead = customer(QStringLiteral("Pays ahead"));
    customerPayment(paysAhead, 0, 45, ago(1));
    const qint64 returned = customer(QStringLiteral("Returned"));
    run(QStringLiteral("UPDATE returns_sales_invoices SET refund_method = ? WHERE id = ?"),
        {onAccount, salesReturn(sale(returned, 80, ago(4), false), 25, ago(2))});
    run(QStringLiteral("COMMIT"));

    const AgingRead kept = readAging(true);
    const AgingRead exact = readExactly(true);
    ASSERT_TRUE(kept.pages.summary.paged);
    EXPECT_EQ(kept.pages.summary.parties.count, kParties);
    EXPECT_LE(kept.pages.summary.parties.rows.size(), SqlRowPages::kPageSize);
    const QVariantList rows = summaryOf(exact);
    ASSERT_EQ(rows.size(), kParties + 4);
    EXPECT_EQ(summaryOf(kept), rows);
    // The checks' read (every row at once) lists the same.
    QSqlDatabase db = SqliteService::db();
    EXPECT_EQ(LocalAgingReportsHelper::figures(db, true, std::nullopt).value(QStringLiteral("summary_by_customer")).toList(), rows);
    // The exact order: by balance, ties by number; then the rows the steps add.
    const QVariantList byBalance = LocalAgingReportsHelper::customerSummary(db, today.toString(Qt::ISODate));
    ASSERT_EQ(byBalance.size(), kParties);
    for (qsizetype i = 1; i < kParties; ++i) {
        const QVariantMap a = byBalance[i - 1].toMap(), b = byBalance[i].toMap();
        const double ab = a.value(QStringLiteral("balance")).toDouble(), bb = b.value(QStringLiteral("balance")).toDouble();
        ASSERT_TRUE(ab > bb || (ab == bb && a.value(QStringLiteral("id")).toLongLong() < b.value(QStringLiteral("id")).toLongLong()))
            << "row " << i;
        EXPECT_EQ(a.value(QStringLiteral("id")), rows[i - 1].toMap().value(QStringLiteral("id"))) << "row " << i;
    }
    QStringList added;
    for (qsizetype i = kParties; i < rows.size(); ++i) added << rows[i].toMap().value(QStringLiteral("customer_name")).toString();
    EXPECT_EQ(added, (QStringList{QStringLiteral("Opening only"), QStringLiteral("Settled"), QStringLiteral("Pays ahead"),
                                  QStringLiteral("Returned")}));

    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        CustomersAgingController* ctl = openAging(lang);
        ASSERT_TRUE(ctl);
        EXPECT_FALSE(ctl->agingData().contains(QStringLiteral("summary_by_customer")));
        auto* table = find<CustomDataTable>(QStringLiteral("agingSummaryTable"));
        ASSERT_TRUE(table);
        ASSERT_EQ(table->rowCount(), rows.size());
        EXPECT_EQ(table->cellText(0, 0), rows.first().toMap().value(QStringLiteral("customer_name")).toString());
        EXPECT_LE(ctl->summaryRows().keptCount(), SqlRowPages::kPageSize);
        WindowInput::click(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
        WindowInput::key(table, Qt::Key_End, Qt::ControlModifier);
        ASSERT_TRUE(waitFor([&] { return table->currentIndex().row() == int(rows.size() - 1); }));
        ASSERT_TRUE(waitFor([&] {
            return table->cellText(int(rows.size() - 1), 0) == rows.last().toMap().value(QStringLiteral("customer_name")).toString();
        }));
        for (const qsizetype i : {qsizetype(kParties - 1), rows.size() - 1}) {
            const QVariantMap row = rows[i].toMap();
            EXPECT_EQ(table->cellText(int(i), 0), row.value(QStringLiteral("customer_name")).toString()) << i;
            EXPECT_EQ(table->cellText(int(i), 6), Money::text(row.value(QStringLiteral("balance")).toDouble())) << i;
        }
        EXPECT_LE(ctl->summaryRows().keptCount(), SqlRowPages::kPageSize);
    }
}

// The oldest band (more than two pages, many invoices of one party on one
// day) and the summary (more than a page, many equal balances), each read
// as a scroll reads them: a jump to the middle, then on down and back up
// from there a row at a time; the kept and the exact reads list every row
// where the full list has it, across every page's edge and tie.
TEST_F(AgingPages, WalkingOnFromADeepPageListsEveryRowInItsPlace) {
    fillShop();
    run(QStringLiteral("BEGIN"));
    for (int p = 0; p < SqlRowPages::kPageSize + 30; ++p)
        sale(customer(QStringLiteral("Owes %1").arg(p)), 50 + p % 3, AppClock::today().addDays(-(p % 40)).toString(Qt::ISODate));
    run(QStringLiteral("COMMIT"));
    const QList<Written>& oldest = bands[4];
    const auto walk = [](const auto& rows, qsizetype count, const auto& keyAt, const auto& expected) {
        ASSERT_EQ(count, expected.size());
        const qsizetype middle = count / 2;
        EXPECT_EQ(keyAt(rows, middle), expected[middle]) << "the jump";
        for (qsizetype i = middle; i < count; ++i) ASSERT_EQ(keyAt(rows, i), expected[i]) << "down, row " << i;
        EXPECT_EQ(keyAt(rows, middle), expected[middle]) << "the jump again";
        for (qsizetype i = middle; i >= 0; --i) ASSERT_EQ(keyAt(rows, i), expected[i]) << "up, row " << i;
    };
    QStringList numbers;
    for (const Written& w : oldest) numbers << w.number;
    const QVariantList summaryRows = summaryOf(readExactly(true));
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "exact" : "kept");
        if (exact) ShopSql::run(QStringLiteral("SAVEPOINT exact_aging"));
        if (exact) ShopSql::run(QStringLiteral("DROP TABLE ext_aging_parties"));
        const AgingRead read = readAging(true);
        EXPECT_EQ(read.pages.kept, !exact);
        const qsizetype count = read.figures.value(QStringLiteral("band_counts")).toList().value(4).toLongLong();
        SqlPagedRows<AgingInvoice> band;
        band.setQuery(SqliteService::db(),
                      LocalAgingReportsHelper::bandRows(true, AppClock::today().toString(Qt::ISODate), 4, read.pages.kept, count),
                      &LocalAgingReportsHelper::readBandRow, &LocalAgingReportsHelper::bandRowKey);
        walk(band, band.size(), [](const auto& rows, qsizetype i) { return rows.at(i).invoiceNumber; }, numbers);
        EXPECT_LE(band.keptCount(), SqlRowPages::kPageSize);
        if (!exact) {
            AgingSummaryRows summary;
            summary.take(SqliteService::db(), read.pages.summary);
            walk(summary, summary.size(), [](const auto& rows, qsizetype i) { return rows.at(i); }, summaryRows);
            EXPECT_LE(summary.keptCount(), SqlRowPages::kPageSize);
        }
        if (exact) ShopSql::run(QStringLiteral("ROLLBACK TO exact_aging"));
        if (exact) ShopSql::run(QStringLiteral("RELEASE exact_aging"));
    }
}

// Paid since the day (a payment dated after it) the aging is read from the
// invoices themselves, a whole statement a page: a page the oldest band's
// table asks for further down is read on a worker, the row empty until it
// comes, then shown where it belongs.
TEST_F(AgingPages, TheExactReadsFurtherPagesComeFromAWorker) {
    fillShop();
    QSqlQuery first = run(QStringLiteral("SELECT id, customer_id FROM sales_invoices WHERE selected_payment_method = 'deferred' "
                                         "ORDER BY id LIMIT 1"));
    ASSERT_TRUE(first.next());
    customerPayment(first.value(1).toLongLong(), first.value(0).toLongLong(), 5,
                    AppClock::today().addDays(2).toString(Qt::ISODate));
    const QList<Written>& rows = bands[4];
    const int last = int(rows.size() - 1);
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        CustomersAgingController* ctl = openAging(lang);
        ASSERT_TRUE(ctl);
        auto* oldest = find<AgingBandGroup>(QStringLiteral("agingBand_over_120"));
        ASSERT_TRUE(oldest);
        WindowInput::click(oldest->header());
        ASSERT_TRUE(waitFor([&] { return oldest->table()->rowCount() == rows.size(); }));
        CustomDataTable* table = oldest->table();
        ASSERT_EQ(table->rowCount(), rows.size());
        EXPECT_EQ(table->cellText(0, 0), rows.first().number);
        // Asked for, the last page is not read here: the row waits for it.
        EXPECT_TRUE(ctl->bandRowAt(4, last).invoiceNumber.isEmpty());
        EXPECT_FALSE(ctl->bandRows(4).holds(last));
        WindowInput::click(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
        WindowInput::key(table, Qt::Key_End, Qt::ControlModifier);
        ASSERT_TRUE(waitFor([&] { return table->cellText(last, 0) == rows.last().number; }));
        EXPECT_EQ(table->cellText(last, 3), Money::text(rows.last().owed));
        EXPECT_EQ(table->cellText(last - 1, 0), rows.at(last - 1).number);
        EXPECT_LE(ctl->bandRows(4).keptCount(), SqlRowPages::kPageSize);
    }
}

}  // namespace
