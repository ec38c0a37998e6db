/*
 * Fills a journal of 20000 entries and checks that the register page reads few rows while showing
 * what the full read gives. The first test drives the real window: it opens the page, scrolls to
 * the end and clicks the drafts chip, measuring the rows read at each step. The second runs the
 * controller on its store without a window and compares it with LocalAccountsData, filter by
 * filter, before and after the entries change. In both, the full read is the reference for order,
 * count and sums.
 */
#include "shop_decade/shop_decade_fixture.h"

#include "app/app_navigator.h"
#include "controller/journal/journal_register_look.h"
#include "controller/journal/journal_register_controller.h"
#include "data/data_source/local/journal/local_journal_store.h"
#include "core/functions/money.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "screen/local_screen/journal/local_journal_entries_view.h"
#include "support/sqlite_rows_read.h"
#include "widget/general/custom_data_table.h"
#include "widget/journal_entries/journal_register_page.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int kEntries = 20000;

// A journal of two-line entries over about two years: four reference types,
// every tenth a draft, the lines on two leaf accounts of the chart.
void fillJournal() {
    // arg() is applied to this prefix alone, so the %06d and the modulo signs in the statements
    // joined to it are not read as place markers.
    const QString upTo =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kEntries);
    // The entries go in before the lines that name them. Both sides of an entry carry one amount:
    // entry 1 has 11.25 in debit on the leaf account with the lowest id and 11.25 in credit on the
    // one with the highest. Dates wrap after 700 days, from 2024-01-01 to 2025-11-30, so at least
    // 28 entries share each day and the order within a day is compared too.
    ShopDecade::bulk(
        {upTo + QStringLiteral("INSERT INTO journal_entries (id, entry_number, entry_date, description, reference_type, "
                               "reference_id, total_debit, total_credit, is_posted, created_by) SELECT i, "
                               "printf('JE-%06d', i), date('2024-01-01', '+' || (i % 700) || ' days'), 'قيد ' || i, "
                               "CASE i % 4 WHEN 0 THEN 'manual' WHEN 1 THEN 'sales_invoice' WHEN 2 THEN "
                               "'purchase_invoice' ELSE 'receipt_voucher' END, i, 10 + i % 500 + 0.25, "
                               "10 + i % 500 + 0.25, CASE WHEN i % 10 = 0 THEN 0 ELSE 1 END, 1 FROM n"),
         upTo + QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                               "line_number) SELECT i, (SELECT MIN(id) FROM accounts WHERE is_parent = 0), "
                               "10 + i % 500 + 0.25, 0, 'مدين', 1 FROM n"),
         upTo + QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                               "line_number) SELECT i, (SELECT MAX(id) FROM accounts WHERE is_parent = 0), 0, "
                               "10 + i % 500 + 0.25, 'دائن', 2 FROM n")});
}

// Ids in the order of the lines, so comparing two results checks that order as well. A line
// without an id counts as 0.
QList<qint64> lineIds(const JournalEntryModel& e) {
    QList<qint64> out;
    for (const JournalEntryLineModel& l : e.lines) out.append(l.id.value_or(0));
    return out;
}

}  // namespace

TEST_F(ShopDecade, TheJournalRegisterReadsWhatItShows) {
    fillJournal();
    // Read before the window opens and the row counter is made, which keeps its 20000 entries out
    // of the measured figures.
    const QList<JournalEntryModel> full = LocalAccountsData().getJournalRegister();
    ASSERT_EQ(full.size(), kEntries);
    double debit = 0;
    double credit = 0;
    JournalRegisterLook::totalsBalance(full, &debit, &credit);

    window = std::make_unique<RealWindow>();
    window->open(QStringLiteral("/localHome"));
    SqliteRowsRead read;
    window->nav()->to(QStringLiteral("/localJournalEntriesView"));
    auto* view = qobject_cast<LocalJournalEntriesView*>(window->page());
    ASSERT_TRUE(view);
    auto* c = Services::find<JournalRegisterController>();
    ASSERT_TRUE(c);
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    RealWindow::settle();
    EXPECT_LT(read.rows, 1000) << "rows read to open the register";
    window->shot(QStringLiteral("journal_register_decade"));

    // What the page shows is the full read's: every entry counted, newest
    // first, the same sums.
    CustomDataTable* table = view->page()->table();
    ASSERT_EQ(table->model()->rowCount(), kEntries);
    ASSERT_TRUE(table->rowAt(0));
    EXPECT_EQ(table->rowAt(0)->key.toLongLong(), *full.first().id);
    EXPECT_TRUE(view->page()->findChild<QLabel*>(QStringLiteral("journalTotalsCount"))->text().endsWith(QString::number(kEntries)));
    // Compared as money text, so that rounding noise from adding doubles in another order makes no
    // difference.
    EXPECT_EQ(view->page()->findChild<QLabel*>(QStringLiteral("journalTotalsDebit"))->text(), Money::text(debit));
    EXPECT_EQ(view->page()->findChild<QLabel*>(QStringLiteral("journalTotalsCredit"))->text(), Money::text(credit));

    // Scrolled to the oldest entry: a page more, not the register.
    const qint64 opened = read.rows;
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    RealWindow::settle();
    ASSERT_TRUE(table->rowAt(kEntries - 1));
    EXPECT_EQ(table->rowAt(kEntries - 1)->key.toLongLong(), *full.last().id);
    // read.rows keeps growing while the test runs, so a step is measured from a mark taken just
    // before it.
    EXPECT_LT(read.rows - opened, 1000) << "rows read to scroll to the oldest entry";

    // The drafts chip, clicked: the drafts of the full read.
    const qint64 beforeChip = read.rows;
    ASSERT_TRUE(window->click(view->page()->findChild<QPushButton*>(QStringLiteral("journalChipUnposted"))));
    // The filter is an optional, where false means drafts and empty means no filter, so the wait
    // is for exactly false.
    ASSERT_TRUE(waitFor([&] { return c->isPosted() == std::optional<bool>(false); }));
    RealWindow::settle();
    EXPECT_EQ(table->model()->rowCount(), kEntries / 10);
    EXPECT_LT(read.rows - beforeChip, 1000) << "rows read to show the drafts";
}

TEST_F(ShopDecade, TheJournalRegistersFiltersAgreeWithTheFullRead) {
    fillJournal();
    JournalRegisterController c{std::make_unique<LocalJournalStore>()};
    const LocalAccountsData data;
    using F = JournalRegisterController::Filters;
    const struct {
        const char* name;
        F filters;
    } cases[] = {
        {"none", {}},
        {"from", {.newStartDate = QStringLiteral("2025-03-01")}},
        {"to", {.newEndDate = QStringLiteral("2024-02-10")}},
        {"period", {.newStartDate = QStringLiteral("2024-05-01"), .newEndDate = QStringLiteral("2024-05-31")}},
        {"type", {.newReferenceType = QStringLiteral("manual")}},
        {"drafts", {.newIsPosted = false}},
        {"posted sales of a period", {.newStartDate = QStringLiteral("2024-06-01"), .newEndDate = QStringLiteral("2024-12-31"),
                                      .newReferenceType = QStringLiteral("sales_invoice"), .newIsPosted = true}},
        {"a period that ends before it starts", {.newStartDate = QStringLiteral("2025-01-02"), .newEndDate = QStringLiteral("2025-01-01")}},
    };
    const auto checkAll = [&] {
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A case sets only some of the filter's fields, so each one starts from a cleared filter.
        c.clearFilters();
        c.applyFilters(k.filters);
        // The full read is asked with the filters the controller reports, not with the case's own.
        // An empty reference type is passed as nullopt.
        const QList<JournalEntryModel> full = data.getJournalRegister(
            c.startDate(), c.endDate(), c.referenceType().isEmpty() ? std::nullopt : std::optional<QString>(c.referenceType()),
            c.isPosted());
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(c.shownCount(), full.size());
        EXPECT_EQ(c.statusRequest(), full.isEmpty() ? StatusRequest::empty : StatusRequest::success);
        for (qsizetype i = 0; i < full.size(); ++i) {
            const JournalEntryModel shown = c.shownAt(i);
            const JournalEntryModel& e = full.at(i);
            ASSERT_EQ(shown.id, e.id) << "row " << i;
            ASSERT_EQ(shown.entryNumber, e.entryNumber);
            ASSERT_EQ(shown.entryDate, e.entryDate);
            ASSERT_EQ(shown.referenceType, e.referenceType);
            ASSERT_EQ(shown.isPosted, e.isPosted);
            ASSERT_EQ(Money::text(shown.totalDebit), Money::text(e.totalDebit));
        }
        double fullDebit = 0, fullCredit = 0, debit = 0, credit = 0;
        // The returned flag is compared as well as the sums. It matters most after the changes
        // below, when entry 333 has a debit that differs from its credit.
        const bool fullBalanced = JournalRegisterLook::totalsBalance(full, &fullDebit, &fullCredit);
        EXPECT_EQ(c.shownTotals(&debit, &credit), fullBalanced);
        EXPECT_EQ(Money::text(debit), Money::text(fullDebit));
        EXPECT_EQ(Money::text(credit), Money::text(fullCredit));
        // An entry opened from the register comes with the full read's lines.
        for (const qsizetype i : {qsizetype(0), full.size() / 2, full.size() - 1}) {
            if (i < 0 || i >= full.size()) continue;
            const std::optional<JournalEntryModel> opened = c.shownEntry(*full.at(i).id);
            ASSERT_TRUE(opened);
            EXPECT_EQ(lineIds(*opened), lineIds(full.at(i)));
            // value(0) gives a default line when there is none, and a missing account a default
            // one, so the comparison needs no case of its own for them.
            EXPECT_EQ(opened->lines.value(0).account.value_or(AccountModel{}).code,
                      full.at(i).lines.value(0).account.value_or(AccountModel{}).code);
        }
        EXPECT_EQ(c.shownEntries().size(), full.size()) << "the printout is every shown entry";
    }
    };
    checkAll();
    // Drafts posted and reversed, an entry re-dated, re-typed, re-summed and
    // one deleted: the register's count and sums follow the entries.
    for (const qint64 draft : {20, 40, 19980}) ASSERT_EQ(data.postJournalEntry(draft), 1);
    ASSERT_EQ(data.reverseJournalEntry(40), 1);
    // Entry 333 moves from 2024-11-29 into the May 2024 period, loses its type and drops from
    // 343.25 to 7.5 in debit alone. Entry 334 goes from posted to draft. Entry 335 loses its lines
    // before it is deleted itself.
    ShopDecade::bulk({QStringLiteral("UPDATE journal_entries SET entry_date = '2024-05-15', reference_type = NULL, "
                                     "total_debit = 7.5 WHERE id = 333"),
                      QStringLiteral("UPDATE journal_entries SET is_posted = 0 WHERE id = 334"),
                      QStringLiteral("DELETE FROM journal_entry_lines WHERE journal_entry_id = 335"),
                      QStringLiteral("DELETE FROM journal_entries WHERE id = 335")});
    SCOPED_TRACE("after posting, reversing, changing and deleting entries");
    // The same controller is used again, so counts or sums it had kept from the first pass would
    // show up as differences.
    checkAll();
}
