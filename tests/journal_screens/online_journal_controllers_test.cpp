/*
 * Runs the online entry form and the journal register against the fake server and compares the
 * state the controller ends in, the fields the server received and the dialog the user saw.
 * Replies arrive through the event loop, so a test acts, waits with waitFor() until the state or
 * the request count shows the answer, and then compares. Canned replies stay until replaced, so a
 * test sets a new reply before the answer that needs it. The last test saves one entry again after
 * its reply was lost.
 */
#include "controller/journal/journal_entry_form.h"
#include "data/data_source/remote/journal/online_journal_store.h"
#include "controller/journal/journal_register_controller.h"
#include "data/data_source/remote/journal/online_journal_store.h"
#include "controller/journal/server_journal_register_look.h"
#include "journal_screens_fixture.h"
#include "support/sent_once_table.h"

#include <QCoreApplication>

namespace {

// The online form and register controllers against the loopback server,
// driven the way their pages drive them.
class OnlineJournalControllersTest : public JournalScreensTest {
protected:
    void SetUp() override {
        JournalScreensTest::SetUp();
        startServer();
    }
    // A form whose loads have answered.
    std::unique_ptr<JournalEntryForm> openForm() {
        auto form = std::make_unique<JournalEntryForm>(std::make_unique<OnlineJournalStore>());
        form->onInit();
        // Accounts, cost centers and the entry number are loaded after onInit(), so all three are
        // waited for; fillBalanced() takes the first cost center and needs that list filled.
        EXPECT_TRUE(waitFor([&] { return form->accounts.size() == 2 && form->costCenters.size() == 1 && form->entryNumber; },
                            6000));
        return form;
    }
    // Dr 250 on 1191 with cost center 4 and a note, Cr 250 on 2191.
    static void fillBalanced(JournalEntryForm& form) {
        form.onAccountChanged(0, 11);
        form.onDebitChanged(0, QStringLiteral("250"));
        form.onDescriptionChanged(0, QStringLiteral("rent"));
        form.onCostCenterChanged(0, form.costCenters.first());
        form.onAccountChanged(1, 12);
        form.onCreditChanged(1, QStringLiteral("250"));
        // Left in, the empty third line would stop the save, since addEntry() wants an account and
        // an amount on each line. The two lines that remain are the fewest the form allows.
        form.removeLine(2);  // the line the last touch offered
    }
    std::unique_ptr<JournalRegisterController> openRegister() {
        auto view = std::make_unique<JournalRegisterController>(std::make_unique<OnlineJournalStore>());
        view->onInit();
        EXPECT_TRUE(waitFor([&] { return view->statusRequest() == StatusRequest::success; }, 6000));
        return view;
    }
};

TEST_F(OnlineJournalControllersTest, FormLoadsForItsBranchAndSavesTheEntryInTheServersOrder) {
    auto form = openForm();
    EXPECT_EQ(form->entryNumber, QStringLiteral("JE-000041"));
    EXPECT_EQ(form->branchId(), QStringLiteral("3")) << "an administrator starts on the first branch";
    ASSERT_EQ(requestsTo("/accounts/view_final.php").size(), 1);
    EXPECT_EQ(requestsTo("/accounts/view_final.php").last().form.value("branch_id"), QStringLiteral("3"));
    EXPECT_EQ(requestsTo("/accounts/view_final.php").last().form.value("user_type"), QStringLiteral("admin"));

    fillBalanced(*form);
    // The branch changes after the lines are filled, so branch_id 4 in the request shows that it
    // is read at the save and not kept from the loading, which went out with 3.
    form->onBranchChanged(QStringLiteral("4"));
    // Holding the reply keeps the first save running, so isSaving() and the second press are
    // checked at a known moment. Otherwise the answer could arrive during the wait below.
    server->hold("/journal_entries/add.php");
    form->addEntry();
    ASSERT_TRUE(waitFor([&] { return server->heldCount("/journal_entries/add.php") == 1; }, 6000));
    EXPECT_TRUE(form->isSaving());
    form->addEntry();  // a second press while the first runs
    // The held request gets the reply that is set at its release, so this must come before
    // release().
    server->replyJson("/journal_entries/add.php", {{"status", "error"}, {"message", "رقم مكرر"}});
    server->release("/journal_entries/add.php");
    ASSERT_TRUE(waitFor([&] { return !form->isSaving(); }, 6000));
    EXPECT_EQ(requestsTo("/journal_entries/add.php").size(), 1) << "one press, one entry";

    EXPECT_EQ(sentOrder("/journal_entries/add.php"),
              (QStringList{"branch_id", "entry_number", "entry_date", "description", "reference_type", "reference_id",
                           "total_debit", "total_credit", "is_posted", "created_by", "lines"}));
    const QMap<QString, QString> sent = requestsTo("/journal_entries/add.php").last().form;
    EXPECT_EQ(sent.value("branch_id"), QStringLiteral("4")) << "the branch of the moment of the save";
    EXPECT_EQ(sent.value("entry_number"), QStringLiteral("JE-000041"));
    EXPECT_EQ(sent.value("total_debit"), QStringLiteral("250.0"));
    EXPECT_EQ(sent.value("is_posted"), QStringLiteral("0"));
    EXPECT_EQ(sent.value("created_by"), QStringLiteral("9")) << "the signed-in user";
    const QJsonArray lines = QJsonDocument::fromJson(sent.value("lines").toUtf8()).array();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toObject().keys().size(), 6);
    EXPECT_EQ(lines[0].toObject().value("debit").toString(), QStringLiteral("250.0"));
    EXPECT_EQ(lines[0].toObject().value("cost_center_id").toString(), QStringLiteral("4"));
    EXPECT_EQ(lines[0].toObject().value("description").toString(), QStringLiteral("rent"));
    EXPECT_EQ(lines[1].toObject().value("cost_center_id").toString(), QString());
    EXPECT_EQ(lines[1].toObject().value("credit").toString(), QStringLiteral("250.0"));
    EXPECT_EQ(lines[1].toObject().value("line_number").toString(), QStringLiteral("2"));

    // A refusal keeps the form as it was, with the server's word or ours.
    EXPECT_EQ(lastDialog(), QStringLiteral("رقم مكرر"));
    EXPECT_EQ(form->lines.size(), 2);
    EXPECT_DOUBLE_EQ(form->totalDebit, 250);
    // With no message in the reply, the dialog falls back to the form's own English text.
    server->replyJson("/journal_entries/add.php", {{"status", "error"}});
    form->addEntry();
    ASSERT_TRUE(waitFor([&] { return requestsTo("/journal_entries/add.php").size() == 2 && !form->isSaving(); }, 6000));
    EXPECT_EQ(lastDialog(), QStringLiteral("Failed to add journal entry"));
    server->replyHtmlError("/journal_entries/add.php");
    form->addEntry();
    ASSERT_TRUE(waitFor([&] { return requestsTo("/journal_entries/add.php").size() == 3 && !form->isSaving(); }, 6000));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(form->lines.size(), 2);
}

TEST_F(OnlineJournalControllersTest, TheChecksAreErrorDialogsTitledWarning) {
    auto form = openForm();
    // The steps share one form and each starts from what the last one left, so their order
    // matters. The first three walk through the checks of addEntry() in turn: a fresh form has 0.0
    // on both sides and is refused as unbalanced, even before its missing accounts are noticed.
    struct Step {
        const char* what;
        std::function<void(JournalEntryForm&)> act;
        DialogPresenter::Kind kind;
        const char* title;
        const char* message;
    } steps[] = {
        {"unbalanced", [](auto& f) { f.addEntry(); }, DialogPresenter::Kind::Error, "Error",
         "Entry is unbalanced. Debit: 0.0, Credit: 0.0"},
        {"no account",
         [](auto& f) {
             f.onDebitChanged(0, "10");
             f.onCreditChanged(1, "10");
             f.addEntry();
         },
         DialogPresenter::Kind::Error, "Warning", "Please select an account for all lines"},
        {"no amount",
         [](auto& f) {
             f.onAccountChanged(0, 11);
             f.onAccountChanged(1, 12);
             f.onAccountChanged(2, 12);  // the offered line, left without an amount
             f.removeLine(3);
             f.addEntry();
         },
         DialogPresenter::Kind::Error, "Warning", "Please enter a value for all lines"},
        {"two lines left",
         [](auto& f) {
             f.removeLine(2);
             f.removeLine(0);
         },
         DialogPresenter::Kind::Warning, "Warning", "Entry must have at least two lines"},
    };
    for (const Step& s : steps) {
        s.act(*form);
        EXPECT_EQ(dialogs->lastRequest().kind, s.kind) << s.what;
        EXPECT_EQ(dialogs->lastRequest().title, QString::fromUtf8(s.title)) << s.what;
        EXPECT_EQ(lastDialog(), QString::fromUtf8(s.message)) << s.what;
    }
    EXPECT_TRUE(requestsTo("/journal_entries/add.php").isEmpty());
}

TEST_F(OnlineJournalControllersTest, RegisterSendsItsFiltersAndReadsTheReply) {
    auto view = openRegister();
    ASSERT_EQ(view->shownEntries().size(), 2);
    EXPECT_DOUBLE_EQ(view->shownEntries()[0].totalDebit, 250.5) << "an amount sent as text";
    ASSERT_EQ(view->shownEntries()[0].lines.size(), 2);

    // Filters add up from case to case: the type bad_debt set in the third case stays through the
    // next two until clearFilters(), while the branch "all" outlives even that.
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* isPosted;
        const char* branch;
        const char* type;
    } cases[] = {
        {"at start", [] {}, "", "3", ""},
        {"posted", [&] { view->applyFilters({.newStartDate = {}, .newEndDate = {}, .newReferenceType = {}, .newIsPosted = true}); }, "1", "3", ""},
        {"unposted and a type",
         [&] { view->applyFilters({.newStartDate = {}, .newEndDate = {}, .newReferenceType = "bad_debt", .newIsPosted = false}); },
         "0", "3", "bad_debt"},
        {"all states", [&] { view->showAllStates(); }, "", "3", "bad_debt"},
        {"all branches", [&] { view->filterByBranch(QStringLiteral("all")); }, "", "all", "bad_debt"},
        {"cleared", [&] { view->clearFilters(); }, "", "all", ""},
    };
    for (const Case& c : cases) {
        const qsizetype before = requestsTo("/journal_entries/view.php").size();
        c.act();
        ASSERT_TRUE(waitFor([&] { return view->statusRequest() != StatusRequest::loading &&
                                         requestsTo("/journal_entries/view.php").size() >= before; }, 6000));
        const QMap<QString, QString> sent = requestsTo("/journal_entries/view.php").last().form;
        EXPECT_EQ(sent.value("is_posted"), QString::fromUtf8(c.isPosted)) << c.what;
        EXPECT_EQ(sent.value("branch_id"), QString::fromUtf8(c.branch)) << c.what;
        EXPECT_EQ(sent.value("reference_type"), QString::fromUtf8(c.type)) << c.what;
        EXPECT_TRUE(sent.contains("start_date") && sent.contains("end_date") && sent.contains("user_type")) << c.what;
    }

    // Printing hands the shown list on; "all" prints no branch name.
    QList<std::optional<QString>> branchNames;
    QList<qsizetype> printedCounts;
    bool printingMeanwhile = false;
    // printReport() emits this signal while it runs, so the lambda sees isPrinting() true and the
    // lists are filled by the time the call returns. No wait is needed.
    QObject::connect(view.get(), &JournalRegisterController::printRequested, view.get(),
                     [&](const std::optional<QString>& branch, const std::optional<QString>&,
                         const QList<JournalEntryModel>& entries, const std::optional<QString>&) {
                         branchNames.append(branch);
                         printedCounts.append(entries.size());
                         printingMeanwhile = view->isPrinting();
                     });
    view->printReport();
    ASSERT_EQ(branchNames.size(), 1);
    // An empty name is not the same as none: the optional must hold a value, and std::nullopt
    // would fail here.
    EXPECT_EQ(branchNames[0], std::optional<QString>(QString()));
    EXPECT_EQ(printedCounts[0], 2);
    EXPECT_TRUE(printingMeanwhile);
    EXPECT_FALSE(view->isPrinting());
    view->filterByBranch(QStringLiteral("4"));
    ASSERT_TRUE(waitFor([&] { return view->statusRequest() == StatusRequest::success; }, 6000));
    view->printReport();
    ASSERT_EQ(branchNames.size(), 2);
    EXPECT_EQ(branchNames[1], std::optional<QString>(QStringLiteral("North")));

    // An empty list, then an entry the model cannot read.
    server->replyJson("/journal_entries/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
    view->getData();
    ASSERT_TRUE(waitFor([&] { return view->statusRequest() == StatusRequest::empty; }, 6000));
    // Amounts as text are fine when they are numbers, like 250.50 above, but abc is not. One such
    // entry fails the whole reply: no entries are shown, and the status is failure, not empty.
    server->replyJson("/journal_entries/view.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "x7"}, {"total_debit", "abc"}}}}});
    view->getData();
    ASSERT_TRUE(waitFor([&] { return view->statusRequest() == StatusRequest::failure; }, 6000));
    EXPECT_TRUE(view->shownEntries().isEmpty());
}

TEST_F(OnlineJournalControllersTest, PostAndReverseAskThenSendAndKeepTheListOnARefusal) {
    auto view = openRegister();
    // A refusal must not reload the list, and a success must reload it once. The cases can all use
    // entry 21, which stays a draft because the canned list does not change with a posting.
    struct Case {
        const char* what;
        bool reverse;
        QJsonObject reply;
        const char* dialog;
        bool reloads;
    } cases[] = {
        {"post refused", false, {{"status", "error"}}, "Failed to post entry", false},
        {"reverse refused", true, {{"status", "error"}}, "Failed to reverse entry", false},
        {"reverse refused with a reason", true, {{"status", "error"}, {"message", "مقفل"}}, "مقفل", false},
        {"posted", false, {{"status", "success"}}, "Entry posted successfully", true},
        {"reversed", true, {{"status", "success"}}, "Entry reversed successfully", true},
    };
    for (const Case& c : cases) {
        const QString path = c.reverse ? QStringLiteral("/journal_entries/reverse.php") : QStringLiteral("/journal_entries/post.php");
        server->replyJson(path, c.reply);
        const qsizetype loads = requestsTo("/journal_entries/view.php").size();
        const qsizetype sends = requestsTo(path).size();
        // Starting from no dialogs, the first is the question and the second the result.
        dialogs->clear();
        c.reverse ? view->reverseEntry(21) : view->postEntry(21);
        ASSERT_EQ(dialogs->count(), 1) << c.what;
        EXPECT_EQ(dialogs->lastRequest().title, c.reverse ? QStringLiteral("Confirm Reversal") : QStringLiteral("Confirm Posting"));
        dialogs->answer(true);
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }, 6000)) << c.what;
        EXPECT_EQ(lastDialog(), QString::fromUtf8(c.dialog)) << c.what;
        // No wait comes between the result dialog and these checks, so by then the reload, where
        // there is one, must have reached the server and the status must be success.
        EXPECT_EQ(view->statusRequest(), StatusRequest::success) << c.what;
        EXPECT_EQ(view->shownEntries().size(), 2) << c.what;
        EXPECT_EQ(requestsTo("/journal_entries/view.php").size(), loads + (c.reloads ? 1 : 0)) << c.what;
        ASSERT_EQ(requestsTo(path).size(), sends + 1) << c.what;
        const QMap<QString, QString> sent = requestsTo(path).last().form;
        EXPECT_EQ(sent.value("entry_id"), QStringLiteral("21")) << c.what;
        // Reversing names the signed-in user, posting does not; for posting, the field must be
        // absent and not just empty.
        if (c.reverse) EXPECT_EQ(sent.value("user_id"), QStringLiteral("9")) << c.what;
        else EXPECT_FALSE(sent.contains("user_id")) << c.what;
    }
    // Cancelling sends nothing.
    const qsizetype before = server->requests().size();
    view->postEntry(21);
    dialogs->answer(false);
    // Lets queued work run before the count is compared, so that a send that was merely deferred
    // has a chance to show.
    QCoreApplication::processEvents();
    EXPECT_EQ(server->requests().size(), before);
}

TEST_F(OnlineJournalControllersTest, TheOnlineTypeTableNamesFourteenFilterTypes) {
    const QList<QString>& keys = OnlineJournalRegisterLook::filterTypes();
    ASSERT_EQ(keys.size(), 14);
    EXPECT_EQ(keys.last(), QStringLiteral("bad_debt"));
    struct Case {
        const char* key;
        const char* name;
        QRgb color;
    } cases[] = {{"asset_purchase", "Asset Purchase", 0x009688}, {"period_closing", "Period Closing", 0x673AB7},
                 {"reversal", "Reversal", 0xC0392B},              {"transfer", "Transfer", 0x00BCD4},
                 {"opening_balance_customer", "Opening Balance", 0x3F51B5}, {"sales_return", "sales_return", 0x8A9BB5}};
    for (const Case& c : cases) {
        EXPECT_EQ(OnlineJournalRegisterLook::referenceTypeName(c.key), QString::fromUtf8(c.name)) << c.key;
        // QColor::rgb() sets the alpha byte to 0xFF for an opaque color, so 0xFF009688 is masked
        // down to 0x009688 before the comparison.
        EXPECT_EQ(OnlineJournalRegisterLook::referenceTypeColor(c.key).rgb() & 0xFFFFFF, c.color) << c.key;
    }
    setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(OnlineJournalRegisterLook::referenceTypeName("period_closing"), QStringLiteral("تقفيل يومية"));
}

// A manual entry whose add lost its reply, saved again as the user would:
// the server keeps the entry once, whatever its clock.
class SentOnce : public OnlineJournalControllersTest {
protected:
    // Looks through the dialogs from shownBefore on, not just the last, so a success followed by
    // another dialog still counts.
    bool shownSince(DialogPresenter::Kind kind) const {
        for (int i = shownBefore; i < dialogs->count(); ++i)
            if (dialogs->shown()[i].request.kind == kind) return true;
        return false;
    }
    // Reset by the last function of the doc. Left to the fixture it would live past TearDown(),
    // where the server is destroyed.
    std::unique_ptr<JournalEntryForm> form;
    int shownBefore = 0;
};

TEST_F(SentOnce, AManualEntryWhoseAddLostItsReplyIsKeptOnce) {
    dialogs->setAutoAnswer(true);
    // Turns a received add request into a row with five of its fields. The values stay text, as
    // the form sent them.
    const auto face = [](const FakeCompanyServer::Request& r) {
        QJsonObject row;
        for (const char* key : {"entry_number", "entry_date", "description", "total_debit", "total_credit"})
            row.insert(key, r.form.value(key));
        return row;
    };
    SentOnceDoc doc{
        "manual journal entry",
        {QStringLiteral("/journal_entries/add.php"), QStringLiteral("/journal_entries/view.php"), QString(), QString(), {},
         face},
        [this] {
            form = openForm();
            fillBalanced(*form);
        },
        [this] {
            // Counted before addEntry(), because a refused check shows its dialog inside the call.
            // Counting afterwards would miss it, and the condition that asks for a new dialog
            // would stay false.
            shownBefore = dialogs->count();
            form->addEntry();
        },
        [this] { return !form->isSaving() && dialogs->count() > shownBefore; },
        [this] { return shownSince(DialogPresenter::Kind::Success); },
        {},
        [this] { form.reset(); }};
    doc.namesNoNumber = true;
    qint64 first = 900;
    runSentOnce(doc, *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}

}  // namespace
