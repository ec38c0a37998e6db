// The online closure against a company server on the loopback: the summary
// and the close requests, the server's answers in their forms, the report
// opened from the close and printed with the server's company and logo.
#include "cashier_closure/closure_fixture.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "support/sent_once_table.h"
#include "controller/cashier_closure/cashier_closure_controller.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_store.h"
#include "controller/cashier_closure/closure_report_controller.h"
#include "controller/cashier_closure/closures_history_controller.h"
#include "screen/online_screen/cashier_closure/online_cashier_closure.h"
#include "screen/online_screen/cashier_closure/online_cashier_closure_report.h"
#include "screen/online_screen/cashier_closure/online_closures_history_view.h"
#include "widget/cashier_closure/closures_history_page.h"
#include "widget/general/custom_data_table.h"
#include "support/app_window.h"
#include "support/company_server_session.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/cashier_closure/closure_report_page.h"
#include "widget/general/custom_text_form.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Plays the online closing against a fake company server whose answers a test scripts by path.
// Controllers or whole screens send the summary and close requests, and the tests check the form
// fields that arrived, the messages shown and the report or PDF made from the answer. SetUp
// scripts the good answers and a test overrides those it wants to fail. Later tests let the server
// keep closings in a book and lose a reply, to show that closing again adds no second one. The
// function here builds the summary with its figures as numbers or as text.
QJsonObject summaryData(bool asText) {
    const auto kind = [asText](double total, int count) {
        return asText ? QJsonObject{{"total", QString::number(total, 'f', 2)}, {"count", QString::number(count)}}
                      : QJsonObject{{"total", total}, {"count", count}};
    };
    return {{"cash_sales", kind(100, 1)},     {"network_sales", kind(50, 1)},    {"deferred_sales", kind(30, 1)},
            {"exchange_sales", kind(20, 1)},  {"cash_returns", kind(10, 1)},     {"exchange_returns", kind(5, 1)},
            {"total_returns", kind(15, 2)},   {"last_closure_balance", asText ? QJsonValue("200") : QJsonValue(200)},
            {"period_info", "From 2024-05-01 To 2024-05-31"}};
}

// The close answer mixes numbers and text on purpose, so the report has to read both. Its figures
// agree with the summary: 200 + 100 + 20 - 10 - 5 = 305 expected, and 300 counted leaves -5. It
// holds no id; tests that need a row add one.
QJsonObject closureData() {
    return {{"opening_balance", "200"},      {"total_cash_sales", 100},     {"total_network_sales", "50.00"},
            {"total_deferred_sales", 30},    {"total_exchange_sales", 20},  {"total_cash_returns", 10},
            {"total_exchange_returns", "5"}, {"total_sales_count", 4},      {"total_returns_count", "2"},
            {"total_exchange_count", 1},     {"expected_cash", 305},        {"expected_network", 50},
            {"actual_cash", 300},            {"cash_difference", -5},       {"cashier_closing_balance", 305}};
}

QByteArray pngLogo() {
    QImage img(32, 32, QImage::Format_RGB32);
    // One flat colour, so the logo can be found in a rendered page by counting pixels near it.
    img.fill(QColor(0x1F, 0x3A, 0x6E));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // An unopened buffer would take no bytes from the image writer.
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// Built on the general fixture rather than the local closure one, since the shift lives on the
// server. SetUp signs in user 9 at branch 3, the values the requests are later checked for.
class OnlineClosureTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(QStringLiteral("name"), QStringLiteral("Online Cashier"));
        prefs().setString(QStringLiteral("selected_branch_id"), QStringLiteral("3"));
        prefs().setString(QStringLiteral("selected_branch_name"), QStringLiteral("Third"));
        // Registered before a controller or window exists, so reports printed by the tests reach
        // the recorder.
        recorder = static_cast<ClosureShareRecorder*>(Services::put<PrintOutput>(new ClosureShareRecorder, true));
        server->replyJson("/cashier_closure/get_cashier_summary_by_user.php",
                          {{"status", "success"}, {"data", summaryData(false)}});
        server->replyJson("/cashier_closure/close_cashier_account.php",
                          {{"status", "success"}, {"closure_id", 15}, {"data", closureData()}});
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"},
                                                           {"address", "Jeddah"}, {"logo", "l.png"}}}}});
        // The company record above names l.png as its logo; this is the path under which the
        // program asks for it.
        server->replyRaw(QStringLiteral("/upload/logo/l.png"), pngLogo(), 200, "image/png");
    }
    void TearDown() override {
        // The order matters: the window goes first, then the link and the base fixture, and the
        // server last, so whatever still talks to the server ends before it does.
        window.reset();
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // A controller as the binding makes it, started.
    std::unique_ptr<CashierClosureController> started() {
        // The caller owns the controller. onInit sends the summary request and the answer comes
        // later, so tests call settled before they read figures.
        auto c = std::make_unique<CashierClosureController>(std::make_unique<OnlineCashierClosureStore>());
        c->onInit();
        return c;
    }
    bool settled(CashierClosureController* c) {
        // Waits for the end of loading, not for success: a refused or failed summary settles as
        // well, and the caller checks which it was.
        return waitFor([c] { return c->summaryStatus != StatusRequest::loading; }, 5000);
    }
    // An empty text when no dialog was shown, so a missing message fails the comparison instead of
    // reading a request that is not there.
    QString lastMessage() const { return dialogs->count() ? dialogs->lastRequest().message : QString(); }
    // The closing screen in the window in lang, 300 counted in its cash; its
    // Close button (none when the screen did not come).
    QPushButton* closingWith300(const QString& lang) {
        window = std::make_unique<AppWindow>();
        setLanguage(lang);
        window->open(QStringLiteral("/onlineCashierClosure"));
        // Null is returned when the route did not lead to the closing screen; callers assert the
        // button before they use it.
        if (!window->page<OnlineCashierClosure>()) return nullptr;
        QWidget* page = window->page();
        // The cash card becomes visible once the summary has been answered. Typing the count
        // earlier would act on a form that is not yet shown.
        if (!waitFor([&] { return page->findChild<QWidget*>("closureCashCard")->isVisible(); }, 5000)) return nullptr;
        auto* actual = page->findChild<CustomTextForm*>("closureActualCash");
        // The input helpers act on the widgets in the window, so the field is scrolled into view
        // before it is typed into.
        WindowInput::scrollTo(actual->lineEdit());
        WindowInput::typeInto(actual->lineEdit(), "300");
        return page->findChild<QPushButton*>("closureCloseButton");
    }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<AppWindow> window;
    ClosureShareRecorder* recorder = nullptr;
};

// The summary's figures as numbers and as text read alike.
TEST_F(OnlineClosureTest, SummaryFiguresAsNumbersOrTextReadAlike) {
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText);
        // Replaces the answer scripted in SetUp for the same path, so the two passes differ in the
        // form of the figures alone.
        server->replyJson("/cashier_closure/get_cashier_summary_by_user.php",
                          {{"status", "success"}, {"data", summaryData(asText)}});
        auto c = started();
        ASSERT_TRUE(settled(c.get()));
        EXPECT_EQ(c->summaryStatus, StatusRequest::success);
        // Last balance 200, sent as a number or as text, is offered as the opening balance with
        // two decimals.
        EXPECT_EQ(c->openingBalanceController.text(), "200.00");
        EXPECT_EQ(c->cashierNameController.text(), "Online Cashier");
        c->updateActualCash("300");
        // 200 opening + 100 cash + 20 exchange - 10 - 5 returned = 305. Card and credit sales
        // bring no cash and are left out. With 300 counted the difference is -5.
        EXPECT_DOUBLE_EQ(c->getExpectedCash(), 305);
        EXPECT_DOUBLE_EQ(c->getCashDifference(), -5);
        // The summary was the latest request, and it must name the signed-in user and the chosen
        // branch from the settings.
        const FakeCompanyServer::Request r = server->last();
        EXPECT_EQ(r.form.value("user_id"), "9");
        EXPECT_EQ(r.form.value("branch_id"), "3");
    }
}

// Refusals, a broken server and a silent one each end in their message.
TEST_F(OnlineClosureTest, SummaryFailuresShowTheirMessages) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        QString message;
    };
    const QString path = QStringLiteral("/cashier_closure/get_cashier_summary_by_user.php");
    // The server's own message wins when it sends one; a bare error gets the program's text 625,
    // while a broken answer and no answer share 626. The scripts refer to path by reference, so it
    // has to outlive this list.
    const QList<Case> cases = {
        {"error with message", [&](FakeCompanyServer& s) { s.replyJson(path, {{"status", "error"}, {"message", "no shift"}}); },
         QStringLiteral("no shift")},
        {"bare error", [&](FakeCompanyServer& s) { s.replyJson(path, {{"status", "error"}}); }, txt("625")},
        {"HTTP 500", [&](FakeCompanyServer& s) { s.replyStatus(path, 500); }, txt("626")},
        {"silence", [&](FakeCompanyServer& s) { s.replyNever(path); }, txt("626")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script(*server);
        // Messages of the case before are dropped, so the one read below belongs to this case.
        dialogs->clear();
        auto c = started();
        ASSERT_TRUE(settled(c.get()));
        EXPECT_FALSE(c->isSummaryLoaded);
        EXPECT_EQ(lastMessage(), k.message);
        // Without a loaded summary there are no expected figures to close against, so the close is
        // refused with a message of its own.
        c->closeCashierAccount();
        EXPECT_EQ(lastMessage(), txt("627"));
    }
}

TEST_F(OnlineClosureTest, NoBranchChosenRefusesLoadAndClose) {
    // SetUp chose branch 3; taking the setting away leaves the user signed in but with no branch.
    prefs().remove(QStringLiteral("selected_branch_id"));
    auto c = started();
    QApplication::processEvents();
    EXPECT_FALSE(c->isSummaryLoaded);
    // The refusal comes before the network: the server must not see a request that lacks its
    // branch.
    EXPECT_EQ(server->count("/cashier_closure/get_cashier_summary_by_user.php"), 0);
    bool sawBranch = false;
    // Searched among the shown dialogs, because the branch message need not be the last of them.
    for (const auto& s : dialogs->shown()) sawBranch = sawBranch || s.request.message == txt("1351");
    EXPECT_TRUE(sawBranch);
    c->closeCashierAccount();
    EXPECT_EQ(lastMessage(), txt("627"));
}

// The close's fields: journal_mode by journal_on_invoice, the cost center as text or "".
TEST_F(OnlineClosureTest, CloseSendsJournalModeAndCostCenter) {
    struct Case {
        const char* name;
        // An empty optional stands for a setting that was never saved, which must behave like
        // "on"; only an explicit false gives the deferred mode.
        std::optional<bool> onInvoice;
        QString center;
        QString mode;
    };
    const QList<Case> cases = {{"unset", std::nullopt, {}, "immediate"},
                               {"on", true, "4", "immediate"},
                               {"off", false, "4", "deferred"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Settings outlive a pass of the loop, so a case without a value has to remove what an
        // earlier case may have left.
        if (k.onInvoice) prefs().setBool(QStringLiteral("journal_on_invoice"), *k.onInvoice);
        else prefs().remove(QStringLiteral("journal_on_invoice"));
        if (k.center.isEmpty()) prefs().remove(QStringLiteral("default_sales_cost_center"));
        else prefs().setString(QStringLiteral("default_sales_cost_center"), k.center);
        auto c = started();
        ASSERT_TRUE(settled(c.get()));
        c->actualCashController.setText("300");
        c->notesController.setText("n");
        c->closeCashierAccount();
        ASSERT_TRUE(waitFor([&] { return c->closeStatus != StatusRequest::loading; }, 5000));
        // The close must be the latest request; the path is compared first so that the fields
        // below are read from the right one.
        const FakeCompanyServer::Request r = server->last();
        EXPECT_EQ(r.path, "/cashier_closure/close_cashier_account.php");
        EXPECT_EQ(r.form.value("journal_mode"), k.mode);
        EXPECT_EQ(r.form.value("sales_cost_center_id"), k.center);
        // Looking up an absent field would give an empty text too, so the unset case needs this
        // check to prove that the field is sent even when empty.
        EXPECT_TRUE(r.form.contains("sales_cost_center_id"));
        // The balance goes out as the form shows it, with two decimals, and the count as it was
        // typed.
        EXPECT_EQ(r.form.value("opening_balance"), "200.00");
        EXPECT_EQ(r.form.value("actual_cash"), "300");
        EXPECT_EQ(r.form.value("cashier_name"), "Online Cashier");
        EXPECT_EQ(r.form.value("notes"), "n");
        EXPECT_EQ(c->closeStatus, StatusRequest::success);
        // The count is cleared once the closing is through, so it cannot be sent again for the
        // next shift.
        EXPECT_TRUE(c->actualCashController.text().isEmpty());
    }
}

TEST_F(OnlineClosureTest, CloseFailuresShowTheirMessages) {
    const QString path = QStringLiteral("/cashier_closure/close_cashier_account.php");
    // The cases differ in what the cashier may conclude: after an error the server has answered
    // no, while after silence the outcome is unknown and the text must say so.
    const QList<std::tuple<const char*, std::function<void()>, QString>> cases = {
        {"bare error", [&] { server->replyJson(path, {{"status", "error"}}); }, txt("629")},
        {"error with message", [&] { server->replyJson(path, {{"status", "error"}, {"message", "closed already"}}); },
         QStringLiteral("closed already")},
        // No answer: the closing may already be saved.
        {"silence", [&] { server->replyNever(path); },
         SentOnceKinds::cashierClosure().unreadText(OnlineSaleGuard::Outcome{})},
    };
    for (const auto& [name, script, message] : cases) {
        SCOPED_TRACE(name);
        script();
        auto c = started();
        ASSERT_TRUE(settled(c.get()));
        c->actualCashController.setText("300");
        // Cleared after the summary has settled, so the message read below comes from the close.
        dialogs->clear();
        c->closeCashierAccount();
        ASSERT_TRUE(waitFor([&] { return c->closeStatus != StatusRequest::loading; }, 5000));
        EXPECT_NE(c->closeStatus, StatusRequest::success);
        EXPECT_EQ(lastMessage(), message);
        EXPECT_EQ(c->actualCashController.text(), "300");  // kept for another try
    }
}

// The online twin through the window: close, report from the reply, print
// with the server's company and logo; a logo answered 404 prints none.
TEST_F(OnlineClosureTest, OnlineCashierClosesAndPrintsThroughTheWindow) {
    // Questions asked on the way, such as a confirmation before closing, are answered with yes.
    dialogs->setAutoAnswer(true);
    QPushButton* close = closingWith300(QStringLiteral("en"));
    ASSERT_TRUE(close);
    // Worked out in the form before anything is sent: 300 counted against 305 expected.
    EXPECT_EQ(window->page()->findChild<QLabel*>("closureDifference")->text(), "-5.00");
    WindowInput::scrollTo(close);
    WindowInput::click(close);
    // The report page appears after the server has answered the close, so the page is awaited
    // rather than expected at once.
    ASSERT_TRUE(waitFor([&] { return window->page<OnlineCashierClosureReport>() != nullptr; }, 5000));
    QWidget* report = window->page();
    EXPECT_EQ(report->findChild<QLabel*>("closureReportNumber")->text(), "15");
    // Cash, exchange and card less the returns: 100 + 20 + 50 - 15 = 155. The 30 sold on credit
    // brings the net of everything to 185.
    EXPECT_EQ(report->findChild<QLabel*>("reportNetCashNetwork")->text(), "155.00");
    EXPECT_EQ(report->findChild<QLabel*>("reportNetAll")->text(), "185.00");
    EXPECT_EQ(report->findChild<QLabel*>("reportDifference")->text(), "-5.00");
    EXPECT_EQ(report->findChild<QLabel*>("reportNetwork")->text(), "50.00");
    // The printout takes the company from the reply once it is read, not
    // when the server has merely been asked.
    auto* reportController = Services::find<ClosureReportController>();
    ASSERT_TRUE(reportController);
    // Printing earlier could produce a page without the company's name and address, which the text
    // checks below look for.
    ASSERT_TRUE(waitFor([&] { return reportController->companyInfo.has_value(); }, 5000));

    auto* print = report->findChild<QPushButton*>("closureReportPrint");
    WindowInput::scrollTo(print);
    WindowInput::click(print);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    EXPECT_EQ(recorder->shares.last().fileName, "Cashier_Closing_Report_15.pdf");
    EXPECT_EQ(server->count("/upload/logo/l.png"), 1);
    // A copy is kept because the second print adds to the same list and last() then means another
    // document.
    const QByteArray withLogo = recorder->shares.last().pdf;
    const QString text = PdfText::text(withLogo);
    EXPECT_TRUE(text.contains("Oasis")) << text.toStdString();
    EXPECT_TRUE(text.contains("Jeddah")) << text.toStdString();
    EXPECT_TRUE(text.contains("Online Cashier")) << text.toStdString();
    // Counts pixels within a tolerance of the logo's colour on the first page; the number means
    // something only beside the count of a print without the logo.
    const int navyWith = PdfText::pixelsNear(PdfText::render(withLogo, 0, 1.0), QColor(0x1F, 0x3A, 0x6E), 10);

    // From here on the logo cannot be fetched. The print must still come out, merely without the
    // picture.
    server->replyStatus(QStringLiteral("/upload/logo/l.png"), 404);
    // The button is disabled while a print is under way, and a click in that time would be lost.
    ASSERT_TRUE(waitFor([&] { return print->isEnabled(); }, 3000));
    WindowInput::click(print);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 2; }, 8000));
    const int navyWithout =
        PdfText::pixelsNear(PdfText::render(recorder->shares.last().pdf, 0, 1.0), QColor(0x1F, 0x3A, 0x6E), 10);
    // Both prints show the same closure, so navy used by the layout itself cancels out and the
    // surplus comes from the logo. The margin of 200 keeps small rendering differences from
    // passing as one.
    EXPECT_GT(navyWith, navyWithout + 200);
}

// The online history prints a listed closure by id, and refuses one it does not hold.
TEST_F(OnlineClosureTest, HistoryPrintsListedClosureById) {
    // Made by hand without a window or binding, so the test itself has to call onInit and, at the
    // end, onClose.
    ClosuresHistoryController c(std::make_unique<OnlineCashierClosureStore>());
    c.onInit();
    // The page first opens on the server's closures, once the branches are
    // known; the listed row is put in after that answer, which would
    // otherwise replace it whenever it came late.
    ASSERT_TRUE(waitFor([&] {
        // Both parts are needed: the count shows that the request went out, the status that it has
        // ended. Before the request the status alone could already read as not loading.
        return server->count("/cashier_closure/get_closures_history.php") > 0 && c.status != StatusRequest::loading;
    }, 3000));
    QVariantMap row = closureData().toVariantMap();
    // The close answer carries no id of its own, and the lookup in printClosure goes by this one.
    row.insert("id", 31);
    c.setLoaded({row}, true);
    // The totals are worked out from the rows handed in, without another request; with one row
    // they equal that row's figures.
    EXPECT_DOUBLE_EQ(c.totals.value("total_cash_difference").toDouble(), -5);
    EXPECT_EQ(c.totals.value("count").toInt(), 1);
    // Id 99 is not in the list, so a message is shown and nothing reaches the print output.
    c.printClosure(99);
    EXPECT_EQ(lastMessage(), txt("698"));
    EXPECT_TRUE(recorder->shares.isEmpty());
    ASSERT_TRUE(waitFor([&] { return server->count("/company_info/viewcompanyinfo.php") > 0; }, 3000));
    // A request seen by the server is not yet an answer read by the controller, so the company is
    // awaited separately before printing.
    ASSERT_TRUE(waitFor([&] { return c.companyInfo.has_value(); }, 3000));
    c.printClosure(31);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    EXPECT_TRUE(recorder->shares.last().fileName.endsWith("31.pdf")) << recorder->shares.last().fileName.toStdString();
    c.onClose();
}

// The online history's table: the branch in its own column, ids as money.
TEST_F(OnlineClosureTest, OnlineHistoryTableShowsBranchColumn) {
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/onlineClosuresHistoryView"));
    auto* view = window->page<OnlineClosuresHistoryView>();
    ASSERT_TRUE(view);
    auto* c = Services::find<ClosuresHistoryController>();
    ASSERT_TRUE(c);
    QVariantMap row = closureData().toVariantMap();
    row.insert("id", 15);
    row.insert("cashier_name", "Online Cashier");
    row.insert("branch_name_ar", QStringLiteral("الثالث"));
    row.insert("branch_name_en", "Third");
    // Handing the row in directly fixes what the table shows without scripting a history answer.
    c->setLoaded({row}, true);
    QApplication::processEvents();
    CustomDataTable* table = view->page()->table();
    ASSERT_EQ(table->rowCount(), 1);
    // The row has the branch's name in both languages; with the window in English the English one
    // is shown.
    EXPECT_EQ(table->cellText(0, 1), "Third");
    EXPECT_EQ(table->cellText(0, 2), "Online Cashier");
    EXPECT_EQ(table->cellText(0, 3), "15");  // a closure number, not an amount
    EXPECT_EQ(table->cellText(0, 4), "-5.00");
}


// A shift closing whose reply was lost, closed again as the cashier would:
// the server keeps one closing, whatever its clock, and its report opens
// with the closing's figures (the reply's, or the history's row of it).
class SentOnceClosing : public OnlineClosureTest {
protected:
    // The closing as the server keeps and lists it: what was sent, and the
    // figures it made of the shift.
    static QJsonObject kept(const FakeCompanyServer::Request& r) {
        // Starts from the server's figures and lays the sent fields over them, so a kept closing
        // shows what the cashier really sent. The count therefore becomes the text "300" instead
        // of the number 300.
        QJsonObject row = closureData();
        for (const char* key : {"user_id", "cashier_name", "branch_id", "opening_balance", "actual_cash", "notes"})
            row.insert(key, r.form.value(key));
        return row;
    }
    static FakeDocumentBook::Kind book() {
        // Ties the two paths together: a closing taken in by the first is listed by the second,
        // which is how a closing whose reply was lost can be found again. The function kept turns
        // a request into the row.
        FakeDocumentBook::Kind k{QStringLiteral("/cashier_closure/close_cashier_account.php"),
                                 QStringLiteral("/cashier_closure/get_closures_history.php"),
                                 QStringLiteral("closure_id"), QString(), {}, kept};
        // A reply that does arrive then brings the closing's figures with it, which the report
        // needs.
        k.replyWithRow = true;
        return k;
    }
};

TEST_F(SentOnceClosing, AClosingWhoseReplyWasLostIsKeptOnce) {
    dialogs->setAutoAnswer(true);
    // Declared outside the steps because they share it: one makes the controller, others close and
    // check with it, and the last destroys it.
    std::unique_ptr<CashierClosureController> c;
    int shownBefore = 0;
    const SentOnceDoc doc{
        "shift closing",
        book(),
        [&] {
            c = started();
            // A failed assertion inside this lambda leaves the lambda alone, not the whole test.
            ASSERT_TRUE(settled(c.get()));
            c->actualCashController.setText("300");
            c->notesController.setText("evening");
        },
        [&] {
            // Remembered before the close, so the attempt counts as finished only when loading has
            // ended and a new dialog has appeared. The status alone could still be that of an
            // earlier attempt.
            shownBefore = dialogs->count();
            c->closeCashierAccount();
        },
        [&] { return c->closeStatus != StatusRequest::loading && dialogs->count() > shownBefore; },
        [&] {
            // Success is not enough: the result must hold the server's 305 and the sent "300",
            // whether it came from the reply or from the listed closing.
            return c->closeStatus == StatusRequest::success &&
                   c->closureResult.value("expected_cash").toDouble() == 305 &&
                   c->closureResult.value("actual_cash").toString() == "300";
        },
        {},
        [&] { c.reset(); }};
    qint64 first = 200;
    runSentOnce(doc, *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}

// Through the window in both languages: the first close's reply is lost
// after the server kept it; the second finds it, and the report shows it.
TEST_F(SentOnceClosing, AClosingFoundAfterALostReplyOpensItsReportWithItsFigures) {
    dialogs->setAutoAnswer(true);
    qint64 first = 700;
    TestClock::At now(QDateTime(QDate(2027, 1, 4), QTime(21, 0), Qt::LocalTime));
    for (const char* lang : {"ar", "en"}) {
        SCOPED_TRACE(lang);
        // Each language gets a fresh book with its own starting number, 710 and then 720, so a
        // closing of the first pass cannot be taken for one of the second.
        FakeDocumentBook closings(*server, book(), first += 10);
        QPushButton* close = closingWith300(QString::fromLatin1(lang));
        ASSERT_TRUE(close);
        // Set after the screen has loaded its summary and before the click, so the reply that gets
        // lost is the close's.
        closings.loseNextReply();
        dialogs->clear();
        WindowInput::scrollTo(close);
        WindowInput::click(close);
        // The cashier is told the closing may already be saved.
        ASSERT_TRUE(waitFor([&] {
            // The button has to be enabled again as well, since the second click follows without
            // reloading the screen.
            return dialogs->count() > 0 && dialogs->lastRequest().kind == DialogPresenter::Kind::Error && close->isEnabled();
        }, 8000));
        // The server kept the closing although the cashier saw an error; the report must not open
        // on an unknown outcome.
        ASSERT_EQ(closings.stored().size(), 1);
        ASSERT_FALSE(window->page<OnlineCashierClosureReport>());
        // The same form is sent again without retyping, as a cashier would do after the error.
        WindowInput::click(close);
        ASSERT_TRUE(waitFor([&] { return window->page<OnlineCashierClosureReport>() != nullptr; }, 8000));
        // Still one closing: the second attempt led to the one already kept. The report's number
        // below is that closing's id, not a new one.
        EXPECT_EQ(closings.stored().size(), 1);
        QWidget* report = window->page();
        EXPECT_EQ(report->findChild<QLabel*>("closureReportNumber")->text(), closings.stored().first().value("id").toString());
        EXPECT_EQ(report->findChild<QLabel*>("reportNetCashNetwork")->text(), "155.00");
        EXPECT_EQ(report->findChild<QLabel*>("reportDifference")->text(), "-5.00");
        EXPECT_EQ(report->findChild<QLabel*>("reportNetwork")->text(), "50.00");
        // The window is closed at the end of the pass, so the next language starts with a new
        // screen and an empty form.
        window.reset();
    }
}

}  // namespace
