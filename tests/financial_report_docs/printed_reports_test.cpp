// The printed reports of both systems, end to end: the local maps from the
// real database file, the online maps from the company server, each kind
// printed through the controller and read back from the shared PDF.

#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "data/data_source/remote/financial_reports/online_financial_reports_store.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/financial_reports/online_financial_reports_data.h"
#include "financial_report_docs/doc_render.h"
#include "financial_reports/financial_reports_fixture.h"
#include "documents/print/print_format.h"
#include "documents/print/print_output.h"
#include "support/company_server_session.h"
#include "widget/financial_reports/report_cards.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

using DocRender::fold;
using DocRender::texts;

// Keeps every shared document.
class SharedDocuments : public PrintOutput {
public:
    void share(const QByteArray& pdf, const QString&, Done done) override {
        shared.append(pdf);
        if (done) done({});
    }
    // Ends as cancelled and keeps nothing, so a document that came this way would make printed()
    // return its failed marker.
    void printWithDialog(const Print::PrintDocument&, Done done) override { done(PrintOutcome::cancel()); }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done({}); }
    QList<QByteArray> shared;
};

// The texts a kind's page must and must not hold, written as patterns in which a key number in
// braces stands for its translation. They stay unexpanded here, so one row serves both languages.
struct PrintCase {
    const char* kind;
    QStringList has;
    QStringList hasNot = {};
};

// Prints a kind on the controller; the shared document's text, folded.
QString printed(FinancialReportsController& c, SharedDocuments* output, const QString& kind) {
    // The spy and the document count are taken before printing starts, so a print that ends within
    // the call is still seen.
    QSignalSpy done(&c, &FinancialReportsController::printFinished);
    const int before = int(output->shared.size());
    c.printFinancialReport(kind);
    QElapsedTimer clock;
    // Events are processed here for ten seconds at most, because work queued on the event loop
    // would not run while the test merely waited.
    clock.start();
    while (done.count() == 0 && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // No signal in time and more than one signal both end here. The marker contains none of the
    // texts a case asks for, so the check that follows fails with it in the message.
    if (done.count() != 1) return QStringLiteral("<no end>");
    // Exactly one new document is required. Without the count, a print that shared nothing would
    // be judged by the previous kind's PDF.
    if (!done.first().first().toBool() || output->shared.size() != before + 1) return QStringLiteral("<failed>");
    return fold(PdfText::text(output->shared.last()));
}

// Expands each pattern in the current language and folds it as the page text was folded, so the
// language must be set before both printing and checking. The expectations are not fatal: one run
// lists all that is missing.
void check(const PrintCase& c, const QString& text) {
    SCOPED_TRACE(c.kind);
    // Arabic mixed with digits or brackets reads back reordered: English page only.
    auto skip = [](const QString& t) { return Print::isArabic() && DocRender::mixed(t); };
    // A month name followed by 2025 is skipped on the Arabic page, whereas plain figures such as
    // 600.00 are checked in both languages.
    for (const QString& h : c.has) {
        const QString t = fold(texts(h));
        if (!skip(t)) {
            EXPECT_TRUE(text.contains(t)) << "missing " << h.toStdString() << "\n" << text.toStdString();
        }
    }
    // The same skip matters more here: a reordered text is not found even when it was printed, so
    // its absence would prove nothing.
    for (const QString& h : c.hasNot) {
        const QString t = fold(texts(h));
        if (!skip(t)) {
            EXPECT_FALSE(text.contains(t)) << "present " << h.toStdString() << "\n" << text.toStdString();
        }
    }
}

class LocalPrintedReportsTest : public FinancialReportsTest {
protected:
    void SetUp() override {
        FinancialReportsTest::SetUp();
        output = static_cast<SharedDocuments*>(Services::put<PrintOutput>(new SharedDocuments, true));
        run(QStringLiteral("DELETE FROM company_info"));
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', '')"));
        controller = std::make_unique<FinancialReportsController>(std::make_unique<LocalFinancialReportsStore>());
        // A fixed clock, so nothing that depends on today changes with the day the test runs.
        controller->setClock([] { return QDateTime(QDate(2025, 3, 28), QTime(9, 0)); });
    }
    void TearDown() override {
        // The controller and its store go before the fixture takes down what they work on.
        controller.reset();
        FinancialReportsTest::TearDown();
    }
    // Picks March, then loads the kinds one after another, waiting for each to end. A failed wait
    // leaves only this helper; the calling test goes on.
    void loadMarch() {
        controller->setCustomDateRange(QDate(2025, 3, 1), QDate(2025, 3, 31));
        for (const QString& kind : FinancialReportsController::reportKinds()) {
            controller->loadReport(kind);
            ASSERT_TRUE(waitFor([&] { return !controller->isLoading(); }, 10000)) << kind.toStdString();
        }
    }
    SharedDocuments* output = nullptr;
    std::unique_ptr<FinancialReportsController> controller;
};

TEST_F(LocalPrintedReportsTest, AMonthOfTheLocalBookPrintsItsFiguresInEveryKind) {
    // 25 sales on the first 25 days of March, the i-th of i × 10.
    const qint64 buyer = customer(QStringLiteral("Salem"));
    double salesTotal = 0;
    qint64 firstSale = 0;
    // Each day has its own amount, 10 on the 1st up to 250 on the 25th, 3250 in all, so a date on
    // paper points to one invoice.
    for (int i = 1; i <= 25; ++i) {
        // The day is padded to two digits, 1 becoming 01. Odd days carry the customer, 13 of the
        // 25 sales; the even ones have none.
        const qint64 id = sale({QStringLiteral("2025-03-%1 10:00:00").arg(i, 2, 10, QLatin1Char('0')), 10.0 * i, 0,
                                i % 2 ? QVariant(buyer) : QVariant()});
        // Kept for the sales return below, which needs an invoice to refer to.
        if (i == 1) firstSale = id;
        salesTotal += 10.0 * i;
    }
    const qint64 vendor = supplier(QStringLiteral("Vendor A"));
    double purchasesTotal = 0;
    for (double amount : {100.0, 200.0, 300.0}) {
        purchase(QStringLiteral("2025-03-12 11:00:00"), amount, vendor);
        purchasesTotal += amount;
    }
    salesReturn(QStringLiteral("2025-03-11 12:00:00"), firstSale, 100);
    // The book of the month: sales 1000, purchases 600, salaries 200, other expenses 100.
    postEntry(QStringLiteral("2025-03-10"), {{QStringLiteral("1111"), 1000, 0}, {QStringLiteral("4100"), 0, 1000}}, true,
              QStringLiteral("sales_invoice"));
    // The book is kept apart from the invoices on purpose of the comparison: they add up to 3250,
    // it shows 1000. The revenue of 1000 expected below can thus only come from the entries.
    postEntry(QStringLiteral("2025-03-10"), {{QStringLiteral("5100"), 600, 0}, {QStringLiteral("1111"), 0, 600}});
    postEntry(QStringLiteral("2025-03-10"), {{QStringLiteral("5200"), 200, 0}, {QStringLiteral("1111"), 0, 200}});
    postEntry(QStringLiteral("2025-03-10"), {{QStringLiteral("5300"), 100, 0}, {QStringLiteral("1111"), 0, 100}});
    // 70 and 30 make the 100.00 expected on the expenses page.
    expense(QStringLiteral("2025-03-04"), 70, QStringLiteral("Rent"));
    expense(QStringLiteral("2025-03-09"), 30, QStringLiteral("Power"));
    // Loaded only now that all rows are written, since the maps are what the later prints start
    // from.
    loadMarch();

    // The screen's card and the paper show one net.
    std::unique_ptr<QWidget> card(FinReportCards::profitLoss(controller->profitLossData()));
    // Collects the figures as the card shows them, revenue, costs and net in that order. Costs are
    // 600 + 200 + 100 = 900, which leaves 100.
    QStringList cardFigures;
    for (QWidget* column : card->findChildren<QWidget*>(QStringLiteral("_PLCol")))
        cardFigures << column->property("valueText").toString();
    EXPECT_EQ(cardFigures, (QStringList{QStringLiteral("1000.00"), QStringLiteral("900.00"), QStringLiteral("100.00")}));
    EXPECT_DOUBLE_EQ(controller->getTotalRevenue(), 1000);
    EXPECT_DOUBLE_EQ(controller->getTotalCosts(), 900);
    EXPECT_DOUBLE_EQ(controller->getNetProfit(), 100);
    // 100 of 1000 is ten percent, printed below as 10.00%.
    EXPECT_DOUBLE_EQ(controller->getProfitMargin(), 10);

    // Built with the application's own number formatting, so the total of 3250 is looked for in
    // the spelling the page uses.
    const QString money = Money::text(JsonRead::groupedDouble(salesTotal));
    const QList<PrintCase> cases = {
        {"profit_loss", QStringList{"10.00%", "600.00", "200.00"} + cardFigures},
        // The 20 newest invoices (25th to 6th) with the days' weekdays; no no-data line.
        {"sales", {money, "2025-03-25", "2025-03-06", "{1159}", "{1165}", "Salem", "{1009}"}, {"2025-03-05", "{1027}"}},
        {"purchases", {Money::text(JsonRead::groupedDouble(purchasesTotal)), "Vendor A", "{1172}", "2025-03-12"}, {"{1026}"}},
        {"expenses", {"{1173}", "100.00", "Rent", "Power", "{1175}"}, {"{3012}"}},
        {"salaries", {"{1019}"}},
        {"cash_flow", {"{1178}", "{954}"}},
        {"inventory", {"{1183}", "{1184}"}},
        {"top_selling", {"{1192}", "{935}"}},
        {"customers", {"{1198}", "Salem"}},
        {"suppliers", {"{1210}", "Vendor A"}},
        {"returns", {"{1221}", "100.00"}},
        {"tax", {"{1256}"}},
        {"employee_performance", {"{1265}"}},
    };
    // The reports are not loaded again for the second language: labels must follow the language at
    // printing time, while the figures stay the same.
    for (const char* lang : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(lang));
        for (const PrintCase& c : cases) {
            SCOPED_TRACE(lang);
            check(c, printed(*controller, output, QString::fromLatin1(c.kind)));
        }
    }
}

TEST_F(LocalPrintedReportsTest, StockListsAndTheBestSellersComeFromTheLocalFile) {
    run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('مشروبات', 'Drinks')"));
    const qint64 category = lastId();
    // Adds an item with one unit and returns the item's id. Quantity and price belong to the unit
    // row, not to the item.
    auto item = [&](const QString& name, double quantity, double price) {
        run(QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
                           "VALUES (?, ?, '', '', '', ?, ?)"),
            {name, name, category, name});
        // Read before the next insert, which would make the last id that of the unit.
        const qint64 id = lastId();
        run(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, quantity, unit_price) "
                           "VALUES (?, 'حبة', 'piece', ?, ?)"),
            {id, quantity, price});
        return id;
    };
    // One item for each stock level: Tea with 4 is low, Milk with 0 is out of stock, and Rice with
    // 40 is neither.
    const qint64 tea = item(QStringLiteral("Tea"), 4, 5);
    item(QStringLiteral("Milk"), 0, 3);
    item(QStringLiteral("Rice"), 40, 2);
    // The invoice total of 50 agrees with its single detail line, 10 Tea at 5, which is what makes
    // Tea a best seller.
    const qint64 sold = sale({QStringLiteral("2025-03-03 09:00:00"), 50});
    run(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, total_price, unit, addons_price) "
                       "VALUES (?, ?, 'Tea', 10, 5, 50, 'حبة', 0)"),
        {sold, QString::number(tea)});
    loadMarch();
    const QVariantMap stock = controller->report(QStringLiteral("inventory"));
    const QVariantMap summary = stock.value(QStringLiteral("summary")).toMap();
    // Milk with its 0 must not count as low as well, or this would be 2.
    EXPECT_EQ(summary.value(QStringLiteral("low_stock_count")).toLongLong(), 1);
    EXPECT_EQ(summary.value(QStringLiteral("zero_stock_count")).toLongLong(), 1);
    // Tea is worth 4 × 5 = 20 and Rice 40 × 2 = 80. The average is 50 over the two items in stock;
    // counting Milk would give 33.33.
    EXPECT_DOUBLE_EQ(summary.value(QStringLiteral("average_item_value")).toDouble(), (20.0 + 80.0) / 2);

    setLanguage(QStringLiteral("en"));
    // The page is in English, yet the category is expected under its Arabic name, since that is
    // the one the report carries.
    check({"inventory", {"{1189}", "Tea", "{1190}", "Milk", "50.00", "مشروبات", "%"}},
          printed(*controller, output, QStringLiteral("inventory")));
    // The figures are those of the detail line: 10 sold for 50.00.
    check({"top_selling", {"Tea", "مشروبات", "10", "50.00"}, {"{966}"}}, printed(*controller, output, QStringLiteral("top_selling")));
}

// The printed sample of invoices is read when printing, for the period its
// map was loaded for: a period picked since (not loaded) changes nothing.
TEST_F(LocalPrintedReportsTest, PrintedInvoicesKeepThePeriodTheMapWasLoadedFor) {
    const qint64 vendor = supplier(QStringLiteral("Vendor B"));
    // March and April each get one sale and one purchase, so either month would fill a page and
    // only the dates tell which was read.
    sale({QStringLiteral("2025-03-05 10:00:00"), 40});
    sale({QStringLiteral("2025-04-07 10:00:00"), 70});
    purchase(QStringLiteral("2025-03-06 11:00:00"), 90, vendor);
    purchase(QStringLiteral("2025-04-08 11:00:00"), 80, vendor);
    loadMarch();
    // The range moves to April without a load, so the maps are still March's. Reading the sample
    // by the range now picked would print 2025-04-07 instead of 2025-03-05.
    controller->setCustomDateRange(QDate(2025, 4, 1), QDate(2025, 4, 30));
    setLanguage(QStringLiteral("en"));
    check({"sales", {"2025-03-05", "40.00"}, {"2025-04-07", "{1027}"}}, printed(*controller, output, QStringLiteral("sales")));
    check({"purchases", {"2025-03-06", "Vendor B"}, {"2025-04-08", "{1026}"}},
          printed(*controller, output, QStringLiteral("purchases")));
}

class OnlinePrintedReportsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // Fatal, as the lines below use the server. After a fatal failure in SetUp the test body
        // does not run.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        output = static_cast<SharedDocuments*>(Services::put<PrintOutput>(new SharedDocuments, true));
        server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"}}}}});
    }
    // The controller goes first, then the link state, and the server they talk to last, so no
    // request is left looking for a server that is gone.
    void TearDown() override {
        controller.reset();
        AppLink::reset();
        server.reset();
        NavoTest::TearDown();
    }
    // Sets the server's answer for one kind. Calling it again for the same kind changes what the
    // next load receives, which the last part of the test relies on.
    void serve(const QString& kind, const char* data) {
        const QJsonObject body = QJsonDocument::fromJson(QByteArray(data)).object();
        // Text that does not parse as an object gives an empty one, so a slip in the raw JSON
        // stops here instead of showing up as a report without figures.
        ASSERT_FALSE(body.isEmpty()) << data;
        // Replies are registered by path, so the endpoint is cut down to that part.
        server->replyJson(QUrl(OnlineFinancialReportsData::endpointOf(kind)).path(),
                          {{"status", "success"}, {"data", body}});
    }
    std::unique_ptr<FakeCompanyServer> server;
    SharedDocuments* output = nullptr;
    std::unique_ptr<FinancialReportsController> controller;
};

TEST_F(OnlinePrintedReportsTest, TheServersMapsPrintInEveryKind) {
    // Pairs a server map with the texts its page must hold. The values are picked to show the
    // formatting: a growth of -3.46 prints as -3.5%, an average of 150.44 as 150.4, cash returns
    // of 300 as -300.00, and april and 05 both become a translated month name.
    struct OnlineCase {
        PrintCase print;
        const char* data;
    };
    // Numbers arrive both as numbers and as text, even within one map, and must read the same. For
    // profit and loss the costs are 600 + 200 + 100 = 900, which leaves 100 of 1000; the returns
    // of 100 are not taken off, or the net would be 0.
    const QList<OnlineCase> cases = {
        {{"profit_loss", {"1000.00", "900.00", "100.00", "10.00%"}},
         R"({"total_sales": "1000", "total_purchases": 600, "total_salaries": 200, "general_expenses": "100", "total_returns": 100})"},
        {{"sales", {"12.5%", "N7", "{1162}", "{442}"}, {"{1027}"}},
         R"({"growth_rate": 12.5, "total_amount": "99.5", "invoice_count": 1,
             "payment_methods": [{"selected_payment_method": "cash", "selected_network_or_cash_payment": "network_payment", "amount": 99.5, "count": 1}],
             "daily_sales": [{"sale_date": "2025-03-07", "day_name": "Friday", "daily_total": 99.5, "daily_count": 1, "daily_average": "99.5"}],
             "invoices": [{"id": "N7", "created_at": "2025-03-07 10:00:00", "final_amount": 99.5}]})"},
        {{"purchases", {"-3.5%", "{1026}"}}, R"({"growth_rate": -3.46})"},
        {{"expenses", {"{3003} 2025", "{3004} 2025"}},
         R"({"monthly_expenses": [{"month_name": "april", "year": 2025, "monthly_total": 5, "monthly_count": 1},
                                  {"month_name": "05", "year": 2025, "monthly_total": 5, "monthly_count": 1}]})"},
        {{"salaries", {"12000.00", "7"}}, R"({"total_paid": "12000", "employees_count": 7})"},
        {{"cash_flow", {"-1250.50", "-300.00"}}, R"({"net_cash_flow": -1250.5, "cash_returns": "300"})"},
        {{"inventory", {"12.50%"}}, R"({"stock_analysis": [{"stock_level": "Low", "level_value": 5, "percentage": 12.5}]})"},
        {{"top_selling", {"X1", "12"}}, R"({"summary": {"unique_products": 12}, "top_items": [{"product_name": "X1"}]})"},
        {{"customers", {"C1", "150.4"}}, R"({"top_by_revenue": [{"customer_name": "C1", "total_revenue": 10, "average_invoice_amount": 150.44}]})"},
        {{"suppliers", {"S1"}}, R"({"new_suppliers": [{"supplier_name": "S1", "total_purchased": "7"}]})"},
        {{"returns", {"R1", "{457}"}}, R"({"sales_returns": [{"return_id": "R1", "final_return_amount": 3}]})"},
        {{"tax", {"-250.50", "250.50"}}, R"({"net_tax_calculation": {"net_tax_payable": "-250.5"}})"},
        {{"employee_performance", {"E1", "12.00"}}, R"({"sales_performance": [{"employee_name": "E1", "total_sales": 12}]})"},
    };
    // All answers are in place before the controller exists, so no load can meet an endpoint
    // without its reply.
    for (const OnlineCase& c : cases) serve(QString::fromLatin1(c.print.kind), c.data);
    controller = std::make_unique<FinancialReportsController>(std::make_unique<OnlineFinancialReportsStore>());
    controller->setClock([] { return QDateTime(QDate(2025, 3, 28), QTime(9, 0)); });
    // Chosen before the first load, so all kinds are loaded under the same branch selection.
    controller->branches().setSelectedBranchId(QStringLiteral("all"));
    for (const QString& kind : FinancialReportsController::reportKinds()) {
        controller->loadReport(kind);
        ASSERT_TRUE(waitFor([&] { return !controller->isLoading(); }, 10000)) << kind.toStdString();
    }
    // The same net and margin as in the local test, here worked out from a map that mixes text and
    // numbers.
    EXPECT_DOUBLE_EQ(controller->getNetProfit(), 100);
    EXPECT_DOUBLE_EQ(controller->getProfitMargin(), 10);
    for (const char* lang : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(lang));
        for (const OnlineCase& c : cases) {
            SCOPED_TRACE(lang);
            // Printing comes first and checking after, both in the language set above, because the
            // patterns are expanded only inside check.
            check(c.print, printed(*controller, output, QString::fromLatin1(c.print.kind)));
        }
    }
    // A list where a map belongs: the print fails whole, with the print error.
    serve(QStringLiteral("top_selling"), R"({"summary": [1, 2]})");
    // The controller still holds the good map from the first round, so the new answer has to be
    // loaded before it can matter. The load itself still comes to an end.
    controller->loadReport(QStringLiteral("top_selling"));
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading(); }, 10000));
    // Emptied so that the message compared below comes from this print.
    dialogs->clear();
    const int shared = int(output->shared.size());
    // The failed marker, not the one for a missing end: printFinished must arrive even when the
    // document cannot be built, or the screen would go on waiting.
    EXPECT_EQ(printed(*controller, output, QStringLiteral("top_selling")), QStringLiteral("<failed>"));
    // Not even a partial document may have been shared.
    EXPECT_EQ(output->shared.size(), shared);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));
}

}  // namespace
