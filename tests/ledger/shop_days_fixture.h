#pragma once

#include "core/functions/app_clock.h"
#include "support/kept_papers.h"
#include "sales_complete/sale_complete_fixture.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "data/data_source/local/accounts/local_accounts_statements_store.h"
#include "controller/expenses/expenses_add_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "support/return_controllers.h"
#include "support/voucher_controllers.h"
#include "core/functions/money.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/tax_report/local_tax_report_data.h"
#include "data/domain/assets/local_depreciation_helper.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "data/domain/period_closing/local_period_closing_helper.h"
#include "data/domain/posting/derived_balance_helper.h"
#include "data/domain/statement/statement_helper.h"
#include "documents/print/print_output.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"

#include <QSqlQuery>

#include <map>

// A small shop's days through the real stores and controllers, with every
// statement checked after each document against what the documents give by
// hand. The seeded cash box and bank hold money the books never saw, so
// their rows are followed by how much each step moves them.
class BooksAddUp : public SaleCompleteTest {
protected:
    // What the books should say, kept by hand from the documents.
    struct Expected {
        std::map<QString, double> accounts;  // code -> balance in the account's own nature
        double revenue = 0, expenses = 0;
        double assets = 0, liabilities = 0;
        double box = 0, bank = 0;
        double customer = 0;
        // What the customer holds on account that no credit invoice's band
        // carries (a paid sale refunded to the account).
        double customerCredit = 0;
        double supplier = 0;
        double outputTax = 0, inputTax = 0, salesReturnsTax = 0;
    };

    void SetUp() override {
        SaleCompleteTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* s : {"journal_auto_vouchers", "journal_auto_returns", "journal_auto_purchases",
                              "journal_auto_expenses", "journal_auto_salary", "journal_auto_assets"})
            prefs().setBool(s, true);
        dialogs->setAutoAnswer(true);
        paper = new KeptPapers;
        Services::replaceNamed(QStringLiteral("PrintOutput"), paper);
    }

    void expectStatements(const Expected& want, const char* step) {
        SCOPED_TRACE(step);
        Services::remove<AccountsFinancialReportsController>(true);
        auto* c = Services::put<AccountsFinancialReportsController>(new AccountsFinancialReportsController(std::make_unique<LocalAccountsStatementsStore>()));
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
        // Each party's stored balance, its derived balance, its statement and
        // the receivables or payables account say what the documents leave owing.
        QSqlDatabase db = SqliteService::db();
        EXPECT_EQ(Money::text(customerBalance(customer)), Money::text(want.customer));
        EXPECT_EQ(Money::text(DerivedBalanceHelper::customerBalance(db, customer)), Money::text(want.customer));
        EXPECT_EQ(Money::text(statementBalance(customer, EntityType::customer)), Money::text(want.customer));
        EXPECT_EQ(Money::text(stored("1120")), Money::text(want.customer));
        EXPECT_EQ(Money::text(scalar("SELECT COALESCE(balance, 0) FROM supplier WHERE id = ?", {supplier}).toDouble()),
                  Money::text(want.supplier));
        EXPECT_EQ(Money::text(derivedSupplier()), Money::text(want.supplier));
        EXPECT_EQ(Money::text(statementBalance(supplier, EntityType::supplier)), Money::text(want.supplier));
        EXPECT_EQ(Money::text(stored("2110")), Money::text(want.supplier));
        // Everything owed today is in the first band of both agings; what the
        // customer holds on account comes off the total only.
        const QVariantMap receivable = LocalAgingReportsHelper::getCustomersAging(db, std::nullopt).value("totals").toMap();
        const QVariantMap payable = LocalAgingReportsHelper::getSuppliersAging(db, std::nullopt).value("totals").toMap();
        for (const QString& band : LocalAgingReportsHelper::bandKeys()) {
            const bool first = band == QLatin1String("current");
            EXPECT_EQ(Money::text(receivable.value(band).toDouble()),
                      Money::text(first ? want.customer + want.customerCredit : 0))
                << band.toStdString();
            EXPECT_EQ(Money::text(payable.value(band).toDouble()), Money::text(first ? want.supplier : 0)) << band.toStdString();
        }
        EXPECT_EQ(Money::text(receivable.value("grand_total").toDouble()), Money::text(want.customer));
        EXPECT_EQ(Money::text(payable.value("grand_total").toDouble()), Money::text(want.supplier));
        // The VAT report: each document's tax on its side, and the net is what 2120 holds.
        const TaxReportFigures vat = LocalTaxReportData::load(db, AppClock::today().addDays(-1).toString("yyyy-MM-dd"),
                                                              AppClock::today().toString("yyyy-MM-dd"));
        EXPECT_EQ(Money::text(vat.outputTax), Money::text(want.outputTax));
        EXPECT_EQ(Money::text(vat.inputTax), Money::text(want.inputTax));
        EXPECT_EQ(Money::text(vat.salesReturnsTax), Money::text(want.salesReturnsTax));
        EXPECT_EQ(Money::text(vat.netTax), Money::text(want.outputTax - want.inputTax - want.salesReturnsTax));
        EXPECT_EQ(Money::text(vat.netTax), Money::text(stored("2120")));
        // Nothing anywhere holds a fraction of a halala.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entry_lines WHERE ABS(debit * 100 - ROUND(debit * 100)) > 1e-6 "
                         "OR ABS(credit * 100 - ROUND(credit * 100)) > 1e-6")
                      .toInt(),
                  0);
        Services::remove<AccountsFinancialReportsController>(true);
    }
    static double stored(const QString& code) {
        return scalar("SELECT current_balance FROM accounts WHERE code = ?", {code}).toDouble();
    }
    static double cashRow(const char* table, qint64 id) {
        return scalar(QStringLiteral("SELECT current_balance FROM %1 WHERE id = ?").arg(QLatin1String(table)), {id}).toDouble();
    }
    static double statementBalance(qint64 id, EntityType type) {
        return StatementHelper::getStatement(std::nullopt, id, std::nullopt, type).value("final_balance").toDouble();
    }
    double derivedSupplier() const {
        for (const QVariantMap& row : DerivedBalanceHelper::suppliersWithBalance(SqliteService::db()))
            if (row.value("id").toLongLong() == supplier) return row.value("balance").toDouble();
        return 0;
    }
    static bool isIncomeAccount(const QString& code) {
        const QString type = scalar("SELECT account_type FROM accounts WHERE code = ?", {code}).toString();
        return type == QLatin1String("revenue") || type == QLatin1String("expense");
    }

    // The steps of a day, each through the controller or store the program uses.

    // A sale through the cart: 8 boxes of tea at 10 and 5 cups at 4.
    qint64 sell(const QString& method, const QString& kind, const char* taxPercent, const char* discountPercent,
                std::optional<qint64> to, const char* received = nullptr) {
        SalesCartController& sale = cartOf100();
        sale.paymentMethod = method;
        if (!kind.isEmpty()) sale.paymentKind = kind;
        if (to) sale.selectCustomer(customerModel(*to));
        sale.taxPercentController.setText(QString::fromLatin1(taxPercent));
        sale.discountPercentController.setText(QString::fromLatin1(discountPercent));
        if (received) sale.receivedAmountController.setText(QString::fromLatin1(received));
        const int before = scalar("SELECT COUNT(*) FROM sales_invoices").toInt();
        sale.saveInvoice();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), before + 1) << dialogs->lastRequest().message.toStdString();
        return scalar("SELECT MAX(id) FROM sales_invoices").toLongLong();
    }

    // The customer pays into the cash box, on account.
    void receive(const char* amount) {
        auto receipt = std::make_unique<LocalReceiptVoucherForm>();
        receipt->onInit();
        receipt->setPaperAsker([](const QString&, VoucherFormController::PaperAnswer answer) { answer(std::nullopt); });
        receipt->onPaymentFromChanged("customer");
        receipt->onCustomerChanged(QString::number(customer));
        receipt->amount.setText(QString::fromLatin1(amount));
        receipt->addVoucher();
        ASSERT_FALSE(receipt->voucherId().isEmpty()) << dialogs->lastRequest().message.toStdString();
    }

    // A return through the entry page's controller: the invoice found by its
    // number, one box of tea picked, the refund method chosen, confirmed.
    void returnOneTea(qint64 invoice, const QString& refundMethod) {
        ReturnsSalesInvoiceAddControllerImp page{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
        page.onInit();
        page.setPrintAsker([](const QString&) {});
        page.searchInvoiceByBarcode(QString::number(invoice));
        ASSERT_FALSE(page.invoiceItems().isEmpty()) << dialogs->lastRequest().message.toStdString();
        page.addToReturn(page.invoiceItems().first());
        // None given: the first the page offers (a cash refund).
        page.refundMethod = refundMethod.isEmpty() ? page.returnRefundMethod().first() : refundMethod;
        page.returnReason = page.returnReasons().first();
        const int before = scalar("SELECT COUNT(*) FROM returns_sales_invoices").toInt();
        page.processReturn();
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM returns_sales_invoices").toInt(), before + 1)
            << dialogs->lastRequest().message.toStdString();
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'sales_return' AND reference_id = "
                         "(SELECT MAX(id) FROM returns_sales_invoices)")
                      .toInt(),
                  1);
        // The paper says what the return stored.
        const qsizetype printed = paper->papers.size();
        page.answerPrintQuestion(ReturnEntryController::PrintAnswer::Yes);
        ASSERT_TRUE(waitFor([&] { return paper->papers.size() > printed && !page.isPrinting(); }, 8000));
        QString text = PdfText::text(paper->papers.last());
        for (const QChar mark : {QChar(0x2066), QChar(0x2067), QChar(0x2068), QChar(0x2069)}) text.remove(mark);
        const double stored = scalar("SELECT final_return_amount FROM returns_sales_invoices ORDER BY id DESC LIMIT 1").toDouble();
        EXPECT_TRUE(text.contains(Money::text(stored))) << text.toStdString();
    }

    // Boxes of tea bought at 6.00 plus 15 % tax.
    void buy(const QString& method, int boxes) {
        PurchaseInvoiceInput in;
        in.supplierId = QString::number(supplier);
        in.paymentMethod = method;
        in.totalAmount = 6.0 * boxes;
        in.taxPercent = 15;
        in.taxAmount = Money::round(in.totalAmount * 0.15);
        in.finalAmount = in.totalAmount + in.taxAmount;
        in.lines = {QVariantMap{{"product_id", QString::number(tea)}, {"product_name", "شاي"}, {"quantity", boxes},
                                {"unit_price", 6.0}, {"total_price", in.totalAmount}, {"unit", "علبة"}}};
        const QVariantMap r = LocalPurchasesInvoiceData().createPurchaseInvoice(in, true);
        ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    }

    // An expense for fuel paid from the cash box, with VAT at vatPercent on
    // top of the amount when one is given; the expense account's code.
    QString spend(const char* amount, const char* vatPercent = nullptr, const char* title = "Fuel") {
        auto expense = std::make_unique<ExpensesAddControllerImp>(std::make_unique<LocalExpensesStore>());
        expense->onInit();
        expense->titleController.setText(QString::fromLatin1(title));
        expense->descriptionController.setText("Van");
        expense->amountController.setText(QString::fromLatin1(amount));
        if (vatPercent) {
            if (!expense->useTax) expense->toggleUseTax();
            expense->taxPercentController.setText(QString::fromLatin1(vatPercent));
        }
        expense->selectedCategory = QStringLiteral("مصاريف سيارات (وقود، صيانة)");
        expense->expenseDate = AppClock::today();
        expense->paymentMethod = "cash";
        expense->selectedTreasuryId = QString::number(treasury);
        if (!expense->selectedAccountId) {
            ADD_FAILURE() << "no expense account";
            return {};
        }
        const QString code = scalar("SELECT code FROM accounts WHERE id = ?", {*expense->selectedAccountId}).toString();
        const int before = scalar("SELECT COUNT(*) FROM expenses").toInt();
        expense->addExpense(false);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM expenses").toInt(), before + 1) << dialogs->lastRequest().message.toStdString();
        return code;
    }

    // A month's salary paid whole from the bank.
    void paySalary(const char* code, double amount, int month) {
        const qint64 employee = run("INSERT INTO employees (employee_code, name_ar, name_en, basic_salary, employee_status, "
                                    "hire_date) VALUES (?, 'سالم', 'Salem', ?, 'active', '2020-01-01')",
                                    {QString::fromLatin1(code), amount})
                                    .lastInsertId()
                                    .toLongLong();
        const qint64 salary = run("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, "
                                  "net_salary, salary_month, salary_year, payment_status, paid_amount, remaining_balance, "
                                  "auto_generated) VALUES (?, ?, 0, 0, 0, ?, ?, 2025, 'pending', 0, ?, 1)",
                                  {employee, amount, amount, month, amount})
                                  .lastInsertId()
                                  .toLongLong();
        LocalEmployeeData::SalaryPosting posting;
        posting.journalOn = true;
        posting.payingAccountId = accountId("1112");
        posting.source = std::make_pair(CashKind::Bank, bank);
        posting.userId = "1";
        const QVariantMap paid = LocalEmployeeData().paySalary({{"action", "pay_salary_full"},
                                                                {"salary_id", QString::number(salary)},
                                                                {"payment_amount", Money::text(amount)},
                                                                {"payment_method", "bank_transfer"},
                                                                {"transaction_reference", ""},
                                                                {"notes", ""}},
                                                               posting);
        ASSERT_EQ(paid.value("status").toString(), "success") << paid.value("message").toString().toStdString();
        ASSERT_FALSE(paid.contains("entry_error")) << paid.value("entry_error").toString().toStdString();
    }

    // The shift's closing with the cash counted; the closure's row.
    QVariantMap closeShift(const char* counted) {
        const ClosingOutcome o = LocalCashierClosureData().closeShift(
            {{"cashier_name", "Cashier"}, {"user_id", "7"}, {"opening_balance", "0"}, {"actual_cash", counted}, {"notes", ""}},
            true);
        EXPECT_GE(o.closureId, 1);
        EXPECT_TRUE(o.journalError.isEmpty()) << o.journalError.toStdString();
        QSqlQuery closure = run("SELECT expected_cash, actual_cash, cash_difference, total_cash_sales, total_deferred_sales "
                                "FROM cashier_closures WHERE id = ?",
                                {o.closureId});
        if (!closure.next()) return {};
        return {{"expected", closure.value(0)}, {"actual", closure.value(1)}, {"difference", closure.value(2)},
                {"cash", closure.value(3)}, {"deferred", closure.value(4)}};
    }

    // A fixed asset bought today, straight line to nothing over its years.
    void acquire(const char* number, const char* name, double cost, int years, const char* assetCode,
                 const char* accumulatedCode, const QString& method) {
        const QString bought = AppClock::today().toString("yyyy-MM-dd");
        const QVariantMap row{{"asset_number", number}, {"name_ar", name}, {"name_en", name},
                              {"asset_category", "furniture"}, {"acquisition_date", bought}, {"purchase_cost", cost},
                              {"salvage_value", 0.0}, {"useful_life_years", years}, {"useful_life_months", 0},
                              {"depreciation_method", "straight_line"}, {"depreciation_rate", 0.0},
                              {"accumulated_depreciation", 0.0}, {"location", ""}, {"serial_number", ""}, {"notes", ""},
                              {"asset_account_id", accountId(assetCode)}, {"depreciation_expense_account_id", accountId("5700")},
                              {"accumulated_depreciation_account_id", accountId(accumulatedCode)}, {"status", "active"},
                              {"created_at", bought + "T10:00:00"}};
        AssetPurchase paidFor;
        paidFor.entryDate = bought;
        paidFor.assetAccountId = accountId(assetCode);
        paidFor.assetName = name;
        paidFor.assetNumber = number;
        paidFor.amount = cost;
        paidFor.paymentMethod = method;
        if (method == QLatin1String("credit")) {
            paidFor.supplierId = QString::number(supplier);
            paidFor.paymentAccountId = accountId("2110");
        } else {
            paidFor.treasuryId = QString::number(treasury);
            paidFor.paymentAccountId = accountId("1111");
        }
        paidFor.userId = "1";
        const AssetSaveOutcome added = LocalFixedAssetSaving::add(row, paidFor);
        ASSERT_GT(added.assetId, 0);
    }

    // The month's depreciation run: posts the assets not yet charged this month.
    void depreciate(int posted) {
        const QSqlDatabase db = SqliteService::db();
        const QList<DepreciationEntryModel> month = LocalDepreciationHelper::calculateAllAssetsDepreciation(
            LocalFixedAssetsData().getRecords(), AppClock::today().toString("yyyy-MM"), db);
        ASSERT_EQ(LocalDepreciationHelper::postDepreciationEntries(month, db), posted);
    }

    qint64 thisMonth() const {
        const QDate today = AppClock::today();
        ShopSql::periodsFor(today);
        return scalar("SELECT id FROM accounting_periods WHERE fiscal_year = ? AND period_number = ?",
                      {today.year(), today.month()})
            .toLongLong();
    }

    // The month's closing empties every revenue and expense account exactly
    // and carries the net into retained earnings, with no negative line
    // (want.revenue and want.expenses: the month's, as the statements show them).
    void closeTheMonth(Expected& want) {
        prefs().setString("userType", "accountant");
        const qint64 period = thisMonth();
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
        for (auto& [code, balance] : want.accounts)
            if (isIncomeAccount(code)) balance = 0;
        // The statements still tell the period's income; retained earnings
        // hold it now.
        want.accounts["3200"] = want.revenue - want.expenses;
        prefs().setString("userType", "admin");
    }


    // The first day, from empty books to the month's closing. Gives what the
    // books said just before the closing.
    Expected dayOne(Expected& want) {
        customer = addCustomerWithLimit(10000, 0);
        supplier = run("INSERT INTO supplier (name, address, phone, tax_number, email, balance) VALUES ('Acme', '', '', '', "
                       "'', 0)")
                       .lastInsertId()
                       .toLongLong();
        want.box = 500;
        want.bank = 1000;
        expectStatements(want, "the empty books");

        // A credit sale at 15 %: 8 boxes at 10 and 5 cups at 4 make 100, its tax
        // 15.00, a tenth off the 115.00 is 11.50, and the customer owes 103.50.
        const qint64 credit = sell("deferred", {}, "15", "10", customer);
        want.accounts = {{"1120", 103.50}, {"4100", 100.00}, {"4150", 11.50}, {"2120", 15.00}};
        want.revenue = 100.00 - 11.50;
        want.assets = 103.50;
        want.liabilities = 15.00;
        want.customer = 103.50;
        want.outputTax = 15.00;
        expectStatements(want, "the credit sale");

        // The customer pays 50.00 into the cash box, on account.
        receive("50");
        want.accounts["1120"] = 103.50 - 50;
        want.accounts["1111"] = 50;
        want.box = 500 + 50;
        want.customer = 103.50 - 50;
        expectStatements(want, "the receipt");

        // One box of tea comes back: the 10.00 and its 1.50 of tax the invoice
        // charged less the tenth it took off them, 1.15, so 10.35 off what
        // the customer owes; the discount goes back to 4150.
        returnOneTea(credit, QStringLiteral("نقدي"));
        EXPECT_EQ(Money::text(scalar("SELECT final_return_amount FROM returns_sales_invoices WHERE original_invoice_id = ?",
                                     {credit})
                                  .toDouble()),
                  "10.35");
        want.accounts["4110"] = 10.00;
        want.accounts["4150"] = 11.50 - 1.15;
        want.accounts["2120"] = 15.00 - 1.50;
        want.accounts["1120"] = 103.50 - 50 - 10.35;
        want.revenue = 100.00 - 10.35 - 10.00;
        want.assets = 103.50 - 10.35;
        want.liabilities = 15.00 - 1.50;
        want.customer = 103.50 - 50 - 10.35;
        want.salesReturnsTax = 1.50;
        expectStatements(want, "the return");

        // Ten boxes of tea bought on credit at 6.00: 60.00, its tax 9.00, owed 69.00.
        buy("deferred", 10);
        want.accounts["5100"] = 60.00;
        want.accounts["2120"] = 15.00 - 1.50 - 9.00;
        want.accounts["2110"] = 69.00;
        want.expenses = 60.00;
        want.liabilities = 15.00 - 1.50 - 9.00 + 69.00;
        want.supplier = 69.00;
        want.inputTax = 9.00;
        expectStatements(want, "the purchase");

        // An expense of 57.50 for fuel, paid from the cash box.
        const QString expenseCode = spend("57.50");
        want.accounts[expenseCode] = 57.50;
        want.accounts["1111"] = 50 - 57.50;
        want.expenses += 57.50;
        want.assets -= 57.50;
        want.box -= 57.50;
        expectStatements(want, "the expense");

        // A salary of 812.34 paid from the bank.
        paySalary("E1", 812.34, 3);
        want.accounts["5200"] = 812.34;
        want.accounts["1112"] = -812.34;
        want.expenses += 812.34;
        want.assets -= 812.34;
        want.bank = 1000 - 812.34;
        expectStatements(want, "the salary");

        // A cash sale of 100.00 at no tax, then the shift's closing with the
        // 89.65 counted: the drawer holds the cash sale less the 10.35 the
        // credit sale's cash refund paid out of it.
        sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
        const QVariantMap closure = closeShift("89.65");
        EXPECT_EQ(Money::text(closure.value("expected").toDouble()), "89.65");
        EXPECT_EQ(Money::text(closure.value("actual").toDouble()), "89.65");
        EXPECT_EQ(closure.value("difference").toDouble(), 0.0);
        EXPECT_EQ(Money::text(closure.value("cash").toDouble()), "100.00");
        EXPECT_EQ(Money::text(closure.value("deferred").toDouble()), "103.50");
        want.accounts["4100"] = 200.00;
        want.accounts["1111"] += 100;
        want.revenue += 100.00;
        want.assets += 100.00;
        want.box += 100.00;
        expectStatements(want, "the cash sale and the shift's closing");

        // Shelves for 360.00 from the cash box, five years straight to nothing,
        // then the month's depreciation of 6.00.
        acquire("FA-1", "Shelves", 360, 5, "1220", "1221", "cash");
        want.accounts["1220"] = 360.00;
        want.accounts["1111"] -= 360.00;
        want.box -= 360.00;
        expectStatements(want, "the shelves");
        depreciate(1);
        want.accounts["5700"] = 6.00;
        want.accounts["1221"] = 6.00;
        want.expenses += 6.00;
        want.assets -= 6.00;
        expectStatements(want, "the month's depreciation");

        const Expected beforeClosing = want;
        closeTheMonth(want);
        expectStatements(want, "the month's closing");
        return beforeClosing;
    }

    qint64 customer = 0;
    qint64 supplier = 0;
    KeptPapers* paper = nullptr;
};
