#include "sales_complete/sale_complete_fixture.h"

#include "controller/local_controller/accounts_reports/local_accounts_financial_reports_controller.h"
#include "controller/local_controller/local_expenses_controller/local_expenses_add_controller.h"
#include "controller/local_controller/returns/return_amounts.h"
#include "controller/local_controller/returns/return_entry_store.h"
#include "controller/local_controller/vouchers/local_receipt_voucher_add_controller.h"
#include "core/functions/money.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/tax_report/local_tax_report_data.h"
#include "data/model/returns/return_invoice_item_model.h"
#include "helper/assets/local_depreciation_helper.h"
#include "helper/local_aging_reports_helper/local_aging_reports_helper.h"
#include "helper/period_closing/local_period_closing_helper.h"
#include "support/recording_dialogs.h"

#include <QSqlQuery>

#include <map>

// A small shop's day through the real stores, with every statement checked
// after each document against what the documents give by hand. The seeded
// cash box and bank hold money the books never saw, so their rows are
// followed by how much each step moves them.
class BooksAddUp : public SaleCompleteTest {
protected:
    // What the books should say, kept by hand from the documents.
    struct Expected {
        std::map<QString, double> accounts;  // code -> balance in the account's own nature
        double revenue = 0, expenses = 0;
        double assets = 0, liabilities = 0;
        double box = 0, bank = 0;
        double customer = 0;
        double supplier = 0;
        double outputTax = 0, inputTax = 0, salesReturnsTax = 0;
    };

    void expectStatements(const Expected& want, const char* step) {
        SCOPED_TRACE(step);
        Services::remove<LocalAccountsFinancialReportsController>(true);
        auto* c = Services::put<LocalAccountsFinancialReportsController>(new LocalAccountsFinancialReportsController);
        ASSERT_TRUE(waitFor([c] {
            auto done = [](StatusRequest s) { return s != StatusRequest::loading && s != StatusRequest::none; };
            return done(c->trialStatus()) && done(c->incomeStatus()) && done(c->balanceStatus());
        }, 5000));

        // The trial balance's two columns agree, and each account holds its net.
        const TrialBalanceFigures& trial = c->trial();
        EXPECT_TRUE(trial.isBalanced);
        EXPECT_EQ(Money::text(trial.totalDebit), Money::text(trial.totalCredit));
        for (const auto& [code, balance] : want.accounts)
            EXPECT_EQ(Money::text(stored(code)), Money::text(balance)) << code.toStdString();

        const IncomeStatementFigures& in = c->income();
        EXPECT_EQ(Money::text(in.totalRevenue), Money::text(want.revenue));
        EXPECT_EQ(Money::text(in.totalExpenses), Money::text(want.expenses));
        EXPECT_EQ(Money::text(in.netIncome), Money::text(want.revenue - want.expenses));

        const BalanceSheetFigures& sheet = c->balanceSheet();
        EXPECT_TRUE(sheet.isBalanced);
        EXPECT_EQ(Money::text(sheet.totalAssets), Money::text(want.assets));
        EXPECT_EQ(Money::text(sheet.totalLiabilities), Money::text(want.liabilities));
        EXPECT_EQ(Money::text(sheet.totalLiabilitiesAndEquity), Money::text(want.assets));
        EXPECT_EQ(Money::text(sheet.netIncome), Money::text(want.revenue - want.expenses));

        EXPECT_EQ(Money::text(cashRow("treasuries", treasury)), Money::text(want.box));
        EXPECT_EQ(Money::text(cashRow("banks", bank)), Money::text(want.bank));
        // The customer's stored balance is what the credit invoices leave owing
        // after the receipts, as the documents give it.
        EXPECT_EQ(Money::text(customerBalance(customer)), Money::text(want.customer));
        const double invoiced = scalar("SELECT COALESCE(SUM(final_amount), 0) FROM sales_invoices WHERE customer_id = ? AND "
                                       "selected_payment_method = 'deferred'",
                                       {customer})
                                    .toDouble();
        const double received =
            scalar("SELECT COALESCE(SUM(amount), 0) FROM receipt_vouchers WHERE payment_from = 'customer' AND payer_id = ?",
                   {customer}).toDouble();
        const double returned = scalar("SELECT COALESCE(SUM(r.final_return_amount), 0) FROM returns_sales_invoices r JOIN sales_invoices i "
                                       "ON i.id = r.original_invoice_id WHERE i.customer_id = ?",
                                       {customer})
                                    .toDouble();
        EXPECT_EQ(Money::text(invoiced - received - returned), Money::text(want.customer));
        // The supplier's stored balance is what the credit purchases leave owed.
        EXPECT_EQ(Money::text(scalar("SELECT COALESCE(balance, 0) FROM supplier WHERE id = ?", {supplier}).toDouble()),
                  Money::text(want.supplier));
        EXPECT_EQ(Money::text(scalar("SELECT COALESCE(SUM(final_amount), 0) FROM purchases_invoices WHERE supplier_id = ? "
                                     "AND selected_payment_method = 'deferred'",
                                     {QString::number(supplier)})
                                  .toDouble()),
                  Money::text(want.supplier));
        // Everything owed today is in the first band of both agings.
        QSqlDatabase db = SqliteService::db();
        const QVariantMap receivable = LocalAgingReportsHelper::getCustomersAging(db, std::nullopt).value("totals").toMap();
        const QVariantMap payable = LocalAgingReportsHelper::getSuppliersAging(db, std::nullopt).value("totals").toMap();
        for (const QString& band : LocalAgingReportsHelper::bandKeys()) {
            const bool first = band == QLatin1String("current");
            EXPECT_EQ(Money::text(receivable.value(band).toDouble()), Money::text(first ? want.customer : 0)) << band.toStdString();
            EXPECT_EQ(Money::text(payable.value(band).toDouble()), Money::text(first ? want.supplier : 0)) << band.toStdString();
        }
        EXPECT_EQ(Money::text(receivable.value("grand_total").toDouble()), Money::text(want.customer));
        EXPECT_EQ(Money::text(payable.value("grand_total").toDouble()), Money::text(want.supplier));
        // The VAT report: each document's tax on its side, and the net is what 2120 holds.
        const TaxReportFigures vat = LocalTaxReportData::load(db, QDate::currentDate().addDays(-1).toString("yyyy-MM-dd"),
                                                              QDate::currentDate().toString("yyyy-MM-dd"));
        EXPECT_EQ(Money::text(vat.outputTax), Money::text(want.outputTax));
        EXPECT_EQ(Money::text(vat.inputTax), Money::text(want.inputTax));
        EXPECT_EQ(Money::text(vat.salesReturnsTax), Money::text(want.salesReturnsTax));
        EXPECT_EQ(Money::text(vat.netTax), Money::text(want.outputTax - want.inputTax - want.salesReturnsTax));
        // Nothing anywhere holds a fraction of a halala.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entry_lines WHERE ABS(debit * 100 - ROUND(debit * 100)) > 1e-6 "
                         "OR ABS(credit * 100 - ROUND(credit * 100)) > 1e-6")
                      .toInt(),
                  0);
        Services::remove<LocalAccountsFinancialReportsController>(true);
    }
    static double stored(const QString& code) {
        return scalar("SELECT current_balance FROM accounts WHERE code = ?", {code}).toDouble();
    }
    static double cashRow(const char* table, qint64 id) {
        return scalar(QStringLiteral("SELECT current_balance FROM %1 WHERE id = ?").arg(QLatin1String(table)), {id}).toDouble();
    }

    qint64 customer = 0;
    qint64 supplier = 0;
};

TEST_F(BooksAddUp, EveryDocumentOfTheDayKeepsEveryStatementInStepUpToTheClosing) {
    customer = addCustomerWithLimit(10000, 0);
    Expected want;
    want.box = 500;
    want.bank = 1000;
    expectStatements(want, "the empty books");

    // A credit sale at 15 %: 8 boxes at 10 and 5 cups at 4 make 100, its tax
    // 15.00, a tenth off the 115.00 is 11.50, and the customer owes 103.50.
    LocalSalesCartController& sale = cartOf100();
    sale.paymentMethod = "deferred";
    sale.selectCustomer(customerModel(customer));
    sale.taxPercentController.setText("15");
    sale.discountPercentController.setText("10");
    sale.saveInvoice();
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices WHERE customer_id = ?", {customer}).toInt(), 1)
        << dialogs->lastRequest().message.toStdString();
    want.accounts = {{"1120", 103.50}, {"4100", 100.00}, {"4150", 11.50}, {"2120", 15.00}};
    want.revenue = 100.00 - 11.50;
    want.assets = 103.50;
    want.liabilities = 15.00;
    want.customer = 103.50;
    want.outputTax = 15.00;
    expectStatements(want, "the credit sale");

    // The customer pays 50.00 into the cash box, on account.
    prefs().setBool("journal_auto_vouchers", true);
    dialogs->setAutoAnswer(true);
    {
        auto receipt = std::make_unique<LocalReceiptVoucherAddControllerImp>();
        receipt->onInit();
        receipt->setPaperAsker([](const QString&, VoucherFormController::PaperAnswer answer) { answer(std::nullopt); });
        receipt->onPaymentFromChanged("customer");
        receipt->onCustomerChanged(QString::number(customer));
        receipt->amount.setText("50");
        receipt->addVoucher();
        ASSERT_FALSE(receipt->voucherId().isEmpty()) << dialogs->lastRequest().message.toStdString();
    }
    want.accounts["1120"] = 103.50 - 50;
    want.accounts["1111"] = 50;
    want.box = 500 + 50;
    want.customer = 103.50 - 50;
    expectStatements(want, "the receipt");

    // One box of tea comes back: 10.00 and its 1.50 of tax off what the
    // customer owes.
    prefs().setBool("journal_auto_returns", true);
    {
        const qint64 invoice = scalar("SELECT id FROM sales_invoices WHERE customer_id = ?", {customer}).toLongLong();
        ReturnInvoiceItemModel line;
        line.originalItemId = line.productId = firstLineOf(invoice);
        line.productName = QStringLiteral("شاي");
        line.quantity = 1;
        line.unitPrice = 10;
        ReturnRequest r;
        r.finalAmount = "11.50";
        r.notes = "";
        r.invoiceNumber = QString::number(invoice);
        r.refundMethod = QStringLiteral("نقدي");
        r.items = {line.toJson()};
        r.returnReason = QStringLiteral("منتج معيب");
        r.taxPercent = "15.00";
        r.totalAmount = "10";
        r.userId = "7";
        QVariantMap answer;
        LocalReturnEntryStore(ReturnSide::Sales)
            .processReturn(r, ReturnAmounts::of(10, 15, true, false), nullptr, [&answer](const QVariant& a) { answer = a.toMap(); });
        ASSERT_EQ(answer.value("status").toString(), "success") << answer.value("message").toString().toStdString();
    }
    want.accounts["4110"] = 10.00;
    want.accounts["2120"] = 15.00 - 1.50;
    want.accounts["1120"] = 103.50 - 50 - 11.50;
    want.revenue = 100.00 - 11.50 - 10.00;
    want.assets = 103.50 - 11.50;
    want.liabilities = 15.00 - 1.50;
    want.customer = 103.50 - 50 - 11.50;
    want.salesReturnsTax = 1.50;
    expectStatements(want, "the return");

    // Ten boxes of tea bought on credit at 6.00: 60.00, its tax 9.00, owed 69.00.
    supplier = run("INSERT INTO supplier (name, address, phone, tax_number, email, balance) VALUES ('Acme', '', '', '', '', 0)")
                   .lastInsertId()
                   .toLongLong();
    prefs().setBool("journal_auto_purchases", true);
    {
        PurchaseInvoiceInput in;
        in.supplierId = QString::number(supplier);
        in.paymentMethod = "deferred";
        in.totalAmount = 60;
        in.taxPercent = 15;
        in.taxAmount = 9;
        in.finalAmount = 69;
        in.lines = {QVariantMap{{"product_id", QString::number(tea)}, {"product_name", "شاي"}, {"quantity", 10},
                                {"unit_price", 6.0}, {"total_price", 60.0}, {"unit", "علبة"}}};
        const QVariantMap r = LocalPurchasesInvoiceData().createPurchaseInvoice(in, true);
        ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    }
    want.accounts["5100"] = 60.00;
    want.accounts["2120"] = 15.00 - 1.50 - 9.00;
    want.accounts["2110"] = 69.00;
    want.expenses = 60.00;
    want.liabilities = 15.00 - 1.50 - 9.00 + 69.00;
    want.supplier = 69.00;
    want.inputTax = 9.00;
    expectStatements(want, "the purchase");

    // An expense of 57.50 for fuel, paid from the cash box.
    prefs().setBool("journal_auto_expenses", true);
    QString expenseCode;
    {
        auto expense = std::make_unique<LocalAddExpensesControllerImp>();
        expense->onInit();
        expense->titleController.setText("Fuel");
        expense->descriptionController.setText("Van");
        expense->amountController.setText("57.50");
        expense->selectedCategory = QStringLiteral("مصاريف سيارات (وقود، صيانة)");
        expense->expenseDate = QDate::currentDate();
        expense->paymentMethod = "cash";
        expense->selectedTreasuryId = QString::number(treasury);
        ASSERT_TRUE(expense->selectedAccountId);
        expenseCode = scalar("SELECT code FROM accounts WHERE id = ?", {*expense->selectedAccountId}).toString();
        expense->addExpense(false);
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM expenses").toInt(), 1) << dialogs->lastRequest().message.toStdString();
    }
    want.accounts[expenseCode] = 57.50;
    want.accounts["1111"] = 50 - 57.50;
    want.expenses = 60.00 + 57.50;
    want.assets = 103.50 - 11.50 - 57.50;
    want.box = 550 - 57.50;
    expectStatements(want, "the expense");

    // A salary of 812.34 paid from the bank.
    const qint64 employee = run("INSERT INTO employees (employee_code, name_ar, name_en, basic_salary, employee_status, "
                                "hire_date) VALUES ('E1', 'سالم', 'Salem', 812.34, 'active', '2020-01-01')")
                                .lastInsertId()
                                .toLongLong();
    const qint64 salary = run("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, "
                              "net_salary, salary_month, salary_year, payment_status, paid_amount, remaining_balance, "
                              "auto_generated) VALUES (?, 812.34, 0, 0, 0, 812.34, 3, 2025, 'pending', 0, 812.34, 1)",
                              {employee})
                              .lastInsertId()
                              .toLongLong();
    prefs().setBool("journal_auto_salary", true);
    LocalEmployeeData::SalaryPosting posting;
    posting.journalOn = true;
    posting.payingAccountId = accountId("1112");
    posting.source = std::make_pair(CashKind::Bank, bank);
    posting.userId = "1";
    const QVariantMap paid = LocalEmployeeData().paySalary({{"action", "pay_salary_full"},
                                                            {"salary_id", QString::number(salary)},
                                                            {"payment_amount", "812.34"},
                                                            {"payment_method", "bank_transfer"},
                                                            {"transaction_reference", ""},
                                                            {"notes", ""}},
                                                           posting);
    ASSERT_EQ(paid.value("status").toString(), "success") << paid.value("message").toString().toStdString();
    ASSERT_FALSE(paid.contains("entry_error")) << paid.value("entry_error").toString().toStdString();
    want.accounts["5200"] = 812.34;
    want.accounts["1112"] = -812.34;
    want.expenses = 60.00 + 57.50 + 812.34;
    want.assets = 103.50 - 11.50 - 57.50 - 812.34;
    want.bank = 1000 - 812.34;
    expectStatements(want, "the salary");

    // A cash sale of 100.00 at no tax, then the shift's closing with the 100.00 counted.
    {
        LocalSalesCartController& cash = cartOf100();
        cash.paymentKind = "cash_payment";
        cash.receivedAmountController.setText("100");
        cash.saveInvoice();
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), 2) << dialogs->lastRequest().message.toStdString();
        const ClosingOutcome o = LocalCashierClosureData().closeShift(
            {{"cashier_name", "Cashier"}, {"user_id", "7"}, {"opening_balance", "0"}, {"actual_cash", "100"}, {"notes", ""}}, true);
        ASSERT_GE(o.closureId, 1);
        ASSERT_TRUE(o.journalError.isEmpty()) << o.journalError.toStdString();
        // The drawer holds the cash sale; the return of the credit sale took nothing from it.
        QSqlQuery closure = run("SELECT expected_cash, actual_cash, cash_difference, total_cash_sales, total_deferred_sales "
                                "FROM cashier_closures WHERE id = ?",
                                {o.closureId});
        ASSERT_TRUE(closure.next());
        EXPECT_EQ(Money::text(closure.value(0).toDouble()), "100.00");
        EXPECT_EQ(Money::text(closure.value(1).toDouble()), "100.00");
        EXPECT_EQ(closure.value(2).toDouble(), 0.0);
        EXPECT_EQ(Money::text(closure.value(3).toDouble()), "100.00");
        EXPECT_EQ(Money::text(closure.value(4).toDouble()), "103.50");
    }

    want.accounts["4100"] = 200.00;
    want.accounts["1111"] = 50 - 57.50 + 100;
    want.revenue += 100.00;
    want.assets += 100.00;
    want.box += 100.00;
    expectStatements(want, "the cash sale and the shift's closing");

    // Shelves for 360.00 from the cash box, five years straight to nothing,
    // then the month's depreciation of 6.00.
    prefs().setBool("journal_auto_assets", true);
    const QString bought = QDate::currentDate().toString("yyyy-MM-dd");
    {
        const QVariantMap row{{"asset_number", "FA-1"}, {"name_ar", "رفوف"}, {"name_en", "Shelves"},
                              {"asset_category", "furniture"}, {"acquisition_date", bought}, {"purchase_cost", 360.0},
                              {"salvage_value", 0.0}, {"useful_life_years", 5}, {"useful_life_months", 0},
                              {"depreciation_method", "straight_line"}, {"depreciation_rate", 0.0},
                              {"accumulated_depreciation", 0.0}, {"location", ""}, {"serial_number", ""}, {"notes", ""},
                              {"asset_account_id", accountId("1220")}, {"depreciation_expense_account_id", accountId("5700")},
                              {"accumulated_depreciation_account_id", accountId("1221")}, {"status", "active"},
                              {"created_at", bought + "T10:00:00"}};
        AssetPurchase paidFor;
        paidFor.entryDate = bought;
        paidFor.assetAccountId = accountId("1220");
        paidFor.assetName = "Shelves";
        paidFor.assetNumber = "FA-1";
        paidFor.amount = 360;
        paidFor.paymentMethod = "cash";
        paidFor.treasuryId = QString::number(treasury);
        paidFor.paymentAccountId = accountId("1111");
        paidFor.userId = "1";
        const AssetSaveOutcome added = LocalFixedAssetSaving::add(row, paidFor);
        ASSERT_GT(added.assetId, 0);
        ASSERT_TRUE(added.entryError.isEmpty()) << added.entryError.toStdString();
    }
    want.accounts["1220"] = 360.00;
    want.accounts["1111"] -= 360.00;
    want.box -= 360.00;
    expectStatements(want, "the shelves");
    {
        const QSqlDatabase db = SqliteService::db();
        const QList<DepreciationEntryModel> month = LocalDepreciationHelper::calculateAllAssetsDepreciation(
            LocalFixedAssetsData().getRecords(), QDate::currentDate().toString("yyyy-MM"), db);
        ASSERT_EQ(month.size(), 1);
        ASSERT_EQ(LocalDepreciationHelper::postDepreciationEntries(month, db), 1);
    }
    want.accounts["5700"] = 6.00;
    want.accounts["1221"] = 6.00;
    want.expenses += 6.00;
    want.assets -= 6.00;
    expectStatements(want, "the month's depreciation");

    // The month's closing empties every revenue and expense account exactly
    // and carries the net into retained earnings, with no negative line.
    prefs().setString("userType", "accountant");
    const QDate today = QDate::currentDate();
    const qint64 period = scalar("SELECT id FROM accounting_periods WHERE fiscal_year = ? AND period_number = ?",
                                 {today.year(), today.month()})
                              .toLongLong();
    ASSERT_GT(period, 0);
    const QVariantMap closed = LocalPeriodClosingHelper::closePeriod(period);
    ASSERT_TRUE(closed.value("success").toBool()) << closed.value("message").toString().toStdString();
    EXPECT_EQ(Money::text(closed.value("netIncome").toDouble()), Money::text(want.revenue - want.expenses));
    QSqlQuery left = run("SELECT code, current_balance FROM accounts WHERE account_type IN ('revenue', 'expense') "
                         "AND current_balance <> 0");
    while (left.next())
        ADD_FAILURE() << left.value(0).toString().toStdString() << " keeps " << left.value(1).toDouble();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entry_lines WHERE journal_entry_id = ? AND (debit < 0 OR credit < 0)",
                     {closed.value("journalEntryId")})
                  .toInt(),
              0);
    EXPECT_EQ(Money::text(stored("3200")), Money::text(want.revenue - want.expenses));
}
