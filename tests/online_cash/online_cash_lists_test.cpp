/*
 * Runs every list test twice, once for cash boxes and once for banks, with a parameter that holds
 * what differs between them. SetUp scripts four deliberately uneven rows for the kind under test;
 * the tests then filter, total and delete them on a bare controller, or do the same through the
 * real screen. Expected results are worked out from those four rows, so changing a row means
 * changing the numbers in several tests. The list is loaded asynchronously and must be waited for
 * before anything is read.
 */
#include "data/domain/treasury/cash_texts.h"
#include "controller/treasury/cash_list_controller.h"
#include "data/domain/treasury/cash_texts.h"
#include "core/localization/my_translation.h"
#include "online_cash_fixture.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_treasury_and_bank/online_bank_transactions_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_bank_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_transactions_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/treasury/cash_list_page.h"
#include "data/data_source/remote/treasury/online_cash_store.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The parts in which the two kinds differ: paths, route, name fields and the text shown after a
// delete. What the tests cannot express as data, such as column positions, they choose from the
// kind.
struct Kind {
    CashKind kind;
    const char* listPath;
    const char* deletePath;
    const char* route;
    const char* nameAr;
    const char* nameEn;
    const char* deleted;
};
const Kind kBox{CashKind::Treasury, "/treasury_and_bank/view_treasuries.php", "/treasury_and_bank/delete_treasury.php",
                "/online-treasury-view", "name_ar", "name_en", "2056"};
const Kind kBank{CashKind::Bank, "/treasury_and_bank/view_banks.php", "/treasury_and_bank/delete_bank.php",
                 "/online-bank-view", "bank_name_ar", "bank_name_en", "1984"};

class OnlineCashListsTest : public OnlineCashTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        OnlineCashTest::SetUp();
        const Kind k = GetParam();
        // The loose JSON types let one column hold a number, a text or null from row to row, as
        // the scripted list needs.
        auto row = [&](QJsonValue id, const char* ar, const char* en, QJsonValue active, QJsonValue balance,
                       QJsonValue branch, const char* number) {
            QJsonObject o{{"id", id}, {k.nameAr, ar}, {k.nameEn, en}, {"is_active", active}, {"current_balance", balance},
                          {"branch_id", branch}};
            // Without a number the key is left out entirely, which is not the same as sending it
            // empty.
            if (number) o.insert("account_number", number);
            return o;
        };
        // Row 1 is well formed. Row 2 has a null balance and its state as text, row 3 a text id,
        // state "2", a balance that is no number and an unlisted branch, and row 4 an empty
        // branch. Only branches 3 and 4 are known to the server.
        server->replyJson(QString::fromLatin1(k.listPath),
                          {{"status", "success"},
                           {"data", QJsonArray{row(1, "رئيسي", "main", 1, -250.5, 3, "SA-99-1234"),
                                               row(2, "فرعي", "Side", "0", QJsonValue(), 4, nullptr),
                                               row("3", "ثالث", "Third", "2", "abc", "77", "000"),
                                               row(4, "رابع", "Fourth", "1", "100", "", "555")}}});
    }
    std::unique_ptr<CashListController> make() const {
        if (GetParam().kind == CashKind::Treasury) return std::make_unique<TreasuryControllerImp>(std::make_unique<OnlineCashStore>());
        return std::make_unique<BankControllerImp>(std::make_unique<OnlineCashStore>());
    }
    // The shown indexes are positions in the full list, not in the filtered one, so they are
    // resolved against allRows. The order shown is kept.
    static QStringList ids(const CashListController& c) {
        QStringList out;
        for (int i : c.shownIndexes()) out << c.allRows().at(i).value("id").toString();
        return out;
    }
};

TEST_P(OnlineCashListsTest, FiltersStatisticsAndBranchNames) {
    auto c = make();
    c->onInit();
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    // Row 3 came with a text id and the others with numbers; all of them read the same here.
    ASSERT_EQ(ids(*c), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(c->allRows().at(0).value("is_active").toString(), "1");  // a JSON number held as text

    struct F {
        QString name, status, branch;
        QStringList want;
    };
    const bool bank = GetParam().kind == CashKind::Bank;
    // The filters apply together. In the fifth case "i" occurs in main, Side and Third; active
    // keeps only row 1 of these, and branch 3 keeps it too. The first case shows that upper and
    // lower case are treated alike.
    const QList<F> cases{
        {"MAIN", "all", "all", {"1"}},
        {"", "inactive", "all", {"2"}},  // "2" shows only under "all"
        {"", "active", "all", {"1", "4"}},
        {"", "all", "4", {"2"}},
        {"i", "active", "3", {"1"}},
        {"99-12", "all", "all", bank ? QStringList{"1"} : QStringList{}},  // banks: any part of the account number
    };
    // All three filters are set in every round, even when unused, so nothing carries over from the
    // case before.
    for (const F& f : cases) {
        c->applyNameFilter(f.name);
        c->applyStatusFilter(f.status);
        c->applyBranchFilter(f.branch);
        EXPECT_EQ(ids(*c), f.want) << f.name.toStdString() << " " << f.status.toStdString() << " " << f.branch.toStdString();
    }
    c->applyNameFilter("");
    c->applyBranchFilter("all");
    c->applyStatusFilter("active");
    EXPECT_EQ(c->getActiveCount(), 2);
    // Active leaves rows 1 and 4: -250.5 + 100 = -150.5. The text balance of row 4 is counted as a
    // number.
    EXPECT_DOUBLE_EQ(c->getTotalBalance(), -150.5);  // of the shown rows only
    EXPECT_EQ(c->getBranchName("3"), translateDatabase("الرئيسي", "Main"));
    // An id that the branch list lacks is shown as it is, while an empty one gets a text of its
    // own.
    EXPECT_EQ(c->getBranchName("77"), "77");
    EXPECT_EQ(c->getBranchName(""), txt("457"));
    c->clearFilters();
    EXPECT_EQ(ids(*c).size(), 4);
    EXPECT_EQ(c->branchFilter(), "all");
    EXPECT_EQ(c->statusFilter(), "all");
}

TEST_P(OnlineCashListsTest, DeleteOutcomes) {
    const Kind k = GetParam();
    auto c = make();
    c->onInit();
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    const QString path = QString::fromLatin1(k.deletePath);
    struct D {
        std::function<void()> script;
        QString message;
    };
    // A message from the server wins; without one, text 716 stands in, and an HTML error page
    // gives text 479.
    const QList<D> refusals{
        {[&] { server->replyJson(path, {{"status", "fail"}, {"message", "has movements"}}); }, "has movements"},
        {[&] { server->replyJson(path, {{"status", "fail"}}); }, txt("716")},
        {[&] { server->replyHtmlError(path); }, txt("479")},
    };
    for (const D& d : refusals) {
        d.script();
        dialogs->clear();
        c->deleteNow("2");
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
        EXPECT_TRUE(sawDialog(txt("105"), d.message)) << d.message.toStdString();
        // A refused delete takes nothing out of the list, so the same row can be tried again in
        // the next round.
        EXPECT_EQ(c->allRows().size(), 4);
    }
    // A delete from a filtered list shows every remaining row; the filters stay.
    c->applyStatusFilter("inactive");
    ASSERT_EQ(ids(*c), QStringList{"2"});
    server->replyJson(path, {{"status", "success"}});
    dialogs->clear();
    // Row 1 is active and so hidden by the filter at this moment, which shows that a delete goes
    // by id and not by what is shown.
    c->deleteNow("1");
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_TRUE(sawDialog(txt("24"), txt(k.deleted)));
    EXPECT_EQ(to(path).last().form.value("id"), "1");
    // Rows 3 and 4 are back although the status filter still reads inactive; the filter is not
    // applied again after the delete.
    EXPECT_EQ(ids(*c), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(c->statusFilter(), "inactive");
}

// The screen as a user meets it: search, status, branch, statistics.
TEST_P(OnlineCashListsTest, ScreenFiltersAndShowsBranches) {
    const Kind k = GetParam();
    RealScreens screens(appRoutes());
    screens.nav()->offAllNamed(QString::fromLatin1(k.route));
    RealScreens::settle();
    // Just one of the two casts below matches, depending on the route, and both views hand out the
    // same kind of page. From there on the test needs no view type.
    CashListPage* page = nullptr;
    if (auto* v = qobject_cast<OnlineTreasuryView*>(screens.nav()->currentPage())) page = v->page();
    if (auto* v = qobject_cast<OnlineBankView*>(screens.nav()->currentPage())) page = v->page();
    ASSERT_TRUE(page);
    CustomDataTable* table = page->list()->table();
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 4; }));
    EXPECT_TRUE(table->columns().contains(txt("95")));
    // Banks have the account number in column 2, which moves the balance one place to the right.
    const int balance = k.kind == CashKind::Treasury ? 2 : 3;
    EXPECT_EQ(table->cellText(0, balance), "-250.50");
    // The colour depends on the sign alone, so -1 stands for any negative balance.
    EXPECT_EQ(table->rowAt(0)->cells.at(balance).foreground, CashTexts::signColour(-1));
    EXPECT_EQ(table->cellText(1, balance), "0.00");  // missing
    EXPECT_EQ(table->rowAt(1)->cells.at(balance).foreground, CashTexts::signColour(0));
    if (k.kind == CashKind::Bank) {
        EXPECT_EQ(table->cellText(1, 2), "-");  // no account number
    }
    // Found by its heading instead of a fixed number, as its place differs between the two kinds.
    const int branchColumn = int(table->columns().indexOf(txt("95")));
    EXPECT_EQ(table->cellText(2, branchColumn), "77");  // a branch the list does not know
    EXPECT_EQ(table->cellText(3, branchColumn), txt("457"));
    ASSERT_TRUE(page->branchFilter());
    // The branch box is used further down, and it offers its choices only once the branches have
    // arrived.
    ASSERT_TRUE(waitFor([&] { return page->branchFilter()->state() == BranchFilterWidget::State::Choosing; }));

    type(page->nameField(), "MAIN");
    RealScreens::settle();
    EXPECT_EQ(table->rowCount(), 1);
    WindowInput::click(page->clearButton());
    RealScreens::settle();
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_TRUE(page->nameField()->text().isEmpty());

    // Index 2 is the inactive entry, which leaves row 2 alone. Emitting activated stands in for
    // the user's choice, as setting the index does not emit it.
    page->statusBox()->setCurrentIndex(2);
    Q_EMIT page->statusBox()->activated(2);
    RealScreens::settle();
    EXPECT_EQ(table->rowCount(), 1);
    // Reading with value gives empty text if there are no lines, so a missing line fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(page->statisticsLines().value(0),
              txt(k.kind == CashKind::Treasury ? "2137" : "2108") + QStringLiteral(": 1"));
    dialogs->clear();
    WindowInput::click(page->statisticsButton());
    RealScreens::settle();
    // The figures come as cards of their own, not as lines of a message.
    EXPECT_EQ(dialogs->count(), 0);
    // A guarded pointer turns null if the dialog is destroyed, so the assertion below never sees a
    // stale address.
    QPointer<QDialog> stats;
    // The dialog is not handed out by the page, so it is searched for among all widgets, by name
    // and only if visible.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->objectName() == QLatin1String("cashStatistics")) stats = d;
    ASSERT_TRUE(stats);
    const QList<QLabel*> values = stats->findChildren<QLabel*>(QStringLiteral("cashStatValue"));
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values.at(0)->text(), QStringLiteral("1"));
    // Closed before the test goes on, so the dialog does not stay open over the page that is
    // clicked next.
    stats->reject();
    RealScreens::settle();

    // The branch filter narrows what the status left.
    WindowInput::click(page->clearButton());
    QComboBox* branches = page->branchFilter()->comboBox();
    // The search gives -1 if the branch is missing. Index 0 is refused as well, since a listed
    // branch is not expected to be the first entry.
    const int second = branches->findData("4");
    ASSERT_GT(second, 0);
    branches->setCurrentIndex(second);
    Q_EMIT branches->activated(second);
    RealScreens::settle();
    // Row 2 is the only one in branch 4, and with the status cleared its inactive state does not
    // hide it.
    EXPECT_EQ(table->rowCount(), 1);

    // A row's movements open on its own screen, asked for by its id.
    WindowInput::click(page->clearButton());
    RealScreens::settle();
    // The action's column shifts by one for banks, again because of the account number. Row 0 is
    // the record with id 1, which the request below must carry.
    RealScreens::clickAction(table, 0, k.kind == CashKind::Treasury ? 4 : 5);
    RealScreens::settle();
    const bool opened = k.kind == CashKind::Treasury
                            ? qobject_cast<OnlineTreasuryTransactionsView*>(screens.nav()->currentPage()) != nullptr
                            : qobject_cast<OnlineBankTransactionsView*>(screens.nav()->currentPage()) != nullptr;
    EXPECT_TRUE(opened);
    const QString moves = k.kind == CashKind::Treasury ? "/treasury_and_bank/view_treasury_transactions.php"
                                                       : "/treasury_and_bank/view_bank_transactions.php";
    ASSERT_TRUE(waitFor([&] { return !to(moves).isEmpty(); }));
    // One field only: the id, under a name that depends on the kind.
    EXPECT_EQ(order(to(moves).last()).size(), 1);
    EXPECT_EQ(to(moves).last().form.value(k.kind == CashKind::Treasury ? "treasury_id" : "bank_id"), "1");
}

TEST_P(OnlineCashListsTest, NonAdministratorSeesNoBranchColumn) {
    // Replaces the administrator from SetUp, and has to happen before the screens are built and
    // load their data.
    signIn("employee");
    RealScreens screens(appRoutes());
    screens.nav()->offAllNamed(QString::fromLatin1(GetParam().route));
    RealScreens::settle();
    CashListPage* page = nullptr;
    if (auto* v = qobject_cast<OnlineTreasuryView*>(screens.nav()->currentPage())) page = v->page();
    if (auto* v = qobject_cast<OnlineBankView*>(screens.nav()->currentPage())) page = v->page();
    ASSERT_TRUE(page);
    // All four rows still arrive, those of other branches included; what changes for this user is
    // the column and the filter.
    ASSERT_TRUE(waitFor([&] { return page->list()->table()->rowCount() == 4; }));
    EXPECT_FALSE(page->list()->table()->columns().contains(txt("95")));
    EXPECT_NE(page->branchFilter()->state(), BranchFilterWidget::State::Choosing);
}

// Gives each test a run per kind, with Boxes or Banks in its name. GoogleTest requires these
// suffixes to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(BoxesAndBanks, OnlineCashListsTest, ::testing::Values(kBox, kBank),
                         [](const auto& info) { return info.param.kind == CashKind::Treasury ? "Boxes" : "Banks"; });

}  // namespace
