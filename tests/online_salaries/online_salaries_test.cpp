/*
 * Runs the salary controller against a fake server and checks both sides of it: which forms it
 * sends and in what order, and which rows, totals, flags and dialogs result. A test takes a loaded
 * controller from opened(), or builds its own when a reply must be in place first or a single
 * loader is to run. Replies arrive through the event loop, so actions that reach the server are
 * followed by waitFor on a state or a request count. A reply has to be set before the call that
 * asks for it. Request counts run on through a test, so expected numbers include the requests of
 * earlier steps.
 */
#include "online_salaries_fixture.h"

#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/online_employee_data/online_employee_data.h"
#include "documents/salaries_print/salaries_report.h"
#include "support/pdf_text.h"

#include <QFile>
#include <QSignalSpy>

#include <functional>

namespace {

TEST_F(OnlineSalariesTest, OpeningLoadsEveryMonthWithTodaysFiltersAndCountsAllRows) {
    auto c = opened();
    // The rows request names its action alone: the server decides the rows.
    const auto list = to(kSalaries);
    // ASSERT and not EXPECT, because the next lines index list[0]: a failed ASSERT leaves the
    // test, while EXPECT would go on and read past an empty list.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(order(list[0]), QStringList{"action"});
    EXPECT_EQ(list[0].form.value("action"), "get_salaries_list");
    const auto acc = to(kAccounts);
    ASSERT_EQ(acc.size(), 1);
    EXPECT_EQ(acc[0].form.value("branch_id"), "3");
    EXPECT_EQ(acc[0].form.value("account_type"), "asset");
    // The absence of the field is tested, not an empty value: a form that sent branch_id as ""
    // would fail here too.
    for (const char* path : {kEmployees, kDownload})
        for (const auto& r : to(path)) EXPECT_FALSE(r.form.contains("branch_id")) << path;

    // Three months shown although the filters read this month and year.
    EXPECT_EQ(c->filteredSalaries.size(), 3);
    // Opening presets month and year but does not apply them; they take effect with the first
    // filterSalaries() call. That is why three rows can stand beside filters that would narrow
    // them.
    EXPECT_EQ(c->selectedMonth, month);
    EXPECT_EQ(c->selectedYear, year);
    EXPECT_FALSE(c->selectedStatus);
    // Cards over all rows: amounts as text and numbers; the unknown status counts pending.
    EXPECT_DOUBLE_EQ(c->totalNetSalaries, 6000.5);
    // The three totals have to agree with each other: 3500 paid plus 2500.5 remaining is the
    // 6000.5 net. A row left out of one sum alone would break this.
    EXPECT_DOUBLE_EQ(c->totalPaid, 3500);
    EXPECT_DOUBLE_EQ(c->totalRemaining, 2500.5);
    // 2 pending and 1 paid make up the three loaded rows, so a status the controller does not know
    // still lands in one of the counters.
    EXPECT_EQ(c->pendingCount, 2);
    EXPECT_EQ(c->paidCount, 1);
    EXPECT_EQ(SalaryControllerImp::getPaymentStatusText(c->filteredSalaries[2].paymentStatus), txt("726"));
    EXPECT_EQ(c->selectedAccountId, 22);
    EXPECT_TRUE(c->canDownloadSalaries);
    EXPECT_EQ(c->activeEmployees.size(), 2);

    // "5" is not "05"; filters narrow the rows, the cards stay.
    c->selectedYear.reset();
    c->selectedMonth = QStringLiteral("5");
    // Assigning a filter member changes nothing by itself. filterSalaries() rebuilds
    // filteredSalaries from the loaded rows at once, which is why the result is read without
    // waiting and why clearing can bring all three rows back.
    c->filterSalaries();
    ASSERT_EQ(c->filteredSalaries.size(), 1);
    EXPECT_EQ(*c->filteredSalaries[0].employeeCode, "X100");
    EXPECT_EQ(c->pendingCount, 2);
    // The search is case-blind, inside names and codes.
    c->selectedMonth.reset();
    // "ali" is no part of the code E007, so this hit comes from the name; "x1" further down is the
    // start of the code X100 in the other letter case.
    c->searchController.setText(QStringLiteral("ali"));
    c->filterSalaries();
    ASSERT_EQ(c->filteredSalaries.size(), 1);
    EXPECT_EQ(*c->filteredSalaries[0].employeeCode, "E007");
    c->searchController.setText(QStringLiteral("x1"));
    c->filterSalaries();
    ASSERT_EQ(c->filteredSalaries.size(), 1);
    c->clearFilters();
    EXPECT_EQ(c->filteredSalaries.size(), 3);
    EXPECT_FALSE(c->selectedMonth || c->selectedYear || c->selectedStatus);
}

TEST_F(OnlineSalariesTest, PayingAccountIsTheMainCashElseTheFirstElseNone) {
    struct Case {
        QJsonArray accounts;
        std::optional<qint64> paying;
    };
    // The account code decides, not the order or the balance. In the first case 21 comes first and
    // holds 900, yet 22 is taken because its code is 1111. In the second no account has that code,
    // so the first one, 21, is taken. An empty list leaves the selection unset.
    for (const Case& k : {Case{QJsonArray{account(21, "1112", 900), account(22, "1111", 500)}, 22},
                          Case{QJsonArray{account(21, "1112", 900), account(23, "1120", 10)}, 21},
                          Case{QJsonArray{}, std::nullopt}}) {
        accounts(k.accounts);
        // Each case gets a new controller and runs the account loader alone, so a selection from
        // the case before cannot carry over.
        SalaryControllerImp c(std::make_unique<OnlineEmployeesStore>());
        // The spy is attached before the load starts. With an empty account list there is no
        // selection to wait for, so the signal is what tells that the answer has been handled.
        QSignalSpy changed(&c, &SalaryControllerImp::changed);
        c._loadAccounts();
        ASSERT_TRUE(waitFor([&] { return !changed.isEmpty(); }));
        EXPECT_EQ(c.selectedAccountId, k.paying);
        // Without a paying account there is no balance check.
        if (!k.paying) {
            // One thousand million is far above the balances in these cases; it passes because the
            // check has no account to compare it with.
            EXPECT_TRUE(c._checkLiquidBalance(1e9));
        }
    }

    // No branch: the guard warns and the accounts are asked for branch "1".
    prefs().remove(BranchManager::kIdKey);
    // The loop above has already asked for the accounts three times. Without clearing, the wait
    // for exactly one request would never be met, and index 0 would show a form from an earlier
    // case.
    server->clearRequests();
    SalaryControllerImp c(std::make_unique<OnlineEmployeesStore>());
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return server->count(kAccounts) == 1; }));
    EXPECT_EQ(to(kAccounts)[0].form.value("branch_id"), "1");
    // The guard's warning is read as the first dialog shown, so nothing earlier in this test may
    // open one.
    EXPECT_EQ(dialogs->shown().first().request.message, txt("1352"));
}

TEST_F(OnlineSalariesTest, DownloadPermissionIsOnlyAJsonTrue) {
    // The refusal is compared with literal text here and not through txt(), so the language has to
    // be fixed first; the Arabic wording is checked at the end.
    setLanguage("en");
    struct Case {
        QJsonValue can;
        bool allowed;
    };
    // The number 1 and the text "true" are what a looser conversion would let through. Both must
    // count as a refusal, the same as false.
    for (const Case& k : {Case{true, true}, Case{false, false}, Case{1, false}, Case{QStringLiteral("true"), false}}) {
        permission(k.can);
        SalaryControllerImp c(std::make_unique<OnlineEmployeesStore>());
        bool answered = false;
        // The callback marks the answer. The flag cannot do so, because it may already hold the
        // expected value before the reply arrives.
        c.checkCanDownloadSalaries(2, 2026, [&] { answered = true; });
        ASSERT_TRUE(waitFor([&] { return answered; }));
        EXPECT_EQ(c.canDownloadSalaries, k.allowed);
        if (k.allowed) continue;
        dialogs->clear();
        // The permission question went to the same address, so the count is not zero here.
        // Comparing before and after the call shows that the refusal happens before anything is
        // sent.
        const int sent = server->count(kDownload);
        c.downloadSalaries(2, 2026, true);
        EXPECT_EQ(server->count(kDownload), sent);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
        EXPECT_EQ(dialogs->lastRequest().message, "This month's salaries are already downloaded");
    }
    setLanguage("ar");
    permission(false);
    SalaryControllerImp c(std::make_unique<OnlineEmployeesStore>());
    bool answered = false;
    c.checkCanDownloadSalaries(2, 2026, [&] { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    c.downloadSalaries(2, 2026, true);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم تنزيل رواتب هذا الشهر"));
}

TEST_F(OnlineSalariesTest, DownloadSendsTheMonthThenReloadsRowsAndPermission) {
    setLanguage("en");
    auto c = opened();
    dialogs->clear();
    // Remembers where the record stands, so that trail(from) and requests()[from] cover what this
    // download causes and not the requests made on opening.
    const int from = server->requests().size();
    // Set before the download so that the permission check at the end of the chain turns the flag
    // from true to false. That change is what the wait below can see.
    permission(false);
    c->downloadSalaries(5, 2026, false);
    ASSERT_TRUE(waitFor([&] { return !c->canDownloadSalaries; }));
    const auto sent = server->requests()[from];
    EXPECT_EQ(order(sent), (QStringList{"action", "month", "year", "send_emails"}));
    EXPECT_EQ(sent.form.value("month"), "5");
    EXPECT_EQ(sent.form.value("year"), "2026");
    EXPECT_EQ(sent.form.value("send_emails"), "0");
    EXPECT_EQ(trail(from), (QStringList{QString::fromLatin1(kDownload) + ":download_salaries",
                                        QString::fromLatin1(kSalaries) + ":get_salaries_list",
                                        QString::fromLatin1(kDownload) + ":check_download_permission"}));
    // The 12 at the end is the processed count from the server's reply, not a month; the month and
    // year are the "5/2026" before it.
    EXPECT_EQ(dialogs->shown()[0].request.message, txt("730") + " 5/2026 " + txt("731") + " 12");
    EXPECT_EQ(dialogs->shown()[0].request.kind, DialogPresenter::Kind::Success);

    // A second one is refused on the client; no "processed_count" shows 0.
    c->downloadSalaries(5, 2026, true);
    // Three requests to this address so far: the permission check on opening, the download, and
    // the check after it. The refused second download adds none.
    EXPECT_EQ(server->count(kDownload), 3);
    permission(true);
    c->checkCanDownloadSalaries(5, 2026);
    ASSERT_TRUE(waitFor([&] { return c->canDownloadSalaries; }));
    // The reply is replaced for this one action. Permission checks use the same address and keep
    // the answer set just above.
    server->replyJsonFor(kDownload, QStringLiteral("download_salaries"), {{"status", "success"}});
    dialogs->clear();
    c->downloadSalaries(12, 2026, true);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_TRUE(dialogs->lastRequest().message.endsWith(txt("731") + " 0"));
    // The permission is asked again after the rows, which may come after the dialog.
    ASSERT_TRUE(waitFor([&] { return to(kDownload).size() >= 5; }));
    // Permission checks share the address, so the downloads are picked out by action. Two are
    // left, May without e-mails and December with them; the refused one never reached the server.
    QList<FakeCompanyServer::Request> downloads;
    for (const auto& r : to(kDownload))
        if (r.form.value("action") == QLatin1String("download_salaries")) downloads << r;
    ASSERT_EQ(downloads.size(), 2);
    EXPECT_EQ(downloads.last().form.value("month"), "12");
    EXPECT_EQ(downloads.last().form.value("send_emails"), "1");
}

// Full and partial payments, with what each sends and shows: the server's
// figures with two decimals in either language.
TEST_F(OnlineSalariesTest, PaymentsSendTheFormPostTheSummaryAndReloadTheRows) {
    struct Case {
        const char* name;
        bool full;
        double amount;
        QJsonObject reply;
        QString amountSent;
        QString notesSent;
        // A function and not a finished text, because the cases are built once before the language
        // loop and txt() has to be read in the language of the current round.
        std::function<QString()> shown;  // the result dialog's text
    };
    // Amounts are written in two ways. The form carries at least one decimal, so 1500 goes out as
    // "1500.0" and 200.5 as "200.5", while the dialog shows two, "1500.00" and "200.50". In the
    // second case the reply has no payment_amount, so the entered 200.5 is shown, and the missing
    // remainder shows as 0.00. The total arrives as the text "1700.5" and is still read as a
    // number.
    const Case cases[] = {
        {"full, every figure", true, 1500,
         {{"status", "success"}, {"payment_amount", 1500}, {"total_paid", 3000}, {"remaining_balance", 0}},
         "1500.0", "", [] { return txt("733") + txt("734") + "1500.00 \n" + txt("735") + "3000.00 \n" + txt("298") + "0.00 "; }},
        {"partial, figures missing", false, 200.5,
         {{"status", "success"}, {"total_paid", "1700.5"}, {"payment_status", "partially_paid"}},
         "200.5", "first part",
         [] {
             return txt("738") + txt("734") + "200.50 \n" + txt("735") + "1700.50 \n" + txt("298") + "0.00 \n" + txt("739") +
                    txt("289");
         }},
    };
    // The paying account must cover the larger payment of 1500, or the balance check would refuse
    // it before sending. The accounts are set before opened() because they are read on opening.
    accounts(QJsonArray{account(21, "1112", 900), account(22, "1111", 5000)});
    for (const char* lang : {"ar", "en"}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + " / " + lang);
            setLanguage(QString::fromLatin1(lang));
            server->replyJson(kPay, k.reply);
            auto c = opened();
            dialogs->clear();
            const int from = server->requests().size();
            if (k.full)
                c->paySalary(QStringLiteral("11"), QStringLiteral("TR-9"), k.amount);
            else
                c->partialPayment(QStringLiteral("11"), QStringLiteral("TR-9"), QStringLiteral("first part"), k.amount);
            // Both halves are needed. The status may still be success from opening while the
            // payment is under way, and the third request may have left before its rows have been
            // answered.
            ASSERT_TRUE(waitFor([&] { return server->requests().size() >= from + 3 && c->statusRequest == StatusRequest::success; }));
            // The entry request sits between the payment and the rows and names no action, so
            // nothing follows its colon.
            EXPECT_EQ(trail(from), (QStringList{QString::fromLatin1(kPay) + ":" + (k.full ? "pay_salary_full" : "pay_salary_partial"),
                                                QString::fromLatin1(kEntry) + ":", QString::fromLatin1(kSalaries) + ":get_salaries_list"}));
            const auto pay = server->requests()[from];
            EXPECT_EQ(order(pay), (QStringList{"action", "salary_id", "payment_amount", "payment_method",
                                               "transaction_reference", "notes", "branch_id"}));
            EXPECT_EQ(pay.form.value("salary_id"), "11");
            EXPECT_EQ(pay.form.value("payment_amount"), k.amountSent);
            EXPECT_EQ(pay.form.value("payment_method"), "bank_transfer");
            EXPECT_EQ(pay.form.value("transaction_reference"), "TR-9");
            EXPECT_EQ(pay.form.value("notes"), k.notesSent);
            EXPECT_EQ(pay.form.value("branch_id"), "3");
            const auto entry = server->requests()[from + 1].form;
            EXPECT_EQ(entry.value("entry_type"), "salary");
            EXPECT_EQ(entry.value("reference_id"), "11");
            // The text is Arabic in both rounds, whatever the interface language, and names
            // employee 7, while reference_id carries the salary's own id, 11.
            EXPECT_EQ(entry.value("description"), QStringLiteral("راتب موظف رقم: 7"));
            EXPECT_EQ(entry.value("liquid_account_id"), "22");
            EXPECT_EQ(entry.value("cost_center_id"), "");
            // One dialog in total: an accepted entry stays silent, whereas a refused one adds a
            // warning of its own.
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
            EXPECT_EQ(dialogs->lastRequest().message, k.shown());
        }
    }
}

TEST_F(OnlineSalariesTest, PaymentGuardsBalanceBranchSwitchAndFailures) {
    auto c = opened();
    // The paying account (1111) holds 500: equal passes, a cent more is refused.
    dialogs->clear();
    EXPECT_TRUE(c->_checkLiquidBalance(500));
    EXPECT_FALSE(c->_checkLiquidBalance(500.01));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("رصيد الخزينة غير كافٍ، المتوفر: 500.00"));
    // The English interface refuses in English.
    setLanguage(QStringLiteral("en"));
    EXPECT_FALSE(c->_checkLiquidBalance(500.01));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Insufficient cash box balance, available: 500.00"));
    setLanguage(QStringLiteral("ar"));
    prefs().setBool(QStringLiteral("allow_negative_balance"), true);
    EXPECT_TRUE(c->_checkLiquidBalance(500.01));
    // Switched back at once, because the next step relies on the balance check refusing 600
    // against the 500 in the account.
    prefs().setBool(QStringLiteral("allow_negative_balance"), false);
    const int pays = server->count(kPay);
    c->paySalary(QStringLiteral("11"), QString(), 600);
    EXPECT_EQ(server->count(kPay), pays);

    // No branch: "1351" and nothing sent.
    prefs().remove(BranchManager::kIdKey);
    // 100 is well within the 500 available, so the missing branch is the sole reason for this
    // refusal.
    c->paySalary(QStringLiteral("11"), QString(), 100);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));
    EXPECT_EQ(server->count(kPay), pays);
    prefs().setString(BranchManager::kIdKey, QStringLiteral("3"));

    // The switch off: no summary, the payment stands; a cost center goes along when set.
    prefs().setBool(QStringLiteral("journal_auto_salary"), false);
    c->paySalary(QStringLiteral("11"), QString(), 100);
    // Rows requests are counted from opening, which made the first. Each payment the server
    // accepts adds one reload, whatever happens to its summary, so the waits in this test go 2, 3
    // and 4.
    ASSERT_TRUE(waitFor([&] { return server->count(kSalaries) == 2; }));
    EXPECT_EQ(server->count(kEntry), 0);
    prefs().setBool(QStringLiteral("journal_auto_salary"), true);
    prefs().setString(QStringLiteral("default_salary_cost_center"), QStringLiteral("4"));

    // A refused summary: a warning naming the salary and an error-log line; the rows reload.
    server->replyJson(kEntry, {{"status", "failure"}, {"message", "no period"}});
    dialogs->clear();
    c->paySalary(QStringLiteral("11"), QString(), 100);
    ASSERT_TRUE(waitFor([&] { return server->count(kSalaries) == 3; }));
    EXPECT_EQ(server->last().form.value("action"), "get_salaries_list");
    EXPECT_EQ(to(kEntry).last().form.value("cost_center_id"), "4");
    // The order matters: the payment's success is shown first and the warning about the summary
    // after it. The failed summary does not take the payment back.
    ASSERT_EQ(dialogs->count(), 2);
    EXPECT_EQ(dialogs->shown()[0].request.kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->shown()[1].request.kind, DialogPresenter::Kind::Warning);
    EXPECT_TRUE(dialogs->shown()[1].request.message.contains("11"));
    QFile log(navoDbDir() + QStringLiteral("/navo_error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("salary 11"));

    // A silent entry endpoint: the same warning once the request gives up.
    server->replyNever(kEntry);
    // The shorter limit lets the unanswered request give up after half a second, well inside the
    // 8000 ms wait. It is put back afterwards because the setting belongs to the shared Crud
    // object and would apply to later requests.
    Crud::get()->setTimeoutMs(500);
    dialogs->clear();
    c->paySalary(QStringLiteral("11"), QString(), 100);
    ASSERT_TRUE(waitFor([&] { return server->count(kSalaries) == 4; }, 8000));
    ASSERT_EQ(dialogs->count(), 2);
    EXPECT_EQ(dialogs->shown()[1].request.kind, DialogPresenter::Kind::Warning);
    Crud::get()->setTimeoutMs(3000);

    // Refused without a message: "736"; a reply that could not be read: the
    // payment may already be saved, the page usable and the rows kept.
    server->replyJson(kPay, {{"status", "failure"}});
    dialogs->clear();
    c->paySalary(QStringLiteral("11"), QString(), 100);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("736"));
    server->replyStatus(kPay, 500);
    c->paySalary(QStringLiteral("11"), QString(), 100);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    // The expected text is built from the same outcome the controller gets, including the status
    // 500, so the wording may change without touching this test.
    OnlineSaleGuard::Outcome unread;
    unread.httpStatus = 500;
    EXPECT_EQ(dialogs->lastRequest().message, SentOnceKinds::salaryPayment().unreadText(unread));
    // The rows are read again, so that they show what the server kept.
    EXPECT_TRUE(waitFor([&] { return server->count(kSalaries) == 5 && c->statusRequest == StatusRequest::success; }));
    EXPECT_EQ(c->salariesList.size(), 3);
}

TEST_F(OnlineSalariesTest, AFailedRowsLoadIsNotHiddenBySideLoads) {
    server->setActionReply(kSalaries, QStringLiteral("get_salaries_list"), {.status = 500, .body = "down"});
    SalaryControllerImp c(std::make_unique<OnlineEmployeesStore>());
    c.onInit();
    // The side loads are waited for first. If the status were checked earlier, it could be right
    // at that moment and still be overwritten by a later answer.
    ASSERT_TRUE(waitFor([&] { return c.companyInfo && !c.paymentAccounts.isEmpty() && !c.deductionTypes.isEmpty(); }));
    EXPECT_TRUE(waitFor([&] { return c.statusRequest == StatusRequest::serverFailure; }));

    // A refused list says so: the server's message or "625".
    server->replyJsonFor(kSalaries, QStringLiteral("get_salaries_list"), {{"status", "failure"}});
    c.getSalariesList();
    // A readable refusal differs from the HTTP 500 above: the page status ends as success, and the
    // refusal is told in a dialog instead.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0 && c.statusRequest == StatusRequest::success; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("625"));
}

TEST_F(OnlineSalariesTest, DeductionChangesSendTheirFormsThenRowsThenTheList) {
    auto c = opened();
    struct Case {
        const char* name;
        std::function<void()> act;
        QString action;
        QStringList fields;
        QString success;
    };
    const Case cases[] = {
        {"add", [&] {
             c->addEmployeeDeduction({{"employee_id", "7"}, {"deduction_type_id", "3"}, {"deduction_amount", "250"},
                                      {"deduction_reason", "late"}, {"salary_month", month}, {"salary_year", year}});
         },
         "add_employee_deduction",
         {"action", "employee_id", "deduction_type_id", "deduction_amount", "deduction_reason", "salary_month", "salary_year"},
         txt("741")},
        {"update", [&] { c->updateDeduction(QStringLiteral("51"), {{"deduction_amount", "120"}, {"deduction_reason", "x"}}); },
         "update_employee_deduction", {"action", "deduction_id", "deduction_amount", "deduction_reason"}, txt("746")},
        {"delete", [&] { c->deleteDeduction(QStringLiteral("51")); }, "delete_employee_deduction",
         {"action", "deduction_id"}, txt("748")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        dialogs->clear();
        const int from = server->requests().size();
        // The revision is the sign that the list was read again. Its size cannot serve: after the
        // first round it is 2 both before and after a change.
        const int revision = c->deductionsRevision;
        k.act();
        ASSERT_TRUE(waitFor([&] { return c->deductionsRevision > revision; }));
        EXPECT_EQ(trail(from), (QStringList{QString::fromLatin1(kDeductions) + ":" + k.action,
                                            QString::fromLatin1(kSalaries) + ":get_salaries_list",
                                            QString::fromLatin1(kDeductions) + ":get_employee_deductions"}));
        // The field order is part of the check: action first, then deduction_id where an existing
        // entry is meant, then the caller's fields in the order they were given.
        EXPECT_EQ(order(server->requests()[from]), k.fields);
        EXPECT_EQ(dialogs->shown().first().request.message, k.success);
        // The list was wrapped in server notices and still loaded.
        EXPECT_EQ(c->employeeDeductions.size(), 2);
    }
    EXPECT_EQ(to(kDeductions).first().form.value("action"), "get_deduction_types");

    // Refusals: the server's message, or the fallbacks ("716" for an update).
    server->replyJsonFor(kDeductions, QStringLiteral("update_employee_deduction"), {{"status", "failure"}});
    server->replyJsonFor(kDeductions, QStringLiteral("delete_employee_deduction"), {{"status", "failure"}, {"message", "locked"}});
    dialogs->clear();
    c->updateDeduction(QStringLiteral("51"), {{"deduction_amount", "1"}});
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("716"));
    c->deleteDeduction(QStringLiteral("51"));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(dialogs->lastRequest().message, "locked");
    EXPECT_EQ(c->statusRequest, StatusRequest::success);

    // A list without braces: "744", ": ", then "743" and the body; the entries stay.
    server->setActionReply(kDeductions, QStringLiteral("get_employee_deductions"), {.status = 200, .body = "Fatal error"});
    c->getEmployeeDeductions();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 3; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("744") + ": " + txt("743") + "Fatal error");
    EXPECT_EQ(c->employeeDeductions.size(), 2);
    EXPECT_EQ(c->statusRequest, StatusRequest::success);
}

TEST_F(OnlineSalariesTest, ReportFiguresHeaderAndFailures) {
    setLanguage("en");
    auto* out = new RecordingPrintOutput;
    // The replacement goes in before the first print. The test keeps the pointer to read what the
    // controller handed over, as shares or as dialog prints.
    Services::replaceNamed(QStringLiteral("PrintOutput"), out);
    // The figures are chosen to cancel out: the nets 12.5, -12.5 and 0 add up to 0 while 15 has
    // been paid. The report therefore meets a net of zero in its collection rate, and negative
    // amounts in its columns.
    rows({row(1, 7, "E1", QStringLiteral("أ"), "A one", "3", "2026", "12.5", "15", "-2.5", "paid"),
          row(2, 8, "E2", QStringLiteral("ب"), "B two", "3", "2026", "-12.5", "0", "-12.5", "pending"),
          row(3, 9, "E3", QStringLiteral("ج"), "C three", "4", "2026", "0", "0", "0", "partially_paid")});
    auto c = opened();
    // Net 0 with payments above it: 0.0%; every loaded row is printed with no filter named.
    EXPECT_EQ(SalariesReport::collectionText(15, 0), "0.0%");
    EXPECT_EQ(SalariesReport::collectionText(120, 100), "120.0%");
    c->printSalariesReport();
    EXPECT_TRUE(c->isPrinting);
    // The flag is already up when the call returns, so this wait cannot end before the report has
    // begun.
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting; }, 20000));
    ASSERT_EQ(out->shares.size(), 1);
    EXPECT_TRUE(out->shares[0].fileName.startsWith("Salaries_Report_"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
    QString text = PdfText::text(out->shares[0].pdf);
    EXPECT_TRUE(text.contains("Shop Co"));
    EXPECT_TRUE(text.contains("C three"));
    EXPECT_FALSE(text.contains(txt("777") + " : ")) << "no month named while every row shows";
    // Amounts keep their two decimals on paper.
    EXPECT_TRUE(PdfText::lineWith(text, "A one").contains("12.50")) << PdfText::lineWith(text, "A one").toStdString();
    EXPECT_TRUE(PdfText::lineWith(text, "B two").contains("-12.50"));

    // The filters that produced the rows are named; "Unpaid" counts "pending" only.
    c->selectedMonth = QStringLiteral("3");
    c->selectedYear.reset();
    c->filterSalaries();
    c->printSalariesReport();
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting && out->shares.size() == 2; }, 20000));
    text = PdfText::text(out->shares[1].pdf);
    EXPECT_TRUE(text.contains(txt("777") + " : March"));
    EXPECT_FALSE(text.contains(txt("778") + " : "));
    EXPECT_FALSE(text.contains("C three"));
    // Counted over the filtered rows: one paid and one pending. The partially paid row is in month
    // 4 and no longer among them.
    const SalariesReport::Figures f = SalariesReport::figuresOf(c->filteredSalaries);
    EXPECT_EQ(f.pending, 1);
    EXPECT_EQ(f.paid, 1);

    // The Arabic interface names the file in Arabic.
    setLanguage("ar");
    c->printSalariesReport();
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting && out->shares.size() == 3; }, 20000));
    EXPECT_TRUE(out->shares[2].fileName.startsWith(QStringLiteral("تقرير_الرواتب_")));
    setLanguage("en");

    // A cancelled print dialog says nothing; a row without name_en fails with "1012".
    prefs().setBool(QStringLiteral("auto_print"), true);
    dialogs->clear();
    c->printSalariesReport();
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting && out->dialogPrints.size() == 1; }, 20000));
    EXPECT_EQ(dialogs->count(), 0);
    QJsonObject nameless = row(4, 9, "E4", QStringLiteral("د"), "x", "3", "2026", "1", "0", "1", "pending");
    nameless.remove("name_en");
    rows({nameless});
    c->getSalariesList();
    // The drop from two rows to one shows that the reload has arrived. The new row is in month 3,
    // so it fits the filter that is still set.
    ASSERT_TRUE(waitFor([&] { return c->filteredSalaries.size() == 1; }));
    c->printSalariesReport();
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting && dialogs->count() == 1; }, 20000));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));
    // Still one print, the earlier one: the report failed before anything was handed to the
    // output.
    EXPECT_EQ(out->dialogPrints.size(), 1);
}

}  // namespace
