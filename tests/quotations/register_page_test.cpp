/*
 * Drives the local quotation register through a real window and compares what the page shows with
 * rows put in the local database. Quotations are saved first, by saveQuote or by plain SQL,
 * because the page only learns of them when it loads: on open(), on the refresh button, or on
 * coming back to it. The helpers then read the page from both sides: listed() takes ids from the
 * list's model, while click() and tapTile() send input through the window. Questions the page asks
 * land in the recorded dialogs, where a test answers them before it looks at the result.
 */
#include "quotations_fixture.h"

#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/quote_register/quote_convert_dialog.h"
#include "widget/quote_register/quote_list_model.h"
#include "widget/quote_register/quote_register_page.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {

// The local register as the program opens it, driven through the window.
class LocalRegisterPageTest : public QuotationsTest {
protected:
    void SetUp() override {
        QuotationsTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the flag has to be
        // checked here before any screens are built on a half-made fixture.
        if (HasFatalFailure()) return;
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    void TearDown() override {
        // The pages go first, while everything the base fixture set up for them still exists.
        screens.reset();
        QuotationsTest::TearDown();
    }
    QuoteRegisterPage* open() {
        screens->nav()->offAllNamed("/local_quote-invoice-view");
        RealScreens::settle();
        // The cast gives null when another kind of page is on top, so a test asserts on the result
        // before it uses the page.
        auto* p = qobject_cast<QuoteRegisterPage*>(screens->nav()->currentPage());
        if (p) WindowInput::ready(p);
        return p;
    }
    // A fatal assertion ends only this helper and the test runs on after it. The null check has to
    // come first, since the visibility check and its message both use the widget.
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        WindowInput::click(w);
        RealScreens::settle();
    }
    // The ids come out in row order, so comparing the result checks the sorting as well as which
    // quotations are listed.
    static QList<qint64> listed(QuoteRegisterPage* p) {
        QList<qint64> out;
        QAbstractItemModel* m = p->listView()->model();
        for (int r = 0; r < m->rowCount(); ++r) out.append(m->index(r, 0).data(QuoteListModel::IdRole).toLongLong());
        return out;
    }
    static void tapTile(QuoteRegisterPage* p, qint64 id) {
        // The row is looked up by id at each tap because a reload or a search moves quotations. An
        // id that is not listed gives -1 and stops here.
        const int row = listed(p).indexOf(id);
        ASSERT_GE(row, 0) << id;
        QListView* v = p->listView();
        const QModelIndex index = v->model()->index(row, 0);
        // A tile scrolled out of view has its rectangle outside the viewport, where a click would
        // miss it. The rectangle is therefore asked for only after the scroll has settled, and it
        // is in viewport coordinates.
        v->scrollTo(index);
        RealScreens::settle();
        WindowInput::click(v->viewport(), v->visualRect(index).center());
        RealScreens::settle();
    }
    // A quotation row by SQL with its id and time.
    static void quoteRow(qint64 id, const QVariant& name, const QString& createdAt, double finalAmount = 10,
                         int converted = 0, const QVariant& invoice = {}) {
        // One amount fills both the total and the final amount, so such a row carries no tax or
        // discount. The default invoice is a null QVariant, stored as NULL, and no detail lines
        // are written.
        run("INSERT INTO quote_invoices (id, customer_name, total_amount, final_amount, created_at, converted_to_invoice, "
            "sales_invoice_id, notes) VALUES (?, ?, ?, ?, ?, ?, ?, '')",
            {id, name, finalAmount, finalAmount, createdAt, converted, invoice});
    }
    // A null label and a hidden one both read as "<hidden>", so comparing the text also proves
    // that the label can be seen.
    static QString shownText(QLabel* l) { return l && l->isVisible() ? l->text() : QStringLiteral("<hidden>"); }

    // Held by pointer so that a test can drop the screens and build them again with other routes.
    std::unique_ptr<RealScreens> screens;
};

TEST_F(LocalRegisterPageTest, AnEmptyRegisterSaysSo) {
    QuoteRegisterPage* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shownText(p->listEmpty()), "No quotations found");
    EXPECT_EQ(shownText(p->detailsEmpty()), "Select a quotation to view details");
    EXPECT_EQ(p->listHeader()->text(), "List (0)");
}

// The rows are inserted with ids and times in different orders, so sorting by id cannot pass for
// sorting by time. By id the list would begin 120, 112; by time it begins 8, 7.
TEST_F(LocalRegisterPageTest, TheSearchMatchesNumbersAsTextAndNamesInAnyCase) {
    quoteRow(12, "Ali", "2024-03-01T10:00:00.000000");
    // The null name here is what the list later has to show as "Unknown customer".
    quoteRow(112, QVariant(), "2024-03-02T10:00:00.000000");
    quoteRow(120, "Omar", "2024-03-03T10:00:00.000000");
    quoteRow(7, "Store 12", "2024-03-04T10:00:00.000000");
    // This time is written with a space and no fraction, unlike the others, and still has to sort
    // as the newest.
    quoteRow(8, "SARA", "2024-03-05 09:00:00");
    QuoteRegisterPage* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(listed(p), (QList<qint64>{8, 7, 120, 112, 12}));
    EXPECT_EQ(p->listHeader()->text(), "List (5)");
    EXPECT_EQ(shownText(p->detailsTitle()), "Quotation #8");  // the newest is selected

    struct Case {
        const char* typed;
        QList<qint64> ids;
    };
    // "12" is found inside the numbers 12, 112 and 120 and inside the name "Store 12", so only 8
    // drops out. "sara" finds "SARA", "zz" finds nothing, and an empty field brings all five back
    // in the same order.
    for (const Case& c : QList<Case>{{"12", {7, 120, 112, 12}}, {"sara", {8}}, {"zz", {}}, {"", {8, 7, 120, 112, 12}}}) {
        SCOPED_TRACE(c.typed);
        // The field still holds the previous case's text, so it is emptied by keys first. For the
        // empty case that is the whole input and nothing is typed after it.
        p->searchField()->selectAll();
        WindowInput::key(p->searchField(), Qt::Key_Backspace);
        if (*c.typed) WindowInput::typeInto(p->searchField(), c.typed);
        RealScreens::settle();
        EXPECT_EQ(listed(p), c.ids);
        EXPECT_EQ(p->listHeader()->text(), QString("List (%1)").arg(c.ids.size()));
        // The details keep what was chosen before.
        EXPECT_EQ(shownText(p->detailsTitle()), "Quotation #8");
    }
    // Row 3 is quotation 112, counting from 0 in the order 8, 7, 120, 112, 12. This holds because
    // the last case cleared the search.
    const QModelIndex unnamed = p->listView()->model()->index(3, 0);
    EXPECT_EQ(unnamed.data(QuoteListModel::NameRole).toString(), "Unknown customer");
    EXPECT_EQ(p->listView()->model()->index(0, 0).data(QuoteListModel::DateRole).toString(), "2024-03-05");
}

TEST_F(LocalRegisterPageTest, TheChosenQuotationShowsWhatWillBeCharged) {
    // The lines come to 2.5 x 10 = 25 and 3 x 4 = 12, which gives the 37.00 expected for the
    // items. The last two numbers are the tax and discount percentages.
    const qint64 id = saveQuote({quoteItem(tea, "شاي", 2.5, 10, "علبة"), quoteItem(cup, "كوب", 3, 4, "حبة")}, QVariant(),
                                "Sara", "D-9", 7.5, 12.5);
    QuoteRegisterPage* p = open();
    ASSERT_NE(p, nullptr);
    // Selected at load with its lines; a tap on its tile shows the same.
    EXPECT_EQ(p->linesTable()->rowCount(), 2);
    tapTile(p, id);
    ASSERT_EQ(p->linesTable()->rowCount(), 2);
    const TableRow* first = p->linesTable()->rowAt(0);
    ASSERT_NE(first, nullptr);
    // Quantities show only the decimals they need, "2.5" and "3", while the line total has two.
    EXPECT_EQ(first->cells.at(3).text, "2.5");
    EXPECT_EQ(first->cells.at(5).text, "25.00");
    EXPECT_EQ(p->linesTable()->rowAt(1)->cells.at(3).text, "3");
    // The percentages lose their fraction and are not rounded: 7.5 shows as 7 and 12.5 as 12.
    EXPECT_EQ(shownText(p->summaryLabel("tax")), "Tax (7%)");
    EXPECT_EQ(shownText(p->summaryLabel("discount")), "Discount (12%)");
    EXPECT_TRUE(shownText(p->summaryValue("discount")).startsWith("-"));
    EXPECT_EQ(shownText(p->summaryValue("items")), "37.00");
    EXPECT_EQ(shownText(p->infoValue("delivery")), "D-9");
    EXPECT_EQ(shownText(p->infoValue("customer")), "Sara");
    EXPECT_TRUE(p->deleteButton()->isVisible());
    EXPECT_TRUE(p->convertButton()->isVisible());
    EXPECT_FALSE(p->convertedBadge()->isVisible());

    const qint64 plain = saveQuote({quoteItem(cup, "كوب", 1, 4, "حبة")}, QVariant(), "x");
    // The conversion is written straight into the table, behind the page's back, so the refresh
    // click below is needed before the page can know of it.
    run("UPDATE quote_invoices SET converted_to_invoice = 1, sales_invoice_id = 12 WHERE id = ?", {plain});
    click(p->refreshButton());
    tapTile(p, plain);
    EXPECT_EQ(shownText(p->convertedBadge()), "Converted to Invoice #12");
    // A converted quotation can still be printed, but it can be neither deleted nor converted a
    // second time.
    EXPECT_TRUE(p->printButton()->isVisible());
    EXPECT_FALSE(p->deleteButton()->isVisible());
    EXPECT_FALSE(p->convertButton()->isVisible());
    EXPECT_EQ(p->summaryLabel("tax"), nullptr);  // no tax, no discount: two rows only
    EXPECT_EQ(p->summaryLabel("discount"), nullptr);
    EXPECT_EQ(p->infoValue("delivery"), nullptr);
    const int row = listed(p).indexOf(plain);
    EXPECT_TRUE(p->listView()->model()->index(row, 0).data(QuoteListModel::ConvertedRole).toBool());
}

// Whatever read the list again selects the newest by its header, and a tap
// shows its lines; a search keeps the one on show as it was.
TEST_F(LocalRegisterPageTest, EveryLoadSelectsTheNewestAndATapShowsItsLines) {
    // New Quotation leads to a page that stands in for the cart.
    screens.reset();
    QList<AppRoute> routes{RealScreens::standIn("/local_quote-invoice-add")};
    routes.append(appRoutes());
    screens = std::make_unique<RealScreens>(routes);
    // The item's name runs through both lines, "B" and "B cup" for example, so the lines shown
    // tell which quotation they belong to.
    const auto quoteOf = [this](const QString& item) {
        return saveQuote({quoteItem(tea, item, 1, 10, "box"), quoteItem(cup, item + " cup", 2, 4, "piece")});
    };
    const qint64 oldest = quoteOf("A");
    QuoteRegisterPage* p = nullptr;
    qint64 newest = oldest;

    struct Step {
        const char* name;
        std::function<void()> act;
        // A search keeps the quotation on show, lines and all.
        bool keepsShown = false;
    };
    // The steps run in this order and each starts from what the last one left: A, then B, then C
    // is the newest, and the delete at the end takes C away so that B is the newest again.
    const QList<Step> steps{
        {"the first load", [&] { p = open(); }},
        {"the refresh button", [&] {
             newest = quoteOf("B");
             click(p->refreshButton());
         }},
        {"back from the cart", [&] {
             // C is saved while the other page is on top. The same page object must come back, and
             // it must have read the list again.
             click(p->newButton());
             ASSERT_EQ(screens->nav()->currentRoute(), "/local_quote-invoice-add");
             newest = quoteOf("C");
             QWidget* back = screens->nav()->currentPage()->findChild<QWidget*>("backButton");
             ASSERT_NE(back, nullptr);
             click(back);
             ASSERT_EQ(screens->nav()->currentPage(), p);
         }},
        {"a search", [&] {
             // The list narrows to the oldest quotation while the details stay on the newest,
             // which is then no longer listed. That is why the loop does not tap a tile after a
             // search.
             WindowInput::typeInto(p->searchField(), QString::number(oldest));
             RealScreens::settle();
             ASSERT_EQ(listed(p), QList<qint64>{oldest});
         }, true},
        {"a search cleared", [&] {
             p->searchField()->selectAll();
             WindowInput::key(p->searchField(), Qt::Key_Backspace);
             RealScreens::settle();
         }, true},
        {"a delete", [&] {
             click(p->deleteButton());
             dialogs->answer(true);
             RealScreens::settle();
             // The newest is asked of the table itself, since the quotation just deleted was the
             // newest until now.
             newest = scalar("SELECT MAX(id) FROM quote_invoices").toLongLong();
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        ASSERT_NE(p, nullptr);
        // The expected name is read from the stored quotation, so the check follows whichever one
        // the step left as the newest.
        const QString item = stored(newest).lines().first().productName.value_or(QString());
        EXPECT_EQ(shownText(p->detailsTitle()), QString("Quotation #%1").arg(newest));
        if (!s.keepsShown) {
            EXPECT_EQ(p->linesTable()->rowCount(), 2) << "the newest's lines, before a tap";
            tapTile(p, newest);
        }
        ASSERT_EQ(p->linesTable()->rowCount(), 2);
        EXPECT_EQ(p->linesTable()->rowAt(0)->cells.at(1).text, item);
        EXPECT_EQ(p->linesTable()->rowAt(1)->cells.at(1).text, item + " cup");
    }
}

TEST_F(LocalRegisterPageTest, DeleteAsksThenReloadsAndACashierNeedsTheRight) {
    const qint64 keep = quoteOf100();
    const qint64 id = quoteOf100();
    QuoteRegisterPage* p = open();
    ASSERT_NE(p, nullptr);
    tapTile(p, id);
    // Emptying the record makes the count below cover this click alone.
    dialogs->clear();
    click(p->deleteButton());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, "Confirm Delete");
    EXPECT_EQ(dialogs->lastRequest().message, QString("Delete quotation #%1?").arg(id));
    EXPECT_TRUE(dialogs->lastRequest().destructive);
    dialogs->answer(true);
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().title, "Updated");
    EXPECT_EQ(dialogs->lastRequest().message, "Quote deleted successfully");
    EXPECT_EQ(listed(p), (QList<qint64>{keep}));
    EXPECT_EQ(shownText(p->detailsTitle()), QString("Quotation #%1").arg(keep));

    prefs().setString("userType", "cashier");
    // The right is looked at after the question is answered: the cashier still gets the question,
    // then the denial, which makes two dialogs, and the quotation stays.
    prefs().setBool("can_delete_invoice", false);

    dialogs->clear();
    click(p->deleteButton());
    dialogs->answer(true);
    RealScreens::settle();
    ASSERT_EQ(dialogs->count(), 2);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_EQ(listed(p), (QList<qint64>{keep}));

    // The last one deleted: nothing stays on show to be converted.
    prefs().setString("userType", "admin");
    // can_delete_invoice is still false here, so this delete goes through on the admin user type
    // alone.
    dialogs->clear();
    click(p->deleteButton());
    dialogs->answer(true);
    RealScreens::settle();
    EXPECT_TRUE(listed(p).isEmpty());
    EXPECT_EQ(shownText(p->detailsEmpty()), "Select a quotation to view details");
}

TEST_F(LocalRegisterPageTest, TheConversionDialogConvertsAndClosesItselfOnly) {
    const qint64 id = quoteOf100();
    QuoteRegisterPage* p = open();
    ASSERT_NE(p, nullptr);
    click(p->convertButton());
    QuoteConvertDialog* d = p->window()->findChild<QuoteConvertDialog*>();
    ASSERT_NE(d, nullptr);
    // The dialog may be deleted once it closes. The QPointer turns null then, so the wait below
    // never touches a dead object.
    QPointer<QuoteConvertDialog> alive(d);
    EXPECT_EQ(d->paymentMethod(), "cash");
    EXPECT_EQ(d->paymentType(), "network_payment");
    // Cash is chosen first so that the later return to Network can be told from a choice that
    // never changed.
    click(d->option("cash_payment"));
    click(d->option("deferred"));
    EXPECT_EQ(d->paymentType(), "cash_payment");
    EXPECT_FALSE(d->option("network_payment")->isVisible());
    click(d->option("cash"));
    EXPECT_EQ(d->paymentType(), "network_payment");  // back to Network
    EXPECT_TRUE(d->option("network_payment")->isVisible());
    click(d->convertButton());
    EXPECT_TRUE(waitFor([&] { return !alive || !alive->isVisible(); }));
    // The query has no condition, as this conversion is expected to be the only sale in the table.
    EXPECT_EQ(scalar("SELECT selected_network_or_cash_payment FROM sales_invoices").toString(), "network_payment");
    EXPECT_EQ(scalar("SELECT converted_to_invoice FROM quote_invoices WHERE id = ?", {id}).toInt(), 1);
    // Only the dialog closes. The register stays on top and shows the badge without a refresh
    // click.
    EXPECT_EQ(screens->nav()->currentPage(), p);
    EXPECT_EQ(shownText(p->convertedBadge()), "Converted to Invoice #" + lastInvoiceId());
}

}  // namespace
