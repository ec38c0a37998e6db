/*
 * Drives the sales and purchases returns registers as bare controllers against a fake company
 * server, with no page on screen. The user and the server's replies are set first, open() then
 * fixes the clock and starts the load, and loaded() waits for it to end before anything is
 * checked. One set of four rows serves the figures, the filters, the failed loads and the printed
 * report, so changing a row moves expected numbers in several tests. What was sent is read back
 * from the server, messages from the recording dialogs and PDFs from the recorded shares.
 */
#include "online_returns_fixture.h"

#include "support/return_controllers.h"
#include "support/client_replies.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// The present moment of these registers: 7 March 2025, 9:05 local time.
QDateTime registerNow() { return QDateTime(QDate(2025, 3, 7), QTime(9, 5)); }

// Invoice and amount are JSON values so that a row can carry text, a number or null. Customer and
// supplier are both filled in, so the same row serves either side.
QJsonObject row(int id, const QJsonValue& invoice, const char* createdAt, const QJsonValue& amount, const char* method) {
    return {{"id", id},
            {"original_invoice_number", invoice},
            {"created_at", createdAt},
            {"final_return_amount", amount},
            {"refund_method", method},
            {"return_reason", "منتج معيب"},
            {"items_count", "2"},
            {"customer_name", "Ali"},
            {"supplier_name", "Ali"}};
}

QJsonObject listReply(const QJsonValue& statistics) {
    // Seen from 7 March 9:05, rows 1 and 2 lie on either side of the midnight edge and rows 3 and
    // 4 on either side of the week's edge, one second apart. The amounts 10, abc, null and 5 add
    // up to 15, since what is no number adds nothing. Row 4 says "Cash" in English, so a filter
    // for the stored Arabic word must pass it by.
    QJsonObject r{{"status", "success"},
                  {"data", QJsonArray{row(1, 12, "2025-03-07 00:00:00", "10", "نقدي"),
                                      row(2, "112", "2025-03-07 00:00:01", "abc", "رصيد عميل"),
                                      row(3, 1205, "2025-02-28 09:05:01", QJsonValue(), "تحويل بنكي"),
                                      row(4, 7, "2025-02-28 09:05:00", 5, "Cash")}}};
    // Undefined leaves the key out of the reply. That is not the same as statistics without
    // total_returns: in the first case the rows are counted, in the second the total is 0.
    if (!statistics.isUndefined()) r["statistics"] = statistics;
    return r;
}

}  // namespace

// Each test starts as an administrator with one branch known to the server. A test that needs
// another user calls signIn again before open().
class OnlineReturnsRegisterTest : public OnlineReturnsTest {
protected:
    void SetUp() override {
        OnlineReturnsTest::SetUp();
        // An ASSERT in the base SetUp leaves only that function, so without this check the lines
        // below would go on with a fixture that is half set up.
        if (HasFatalFailure()) return;
        signIn("admin", "3");
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}}}}});
    }
    // The type goes into the preferences and into the manager record the server returns, so both
    // sources agree. The branch is a JSON value so that Null can describe a user without one.
    void signIn(const char* type, const QJsonValue& branch) {
        prefs().setString(QStringLiteral("userType"), QString::fromLatin1(type));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", type}, {"branch_id", branch}}}}});
    }
    // Returns as soon as the load is started, so callers wait with loaded() or for a dialog before
    // they look at rows. The caller owns the controller.
    std::unique_ptr<ReturnsRegisterController> open(const ReturnSideCase& side) {
        std::unique_ptr<ReturnsRegisterController> c;
        if (side.purchases)
            c = std::make_unique<ReturnsPurchasesInvoiceViewControllerImp>(std::make_unique<OnlineReturnsSideStore>(ReturnSide::Purchases));
        else
            c = std::make_unique<ReturnsSalesInvoiceViewControllerImp>(std::make_unique<OnlineReturnsSideStore>(ReturnSide::Sales));
        // The clock is set before onInit, because the load it starts already counts today's
        // returns.
        c->setClock(registerNow);
        c->onInit();
        return c;
    }
    // `lists` is the number of list requests this side has received since the requests were last
    // cleared, not since this controller was opened. The count alone is reached when the request
    // arrives, before its reply is taken in, hence the second condition on isLoading.
    bool loaded(ReturnsRegisterController& c, const ReturnSideCase& side, int lists) {
        return waitFor([&] { return to(side.path(), "get_returns").size() == lists && !c.isLoading; });
    }
    // The ids keep the order of the shown rows, so comparing them checks the order as well as the
    // choice of rows.
    static QList<qint64> ids(const ReturnsRegisterController& c) {
        QList<qint64> out;
        for (const ReturnRegisterRow& r : c.filteredReturns) out << r.id;
        return out;
    }
};

TEST_F(OnlineReturnsRegisterTest, FiguresComeFromTheServerUntilFiltersNarrowTheRows) {
    for (const ReturnSideCase& side : kReturnSides) {
        SCOPED_TRACE(side.name);
        // Clearing here starts the count for loaded() at zero, and the refreshes below then make
        // it 2, 3 and 4.
        server->clearRequests();
        server->replyJsonWhen(side.path(), "get_returns",
                              listReply(QJsonObject{{"total_returns", "7.0"}, {"total_amount", "99.5"}, {"today_returns", "3"}}));
        auto c = open(side);
        ASSERT_TRUE(loaded(*c, side, 1));
        const FakeCompanyServer::Request r = to(side.path(), "get_returns").last();
        EXPECT_EQ(order(r), (QStringList{"user_type", "get_returns"})) << "an administrator sends no branch";
        EXPECT_EQ(r.form.value("user_type"), "admin");
        EXPECT_EQ(c->filteredReturns.size(), 4);
        EXPECT_EQ(c->totalReturns, 4) << "7.0 is no whole number: the rows are counted";
        EXPECT_DOUBLE_EQ(c->totalReturnsAmount, 99.5);
        EXPECT_EQ(c->todayReturns, 3);

        // Apply: the figures of the shown rows.
        c->applyFilterChoices("all", "all", "12");
        // The search matches inside the invoice number: 12, 112 and 1205 contain "12", 7 does not.
        // The amounts are then 10, abc and null, which gives the 10 below in place of the server's
        // 99.5.
        EXPECT_EQ(ids(*c), (QList<qint64>{1, 2, 3}));
        EXPECT_EQ(c->totalReturns, 3);
        EXPECT_DOUBLE_EQ(c->totalReturnsAmount, 10);
        EXPECT_EQ(c->todayReturns, 1) << "00:00:00 is not after midnight, 00:00:01 is";
        c->applyFilterChoices("week", "all", "");
        // A week back from 7 March 9:05:00 is 28 February 9:05:00. Row 4 has exactly that time and
        // drops out, row 3 is one second later and stays.
        EXPECT_EQ(ids(*c), (QList<qint64>{1, 2, 3})) << "exactly 168 hours back is outside";
        c->applyFilterChoices("today", "all", "");
        EXPECT_EQ(ids(*c), (QList<qint64>{2}));
        c->applyFilterChoices("all", "نقدي", "");
        EXPECT_EQ(ids(*c), (QList<qint64>{1})) << "the stored word exactly, never an English label";

        // Cancel keeps the choices; a refresh shows every row and the
        // server's figures, and nothing is named as applied.
        c->keepFilterChoices("month", "رصيد عميل", "5");
        // The rows and the filter map still follow the last applied choice, the cash filter,
        // although the kept choices now say something else.
        EXPECT_EQ(ids(*c), (QList<qint64>{1}));
        EXPECT_EQ(c->filterMap().value("refund_method").toString(), "نقدي");
        c->refreshData();
        ASSERT_TRUE(loaded(*c, side, 2));
        EXPECT_EQ(c->filteredReturns.size(), 4);
        EXPECT_EQ(c->totalReturns, 4);
        EXPECT_EQ(c->selectedDateFilter, "month");
        EXPECT_EQ(c->selectedRefundMethod, "رصيد عميل");
        EXPECT_EQ(c->searchController.text(), "5");
        EXPECT_FALSE(c->hasAppliedFilters());
        // After the refresh the kept "month" is still selected but not applied, so the map must
        // say "all"; a print would otherwise name a filter that the rows do not follow.
        EXPECT_EQ(c->filterMap().value("date_filter").toString(), "all");

        // Without statistics the rows are counted; without total_returns it is 0.
        server->replyJsonWhen(side.path(), "get_returns", listReply(QJsonValue::Undefined));
        c->refreshData();
        ASSERT_TRUE(loaded(*c, side, 3));
        EXPECT_EQ(c->totalReturns, 4);
        // 10 and 5 are the two amounts that can be read as numbers.
        EXPECT_DOUBLE_EQ(c->totalReturnsAmount, 15);
        EXPECT_EQ(c->todayReturns, 1);
        server->replyJsonWhen(side.path(), "get_returns", listReply(QJsonObject{{"total_amount", 1}}));
        c->refreshData();
        ASSERT_TRUE(loaded(*c, side, 4));
        EXPECT_EQ(c->totalReturns, 0);
    }
}

TEST_F(OnlineReturnsRegisterTest, BranchesAndFailuresOfTheLoad) {
    const ReturnSideCase sales = kReturnSides[0], purchases = kReturnSides[1];
    // A user bound to branch 3 sends it.
    signIn("user", "3");
    server->replyJsonWhen(sales.path(), "get_returns", listReply(QJsonValue::Undefined));
    auto c = open(sales);
    ASSERT_TRUE(loaded(*c, sales, 1));
    EXPECT_EQ(to(sales.path(), "get_returns").last().form.value("branch_id"), "3");
    EXPECT_EQ(to(sales.path(), "get_returns").last().form.value("user_type"), "user");

    // A refusal keeps the rows and says the server's message.
    dialogs->clear();
    // The earlier good reply has filled allReturns, so the four rows counted after the refusal are
    // the old ones.
    server->replyJsonWhen(sales.path(), "get_returns", {{"status", "error"}, {"message", "no rights"}});
    c->refreshData();
    ASSERT_TRUE(loaded(*c, sales, 2));
    EXPECT_TRUE(sawDialog(txt("105"), "no rights"));
    EXPECT_EQ(c->allReturns.size(), 4);

    // No reply: the side's message.
    for (const ReturnSideCase& side : kReturnSides) {
        // Cleared for each side, so the dialog waited for and the message read belong to this load
        // and not to the one before.
        dialogs->clear();
        server->setFieldReply(side.path(), "get_returns", {500, "<html>down</html>", "text/html"});
        auto d = open(side);
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0 && !d->isLoading; }));
        const QString message = dialogs->lastRequest().message;
        if (side.purchases)
            EXPECT_EQ(message, txt("479"));
        else
            EXPECT_TRUE(message.startsWith(txt("502"))) << message.toStdString();
    }

    // Neither administrator nor with a branch: "1351" and no request.
    signIn("user", QJsonValue::Null);
    // Earlier loads asked the purchases side too, so the list of requests must be empty before the
    // check that nothing is sent.
    server->clearRequests();
    dialogs->clear();
    auto e = open(purchases);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));
    // Waiting until no reply is outstanding gives a request that was still under way the time to
    // show up, without which the empty list below would prove little.
    EXPECT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
    EXPECT_TRUE(to(purchases.path(), "get_returns").isEmpty());
}

TEST_F(OnlineReturnsRegisterTest, DetailsOpenOnlyForAReturnAndSayWhatWentWrong) {
    for (const ReturnSideCase& side : kReturnSides) {
        SCOPED_TRACE(side.name);
        server->replyJsonWhen(side.path(), "get_returns", listReply(QJsonValue::Undefined));
        auto c = open(side);
        ASSERT_TRUE(loaded(*c, side, to(side.path(), "get_returns").size() + 0));
        // The spy is connected before the details are asked for, so the signal cannot be missed.
        // It keeps counting through the later calls in this loop.
        QSignalSpy opened(c.get(), &ReturnsRegisterController::showReturnDetailsDialog);
        server->replyJsonWhen(side.path(), "return_id",
                              {{"status", "success"},
                               {"return_info", QJsonObject{{"id", 5}, {"refund_method", "رصيد عميل"}}},
                               {"return_details", QJsonArray{QJsonObject{{"product_name", "Tea"}}}}});
        c->getReturnDetails("5");
        ASSERT_TRUE(waitFor([&] { return opened.count() == 1; }));
        EXPECT_EQ(to(side.path(), "return_id").last().form.value("return_id"), "5");
        EXPECT_EQ(c->selectedReturnLines.size(), 1);
        setLanguage("en");
        // In English the sales side translates the stored word, while the purchases side shows it
        // as stored.
        EXPECT_EQ(c->detailsRefundText("رصيد عميل"), side.purchases ? "رصيد عميل" : "Customer Credit");
        setLanguage("ar");

        server->replyJsonWhen(side.path(), "return_id", {{"status", "success"}, {"return_details", QJsonArray{}}});
        c->getReturnDetails("6");
        // One line is still held from return 5 before this call, so the wait is not met by the
        // starting state.
        ASSERT_TRUE(waitFor([&] { return c->selectedReturnLines.isEmpty(); }));
        EXPECT_EQ(opened.count(), 1) << "no return, no dialog";

        dialogs->clear();
        // An error without a message of its own falls back on the side's text.
        server->replyJsonWhen(side.path(), "return_id", {{"status", "error"}});
        c->getReturnDetails("7");
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
        EXPECT_EQ(dialogs->lastRequest().message, txt(side.purchases ? "502" : "503"));
    }
}

TEST_F(OnlineReturnsRegisterTest, PrintsTakeTheServersCompanyAndFiguresAsSent) {
    setLanguage("en");
    const ReturnSideCase side = kReturnSides[0];
    server->replyJsonWhen(side.path(), "get_returns", listReply(QJsonValue::Undefined));
    auto c = open(side);
    ASSERT_TRUE(loaded(*c, side, 1));
    c->applyFilterChoices("all", "all", "12");
    // The callback gives an empty string on success, so the start value has to be something else
    // to tell "not called yet" from "printed".
    QString error = "unset";
    c->printFilteredResults([&error](const QString& e) { error = e; });
    ASSERT_TRUE(waitFor([&] { return error != "unset"; }));
    EXPECT_EQ(error, "");
    ASSERT_EQ(out->shares.size(), 1);
    EXPECT_TRUE(out->shares.last().name.startsWith("Sales_Return_Invoices_Report_"));
    QString text = PdfText::text(out->shares.last().pdf);
    EXPECT_TRUE(text.contains("07/03/2025")) << text.toStdString();
    EXPECT_TRUE(text.contains("10.00"));
    EXPECT_TRUE(text.contains("Navo Co"));
    // The word comes from row 2, which the search for "12" keeps in the report.
    EXPECT_TRUE(text.contains("Customer Credit")) << "the sales list names the method in English";

    // The details of a return of 100 at 15 %: the tax as 15.0.
    c->selectedReturn = QVariantMap{{"id", 9},
                                    {"created_at", "2025-03-01 10:00:00"},
                                    {"original_invoice_number", 41},
                                    {"total_return_amount", "100"},
                                    {"tax_return_percent", "15"},
                                    {"final_return_amount", "115"},
                                    {"refund_method", "رصيد عميل"}};
    // The return is put into the controller directly and has no lines, so the figures in the PDF
    // come from selectedReturn alone.
    c->selectedReturnLines = {};
    error = "unset";
    c->printSelectedReturn([&error](const QString& e) { error = e; });
    ASSERT_TRUE(waitFor([&] { return error != "unset"; }));
    EXPECT_EQ(error, "");
    EXPECT_EQ(out->shares.last().name, "Sales_Return_Invoice9.pdf");
    text = PdfText::text(out->shares.last().pdf);
    EXPECT_TRUE(text.contains("15.0")) << text.toStdString();
    EXPECT_TRUE(text.contains("Customer Credit"));
    EXPECT_FALSE(c->isPrintingReturn());
    const QMap<int, QByteArray> tags = tagsOf(symbolOf(out->shares.last().pdf, "qrcode"));
    // The symbol is read back out of the shared PDF. A missing tag gives an empty value, which
    // fails this check as well.
    EXPECT_TRUE(tags.value(3).endsWith('Z')) << tags.value(3).toStdString();

    // A company server that does not answer: the print fails with why.
    server->replyStatus("/company_info/viewcompanyinfo.php", 500);
    auto d = open(side);
    // The count is 2 because the first controller's request was never cleared.
    ASSERT_TRUE(loaded(*d, side, 2));
    error = "unset";
    d->printFilteredResults([&error](const QString& e) { error = e; });
    ASSERT_TRUE(waitFor([&] { return error != "unset"; }));
    EXPECT_FALSE(error.isEmpty());
}
