/*
 * Runs the controllers for cash box and bank movements, and the cash box screen, against a fake
 * company server, and checks the fields they send, the rows and totals they keep and the PDF they
 * hand on. The fixture puts a recorder in place of the print output and sets default replies,
 * which a test overrides before it loads. A controller gets its record first, then a load; the
 * test waits for its status to change before it reads rows or prints. Printing reports through a
 * callback, so the tests wait for that too before they look at the recorder.
 */
#include "controller/treasury/cash_movements_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "documents/print/print_output.h"
#include "online_cash_fixture.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_treasury_and_bank/online_bank_transactions_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_transactions_view.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "data/domain/treasury/cash_texts.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/treasury/cash_movements_page.h"
#include "support/quiet_wait.h"
#include "data/data_source/remote/treasury/online_cash_store.h"

#include <QToolButton>
#include <QTest>

namespace {

// Records what the print step was handed.
class MovementsPrintRecorder : public PrintOutput {
public:
    // Answers at once with a default outcome, which the tests see come back from printTransactions
    // as true.
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName});
        done(PrintOutcome{});
    }
    // Renders the document before answering as cancelled, so a test can tell that the dialog was
    // reached although nothing was printed.
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogPdfs.append(document.toPdf());
        done(PrintOutcome::cancel());
    }
    // The list is empty until a test fills it, so having no printer is the starting case.
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument& document, const QString& printer, Done done) override {
        direct.append({document.toPdf(), printer});
        done(PrintOutcome{});
    }
    // Bytes first, file name second. Entries add up over a whole test, so a later count includes
    // the earlier prints.
    QList<std::pair<QByteArray, QString>> shares;
    QList<QByteArray> dialogPdfs;
    // Bytes first, then the name of the printer that was chosen.
    QList<std::pair<QByteArray, QString>> direct;
    QList<Printer> installed;
};

const char* kBoxPath = "/treasury_and_bank/view_treasury_transactions.php";
const char* kBankPath = "/treasury_and_bank/view_bank_transactions.php";

// The id, amount and reference number are JSON values, so a test can send a number, a string or
// null. The two balances differ in type on purpose of the same kind: one is a number, the other a
// string.
QJsonObject movement(QJsonValue id, const char* type, QJsonValue amount, const char* refType, QJsonValue refNumber) {
    return {{"id", id}, {"transaction_type", type}, {"amount", amount}, {"reference_type", refType},
            {"reference_number", refNumber}, {"balance_before", 0}, {"balance_after", "12"},
            {"description", "d"}, {"created_at", "2026-03-02 10:15:00"}};
}

class OnlineCashMovementsTest : public OnlineCashTest {
protected:
    void SetUp() override {
        OnlineCashTest::SetUp();
        printer = new MovementsPrintRecorder;
        // The plain pointer stays in the fixture so that tests can read the records after the
        // object has gone to the registry.
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
        // The phone number 555 is what later tests search for in the PDF to see that this
        // company's details reached it.
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"name_ar", "شركة"}, {"name_en", "Acme"}, {"phone", "555"},
                                                           {"logo", "logo.png"}}}}});
        // The company record names a logo, but fetching it gives 404, so by default a print has to
        // manage without the image.
        server->replyStatus("/upload/logo/logo.png", 404);
        // Row 1 is well formed; row 2 has the amount "abc" and a null reference number. The
        // statistics mix the string "12" with plain numbers, so both forms have to be read.
        server->replyJson(kBoxPath, {{"status", "success"},
                                     {"data", QJsonArray{movement(1, "transfer", 12, "sales_invoice", "INV-1"),
                                                         movement(2, "in", "abc", "receipt_voucher", QJsonValue())}},
                                     {"statistics", QJsonObject{{"total_in", "12"}, {"total_out", 0}, {"net_balance", 12},
                                                                {"transaction_count", 2}}}});
    }
    MovementsPrintRecorder* printer = nullptr;
};

// A day that is not set is left out of the request altogether, not sent as an empty field.
TEST_F(OnlineCashMovementsTest, RequestsCarryOnlyTheDaysThatAreSet) {
    TreasuryTransactionsControllerImp c(std::make_unique<OnlineCashStore>());
    c.setRecord({{"id", "7"}, {"name_ar", "رئيسي"}});
    struct Case {
        std::optional<QDate> from, to;
        QStringList fields;
    };
    const QList<Case> cases{{{}, {}, {"treasury_id"}},
                            {QDate(2026, 3, 1), {}, {"treasury_id", "start_date"}},
                            {QDate(2026, 3, 1), QDate(2026, 3, 31), {"treasury_id", "start_date", "end_date"}}};
    for (const Case& k : cases) {
        // Forgets the requests of the previous case, so the count of one below belongs to this
        // filter alone.
        server->clearRequests();
        c.applyDateFilter(k.from, k.to);
        // From the second case on, the status is already success from the load before. The wait
        // therefore relies on applyDateFilter leaving that state before it returns.
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
        ASSERT_EQ(to(kBoxPath).size(), 1);
        EXPECT_EQ(order(to(kBoxPath).last()), k.fields);
    }
    EXPECT_EQ(to(kBoxPath).last().form.value("start_date"), "2026-03-01");
    // Three loads of two rows leave two rows, not six: each answer replaces the list. The row with
    // the amount "abc" is kept as well.
    EXPECT_EQ(c.rows()->size(), 2);
    ASSERT_TRUE(c.statistics());
    // The server sent this total as the string "12".
    EXPECT_DOUBLE_EQ(c.statistics()->totalIn, 12);
    EXPECT_EQ(c.statistics()->transactionCount, 2);
}

// Totals come only with an answer that carries them; "empty" zeroes them.
TEST_F(OnlineCashMovementsTest, TotalsFollowTheAnswers) {
    server->replyJson(kBankPath, {{"status", "success"}, {"data", QJsonArray{movement(1, "out", "7", "", "")}}});
    BankTransactionsControllerImp c(std::make_unique<OnlineCashStore>());
    c.setRecord({{"id", "5"}});
    c.getData();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    // An answer without statistics leaves the totals unset, which differs from totals of zero.
    EXPECT_FALSE(c.statistics().has_value());
    server->replyJson(kBankPath, {{"status", "empty"}});
    c.getData();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::empty; }));
    ASSERT_TRUE(c.statistics());
    // Comparing the JSON forms checks the whole set of totals against a default-constructed one in
    // a single step.
    EXPECT_EQ(c.statistics()->toJson(), CashMovementStatistics{}.toJson());
    // A failed load keeps what was shown.
    server->replyJson(kBankPath, {{"status", "success"}, {"data", QJsonArray{movement(1, "out", "7", "", "")}}});
    // Loads one row first, so that the failure that follows has something to keep.
    c.getData();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    server->replyHtmlError(kBankPath);
    c.getData();
    // Waits for the end of loading and not for a particular failure status, since the test does
    // not depend on which one it is.
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }));
    EXPECT_NE(c.statusRequest(), StatusRequest::success);
    EXPECT_EQ(c.rows()->size(), 1);
}

TEST_F(OnlineCashMovementsTest, OnlyTheNewestOfOverlappingLoadsIsApplied) {
    BankTransactionsControllerImp c(std::make_unique<OnlineCashStore>());
    c.setRecord({{"id", "5"}});
    // Both requests are held at the server, and the count of two below shows that both have
    // arrived before either is answered.
    server->hold(kBankPath);
    c.getData();  // older: no days
    c.applyDateFilter(QDate(2026, 3, 1), std::nullopt);  // newer
    ASSERT_TRUE(waitFor([&] { return server->heldCount(kBankPath) == 2; }));
    // The older answer arrives while the newer one is still out.
    server->setResolver([](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        // The two requests are told apart by start_date, which the newer one carries. That one
        // stays unanswered, while the older one gets a full reply with one row and totals. Were it
        // applied, the list would hold 1 row and the status would leave loading.
        FakeCompanyServer::Reply reply;
        if (r.form.contains("start_date")) {
            reply.never = true;
            return reply;
        }
        reply.body = R"({"status":"success","data":[{"id":1,"transaction_type":"in","amount":5}],
                         "statistics":{"total_in":5,"transaction_count":1}})";
        return reply;
    });
    server->release(kBankPath);
    // There is no event to wait for when an answer is dropped, so the test gives it 400 ms to show
    // an effect before checking that nothing changed.
    waitForNothing(400);
    EXPECT_EQ(c.statusRequest(), StatusRequest::loading);
    EXPECT_EQ(c.rows()->size(), 0);
    EXPECT_FALSE(c.statistics().has_value());
    server->setResolver({});
}

// The screen: badges, references, amounts as they came, cards, print.
TEST_F(OnlineCashMovementsTest, ScreenShowsTheServerRowsAndPrints) {
    RealScreens screens(appRoutes());
    // The screen receives its record through the route arguments, as a map under "treasuryModel",
    // and loads from there without a call from the test.
    screens.nav()->offAllNamed(QStringLiteral("/online-treasury-transactions"),
                               QVariantMap{{"treasuryModel", QVariantMap{{"id", "7"}, {"name_ar", "رئيسي"}}}});
    RealScreens::settle();
    auto* view = qobject_cast<OnlineTreasuryTransactionsView*>(screens.nav()->currentPage());
    ASSERT_TRUE(view);
    CustomDataTable* table = view->page()->list()->table();
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }));
    // The columns checked here are 2 for the type, 3 for the kind of reference, 4 for its number
    // and 5 for the amount.
    EXPECT_EQ(table->cellText(0, 2), txt("1987"));
    EXPECT_EQ(table->rowAt(0)->cells.at(2).foreground, CashTexts::typeColour("transfer"));
    EXPECT_EQ(table->cellText(0, 3), "-");      // "sales_invoice" has no text of its own
    EXPECT_EQ(table->cellText(0, 4), "INV-1");  // the reference number
    // The null reference number of the second row is shown as a dash.
    EXPECT_EQ(table->cellText(1, 4), "-");
    // The number 12 gets two decimals, while "abc" cannot be formatted and appears as it was sent.
    EXPECT_EQ(table->cellText(0, 5), "12.00");
    EXPECT_EQ(table->cellText(1, 5), "abc");
    // The three money totals have two decimals, so a total_out of 0 reads "0.00"; the count stays
    // a whole number.
    EXPECT_EQ(view->page()->statisticValues(), (QStringList{"12.00", "0.00", "12.00", "2"}));

    // An amount that is not a number: an error and no document.
    WindowInput::click(view->page()->printButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }, 5000));
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    // Only the start is compared, because more text may follow the general message.
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(txt("2062")));
    EXPECT_TRUE(printer->shares.isEmpty());
}

TEST_F(OnlineCashMovementsTest, ReportSharedWithServerCompanyAndPeriod) {
    server->replyJson(kBankPath, {{"status", "success"}, {"data", QJsonArray{movement(1, "in", 40, "", "R-9")}},
                                  {"statistics", QJsonObject{{"total_in", 40}, {"total_out", 0}}}});
    BankTransactionsControllerImp c(std::make_unique<OnlineCashStore>());
    c.setRecord({{"id", "5"}, {"bank_name_ar", "بنك"}, {"account_number", "77"}});
    c.loadCompanyInfo();
    // The company details load separately from the movements. Waiting for them here makes sure
    // they are present when the report is built.
    ASSERT_TRUE(waitFor([&] { return c.companyInfo().has_value(); }));
    c.applyDateFilter(std::nullopt, QDate(2026, 3, 31));
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    bool done = false, ok = false;
    // The callback writes to local variables by reference, so the test must see it run before
    // those variables go out of scope.
    c.printTransactions([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(waitFor([&] { return done; }, 8000));
    EXPECT_TRUE(ok);
    ASSERT_EQ(printer->shares.size(), 1);
    // The file name is a translated prefix followed by the Arabic name from the record.
    EXPECT_EQ(printer->shares.first().second, txt("1991") + QStringLiteral("بنك.pdf"));
    const QString text = PdfText::text(printer->shares.first().first);
    EXPECT_TRUE(text.contains("R-9"));
    // Only an end day: "..." stands for the start (the line reads right to left).
    const QString period = PdfText::lineWith(text, "...");
    // Text taken from a right-to-left line can come out with the parts of the date in reverse, so
    // either order counts.
    EXPECT_TRUE(period.contains("2026-03-31") || period.contains("31-03-2026")) << text.toStdString();
    EXPECT_TRUE(text.contains("555"));  // the server company's phone, despite its missing logo

    // A silent company server: the print still ends, without a logo.
    server->replyNever("/company_info/viewcompanyinfo.php");
    BankTransactionsControllerImp silent(std::make_unique<OnlineCashStore>());
    silent.setRecord({{"id", "5"}, {"bank_name_ar", "بنك"}});
    // Unlike before, the company details are not waited for, because they will not come. The print
    // has to finish within its own time limit.
    silent.loadCompanyInfo();
    silent.getData();
    ASSERT_TRUE(waitFor([&] { return silent.statusRequest() == StatusRequest::success; }));
    done = false;
    silent.printTransactions([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(waitFor([&] { return done; }, 8000));
    EXPECT_TRUE(ok);

    // The thermal roll.
    prefs().setString(QStringLiteral("paper_size"), QStringLiteral("حراري"));
    done = false;
    c.printTransactions([&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(waitFor([&] { return done; }, 8000));
    // One share from the first report, one from the silent company server and one from the roll
    // make three.
    ASSERT_EQ(printer->shares.size(), 3);
    // At 72 points to the inch, 164.41 points is about 58 mm.
    EXPECT_NEAR(PdfText::pageSizePoints(printer->shares.last().first).width(), 164.41, 0.5);
    const QString roll = PdfText::text(printer->shares.last().first);
    // The label is compared without its colon and outer spaces, so only its words have to appear.
    EXPECT_TRUE(roll.contains(txt("2002").trimmed().remove(':').trimmed()));
    EXPECT_FALSE(roll.contains(txt("200").trimmed())) << "no net line on the online roll";
}

// A row the A4 table cannot be made from: an error and no document.
TEST_F(OnlineCashMovementsTest, UnreadableRowsStopTheA4Statement) {
    QJsonObject badTime = movement(1, "in", 5, "", "");
    // Inserting under an existing key replaces the value, so each row differs from a good one in a
    // single field.
    badTime.insert("created_at", "yesterday");
    QJsonObject badBalance = movement(2, "in", 5, "", "");
    badBalance.insert("balance_after", "n/a");
    for (const QJsonObject& row : {badTime, badBalance}) {
        server->replyJson(kBoxPath, {{"status", "success"}, {"data", QJsonArray{row}}});
        TreasuryTransactionsControllerImp c(std::make_unique<OnlineCashStore>());
        c.setRecord({{"id", "7"}, {"name_ar", "رئيسي"}});
        c.getData();
        // Loading accepts such a row; the refusal comes only when the statement is printed.
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
        // Starts as true, so the check below passes only if the callback really reported false.
        bool done = false, ok = true;
        c.printTransactions([&](bool r) { done = true, ok = r; });
        ASSERT_TRUE(waitFor([&] { return done; }, 8000));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(dialogs->lastRequest().message.startsWith(txt("2062")));
    }
    EXPECT_TRUE(printer->shares.isEmpty());
}

// A logo that never comes does not hold the print: it ends without one.
TEST_F(OnlineCashMovementsTest, SilentLogoServerStillPrints) {
    // Replaces the 404 of the fixture: a refusal ends the wait for the logo at once, while silence
    // has to be timed out.
    server->replyNever("/upload/logo/logo.png");
    TreasuryTransactionsControllerImp c(std::make_unique<OnlineCashStore>());
    c.setRecord({{"id", "7"}, {"name_ar", "رئيسي"}});
    c.loadCompanyInfo();
    ASSERT_TRUE(waitFor([&] { return c.companyInfo().has_value(); }));
    server->replyJson(kBoxPath, {{"status", "empty"}});
    c.getData();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::empty; }));
    bool done = false, ok = false;
    c.printTransactions([&](bool r) { done = true, ok = r; });
    // The call returns while the print is still under way, and the flag stays set until the
    // callback has run.
    EXPECT_TRUE(c.isPrinting());
    // Allows more time than the other prints, as the wait for the logo has to run out first.
    ASSERT_TRUE(waitFor([&] { return done; }, 15000));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(c.isPrinting());
    ASSERT_EQ(printer->shares.size(), 1);
    EXPECT_TRUE(PdfText::text(printer->shares.first().first).contains("555"));
}

// The hand-over by the printing preferences, on a box without movements.
TEST_F(OnlineCashMovementsTest, HandOverFollowsThePrintingPreferences) {
    server->replyJson(kBoxPath, {{"status", "empty"}});
    TreasuryTransactionsControllerImp c(std::make_unique<OnlineCashStore>());
    c.setRecord({{"id", "7"}, {"name_ar", "رئيسي"}});
    c.getData();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::empty; }));
    // Prints once and returns the reported result. It uses EXPECT for the wait because ASSERT
    // cannot be used in a function that returns a value. The order of the calls below matters,
    // since each print depends on the preferences the one before left behind.
    const auto print = [&] {
        bool done = false, ok = false;
        c.printTransactions([&](bool r) { done = true, ok = r; });
        EXPECT_TRUE(waitFor([&] { return done; }, 8000));
        return ok;
    };
    // Sharing: the file's name and a table of heads and a zero total row.
    EXPECT_TRUE(print());
    ASSERT_EQ(printer->shares.size(), 1);
    EXPECT_EQ(printer->shares.first().second, txt("2061") + QStringLiteral("رئيسي.pdf"));
    const QString text = PdfText::text(printer->shares.first().first);
    EXPECT_TRUE(text.contains(txt("2070").trimmed()));
    EXPECT_GE(text.count("0.00"), 2);

    // The first automatic print opens the dialog and, cancelled, still
    // marks the printer as configured.
    prefs().setBool(QStringLiteral("auto_print"), true);
    print();
    EXPECT_EQ(printer->dialogPdfs.size(), 1);
    // The default is false, so true shows that the print itself stored the setting, even though
    // the dialog was cancelled.
    EXPECT_TRUE(prefs().getBool(QStringLiteral("printer_configured"), false));

    // Then straight to a printer; with none at all an error.
    EXPECT_FALSE(print());
    EXPECT_EQ(dialogs->lastRequest().message, txt("2062") + QLatin1Char(' ') + txt("1990"));
    EXPECT_FALSE(c.isPrinting());
    // The recorder reads this list when asked, so the same controller finds the printer on its
    // next print.
    printer->installed = {PrintOutput::Printer{QStringLiteral("P1"), false}};
    EXPECT_TRUE(print());
    ASSERT_EQ(printer->direct.size(), 1);
    EXPECT_EQ(printer->direct.first().second, "P1");
}

}  // namespace
