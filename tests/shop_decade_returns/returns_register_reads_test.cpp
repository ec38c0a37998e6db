/*
 * Fills the sales or the purchases side with thousands of generated returns and holds the register
 * controller's lists and figures against a plain full read filtered in memory. The seeding, the
 * full read and the controller share one database and one fixed clock, so the expected ids, totals
 * and counts come out the same on any day. One test bounds the rows read while opening and jumping
 * down the list, the other runs filter mixes. A side has to be filled before its register is
 * opened and read.
 */
#include "shop_decade/shop_decade_fixture.h"

#include "support/return_controllers.h"
#include "data/data_source/local/returns/returns_register_rows.h"
#include "register_ids.h"
#include "support/sqlite_rows_read.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kInvoices = 3000;
// Kept far above the 1000-row bounds below, so that reading the whole table on opening would fail
// them.
constexpr int kReturns = 5000;

// The same moment stands as text in fillReturns, 2025-03-10 12:00:00; move both together or the
// today, week and month cases lose their rows.
const QDateTime& registerNow() {
    static const QDateTime at(QDate(2025, 3, 10), QTime(12, 0));
    return at;
}

// Returns over about five months before the clock (a few after it), two by
// two at one time and out of step with their numbers, their times written
// in each way the file may hold them, with every refund method (the English
// labels too, and none) and a few of invoices that are gone.
void fillReturns(ReturnSide side) {
    // Fill a side once per database: ids are fixed from 1 and the full read expects exactly
    // kReturns rows.
    const ReturnSideNames& n = ReturnSideNames::of(side);
    const bool sales = side == ReturnSide::Sales;
    const QString upTo = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    // Integer division pairs the rows: i = 2 and i = 3 both give 1 * 7919 % 5000 * 40 = 116760
    // minutes, so both start from 2024-12-19T10:00:00. Equal times make the order among ties
    // matter. Since 7919 and 5000 share no factor, different pairs before the clock never meet.
    // Every 97th row lies 0 to 4 hours after the clock instead.
    const QString at = QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S', '2025-03-10 12:00:00', CASE WHEN i % 97 = 0 THEN "
                                      "'+' || (i % 5) || ' hours' ELSE '-' || (((i / 2) * 7919) % 5000 * 40) || "
                                      "' minutes' END)");
    // The remainder by 9 picks the written form; 6, 7 and 8 give empty text, a word and NULL,
    // which hold no time at all.
    const QString createdAt = QStringLiteral("CASE i % 9 WHEN 0 THEN %1 WHEN 1 THEN replace(%1, 'T', ' ') WHEN 2 THEN "
                                             "%1 || '.250' WHEN 3 THEN %1 || '.000500' WHEN 4 THEN %1 || 'Z' WHEN 5 THEN "
                                             "%1 || '+05:00' WHEN 6 THEN '' WHEN 7 THEN 'لاحقا' ELSE NULL END")
                                  .arg(at);
    // Foreign keys are off for the returns of invoices that are gone.
    SqlRunner::exec(SqliteService::db(), QStringLiteral("PRAGMA foreign_keys = OFF"));
    // Each arg call on a literal binds before the plus, so it fills that literal's own markers and
    // leaves the numbers already put into the recursive prefix alone. Invoice 99999 lies beyond
    // kInvoices and so has no row; it must stay above that constant.
    ShopDecade::bulk({
        sales ? upTo.arg(20) + QStringLiteral("INSERT INTO customers (id, name, address, phone, tax_number, "
                                              "building_number, street_name, district, city, postal_code, "
                                              "additional_number, email, balance, opening_balance) SELECT i, 'عميل ' || "
                                              "i, '', '', '31' || i, '', '', '', '', '', '', '', 0, 0 FROM n")
              : upTo.arg(20) + QStringLiteral("INSERT INTO supplier (id, name, address, phone, tax_number, email, balance) "
                                              "SELECT i, 'مورد ' || i, '', '', '32' || i, '', 0 FROM n"),
        upTo.arg(kInvoices) +
            QStringLiteral("INSERT INTO %1 (id, %2, total_amount, tax_amount, discount_amount, final_amount, "
                           "selected_payment_method, created_at%3) SELECT i, CASE WHEN i % 4 = 0 THEN NULL ELSE 1 + i % 20 "
                           "END, i, 0, 0, i * 2.5, 'cash', '2024-10-01T09:00:00'%4 FROM n")
                .arg(QLatin1String(n.invoices), sales ? QLatin1String("customer_id") : QLatin1String("supplier_id"),
                     sales ? QStringLiteral(", selected_network_or_cash_payment") : QString(),
                     sales ? QStringLiteral(", 'cash_payment'") : QString()),
        upTo.arg(kReturns) +
            QStringLiteral("INSERT INTO %1 (id, original_invoice_id, total_return_amount, tax_return_percent, "
                           "final_return_amount, return_reason, notes, refund_method, created_at) SELECT i, CASE WHEN "
                           "i % 50 = 0 THEN 99999 ELSE 1 + (i * 7) % %2 END, i * 0.2, 0, i * 0.25, 'سبب ' || i, NULL, "
                           "CASE i % 7 WHEN 0 THEN 'نقدي' WHEN 1 THEN 'Cash' WHEN 2 THEN 'تحويل بنكي' WHEN 3 THEN NULL "
                           "WHEN 4 THEN 'إستبدال' WHEN 5 THEN 'Exchange' ELSE 'رصيد عميل' END, %3 FROM n")
                .arg(QLatin1String(n.returns))
                .arg(kInvoices)
                .arg(createdAt),
        upTo.arg(kReturns / 2) +
            QStringLiteral("INSERT INTO %1 (return_invoice_id, original_item_id, product_id, product_name, "
                           "return_quantity, unit_price, return_amount, unit) SELECT i * 2, 0, '1', 'صنف', 1, 4, 4, 'حبة' "
                           "FROM n")
                .arg(QLatin1String(n.returnLines)),
    });
    SqlRunner::exec(SqliteService::db(), QStringLiteral("PRAGMA foreign_keys = ON"));
}

std::unique_ptr<ReturnsRegisterController> openRegister(ReturnSide side) {
    std::unique_ptr<ReturnsRegisterController> c;
    if (side == ReturnSide::Sales) c = std::make_unique<ReturnsSalesInvoiceViewControllerImp>(std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales));
    else c = std::make_unique<ReturnsPurchasesInvoiceViewControllerImp>(std::make_unique<LocalReturnsSideStore>(ReturnSide::Purchases));
    // Set before the caller's first getData, so that no period is worked out from the real time.
    c->setClock([] { return registerNow(); });
    return c;
}

// What a filter pass keeps, read the way the register read it before:
// every return, then each rule applied to the rows in memory.
struct Expected {
    QList<qint64> ids;
    qint64 count = 0;
    double total = 0;
    qint64 today = 0;
};

// Returns a value, so it can't use the fatal ASSERT checks of GoogleTest; a failed read is
// reported and then treated as an empty list.
Expected fullReadFiltered(ReturnSide side, const QString& period, const QString& method, const QString& search) {
    using C = ReturnsRegisterController;
    const std::optional<QList<ReturnRegisterRow>> all = ReturnsRegisterRows::readAll(side);
    EXPECT_TRUE(all.has_value());
    EXPECT_EQ(all ? all->size() : 0, kReturns);
    const QDateTime now = registerNow();
    const QDate today = now.date();
    std::optional<qint64> start;
    // The week runs back 7 * 24 hours from the clock, while today and month begin at a midnight.
    // Any other name, such as "older", starts at 2000, which is before all seeded times; "all"
    // sets no start.
    if (period == QLatin1String("today")) start = C::localKey(today.startOfDay());
    else if (period == QLatin1String("week")) start = C::localKey(now.addSecs(-7 * 24 * 3600));
    else if (period == QLatin1String("month")) start = C::localKey(QDate(today.year(), today.month(), 1).startOfDay());
    else if (period != QLatin1String("all")) start = C::localKey(QDate(2000, 1, 1).startOfDay());
    const qint64 midnight = C::localKey(today.startOfDay());
    Expected out;
    for (const ReturnRegisterRow& r : all.value_or(QList<ReturnRegisterRow>())) {
        if (method != QLatin1String("all") && !C::refundMatches(side, r.refundMethod, method)) continue;
        // The digits may stand anywhere in the number: 12 keeps 12, 312 and 1205. A return without
        // an invoice number drops out only when there is a search.
        if (!search.isEmpty() &&
            (!r.originalInvoiceNumber || !QString::number(*r.originalInvoiceNumber).contains(search)))
            continue;
        const std::optional<qint64> k = C::localKey(r.createdAt);
        // A key equal to the start is left out. A return whose time gives no key passes every
        // period.
        if (start && k && !(*k > *start)) continue;
        out.ids.append(r.id);
        out.total += r.finalReturnAmount;
        // Without a key a return is listed but not counted here, so under "today" the count can
        // exceed this figure. There is no upper limit: return 388, seeded at 15:00, is after the
        // clock and still counts.
        if (k && *k > midnight) ++out.today;
    }
    out.count = out.ids.size();
    return out;
}

void expectShown(const ReturnsRegisterController& c, const Expected& e) {
    EXPECT_EQ(idsOf(c.filteredReturns), e.ids);
    // Stops this helper on a size mismatch, before the indexed reads below could run past the end.
    ASSERT_EQ(c.filteredReturns.size(), e.ids.size());
    // Reads by position as well as in sequence. With no ids the positions are 0, 0 and -1, and the
    // guard skips them all.
    for (qsizetype i : {qsizetype(0), e.ids.size() / 2, e.ids.size() - 1})
        if (i >= 0 && i < e.ids.size()) { EXPECT_EQ(c.filteredReturns.at(i).id, e.ids.at(i)) << i; }
    EXPECT_EQ(c.totalReturns, e.count);
    EXPECT_NEAR(c.totalReturnsAmount, e.total, 1e-6);
    EXPECT_NEAR(c.filteredTotal(), e.total, 1e-6);
    EXPECT_EQ(c.todayReturns, e.today);
}

const ReturnSide kSides[] = {ReturnSide::Sales, ReturnSide::Purchases};

}  // namespace

// Opening either return register over years of returns reads the figures
// and the first screen of cards, not every return; a card far down the list
// reads a page more.
TEST_F(ShopDecade, TheReturnRegistersReadWhatTheyShow) {
    for (ReturnSide side : kSides) {
        SCOPED_TRACE(side == ReturnSide::Sales ? "sales" : "purchases");
        fillReturns(side);
        std::unique_ptr<ReturnsRegisterController> c = openRegister(side);
        // Done before the row counter exists, so its thousands of rows stay out of the bound.
        const Expected every = fullReadFiltered(side, QStringLiteral("all"), QStringLiteral("all"), QString());
        SqliteRowsRead read;
        c->getData();
        ASSERT_EQ(c->filteredReturns.size(), kReturns);
        EXPECT_FALSE(c->allReturns.isEmpty());
        for (int i = 0; i < 40; ++i) EXPECT_EQ(c->filteredReturns.at(i).id, every.ids.at(i)) << i;
        EXPECT_EQ(c->totalReturns, kReturns);
        EXPECT_LT(read.rows, 1000) << "rows read to open the register";
        // The counter keeps running, so the cost of the two far cards is the difference from this
        // mark.
        const qint64 opened = read.rows;
        EXPECT_EQ(c->filteredReturns.at(kReturns - 1).id, every.ids.last());
        EXPECT_EQ(c->filteredReturns.at(kReturns / 2).id, every.ids.at(kReturns / 2));
        EXPECT_LT(read.rows - opened, 1000) << "rows read to show a card far down the list";
    }
}

// Each period, refund method and invoice-number search, and their mixes,
// keep the returns the full read kept, in its order, with its figures; so
// does clearing them.
TEST_F(ShopDecade, TheReturnRegistersFiltersAgreeWithTheFullRead) {
    struct Case {
        const char* period;
        const char* method;
        const char* search;
    };
    // The cases run in turn on one controller, so a filter left over from the case before would
    // show. "لا شيء" is no seeded method, and the last case widens back to everything.
    const Case cases[] = {
        {"today", "all", ""},         {"week", "all", ""},          {"month", "all", ""},
        {"older", "all", ""},         {"all", "نقدي", ""},          {"all", "Cash", ""},
        {"all", "تحويل بنكي", ""},    {"all", "إستبدال", ""},       {"all", "رصيد عميل", ""},
        {"all", "all", "12"},         {"all", "all", "99999"},      {"week", "إستبدال", "1"},
        {"month", "نقدي", "30"},      {"all", "لا شيء", ""},        {"all", "all", ""},
    };
    for (ReturnSide side : kSides) {
        SCOPED_TRACE(side == ReturnSide::Sales ? "sales" : "purchases");
        fillReturns(side);
        std::unique_ptr<ReturnsRegisterController> c = openRegister(side);
        {
            // The inner block ends the counter before the filter passes and their full reads.
            SqliteRowsRead read;
            c->getData();
            EXPECT_LT(read.rows, 1000) << "rows read to open the register";
        }
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.period) + " / " + k.method + " / " + k.search);
            const QString period = QString::fromUtf8(k.period), method = QString::fromUtf8(k.method),
                          search = QString::fromUtf8(k.search);
            c->applyFilterChoices(period, method, search);
            expectShown(*c, fullReadFiltered(side, period, method, search));
        }
        // Narrows period and method first, so that clearing has something to undo.
        c->applyFilterChoices(QStringLiteral("week"), QStringLiteral("نقدي"), QString());
        c->clearFilters();
        expectShown(*c, fullReadFiltered(side, QStringLiteral("all"), QStringLiteral("all"), QString()));
    }
}
