// What a return leaves a party owing is one fact: the journal's party
// account (1120, 2110), the stored, kept and derived balances, the
// statement, the agings and the vouchers' invoice lists all say the same
// after returns by every refund method of cash and credit invoices.
#include "parties_fixture.h"

#include "support/voucher_controllers.h"
#include "data/data_source/local/parties/local_party_table.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/returns/local_returns_store.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "data/domain/posting/derived_balance_helper.h"
#include "data/domain/sales/sale_completion.h"
#include "data/domain/statement/statement_helper.h"
#include "data/model/returns/return_invoice_item_model.h"
#include "support/recording_dialogs.h"
#include "support/test_clock.h"

#include <cmath>
#include <memory>
#include <type_traits>

namespace {

constexpr double kCent = 0.005;

// One document as the stores were handed it: its id and its lines' ids and prices.
struct Document {
    qint64 id = 0;
    QList<qint64> lineIds;
    QList<double> prices;
};

class OneFactOnePlace : public PartiesTest {
protected:
    void SetUp() override {
        PartiesTest::SetUp();
        if (HasFatalFailure()) return;
        run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, "
            "logo) VALUES ('شركة', 'Co', 'Riyadh', '0555', '', '300000000000003', '', '', '')");
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_vouchers"), true);
        prefs().setBool(QStringLiteral("allow_negative_balance"), true);
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        dialogs->setAutoAnswer(true);
        cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("100000"), true);
        const qint64 drinks =
            run("INSERT INTO categories (name_ar, name_en) VALUES ('مشروبات', 'Drinks')").lastInsertId().toLongLong();
        tea = run("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
                  "VALUES ('شاي', 'Tea', '', '', '', ?, '111')",
                  {drinks})
                  .lastInsertId()
                  .toLongLong();
        run("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
            "VALUES (?, 'علبة', 'box', 10, 100000)",
            {tea});
        run("INSERT INTO stock (items_id, unit_name, quantity) VALUES (?, 'علبة', 100000)", {tea});
    }

    // A purchase through the purchases store, one box of tea per price, with its entry.
    Document buy(qint64 supplierId, const QList<double>& prices, const QString& method) {
        PurchaseInvoiceInput in;
        in.supplierId = QString::number(supplierId);
        in.paymentMethod = method;
        double total = 0;
        for (double p : prices) {
            in.lines.append(QVariantMap{{"product_id", QString::number(tea)}, {"product_name", "شاي"}, {"quantity", 1},
                                        {"unit_price", p}, {"total_price", p}, {"unit", "علبة"}});
            total += p;
        }
        in.takeAmounts({total, 0, 0, 0, 0, total});
        const PurchaseStored stored = LocalPurchasesInvoiceData().savePurchase(in, true);
        EXPECT_TRUE(stored.saved()) << stored.message.toStdString();
        return withLines(stored.invoiceId, "purchases_invoice_details", prices);
    }

    // A sale through the till's completion, one box of tea per price, with its entry.
    Document sell(qint64 customerId, const QList<double>& prices, const QString& method) {
        SaleToCommit sale;
        QVariantList lines;
        double total = 0;
        for (double p : prices) {
            lines.append(QVariantMap{{"product_id", QString::number(tea)}, {"product_name", "شاي"}, {"quantity", 1},
                                     {"unit_price", p}, {"total_price", p}, {"unit", "علبة"}});
            total += p;
        }
        sale.lines = SaleLine::listFromJson(lines);
        sale.customerId = QString::number(customerId);
        sale.paymentKind = QStringLiteral("cash_payment");
        sale.paymentMethod = method;
        sale.takeAmounts({total, 0, 0, 0, 0, total});
        sale.userId = QStringLiteral("1");
        sale.post = true;
        sale.postingMethod = method;
        sale.postingCustomerId = customerId;
        const SaleCommitResult r = SaleCompletion::commit(sale);
        EXPECT_TRUE(r.saved()) << r.message.toStdString();
        return withLines(r.invoiceId, "sales_invoice_details", prices);
    }

    // The saved invoice with its lines' ids, in the order they were given.
    static Document withLines(qint64 id, const char* lines, const QList<double>& prices) {
        Document d{id, {}, prices};
        QSqlQuery q = run(QStringLiteral("SELECT id FROM %1 WHERE invoice_id = ? ORDER BY id").arg(QLatin1String(lines)), {id});
        while (q.next()) d.lineIds.append(q.value(0).toLongLong());
        EXPECT_EQ(d.lineIds.size(), prices.size());
        return d;
    }

    // Returns line `line` of the document through the returns store, with its entry.
    static void giveBack(ReturnSide side, const Document& d, int line, const QString& refund) {
        ASSERT_LT(line, d.lineIds.size());
        ReturnInvoiceItemModel m;
        m.originalItemId = m.productId = d.lineIds.at(line);
        m.productName = QStringLiteral("شاي");
        m.quantity = 1;
        m.unitPrice = d.prices.at(line);
        const QVariantMap item = m.toJson();
        const double amount = d.prices.at(line);
        ReturnRequest r;
        r.finalAmount = QString::number(amount, 'f', 2);
        r.notes = QStringLiteral("");
        r.invoiceNumber = QString::number(d.id);
        r.refundMethod = refund;
        r.items = {item};
        r.returnReason = QStringLiteral("منتج معيب");
        r.taxPercent = QStringLiteral("0.00");
        r.totalAmount = QString::number(amount);
        r.userId = QStringLiteral("1");
        const QVariantMap saved =
            LocalReturnsStore(side).processReturn(r, ReturnEntryInput{amount, 0, amount, QStringLiteral("1"), {}, 0});
        ASSERT_EQ(saved.value("status").toString(), "success") << saved.value("message").toString().toStdString();
        ASSERT_TRUE(saved.value("journal_posted").toBool()) << saved.value("warning").toString().toStdString();
    }

    // Pays (supplier) or receives (customer) `amount` against the invoice
    // through the voucher form; the refusal shown, empty when it was saved.
    template <class Form> QString settle(qint64 partyId, qint64 invoiceId, double amount) {
        auto form = std::make_unique<Form>();
        form->onInit();
        form->setPaperAsker([](const QString&, VoucherFormController::PaperAnswer answer) { answer(std::nullopt); });
        form->onPaymentMethodChanged(QStringLiteral("cash"));
        if constexpr (std::is_same_v<Form, LocalPaymentVoucherForm>)
            form->onSupplierChanged(QString::number(partyId));
        else
            form->onCustomerChanged(QString::number(partyId));
        form->onInvoiceChanged(QString::number(invoiceId));
        form->amount.setText(QString::number(amount, 'f', 2));
        dialogs->clear();
        const int before = count("payment_vouchers") + count("receipt_vouchers");
        form->addVoucher();
        if (count("payment_vouchers") + count("receipt_vouchers") == before + 1) return {};
        return dialogs->count() ? dialogs->lastRequest().message : QStringLiteral("nothing saved");
    }
    QString pay(qint64 supplierId, qint64 invoiceId, double amount) {
        return settle<LocalPaymentVoucherForm>(supplierId, invoiceId, amount);
    }
    QString receive(qint64 customerId, qint64 invoiceId, double amount) {
        return settle<LocalReceiptVoucherForm>(customerId, invoiceId, amount);
    }

    // The party account's balance by its nature, as the journal holds it up to the day.
    static double ledger(PartyKind kind, const QDate& upTo = QDate(9999, 12, 31)) {
        const bool customers = kind == PartyKind::Customer;
        return scalar(QStringLiteral("SELECT TOTAL(%1) FROM journal_entry_lines l JOIN journal_entries e ON "
                                     "e.id = l.journal_entry_id JOIN accounts a ON a.id = l.account_id "
                                     "WHERE a.code = ? AND e.entry_date <= ?")
                          .arg(customers ? "l.debit - l.credit" : "l.credit - l.debit"),
                      {customers ? "1120" : "2110", upTo.toString("yyyy-MM-dd")})
            .toDouble();
    }
    static double agingTotal(PartyKind kind, const QDate& asOf) {
        QSqlDatabase db = SqliteService::db();
        const QString day = asOf.toString("yyyy-MM-dd");
        const QVariantMap aging = kind == PartyKind::Customer ? LocalAgingReportsHelper::getCustomersAging(db, day)
                                                              : LocalAgingReportsHelper::getSuppliersAging(db, day);
        return aging.value("totals").toMap().value("grand_total").toDouble();
    }

    // What each reader says the party owes (customers) or is owed (suppliers).
    struct Readers {
        double stored, kept, derived, statement;
    };
    static Readers readersOf(PartyKind kind, qint64 id) {
        const bool customers = kind == PartyKind::Customer;
        const QSqlDatabase db = SqliteService::db();
        Readers r{};
        r.stored = scalar(QStringLiteral("SELECT balance FROM %1 WHERE id = ?").arg(customers ? "customers" : "supplier"),
                          {id})
                       .toDouble();
        r.kept = scalar(QStringLiteral("SELECT ") +
                            (customers ? DerivedBalanceHelper::keptCustomerBalanceSql("p")
                                       : DerivedBalanceHelper::keptSupplierBalanceSql("p")) +
                            QStringLiteral(" FROM %1 p WHERE p.id = ?").arg(customers ? "customers" : "supplier"),
                        {id})
                     .toDouble();
        r.derived = std::nan("");
        for (const QVariantMap& row : customers ? DerivedBalanceHelper::customersWithBalance(db, std::nullopt)
                                                : DerivedBalanceHelper::suppliersWithBalance(db))
            if (row.value("id").toLongLong() == id) r.derived = row.value("balance").toDouble();
        r.statement = StatementHelper::getStatement(std::nullopt, id, std::nullopt,
                                                    customers ? EntityType::customer : EntityType::supplier)
                          .value("final_balance")
                          .toDouble();
        return r;
    }
    static void expectReadersSay(PartyKind kind, qint64 id, double owed) {
        const Readers r = readersOf(kind, id);
        EXPECT_NEAR(r.stored, owed, kCent) << "stored balance";
        EXPECT_NEAR(r.kept, owed, kCent) << "kept balance (the party list)";
        EXPECT_NEAR(r.derived, owed, kCent) << "derived balance";
        EXPECT_NEAR(r.statement, owed, kCent) << "statement";
    }
    // What the voucher's invoice list says is left on the invoice (0 when it is not listed).
    static double voucherRemaining(PartyKind kind, qint64 partyId, qint64 invoiceId) {
        const LocalPartyTable& t = kind == PartyKind::Customer ? LocalPartyTable::customers() : LocalPartyTable::suppliers();
        for (const QVariant& v : t.unpaidInvoices(QString::number(partyId)))
            if (v.toMap().value("id").toLongLong() == invoiceId) return v.toMap().value("remaining").toDouble();
        return 0;
    }

    qint64 tea = 0;
};

// Every refund method of a cash and of a credit invoice, on both sides: the
// journal's party account moves as the table says, and every reader of the
// party and of the invoice moves with it.
TEST_F(OneFactOnePlace, AReturnMovesThePartyAndItsInvoiceAsTheJournalPostsIt) {
    TestClock::At now(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    ShopSql::periodsFor(QDate(2026, 3, 10));
    struct Case {
        ReturnSide side;
        const char* refund;   // as the entry page hands it over
        const char* invoice;  // the invoice's payment method
        bool settles;         // the return settles against the party's account
    };
    const QList<Case> cases{
        {ReturnSide::Sales, "نقدي", "deferred", true},
        {ReturnSide::Sales, "تحويل بنكي", "deferred", true},
        {ReturnSide::Sales, "رصيد عميل", "deferred", true},
        {ReturnSide::Sales, "إستبدال", "deferred", true},
        {ReturnSide::Sales, "نقدي", "cash", false},
        {ReturnSide::Sales, "تحويل بنكي", "cash", false},
        {ReturnSide::Sales, "رصيد عميل", "cash", true},
        {ReturnSide::Sales, "إستبدال", "cash", false},
        {ReturnSide::Purchases, "نقدي", "deferred", false},
        {ReturnSide::Purchases, "تحويل بنكي", "deferred", true},
        {ReturnSide::Purchases, "رصيد المورد", "deferred", true},
        {ReturnSide::Purchases, "إستبدال", "deferred", true},
        {ReturnSide::Purchases, "نقدي", "cash", false},
        {ReturnSide::Purchases, "تحويل بنكي", "cash", true},
        {ReturnSide::Purchases, "رصيد المورد", "cash", true},
        {ReturnSide::Purchases, "Exchange", "cash", true},
    };
    const QDate today(2026, 3, 10);
    for (const Case& c : cases) {
        const bool sales = c.side == ReturnSide::Sales;
        const PartyKind kind = sales ? PartyKind::Customer : PartyKind::Supplier;
        SCOPED_TRACE(QStringLiteral("%1 %2 of a %3 invoice")
                         .arg(sales ? "sales" : "purchases", QString::fromUtf8(c.refund), c.invoice)
                         .toStdString());
        const bool deferred = QLatin1String(c.invoice) == QLatin1String("deferred");
        const qint64 party = sales ? customer(QStringLiteral("C")) : supplier(QStringLiteral("S"));
        const double before = ledger(kind);
        const Document d = sales ? sell(party, {1081.00, 39.10}, QString::fromLatin1(c.invoice))
                                 : buy(party, {1081.00, 39.10}, QString::fromLatin1(c.invoice));
        ASSERT_GT(d.id, 0);
        giveBack(c.side, d, 1, QString::fromUtf8(c.refund));
        const double owed = (deferred ? 1120.10 : 0) - (c.settles ? 39.10 : 0);
        EXPECT_NEAR(ledger(kind) - before, owed, kCent) << "the journal's party account";
        expectReadersSay(kind, party, owed);
        EXPECT_NEAR(voucherRemaining(kind, party, d.id), deferred ? owed : 0, kCent) << "the voucher's invoice list";
        EXPECT_NEAR(agingTotal(kind, today), ledger(kind), kCent) << "the aging's total";
    }
}

// The invoices the fault was met on: a credit purchase returned in cash
// still owes what the journal holds, and a payment of all of it is taken.
TEST_F(OneFactOnePlace, ACashRefundOfACreditPurchaseLeavesItOwingWhatTheJournalHolds) {
    TestClock::At now(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    ShopSql::periodsFor(QDate(2026, 5, 4));
    const QDate today(2026, 5, 4);

    // PI-1: 1,120.10 on credit, 39.10 of it returned for cash, 400 paid.
    const qint64 first = supplier(QStringLiteral("First"));
    const Document pi1 = buy(first, {1081.00, 39.10}, QStringLiteral("deferred"));
    giveBack(ReturnSide::Purchases, pi1, 1, QStringLiteral("نقدي"));
    ASSERT_EQ(pay(first, pi1.id, 400), QString());
    EXPECT_NEAR(ledger(PartyKind::Supplier), 720.10, kCent);
    expectReadersSay(PartyKind::Supplier, first, 720.10);
    EXPECT_NEAR(voucherRemaining(PartyKind::Supplier, first, pi1.id), 720.10, kCent);
    EXPECT_NEAR(agingTotal(PartyKind::Supplier, today), 720.10, kCent);

    // 302.52 on credit, 293.00 paid, 6.67 returned for cash: 9.52 is still owed and paid.
    const qint64 second = supplier(QStringLiteral("Second"));
    const Document pi2 = buy(second, {295.85, 6.67}, QStringLiteral("deferred"));
    ASSERT_EQ(pay(second, pi2.id, 293.00), QString());
    giveBack(ReturnSide::Purchases, pi2, 1, QStringLiteral("نقدي"));
    EXPECT_NEAR(voucherRemaining(PartyKind::Supplier, second, pi2.id), 9.52, kCent);
    EXPECT_EQ(pay(second, pi2.id, 9.52), QString());
    expectReadersSay(PartyKind::Supplier, second, 0);
    EXPECT_NEAR(ledger(PartyKind::Supplier), 720.10, kCent);
    EXPECT_NEAR(agingTotal(PartyKind::Supplier, today), 720.10, kCent);
}

// A file whose kept balances were counted by an older rule (its triggers
// another program's text) is counted by this rule when it is opened.
TEST_F(OneFactOnePlace, AFileKeptByAnOlderRuleIsCountedByThisOneWhenOpened) {
    TestClock::At now(QDateTime(QDate(2026, 6, 2), QTime(9, 0)));
    ShopSql::periodsFor(QDate(2026, 6, 2));
    const qint64 s = supplier(QStringLiteral("S"));
    const Document paid = buy(s, {100.00, 6.98}, QStringLiteral("cash"));
    giveBack(ReturnSide::Purchases, paid, 1, QStringLiteral("تحويل بنكي"));
    // The older program counted no return of a paid purchase but the supplier's credit.
    run("DELETE FROM ext_supplier_return_totals");
    const QString name = QStringLiteral("ext_trg_supplier_return_totals_insert");
    const QString sql = scalar("SELECT sql FROM sqlite_master WHERE name = ?", {name}).toString();
    ASSERT_FALSE(sql.isEmpty());
    run(QStringLiteral("DROP TRIGGER %1").arg(name));
    run(QString(sql).replace(name + QLatin1Char(' '), name + QStringLiteral("  ")));
    ASSERT_NEAR(readersOf(PartyKind::Supplier, s).kept, 0, kCent);

    SqliteService::close();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_EQ(scalar("SELECT sql FROM sqlite_master WHERE name = ?", {name}).toString(), sql);
    expectReadersSay(PartyKind::Supplier, s, -6.98);
    EXPECT_NEAR(ledger(PartyKind::Supplier), -6.98, kCent);
}

// A year of a shop's purchases and sales, cash and on credit, each returned
// in part by a refund method in turn and paid in part: at every month end
// the supplier aging's total is what 2110 holds and the customer aging's
// what 1120 holds; at the year's end paying what each credit invoice is
// listed as owing is taken and leaves the agings on the journal still.
TEST_F(OneFactOnePlace, AYearOfReturnsByEveryMethodKeepsTheAgingsOnTheJournal) {
    const QStringList purchaseRefunds{QStringLiteral("نقدي"), QStringLiteral("تحويل بنكي"), QStringLiteral("رصيد المورد"),
                                      QStringLiteral("إستبدال")};
    const QStringList saleRefunds{QStringLiteral("نقدي"), QStringLiteral("تحويل بنكي"), QStringLiteral("رصيد عميل"),
                                  QStringLiteral("إستبدال")};
    ShopSql::periodsFor(QDate(2026, 1, 1));
    const qint64 sup[2] = {supplier(QStringLiteral("North")), supplier(QStringLiteral("South"))};
    const qint64 cus[2] = {customer(QStringLiteral("East")), customer(QStringLiteral("West"))};
    QList<std::pair<qint64, qint64>> creditPurchases, creditSales;  // party, invoice
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const qint64 s = sup[month % 2], c = cus[month % 2];
        const double a = 200 + month * 13.37, b = 10 + month * 1.11;
        Document credit, cash, creditSale, cashSale;
        {
            TestClock::At at(QDateTime(QDate(2026, month, 3), QTime(9, 0)));
            credit = buy(s, {a, b}, QStringLiteral("deferred"));
            cash = buy(s, {a / 2, b}, QStringLiteral("cash"));
            creditSale = sell(c, {a * 1.5, b}, QStringLiteral("deferred"));
            cashSale = sell(c, {a, b}, QStringLiteral("cash"));
        }
        {
            TestClock::At at(QDateTime(QDate(2026, month, 12), QTime(11, 0)));
            giveBack(ReturnSide::Purchases, credit, 1, purchaseRefunds.at(month % 4));
            giveBack(ReturnSide::Purchases, cash, 1, purchaseRefunds.at((month + 1) % 4));
            giveBack(ReturnSide::Sales, creditSale, 1, saleRefunds.at(month % 4));
            giveBack(ReturnSide::Sales, cashSale, 1, saleRefunds.at((month + 2) % 4));
        }
        {
            TestClock::At at(QDateTime(QDate(2026, month, 20), QTime(15, 0)));
            ASSERT_EQ(pay(s, credit.id, a / 3), QString());
            ASSERT_EQ(receive(c, creditSale.id, a / 4), QString());
        }
        creditPurchases.append({s, credit.id});
        creditSales.append({c, creditSale.id});
        const QDate monthEnd = QDate(2026, month, 1).addMonths(1).addDays(-1);
        EXPECT_NEAR(agingTotal(PartyKind::Supplier, monthEnd), ledger(PartyKind::Supplier, monthEnd), kCent);
        EXPECT_NEAR(agingTotal(PartyKind::Customer, monthEnd), ledger(PartyKind::Customer, monthEnd), kCent);
    }

    TestClock::At yearEnd(QDateTime(QDate(2026, 12, 30), QTime(12, 0)));
    for (const auto& [party, invoice] : creditPurchases) {
        const double owed = voucherRemaining(PartyKind::Supplier, party, invoice);
        ASSERT_GT(owed, 0);
        EXPECT_EQ(pay(party, invoice, owed), QString()) << invoice;
    }
    for (const auto& [party, invoice] : creditSales) {
        const double owed = voucherRemaining(PartyKind::Customer, party, invoice);
        ASSERT_GT(owed, 0);
        EXPECT_EQ(receive(party, invoice, owed), QString()) << invoice;
    }
    // What is left is what the returns settled against paid invoices: the
    // parties' credit, on the journal and on the agings alike.
    const QDate end(2026, 12, 31);
    EXPECT_NEAR(agingTotal(PartyKind::Supplier, end), ledger(PartyKind::Supplier, end), kCent);
    EXPECT_NEAR(agingTotal(PartyKind::Customer, end), ledger(PartyKind::Customer, end), kCent);
    for (qint64 s : sup) {
        const Readers r = readersOf(PartyKind::Supplier, s);
        EXPECT_NEAR(r.kept, r.statement, kCent);
        EXPECT_NEAR(r.derived, r.statement, kCent);
        EXPECT_NEAR(r.stored, r.statement, kCent);
    }
    for (qint64 c : cus) {
        const Readers r = readersOf(PartyKind::Customer, c);
        EXPECT_NEAR(r.kept, r.statement, kCent);
        EXPECT_NEAR(r.derived, r.statement, kCent);
        EXPECT_NEAR(r.stored, r.statement, kCent);
    }
}

}  // namespace
