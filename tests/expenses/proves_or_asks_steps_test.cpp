// An online expense is three requests: the expense, its payment voucher and
// the voucher's journal summary. A reply lost at any of them, whichever way
// (before the server stored it, after, a page that failed after its commit),
// leaves the rest to the next Save or the next opening of the page, which
// sends only what the server lacks: one expense, one voucher of it, one
// summary of that voucher, never two and never none.
#include "controller/expenses/expenses_add_controller.h"
#include "data/data_source/remote/expenses_data/online_expenses_store.h"
#include "core/localization/my_translation.h"
#include "expense_window_steps.h"
#include "online_expenses_fixture.h"
#include "screen/online_screen/online_expenses/online_expenses_add.h"
#include "screen/online_screen/online_expenses/online_expenses_view.h"
#include "support/app_window.h"
#include "support/sent_once_table.h"
#include "widget/general/form_screen.h"

#include <QJsonObject>

namespace {

// The server keeps the expenses, the payment vouchers and the summaries.
class ProvesOrAsksSteps : public OnlineExpensesTest {
protected:
    void SetUp() override {
        OnlineExpensesTest::SetUp();
        dialogs->setAutoAnswer(true);
    }
    void TearDown() override {
        window.reset();
        books.clear();
        OnlineExpensesTest::TearDown();
    }
    static FakeDocumentBook::Kind expensesKept() {
        FakeDocumentBook::Kind k{QStringLiteral("/expenses/addexpense.php"), QStringLiteral("/expenses/viewexpenses.php"),
                                 QStringLiteral("id"), QString(), {}, [](const FakeCompanyServer::Request& r) {
                                     return QJsonObject{{"expense_title", r.form.value("title")},
                                                        {"expense_description", r.form.value("description")},
                                                        {"expense_amount", r.form.value("amount")},
                                                        {"expense_category", r.form.value("category")},
                                                        {"expense_date", r.form.value("expense_date")},
                                                        {"branch_id", r.form.value("branch_id")}};
                                 }};
        k.timeKey = QStringLiteral("expense_created_at");
        return k;
    }
    static FakeDocumentBook::Kind vouchersKept() {
        return {QStringLiteral("/treasury_and_bank/add_payment_voucher.php"),
                QStringLiteral("/treasury_and_bank/view_payment_vouchers.php"), QStringLiteral("voucher_id"), QString(), {},
                [](const FakeCompanyServer::Request& r) {
                    QJsonObject row;
                    for (const char* key : {"branch_id", "voucher_number", "voucher_date", "amount", "payment_method",
                                            "treasury_id", "bank_id", "payment_to", "payee_name", "source", "source_id"})
                        row.insert(key, r.form.value(key));
                    return row;
                }};
    }
    // Fresh books, numbered from where the case's numbers start.
    void keep(qint64 first) {
        books.clear();
        books.push_back(std::make_unique<FakeDocumentBook>(*server, expensesKept(), first));
        books.push_back(std::make_unique<FakeDocumentBook>(*server, vouchersKept(), first + 60));
        books.push_back(std::make_unique<FakeDocumentBook>(*server, journalSummaries(), first + 80));
    }
    FakeDocumentBook& book(int step) { return *books.at(size_t(step)); }
    // What the server holds of one save, each step once and naming the one before.
    void expectOneOfEach() {
        ASSERT_EQ(book(0).stored().size(), 1) << "expenses";
        ASSERT_EQ(book(1).stored().size(), 1) << "payment vouchers";
        EXPECT_EQ(book(1).stored().first().value("source_id").toString(), book(0).numberOf(book(0).stored().first()));
        ASSERT_EQ(book(2).stored().size(), 1) << "journal summaries";
        EXPECT_EQ(book(2).stored().first().value("reference_id").toString(), book(1).numberOf(book(1).stored().first()));
    }
    bool savedSince(int from) const {
        for (int i = from; i < dialogs->shown().size(); ++i)
            if (dialogs->shown().at(i).request.message == txt("25")) return true;
        return false;
    }

    bool finishedSince(int from) const {
        for (int i = from; i < dialogs->shown().size(); ++i) {
            const QString text = dialogs->shown().at(i).request.message;
            if (text.contains(QStringLiteral("is finished")) || text.contains(QStringLiteral("اكتمل المصروف"))) return true;
        }
        return false;
    }

    std::vector<std::unique_ptr<FakeDocumentBook>> books;
    std::unique_ptr<AppWindow> window;
};

// Each step × each lost reply × the next Save of the same form or the next
// opening of the page.
TEST_F(ProvesOrAsksSteps, ALostReplyAtAnyStepOfAnExpenseIsFinishedOnceByTheNextSaveOrOpening) {
    const char* steps[] = {"the expense", "its payment voucher", "its journal summary"};
    qint64 first = 100;
    for (int step = 0; step < 3; ++step)
        for (const SentOnceFailure& failure : sentOnceFailures()) {
            if (std::string_view(failure.name) == "success without its number") continue;
            for (const bool reopen : {false, true}) {
                SCOPED_TRACE(std::string(steps[step]) + ", " + failure.name + (reopen ? ", the page opened again" : ", saved again"));
                first += 100;
                keep(first);
                auto c = filled(QStringLiteral("140"));
                failure.arm(book(step));
                // A summary's lost reply is looked up at once: its list lost
                // too, and the question that follows let go, it waits.
                if (step == 2) {
                    book(2).failNextList();
                    dialogs->setAutoAnswer(false);
                }
                const int shownBefore = int(dialogs->shown().size());
                c->addExpense();
                ASSERT_TRUE(waitFor([&] { return c->statusRequest() != StatusRequest::loading; }, 8000));
                for (int s = 0; s < 3; ++s)
                    ASSERT_EQ(book(s).stored().size(), s < step || (s == step && failure.stored) ? 1 : 0)
                        << steps[s];
                // A step may be missing: the form is not left as saved.
                EXPECT_FALSE(savedSince(shownBefore)) << dialogs->lastRequest().message.toStdString();
                EXPECT_EQ(c->amountController.text(), "140");

                if (step == 2) {
                    EXPECT_TRUE(sentOnceAsked(*dialogs, shownBefore));
                    dialogs->setAutoAnswer(true);
                }
                const int shownAgain = int(dialogs->shown().size());
                if (reopen) {
                    c.reset();
                    c = filled(QStringLiteral("140"));
                    // The page says the earlier expense is finished.
                    ASSERT_TRUE(waitFor([&] { return finishedSince(shownAgain); }, 8000))
                        << dialogs->lastRequest().message.toStdString();
                } else {
                    c->addExpense();
                    ASSERT_TRUE(waitFor([&] { return savedSince(shownAgain); }, 8000))
                        << dialogs->lastRequest().message.toStdString();
                }
                expectOneOfEach();
                // Nothing was stored: the lists prove it, and no question comes.
                if (!failure.stored) {
                    EXPECT_FALSE(sentOnceAsked(*dialogs, shownAgain));
                }
                // Finished: a later save is a new expense of its own.
                c.reset();
            }
        }
}

// The voucher stored as 63 and its reply lost, through the window in both
// languages: the page stays with the expense as typed and says what is not
// finished; the second click on Save sends voucher 63's summary, and no second
// expense or voucher.
TEST_F(ProvesOrAsksSteps, AnExpenseWhoseVoucherLostItsReplyIsFinishedByTheSecondSaveThroughTheWindow) {
    qint64 first = 3;
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        keep(first);
        first += 100;
        book(1).loseNextReply();
        window = std::make_unique<AppWindow>(QSize(1366, 768));
        setLanguage(lang);
        window->open(QStringLiteral("/onlineExpensesAdd"));
        auto* add = window->page<OnlineExpensesAdd>();
        ASSERT_TRUE(add);
        FormScreen* form = add->form();
        auto* account = form->findChild<DropdownField*>(QStringLiteral("_AccountDropdown"));
        ASSERT_TRUE(waitFor([&] { return account && account->comboBox()->count() > 0 && !account->comboBox()->currentText().isEmpty(); }));
        auto* treasury = form->findChild<DropdownField*>(QStringLiteral("expenseTreasuryField"));
        ASSERT_TRUE(waitFor([&] { return treasury->comboBox()->count() == 2; }));
        using namespace ExpenseWindowSteps;
        ASSERT_TRUE(typeInto(line(form, 0), lang == QLatin1String("ar") ? QStringLiteral("كهرباء") : QStringLiteral("Electricity")));
        typeDescription(form, QStringLiteral("Meter"));
        ASSERT_TRUE(typeInto(line(form, 2), QStringLiteral("140")));
        auto* category = form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField"));
        ASSERT_TRUE(category && category->comboBox()->count() > 1);
        ASSERT_TRUE(choose(category, category->comboBox()->itemText(1)));
        ASSERT_TRUE(pickDate(form->findChild<DateField*>(QStringLiteral("expenseDateField")), QDate(2025, 3, 6)));
        const int shownBefore = int(dialogs->shown().size());
        submit(form);
        ASSERT_TRUE(waitFor([&] { return dialogs->shown().size() > shownBefore; }, 8000))
            << server->requests().size() << " " << server->last().path.toStdString() << " "
            << form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField"))->comboBox()->currentText().toStdString();
        ASSERT_EQ(book(1).stored().size(), 1);
        const QString voucher = book(1).numberOf(book(1).stored().first());
        EXPECT_EQ(voucher, QString::number(first - 100 + 60));
        EXPECT_EQ(book(2).stored().size(), 0);
        EXPECT_FALSE(savedSince(shownBefore)) << dialogs->lastRequest().message.toStdString();
        ASSERT_TRUE(window->page<OnlineExpensesAdd>()) << "the page was left with the voucher's summary missing";
        EXPECT_EQ(line(form, 2)->text(), "140");

        const int shownAgain = int(dialogs->shown().size());
        submit(form);
        ASSERT_TRUE(waitFor([&] { return window->page<OnlineExpensesView>() != nullptr; }, 8000))
            << dialogs->lastRequest().message.toStdString();
        EXPECT_TRUE(savedSince(shownAgain));
        expectOneOfEach();
        EXPECT_EQ(book(2).stored().value(0).value("reference_id").toString(), voucher);
        window.reset();
    }
}

}  // namespace
