#pragma once

#include "core/functions/app_clock.h"
#include "returns/returns_fixture.h"
#include "core/functions/kill_points.h"

#include "controller/cashier_closure/closure_report_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"
#include "documents/print/print_output.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include <cmath>
#include <optional>
#include <utility>

// A document of a shift written the way the stores leave it, by SQL.
struct ShiftSale {
    QString method = QStringLiteral("cash");
    QString kind = QStringLiteral("cash_payment");
    double amount = 0;
    double discount = 0;
    double taxPercent = 0;
    // The tax the invoice carries; by default what its rate puts in the
    // amount paid and the discount given.
    std::optional<double> tax{};
    QVariant user = 7;
    QVariant closure{};  // NULL unless given
    int minutesAgo = 10;
    int posted = 0;
};

// Keeps every shared document; the closure reports are shared when
// "auto_print" is off.
class ClosureShareRecorder : public PrintOutput {
public:
    struct Shared {
        QByteArray pdf;
        QString fileName;
    };
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName});
        if (holdShares) {
            held.append(done);
            return;
        }
        if (done) done({});
    }
    // Ends the shares kept back while holdShares was on.
    void releaseShares() {
        holdShares = false;
        const QList<Done> pending = std::exchange(held, {});
        for (const Done& d : pending)
            if (d) d({});
    }
    void printWithDialog(const Print::PrintDocument& d, Done done) override {
        dialogWidths.append(d.format.size.width());
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return printerList; }
    void printDirect(const Print::PrintDocument&, const QString& name, Done done) override {
        direct.append(name);
        if (done) done({});
    }
    QList<Shared> shares;
    QList<double> dialogWidths;
    QList<Printer> printerList;
    QStringList direct;
    bool holdShares = false;
    QList<Done> held;
};

// The real file with the sales store's catalogue and the seeded chart, the
// cashier 7 ("Cashier") signed in, and a default cash box on its own account.
class ClosureTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        if (HasFatalFailure()) return;
        run("INSERT OR IGNORE INTO myadmin (id, user_name, name, password) VALUES (7, 'cashier', 'Cashier', 'h')");
        run("INSERT OR IGNORE INTO myadmin (id, user_name, name, password) VALUES (8, 'other', 'Other', 'h')");
        prefs().setString(QStringLiteral("name"), QStringLiteral("Cashier"));
        ClosureReportController::resetForTesting();
        LocalCashierClosureData::setNowForTesting({});
    }
    void TearDown() override {
        KillPoints::set(KillPoints::Store::CashierClosures, {});
        LocalCashierClosureData::setNowForTesting({});
        ReturnsTest::TearDown();
    }

    static QString ago(int minutes) {
        return AppClock::now().addSecs(-qint64(minutes) * 60).toString(Qt::ISODateWithMs);
    }
    static qint64 sale(const ShiftSale& s) {
        const double gross = s.amount + s.discount;
        const double tax =
            s.tax.value_or(std::round(gross * s.taxPercent / (100 + s.taxPercent) * 100) / 100);
        return run("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                   "selected_payment_method, selected_network_or_cash_payment, created_at, tax_percent, closure_id, "
                   "user_id, journal_posted, tax_inclusive) VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                   {gross - tax, tax, s.discount, s.amount, s.method, s.kind, ago(s.minutesAgo), s.taxPercent,
                    s.closure, s.user, s.posted})
            .lastInsertId()
            .toLongLong();
    }
    // A sales return of amount on a fresh invoice of the same user, sold at
    // taxPercent with prices including the tax.
    static qint64 returned(const QString& refund, double amount, const QVariant& user = 7, int minutesAgo = 5,
                           const QVariant& closure = {}, double taxPercent = 0) {
        const qint64 invoice = sale({.amount = amount, .taxPercent = taxPercent, .user = user, .closure = 99999,
                                     .minutesAgo = minutesAgo + 1});
        return run("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
                   "final_return_amount, refund_method, created_at, closure_id, user_id, journal_posted) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
                   {invoice, amount, taxPercent, amount, refund, ago(minutesAgo), closure, user})
            .lastInsertId()
            .toLongLong();
    }
    // The lines of the latest entry whose description starts with description.
    static QList<PostedLine> linesOfEntry(const QString& description) {
        const qint64 id = scalar("SELECT id FROM journal_entries WHERE description LIKE ? ORDER BY id DESC LIMIT 1",
                                 {description + "%"})
                              .toLongLong();
        return linesOf(id);
    }
    static QVariantMap request(const QString& opening, const QString& actual, const QString& notes = {}) {
        return {{"cashier_name", "Cashier"}, {"user_id", "7"}, {"opening_balance", opening}, {"actual_cash", actual},
                {"notes", notes}};
    }
    static QVariantMap closureRow(qint64 id) {
        return LocalCashierClosureData().getClosureDetails(id).value("closure_info").toMap();
    }
    static qint64 stampedWith(const char* table, qint64 closure) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE closure_id = ?").arg(QLatin1String(table)),
                      {closure})
            .toLongLong();
    }
    static qint64 openCount(const char* table) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                          .arg(QLatin1String(table), LocalCashierClosureData::openCondition()))
            .toLongLong();
    }
    // Deferred posting: sales posted at closing.
    void deferredPosting() {
        prefs().setBool(QStringLiteral("journal_on_invoice"), false);
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_sales"), true);
    }
    // The figures of the worked example: C 100, N 50, D 30, X 20, RC 10, RX 5.
    static void workedExample() {
        sale({.amount = 100});
        sale({.kind = "network_payment", .amount = 50});
        sale({.method = "deferred", .amount = 30});
        sale({.kind = "exchange_payment", .amount = 20});
        returned(QStringLiteral("نقدي"), 10);
        returned(QStringLiteral("إستبدال"), 5);
    }
};
