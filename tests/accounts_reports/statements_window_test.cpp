/*
 * Drives the statement screens in a real program window, with a local journal or a scripted server
 * behind them, and compares what the widgets show with the controller's figures and the recorded
 * PDFs. Each test prepares its data first, as opening a route starts the screen's work, then opens
 * the window, waits for the controller or page to be ready, and sends clicks and keys. Loading is
 * asynchronous, so results are awaited with waitFor and a time limit before they are compared. The
 * fixture supplies the recorder, dialogs and server that the tests inspect.
 */
#include "accounts_reports_fixture.h"
#include "core/functions/app_clock.h"

#include "app/app_navigator.h"
#include "screen/local_screen/accounts_reports/local_accounts_statement_view.h"
#include "screen/local_screen/accounts_reports/local_accounts_trial_balance_view.h"
#include "screen/online_screen/accounts_reports/online_accounts_statement_view.h"
#include "screen/online_screen/accounts_reports/online_accounts_trial_balance_view.h"
#include "support/app_window.h"
#include "support/quiet_wait.h"
#include "support/window_input.h"
#include "widget/accounts_financial_reports/account_statement_page.h"
#include "widget/accounts_financial_reports/accounts_statements_screen.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/accounts_financial_reports/statement_body.h"
#include "widget/accounts_financial_reports/trial_balance_base_view.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/main_layout.h"
#include "widget/general/menu_dropdown.h"
#include "screen/local_screen/accounts_reports/local_accounts_balance_sheet_view.h"
#include "screen/local_screen/accounts_reports/local_accounts_income_statement_view.h"
#include "widget/accounts_financial_reports/balance_sheet_base_view.h"
#include "widget/accounts_financial_reports/income_statement_base_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace {

// The statements screens as a user meets them: the program's window, its
// clicks and keys.
class StatementsWindowTest : public AccountsReportsTest {
protected:
    void TearDown() override {
        // The window goes before the fixture's own teardown. As a member it would otherwise live
        // until the test object is destroyed, with its pages still open while the fixture is being
        // taken down.
        window.reset();
        AccountsReportsTest::TearDown();
    }
    void openWindow(const QString& mode, const QString& route) {
        // The mode is stored before the window is created and the language is set before the route
        // opens, so the page is built with both in place.
        prefs().setString(QStringLiteral("mode"), mode);
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        window->open(route);
    }
    // Picks a date in the open picker and presses OK, through the window.
    static bool pickInDialog(const QDate& date) {
        QDialog* dialog = nullptr;
        // The picker is a window of its own, so it is searched for among all widgets by object
        // name. Visibility matters too: a picker closed earlier may still exist, hidden.
        const bool shown = waitFor([&dialog] {
            for (QWidget* w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("reportDatePickerDialog") && w->isVisible()) dialog = qobject_cast<QDialog*>(w);
            return dialog != nullptr;
        }, 3000);
        if (!shown) return false;
        // Pressing OK may delete the dialog. The guarded pointer turns null then, whereas the
        // plain one would dangle in the wait below.
        QPointer<QDialog> open(dialog);
        dialog->findChild<QCalendarWidget*>()->setSelectedDate(date);
        WindowInput::click(dialog->findChild<QPushButton*>(QStringLiteral("reportDatePickerOk")));
        // Deleted and merely hidden both count as closed; the next click on the page must not meet
        // an open dialog.
        return waitFor([open] { return !open || !open->isVisible(); }, 3000);
    }
    // Reads the display text of each row in model order. In the trial balance the last entry is
    // the totals row.
    static QStringList column(QTableView* table, int col) {
        QStringList out;
        for (int r = 0; r < table->model()->rowCount(); ++r) out << table->model()->index(r, col).data().toString();
        return out;
    }
    template <class C> C* controller() { return Services::find<C>(); }
    // Opens the menu group holding the entry and clicks it, through the window.
    bool clickMenuEntry(const QString& text) {
        // The frame is looked up on the current page at each call, because the previous entry may
        // have led to another page.
        auto* frame = window->page()->findChild<MainLayout*>();
        if (!frame) return false;
        for (int g = 0; g < frame->firstRowGroups().size(); ++g) {
            MenuDropdown* group = frame->openGroup(g);
            if (!group) continue;
            for (QAbstractButton* item : group->items())
                if (item->text() == text) {
                    // Returns straight after the click, which navigates away, so the loop doesn't
                    // go on over items of a menu that may be gone.
                    WindowInput::click(item);
                    return true;
                }
            // A group without the entry is closed again before the next one is opened.
            WindowInput::key(window->page(), Qt::Key_Escape);
        }
        return false;
    }

    std::unique_ptr<AppWindow> window;
};

TEST_F(StatementsWindowTest, LocalTrialBalanceDatesShowFilterSearchAndPrint) {
    seedJournal();
    // This entry lies outside the default period, so the month's total stays 2000, and January
    // 2024 holds nothing but these 80.
    postEntry(QStringLiteral("2024-01-03"), {{"1111", 80, 0}, {"4100", 0, 80}});
    openWindow(QStringLiteral("local"), QStringLiteral("/localAccountsTrialBalanceView"));
    auto* page = window->page<LocalAccountsTrialBalanceView>();
    ASSERT_TRUE(page);
    auto* c = controller<AccountsFinancialReportsController>();
    ASSERT_TRUE(c);
    // The first load has to end before dates are touched; otherwise its late result could be taken
    // for a reload.
    ASSERT_TRUE(waitFor([c] { return settled(c); }, 5000));
    AccountsStatementsScreen* screen = page->content();
    ReportDateBar* bar = screen->dateBar();
    ASSERT_TRUE(WindowInput::ready(bar));
    EXPECT_EQ(bar->startField()->shownText(), monthStart());
    EXPECT_EQ(bar->endField()->shownText(), todayText());

    // A picked period shows at once but loads only on Show.
    WindowInput::click(bar->startField());
    ASSERT_TRUE(pickInDialog(QDate(2024, 1, 1)));
    WindowInput::click(bar->endField());
    ASSERT_TRUE(pickInDialog(QDate(2024, 1, 31)));
    EXPECT_EQ(bar->startField()->shownText(), QStringLiteral("2024-01-01"));
    EXPECT_EQ(bar->endField()->shownText(), QStringLiteral("2024-01-31"));
    // Gives a load that picking a date might have queued the chance to start, so the two checks
    // below can notice it.
    runQueuedWork();
    EXPECT_TRUE(settled(c)) << "no load starts before Show";
    EXPECT_DOUBLE_EQ(c->trial().totalDebit, 2000) << "nothing reloads before Show";
    WindowInput::click(bar->showButton());
    // Waits for the figure as well as for the idle state: just after the click the controller may
    // still look settled with the old total of 2000.
    ASSERT_TRUE(waitFor([c] { return settled(c) && c->trial().totalDebit == 80; }, 5000));

    // Clear: the default period again, loaded at once.
    WindowInput::click(bar->clearButton());
    EXPECT_EQ(bar->startField()->shownText(), monthStart());
    ASSERT_TRUE(waitFor([c] { return settled(c) && c->trial().totalDebit == 2000; }, 5000));

    // "Revenue" and "41": only revenue rows holding 41; the totals keep all rows.
    TrialBalanceBaseView* view = screen->trialView();
    WindowInput::click(view->chip(QStringLiteral("revenue")));
    WindowInput::typeInto(view->searchField(), QStringLiteral("41"));
    // The table can be missing while the view has nothing to show, so its existence is awaited
    // before the next wait reads its model.
    ASSERT_TRUE(waitFor([view] { return view->table() != nullptr; }, 2000));
    // Six rows are the five revenue accounts whose codes hold "41" and the totals row.
    ASSERT_TRUE(waitFor([view] { return view->table()->model()->rowCount() == 6; }, 2000));
    QTableView* table = view->table();
    EXPECT_EQ(column(table, TrialBalanceTableModel::Code), (QStringList{"4100", "4110", "4150", "4160", "4170", "Total"}));
    EXPECT_EQ(column(table, TrialBalanceTableModel::Credit).value(0), QStringLiteral("600.00"));
    // A zero amount in an account's row is shown as a dash; the second row, 4110, has no debit.
    EXPECT_EQ(column(table, TrialBalanceTableModel::Debit).value(1), QStringLiteral("—"));
    // The revenue rows alone don't make up this total: it is still 2000.00, the same as before the
    // filter.
    EXPECT_EQ(column(table, TrialBalanceTableModel::Debit).last(), QStringLiteral("2000.00"));
    EXPECT_EQ(view->searchField()->text(), QStringLiteral("41"));
    // Typing on keeps the field: every key lands in it.
    WindowInput::type(view->searchField(), QStringLiteral("9"));
    EXPECT_EQ(view->searchField()->text(), QStringLiteral("419"));
    // The table is fetched again at each try and tested for null, since the view may replace it
    // when the filter changes.
    ASSERT_TRUE(waitFor([view] { return view->table() && view->table()->model()->rowCount() == 1; }, 2000));
    WindowInput::key(view->searchField(), Qt::Key_Backspace);
    ASSERT_TRUE(waitFor([view] { return view->table() && view->table()->model()->rowCount() == 6; }, 2000));

    // Print: the chip while it prints, then the document with every row.
    const qsizetype before = recorder->shares.size();
    WindowInput::click(bar->printButton());
    // A fast print can be over before this line runs, so a share already recorded is accepted in
    // place of the chip.
    EXPECT_TRUE(bar->isShowingPrintingChip() || recorder->shares.size() > before);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == before + 1 && !bar->isShowingPrintingChip(); }, 10000));
    const QString text = PdfText::text(recorder->shares.last().pdf);
    // The filter is still "revenue" with "41", which hides 1111 and 5300 on the screen; the PDF
    // must hold them all the same.
    EXPECT_TRUE(text.contains(QStringLiteral("1111")) && text.contains(QStringLiteral("5300"))) << "every row is printed";
}

TEST_F(StatementsWindowTest, LocalLedgerPickAccountFromDateAndPrint) {
    seedJournal();
    postEntry(QStringLiteral("2024-01-03"), {{"1111", 80, 0}, {"4100", 0, 80}});
    openWindow(QStringLiteral("local"), QStringLiteral("/localAccountsStatementView"));
    auto* view = window->page<LocalAccountsStatementView>();
    ASSERT_TRUE(view);
    AccountStatementPage* page = view->content();
    ASSERT_TRUE(WindowInput::ready(page));
    // Before an account is chosen there is a placeholder and no statement, so printing is
    // disabled.
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("ledgerPlaceholder")));
    EXPECT_FALSE(page->dateBar()->printButton()->isEnabled());
    // The period shown: the first of this month to today.
    const QDate today = AppClock::today();
    EXPECT_EQ(page->dateBar()->startField()->shownText(), QDate(today.year(), today.month(), 1).toString("yyyy-MM-dd"));
    // The search field is disabled until the accounts can be searched; keys typed earlier would be
    // lost.
    ASSERT_TRUE(waitFor([page] { return page->searchField()->isEnabled(); }, 3000));

    WindowInput::typeInto(page->searchField(), QStringLiteral("1111"));
    ASSERT_TRUE(waitFor([page] { return page->isListShown(); }, 2000));
    QListView* list = page->accountList();
    ASSERT_EQ(list->model()->rowCount(), 1);
    // The list paints its rows on the viewport, and visualRect() gives viewport coordinates, so
    // the click goes to the viewport and not to the list itself.
    WindowInput::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_TRUE(waitFor([page] { return page->findChild<StatementBody*>() != nullptr && page->dateBar()->printButton()->isEnabled(); }, 3000));
    // The default period: the month's lines of the cash account.
    QVariantMap s = page->shownStatement();
    EXPECT_EQ(s.value("summary").toMap().value("transaction_count").toInt(), 5);
    // Earlier postings stay out of this figure: the closing balance is 1350 although 80 were
    // posted to the account in January 2024.
    EXPECT_DOUBLE_EQ(s.value("summary").toMap().value("closing_balance").toDouble(), 1350);

    // From 2024-01-01: the end stays today, so last January's sale and last month's are in.
    WindowInput::click(page->dateBar()->startField());
    ASSERT_TRUE(pickInDialog(QDate(2024, 1, 1)));
    // Unlike the trial balance, the ledger reloads on the picked date without a click on Show. Two
    // older lines join the month's five, which makes 7.
    ASSERT_TRUE(waitFor([page] { return page->shownStatement().value("summary").toMap().value("transaction_count").toInt() == 7; }, 3000));
    EXPECT_DOUBLE_EQ(page->shownStatement().value("summary").toMap().value("closing_balance").toDouble(), 1350 + 300 + 80);

    const qsizetype before = recorder->shares.size();
    WindowInput::click(page->dateBar()->printButton());
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == before + 1; }, 10000));
    const QString text = PdfText::text(recorder->shares.last().pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("2024-01-01"))) << "the ledger's own range in the header";
    // 1350 + 300 + 80 = 1730, the closing balance just checked on the screen, now in print.
    EXPECT_TRUE(text.contains(QStringLiteral("1730.00")));

    // Closing the account clears the statement and the print.
    WindowInput::click(page->closeAccountButton());
    // No wait is needed: the button and the statement must already be reset when the click
    // returns.
    EXPECT_FALSE(page->dateBar()->printButton()->isEnabled());
    EXPECT_TRUE(page->shownStatement().isEmpty());
}

TEST_F(StatementsWindowTest, LocalLedgerWithoutLinesSaysSoAndStillPrints) {
    // An opening balance of 100 with no entry gives a statement that has a balance but no lines.
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 100);
    openWindow(QStringLiteral("local"), QStringLiteral("/localAccountsStatementView"));
    AccountStatementPage* page = window->page<LocalAccountsStatementView>()->content();
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->searchField()->isEnabled(); }, 3000));
    WindowInput::typeInto(page->searchField(), QStringLiteral("1191"));
    ASSERT_TRUE(waitFor([page] { return page->isListShown(); }, 2000));
    WindowInput::click(page->accountList()->viewport(), page->accountList()->visualRect(page->accountList()->model()->index(0, 0)).center());
    ASSERT_TRUE(waitFor([page] { return page->findChild<QLabel*>(QStringLiteral("ledgerEmptyText")) != nullptr; }, 3000));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("ledgerEmptyText"))->text(), QStringLiteral("No transactions in this period"));
    // An empty period is still a statement, so it can be printed, unlike the state before an
    // account is chosen.
    EXPECT_TRUE(page->dateBar()->printButton()->isEnabled());
    QStringList second;
    for (QLabel* l : page->findChildren<QLabel*>(QStringLiteral("kpiSecondLine"))) second << l->text();
    // Just one of the cards has a second line, the count of transactions, and it must be shown
    // even when it is 0.
    EXPECT_EQ(second, QStringList{QStringLiteral("0 transaction(s)")});
    // The closing card carries the chosen currency's symbol.
    QStringList values;
    for (QLabel* l : page->findChildren<QLabel*>(QStringLiteral("kpiValue"))) values << l->text();
    // With no movement the opening 100 is also the closing balance.
    EXPECT_TRUE(values.contains(fmtStr(100))) << values.join('|').toStdString();
}

TEST_F(StatementsWindowTest, OnlineTrialBalanceAdministratorPicksABranch) {
    startOnline();
    // The replies are set before the window opens, because the page asks for its rows at once. One
    // amount is the string "100" and the others are numbers; both forms must be read alike.
    replyTrialRows(QJsonArray{serverRow("1111", "asset", 100, 0, 100), serverRow("4100", "revenue", 0, "100", 100)});
    openWindow(QStringLiteral("online"), QStringLiteral("/onlineAccountsTrialBalanceView"));
    auto* page = window->page<OnlineAccountsTrialBalanceView>();
    ASSERT_TRUE(page);
    auto* c = controller<AccountsFinancialReportsController>();
    ASSERT_TRUE(waitFor([c] { return settled(c); }, 8000));
    auto* filter = page->content()->dateBar()->findChild<BranchFilterWidget*>();
    ASSERT_TRUE(filter) << "an administrator's bar starts with the branch filter";
    // The branches arrive from the server after the page is built, so the box is awaited until it
    // is visible and filled.
    ASSERT_TRUE(waitFor([filter] { return filter->comboBox()->isVisible() && filter->comboBox()->count() == 3; }, 5000));
    // Drops the requests of the first load, so the count below covers just the reload caused by
    // the pick.
    server->clearRequests();
    ASSERT_TRUE(WindowInput::pick(filter->comboBox(), QStringLiteral("3")));
    // One load of the trial balance makes three requests to this address. Waiting for all three
    // lets the next line check that none of them lost the branch.
    ASSERT_TRUE(waitFor([&] { return requestsTo(QStringLiteral("/reports/trial_balance.php")).size() == 3 && settled(c); }, 5000));
    for (const auto& r : requestsTo(QStringLiteral("/reports/trial_balance.php"))) EXPECT_EQ(r.form.value("branch_id"), QStringLiteral("3"));
    TrialBalanceBaseView* view = page->content()->trialView();
    ASSERT_TRUE(waitFor([view] { return view->table() != nullptr; }, 3000));
    // The totals row repeats the single debit of 100 sent by the server.
    EXPECT_EQ(column(view->table(), TrialBalanceTableModel::Debit).last(), QStringLiteral("100.00"));
}

TEST_F(StatementsWindowTest, OnlineLedgerAfterClearAsksWithEmptyDates) {
    startOnline();
    // One account is enough: searching for "11" must leave a single row to click.
    server->replyJson("/accounts/view_final.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 11}, {"code", "1191"}, {"name_ar", "بنك"}, {"name_en", "Bank"}}}}});
    // The summary has balances but no transactions, so the page shows its empty text, which the
    // test uses as the sign that the reply has been handled.
    server->replyJson("/reports/account_statement.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"account", QJsonObject{{"id", 11}, {"code", "1191"}, {"name_ar", "بنك"},
                                                                    {"name_en", "Bank"}, {"account_nature", "debit"}}},
                                            {"transactions", QJsonArray{}},
                                            {"summary", QJsonObject{{"opening_balance", 40}, {"closing_balance", 40}}}}}});
    openWindow(QStringLiteral("online"), QStringLiteral("/onlineAccountsStatementView"));
    AccountStatementPage* page = window->page<OnlineAccountsStatementView>()->content();
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->searchField()->isEnabled(); }, 5000));
    WindowInput::typeInto(page->searchField(), QStringLiteral("11"));
    ASSERT_TRUE(waitFor([page] { return page->isListShown() && page->accountList()->model()->rowCount() == 1; }, 2000));
    WindowInput::click(page->accountList()->viewport(), page->accountList()->visualRect(page->accountList()->model()->index(0, 0)).center());
    ASSERT_TRUE(waitFor([&] { return requestsTo(QStringLiteral("/reports/account_statement.php")).size() == 1; }, 3000));
    // The first request carries the default period, in contrast to the one sent after Clear.
    EXPECT_EQ(requestsTo(QStringLiteral("/reports/account_statement.php")).last().form.value("start_date"), monthStart());
    ASSERT_TRUE(waitFor([page] { return page->findChild<QLabel*>(QStringLiteral("ledgerEmptyText")) != nullptr; }, 3000));
    EXPECT_TRUE(page->dateBar()->printButton()->isEnabled());

    // Clear keeps the chosen account and asks the server again, this time without dates, which is
    // why a second request is awaited.
    WindowInput::click(page->dateBar()->clearButton());
    ASSERT_TRUE(waitFor([&] { return requestsTo(QStringLiteral("/reports/account_statement.php")).size() == 2; }, 3000));
    const auto last = requestsTo(QStringLiteral("/reports/account_statement.php")).last();
    EXPECT_EQ(last.form.value("start_date"), QString());
    EXPECT_EQ(last.form.value("end_date"), QString());
    // The request names the account by its id, 11, and not by its code, 1191.
    EXPECT_EQ(last.form.value("account_id"), QStringLiteral("11"));
}

TEST_F(StatementsWindowTest, MenuOpensEveryLocalStatementScreen) {
    seedJournal();
    // Set before the window is opened, since the menu that the first page shows depends on the
    // type of user.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("accountant"));  // the accounting menu's users
    openWindow(QStringLiteral("local"), QStringLiteral("/localAccountsTrialBalanceView"));
    ASSERT_TRUE(WindowInput::ready(window->page()));
    // Trial Balance comes last because the window starts on it. In this order each click leads to
    // a different route, so a click that did nothing would be noticed.
    const QList<std::pair<QString, QString>> entries{{"General Ledger", "/localAccountsStatementView"},
                                                     {"Income Statement", "/localAccountsIncomeStatementView"},
                                                     {"Balance Sheet", "/localAccountsBalanceSheetView"},
                                                     {"Trial Balance", "/localAccountsTrialBalanceView"}};
    for (const auto& [text, route] : entries) {
        ASSERT_TRUE(clickMenuEntry(text)) << text.toStdString();
        // The route must have changed before the next round, which looks for the menu on the page
        // then current.
        ASSERT_TRUE(waitFor([&] { return window->nav()->currentRoute() == route; }, 3000)) << route.toStdString();
    }
    auto* c = controller<AccountsFinancialReportsController>();
    ASSERT_TRUE(waitFor([c] { return settled(c); }, 5000));
    // Back to the balance sheet page: its content follows the controller.
    window->open(QStringLiteral("/localAccountsBalanceSheetView"));
    auto* sheet = window->page<LocalAccountsBalanceSheetView>();
    ASSERT_TRUE(sheet);
    // The controller is looked up again at each try instead of using the earlier pointer, since
    // opening the page anew may have replaced it.
    ASSERT_TRUE(waitFor([&] { return settled(controller<AccountsFinancialReportsController>()); }, 5000));
    QStringList amounts;
    for (QLabel* l : sheet->findChildren<QLabel*>(QStringLiteral("totalAmount"))) amounts << l->text();
    // The comparison is with whole label texts, so the space after the amount is part of the
    // expected value.
    EXPECT_TRUE(amounts.contains(QStringLiteral("2050.00 "))) << amounts.join('|').toStdString();
}

}  // namespace
