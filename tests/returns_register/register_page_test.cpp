/*
 * Drives the sales and purchase return registers through clicks and checks what the user would
 * then see: figures, cards, filters, printing, details, languages and currency. A test stores its
 * rows first and then opens the page by route, since the page loads its list on opening; open()
 * waits until that load has ended. Cards are checked through the model's roles and widgets through
 * their object names. Printing goes to callbacks that record what they were given and return an
 * error text, where an empty one means success. The dialogs helper counts the messages shown.
 */
#include "register_fixture.h"
#include "core/functions/app_clock.h"

#include "app/app_navigator.h"
#include "core/localization/my_translation.h"
#include "dynamic_currency_image/country_currency.h"
#include "routes/app_routes.h"
#include "screen/local_screen/returns_register/local_returns_purchases_invoice_view.h"
#include "screen/local_screen/returns_register/local_returns_sales_invoice_view.h"
#include "support/real_screens.h"
#include "widget/general/main_layout.h"
#include "widget/general/menu_dropdown.h"
#include "widget/returns_register/return_card_delegate.h"
#include "widget/returns_register/return_cards_model.h"
#include "widget/returns_register/return_details_dialog.h"
#include "widget/returns_register/returns_filter_dialog.h"
#include "widget/returns_register/returns_print_results_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// The registers as the program opens them, driven by clicks.
class ReturnsRegisterPageTest : public ReturnsRegisterTest {
protected:
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before the screens are built on a half-made fixture.
    void SetUp() override {
        ReturnsRegisterTest::SetUp();
        if (HasFatalFailure()) return;
        dialogs->setAutoAnswer(true);
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    // The screens go first, while what the base fixture set up still stands.
    void TearDown() override {
        screens.reset();
        ReturnsRegisterTest::TearDown();
    }
    // Replaces the whole page stack, so each call starts from a fresh page. Gives nullptr both
    // when the route leads to something other than a register and when loading does not end in
    // time, so callers need just one null check.
    ReturnsRegisterPage* open(const char* route) {
        screens->nav()->offAllNamed(route);
        RealScreens::settle();
        auto* p = qobject_cast<ReturnsRegisterPage*>(screens->nav()->currentPage());
        if (p && !waitFor([p] { return !p->registerController()->isLoading; })) return nullptr;
        return p;
    }
    // Searches the whole application because a dialog need not be a child of the page. Hidden
    // widgets are passed over, so a nullptr also serves as the sign that a dialog has closed,
    // which is how the tests wait for it.
    template <class W> static W* visible(const char* name) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<W*>(w); d && d->isVisible() && d->objectName() == QLatin1String(name)) return d;
        return nullptr;
    }
    // Finds hidden children too, unlike visible(), so a test can ask whether a part is hidden.
    template <class W = QWidget> static W* part(QWidget* in, const char* name) {
        return in ? in->findChild<W*>(QLatin1String(name)) : nullptr;
    }
    static QString text(QWidget* in, const char* name) {
        auto* l = part<QLabel>(in, name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // Sends a real mouse press and release, so the button must be visible and enabled. The ASSERTs
    // leave only this function: after a failed click the calling test still runs on to its own
    // next check.
    static void click(QWidget* in, const char* name) {
        auto* b = part<QAbstractButton>(in, name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        RealScreens::settle();
    }
    // Picks by the item's data, not its caption, so the choice holds in both languages. An unknown
    // value gives index -1 and leaves the box with nothing selected.
    static void choose(QComboBox* box, const QString& value) { box->setCurrentIndex(box->findData(value)); }
    // The card's button is painted, not a widget, so its place comes from the delegate's own
    // geometry, mirrored by the layout direction. visualRect is in viewport coordinates and
    // follows scrolling, so the row must be in view for the click to land on it.
    static void clickDetails(QListView* view, int row) {
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        const QRect r = ReturnCardDelegate::partRect(cell, ReturnCardDelegate::Part::DetailsButton, view->layoutDirection());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        RealScreens::settle();
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(ReturnsRegisterPageTest, AnEmptyRegisterShowsZeroFiguresAndNoPrint) {
    for (const char* route : {"/localReturnsSalesInvoiceView", "/localReturnsPurchasesInvoiceView"}) {
        SCOPED_TRACE(route);
        ReturnsRegisterPage* p = open(route);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(text(p, "returnsFigureCount"), "0");
        EXPECT_EQ(text(p, "returnsFigureAmount"), "0.00");
        EXPECT_EQ(text(p, "returnsFigureToday"), "0");
        // These are the texts for a register with no returns stored, where there is nothing to
        // clear; when filters leave nothing, 570 and 572 take their place and the clear button is
        // offered.
        EXPECT_EQ(text(p, "returnsEmptyTitle"), txt("569"));
        EXPECT_EQ(text(p, "returnsEmptyHint"), txt("571"));
        EXPECT_FALSE(part(p, "returnsEmptyTitle")->isHidden());
        EXPECT_TRUE(part(p, "returnsEmptyClear")->isHidden());
        EXPECT_TRUE(part(p, "returnsPrint")->isHidden());
        EXPECT_EQ(part<QPushButton>(p, "returnsNewInvoice")->text(), txt("388"));
    }
}

// Walks one sales page through its whole use. The steps build on each other: the filter applied
// midway is what the print summary, the printed rows and the details then rely on, until the clear
// button removes it at the end.
TEST_F(ReturnsRegisterPageTest, FromTheMenuThroughFilterPrintAndDetails) {
    const qint64 customer = addCustomer(0);
    invoiceNumbered(ReturnSide::Sales, 12, 150, customer);
    invoiceNumbered(ReturnSide::Sales, 13, 80);
    invoiceNumbered(ReturnSide::Sales, 112, 80);
    const QDateTime now = AppClock::now();
    // The three returns differ on purpose: one from now with two lines, one with a fractional
    // second and no customer, one with a space in place of the T, an unlisted refund method and no
    // lines. Their sum is 50 + 12.5 + 7 = 69.5.
    const qint64 cash = addReturn(ReturnSide::Sales, {12, local(now), "نقدي", 50, "منتج معيب", 2});
    addReturn(ReturnSide::Sales, {13, "2025-03-01T14:05:09.123456", "تحويل بنكي", 12.5, {}, 1});
    addReturn(ReturnSide::Sales, {112, "2025-03-01 14:05:09", "شيك", 7, "", 0});

    // The main menu's "468" opens the sales register.
    ASSERT_NE(open("/localReturnsPurchasesInvoiceView"), nullptr);
    // Starting on the purchases page makes the arrival on the sales page proof that the menu entry
    // did it.
    auto* frame = screens->nav()->currentPage()->findChild<MainLayout*>();
    ASSERT_NE(frame, nullptr);
    // Only a group holding the sales route is opened, and the button is then matched by its
    // caption among the opened list's items. The search over groups stops once entry is set.
    QAbstractButton* entry = nullptr;
    for (int g = 0; g < frame->groups().size() && !entry; ++g)
        for (const MenuEntry& e : frame->groups().at(g).entries)
            if (e.route == QLatin1String("/localReturnsSalesInvoiceView"))
                if (MenuDropdown* list = frame->openGroup(g))
                    for (QAbstractButton* b : list->items())
                        if (b->text() == txt("468")) entry = b;
    ASSERT_NE(entry, nullptr);
    entry->click();
    ASSERT_TRUE(waitFor([this] { return qobject_cast<LocalReturnsSalesInvoiceView*>(screens->nav()->currentPage()); }));
    auto* p = qobject_cast<ReturnsRegisterPage*>(screens->nav()->currentPage());
    // The page was reached without open(), so the wait for its load has to be done here; before
    // that the row count means nothing.
    ASSERT_TRUE(waitFor([p] { return !p->registerController()->isLoading; }));
    ReturnsRegisterController* c = p->registerController();

    // Cards are painted rows of a model, newest first.
    QListView* view = p->cardsView();
    ASSERT_TRUE(view->isVisible());
    ASSERT_EQ(view->model()->rowCount(), 3);
    EXPECT_TRUE(view->viewport()->findChildren<QWidget*>().isEmpty()) << "no widget per card";
    // Grabbing the viewport makes the delegate paint the cards at least once.
    EXPECT_FALSE(view->viewport()->grab().isNull());
    const auto role = [view](int row, int r) { return view->model()->index(row, 0).data(r); };
    EXPECT_EQ(role(0, ReturnCardsModel::IdRole).toLongLong(), cash);
    EXPECT_EQ(role(0, ReturnCardsModel::PartyRole).toString(), "عميل");
    EXPECT_EQ(role(0, ReturnCardsModel::AmountRole).toString(), "50.00");
    // The date chip keeps the day alone, both from "2025-03-01T14:05:09.123456" here and from
    // "2025-03-01 14:05:09" in row 2.
    EXPECT_EQ(role(1, ReturnCardsModel::DateChipRole).toString(), "2025-03-01");
    EXPECT_EQ(role(1, ReturnCardsModel::AmountRole).toString(), "12.50");
    EXPECT_TRUE(role(1, ReturnCardsModel::PartyRole).isNull());
    EXPECT_EQ(role(2, ReturnCardsModel::DateChipRole).toString(), "2025-03-01");
    // The stored "شيك" is expected to read as not specified, not to appear as it was stored.
    EXPECT_EQ(role(2, ReturnCardsModel::RefundTextRole).toString(), "غير محدد");
    EXPECT_EQ(role(2, ReturnCardsModel::ItemsCountRole).toLongLong(), 0);
    EXPECT_EQ(text(p, "returnsFigureCount"), "3");
    EXPECT_EQ(text(p, "returnsFigureAmount"), "69.50");
    // Of the three, just the return stamped with AppClock::now() falls on the current day.
    EXPECT_EQ(text(p, "returnsFigureToday"), "1");

    // "568": Cancel drops what was chosen; Apply applies it.
    click(p, "returnsFilter");
    auto* filter = visible<ReturnsFilterDialog>("returnsFilterDialog");
    ASSERT_NE(filter, nullptr);
    choose(filter->periodBox(), "today");
    choose(filter->methodBox(), "نقدي");
    click(filter, "returnsFilterCancel");
    ASSERT_TRUE(waitFor([] { return !visible<ReturnsFilterDialog>("returnsFilterDialog"); }));
    EXPECT_EQ(c->selectedDateFilter, "all");
    EXPECT_EQ(c->selectedRefundMethod, "all");
    EXPECT_EQ(view->model()->rowCount(), 3);

    click(p, "returnsFilter");
    filter = visible<ReturnsFilterDialog>("returnsFilterDialog");
    ASSERT_NE(filter, nullptr);
    // A reopened dialog starts from the applied filters, so the choice cancelled before must not
    // come back.
    EXPECT_EQ(filter->periodBox()->currentData().toString(), "all");
    choose(filter->periodBox(), "today");
    choose(filter->methodBox(), "نقدي");
    click(filter, "returnsFilterApply");
    // Today and cash together leave the return of 50; the figures follow the filtered rows, not
    // the whole register.
    ASSERT_EQ(view->model()->rowCount(), 1);
    EXPECT_EQ(text(p, "returnsFigureCount"), "1");
    EXPECT_EQ(text(p, "returnsFigureAmount"), "50.00");

    // The print icon: the summary names the applied filters; "319" prints,
    // the dialog holds while printing and then closes.
    c->setPrintPauseForTesting(150);
    QList<ReturnRegisterRow> printedRows;
    ReturnsListFilters printedFilters;
    SavedReturn printedDetails;
    // Both callbacks write to the locals above by reference, so those must stay in scope as long
    // as a print can run. The empty QString reports success.
    c->setPrintersForTesting(
        [&](bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters) {
            EXPECT_FALSE(purchases);
            printedRows = rows;
            printedFilters = filters;
            return QString();
        },
        [&](const SavedReturn& shown) {
            printedDetails = shown;
            return QString();
        });
    click(p, "returnsPrint");
    auto* print = visible<ReturnsPrintResultsDialog>("returnsPrintResultsDialog");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(text(print, "returnsPrintCount"), "1 " + txt("600"));
    EXPECT_EQ(text(print, "returnsPrintTotal"), "50.00");
    QStringList values;
    for (QLabel* l : print->findChildren<QLabel*>("returnsPrintFilterValue")) values.append(l->text());
    // The order counts: first the period's caption, then the refund method.
    EXPECT_EQ(values, (QStringList{txt("567"), "نقدي"}));
    click(print, "returnsPrintStart");
    EXPECT_TRUE(c->isPrinting());
    // Escape reaches a QDialog through reject(), so calling it directly tests that way out.
    print->reject();
    EXPECT_TRUE(print->isVisible()) << "no dismissing while printing";
    EXPECT_FALSE(part(p, "returnsPrint")->isEnabled());
    EXPECT_TRUE(part<QPushButton>(p, "returnsPrint")->icon().isNull()) << "the ring stands in for the icon";
    ASSERT_TRUE(waitFor([] { return !visible<ReturnsPrintResultsDialog>("returnsPrintResultsDialog"); }));
    EXPECT_FALSE(c->isPrinting());
    // A print that succeeds ends without a message.
    EXPECT_EQ(dialogs->count(), 0);
    ASSERT_EQ(printedRows.size(), 1);
    EXPECT_EQ(printedRows.at(0).id, cash);
    EXPECT_EQ(printedRows.at(0).partyName, "عميل");
    EXPECT_EQ(printedFilters.period, "today");
    EXPECT_EQ(printedFilters.refundMethod, "نقدي");

    // "585" opens the details; their "319" closes only the details.
    clickDetails(view, 0);
    auto* details = visible<ReturnDetailsDialog>("returnDetailsDialog");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->titleLabel()->text(), txt("504") + " " + QString::number(cash) + "#");
    QStringList shown;
    for (QLabel* l : details->findChildren<QLabel*>("returnDetailsValue")) shown.append(l->text());
    // 50 returned out of invoice 12's 150 is 33.3%.
    EXPECT_TRUE(shown.contains("33.3%")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("#12"));
    click(details, "returnDetailsPrint");
    ASSERT_TRUE(waitFor([] { return !visible<ReturnDetailsDialog>("returnDetailsDialog"); }));
    // The details print gets the return with its two lines, where the list print got register
    // rows.
    EXPECT_EQ(printedDetails.lines.size(), 2);
    EXPECT_EQ(screens->nav()->currentPage(), p);
    EXPECT_TRUE(p->isVisible());

    // Filters that leave nothing offer "318", which brings every row back.
    c->applyFilterChoices("all", "all", "999");
    RealScreens::settle();
    EXPECT_EQ(text(p, "returnsEmptyTitle"), txt("570"));
    EXPECT_EQ(text(p, "returnsEmptyHint"), txt("572"));
    EXPECT_TRUE(part(p, "returnsPrint")->isHidden());
    click(p, "returnsEmptyClear");
    EXPECT_EQ(view->model()->rowCount(), 3);
    // Clearing must also empty the search field, or the text would no longer match the rows shown.
    EXPECT_EQ(c->searchController.text(), "");
}

// One choice in the filter has to match two stored spellings, "Cash" and "نقدي", and still leave
// out "Exchange". The cards come newest first, so the Arabic one from 2 March precedes the English
// one from 1 March.
TEST_F(ReturnsRegisterPageTest, PurchasesFilterByCashKeepsReturnsStoredInEnglish) {
    invoiceNumbered(ReturnSide::Purchases, 30);
    const qint64 english = addReturn(ReturnSide::Purchases, {30, "2025-03-01T10:00:00", "Cash", 5});
    const qint64 arabic = addReturn(ReturnSide::Purchases, {30, "2025-03-02T10:00:00", "نقدي", 6});
    addReturn(ReturnSide::Purchases, {30, "2025-03-03T10:00:00", "Exchange", 7});
    ReturnsRegisterPage* p = open("/localReturnsPurchasesInvoiceView");
    ASSERT_NE(qobject_cast<LocalReturnsPurchasesInvoiceView*>(p), nullptr);
    click(p, "returnsFilter");
    auto* filter = visible<ReturnsFilterDialog>("returnsFilterDialog");
    ASSERT_NE(filter, nullptr);
    choose(filter->methodBox(), "نقدي");
    click(filter, "returnsFilterApply");
    QList<qint64> ids;
    for (int r = 0; r < p->cardsView()->model()->rowCount(); ++r)
        ids.append(p->cardsView()->model()->index(r, 0).data(ReturnCardsModel::IdRole).toLongLong());
    EXPECT_EQ(ids, (QList<qint64>{arabic, english}));
    // Row 1 was stored as "Cash", yet its card reads in Arabic like the other.
    EXPECT_EQ(p->cardsView()->model()->index(1, 0).data(ReturnCardsModel::RefundTextRole).toString(), "نقدي");
}

// A card's reason from the reasons list reads in the interface's language
// whichever language it was stored in; a reason typed freely stays as typed.
TEST_F(ReturnsRegisterPageTest, TheCardsReasonReadsInTheInterfacesLanguage) {
    invoiceNumbered(ReturnSide::Purchases, 40);
    addReturn(ReturnSide::Purchases, {40, "2025-03-01T10:00:00", "نقدي", 5, "منتج معيب", 1});
    addReturn(ReturnSide::Purchases, {40, "2025-03-02T10:00:00", "نقدي", 6, "Expired product", 1});
    addReturn(ReturnSide::Purchases, {40, "2025-03-03T10:00:00", "نقدي", 7, "كرتون ممزق", 1});
    // The same three rows are read twice. The oldest, stored as "منتج معيب", reads "Defective
    // product" in English and unchanged in Arabic; the newest is free text and is equal in both
    // lists.
    const struct {
        const char* language;
        QStringList reasons;  // newest first
    } cases[] = {{"en", {"كرتون ممزق", "Expired product", "Defective product"}},
                 {"ar", {"كرتون ممزق", "منتج منتهي الصلاحية", "منتج معيب"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.language);
        // The language is set before the page opens, so that the page is built and loaded in it.
        setLanguage(k.language);
        ReturnsRegisterPage* p = open("/localReturnsPurchasesInvoiceView");
        ASSERT_NE(p, nullptr);
        QStringList shown;
        for (int r = 0; r < p->cardsView()->model()->rowCount(); ++r)
            shown.append(p->cardsView()->model()->index(r, 0).data(ReturnCardsModel::ReasonRole).toString());
        EXPECT_EQ(shown, k.reasons);
    }
}

// A failing printout leaves its dialog open, enabled, with the reason shown;
// a details print that succeeds after its dialog has gone closes nothing else.
TEST_F(ReturnsRegisterPageTest, PrintFailuresReachTheUserAndSuccessClosesOnlyItsDialog) {
    invoiceNumbered(ReturnSide::Sales, 9);
    const qint64 id = addReturn(ReturnSide::Sales, {9, "2025-03-01T10:00:00", "نقدي", 5});
    ReturnsRegisterPage* p = open("/localReturnsSalesInvoiceView");
    ASSERT_NE(p, nullptr);
    ReturnsRegisterController* c = p->registerController();
    ReturnsListFilters printedFilters;
    // QPointer turns null once the dialog is deleted, so the printer callback and the later checks
    // can test it without touching a dead object.
    QPointer<ReturnDetailsDialog> details;
    // This steers the details printer: with a text it fails, and once cleared it closes the dialog
    // in mid-print and then reports success.
    QString detailsError = "paper jam";
    c->setPrintersForTesting(
        [&](bool, const QList<ReturnRegisterRow>&, const ReturnsListFilters& filters) {
            printedFilters = filters;
            return QStringLiteral("disk full");
        },
        [&](const SavedReturn& shown) {
            EXPECT_EQ(shown.id, id);
            // Closed by the user while printing.
            if (detailsError.isEmpty() && details) details->close();
            return detailsError;
        });

    click(p, "returnsPrint");
    auto* print = visible<ReturnsPrintResultsDialog>("returnsPrintResultsDialog");
    ASSERT_NE(print, nullptr);
    click(print, "returnsPrintStart");
    // Checked without waiting: the failure must have been reported by the time click() returns.
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("604") + "disk full");
    EXPECT_TRUE(print->isVisible());
    EXPECT_TRUE(print->printButton()->isEnabled());
    EXPECT_TRUE(print->cancelButton()->isEnabled());
    EXPECT_FALSE(c->isPrinting());
    EXPECT_EQ(printedFilters.period, "all");
    click(print, "returnsPrintCancel");
    ASSERT_TRUE(waitFor([] { return !visible<ReturnsPrintResultsDialog>("returnsPrintResultsDialog"); }));

    clickDetails(p->cardsView(), 0);
    details = visible<ReturnDetailsDialog>("returnDetailsDialog");
    ASSERT_NE(details, nullptr);
    click(details, "returnDetailsPrint");
    ASSERT_EQ(dialogs->count(), 2);
    // The details print shows the printer's text as it is, while the list print puts text 604
    // before it.
    EXPECT_EQ(dialogs->lastRequest().message, "paper jam");
    ASSERT_TRUE(details && details->isVisible());
    EXPECT_TRUE(details->closeButton()->isEnabled());

    // From here on the dialog is already closed when the success arrives. If success closed
    // whatever is on top, the register page itself would go, which the route and page checks below
    // would show.
    detailsError.clear();
    click(details, "returnDetailsPrint");
    ASSERT_TRUE(waitFor([] { return !visible<ReturnDetailsDialog>("returnDetailsDialog"); }));
    EXPECT_EQ(screens->nav()->currentPage(), p);
    EXPECT_EQ(screens->nav()->currentRoute(), "/localReturnsSalesInvoiceView");
    EXPECT_TRUE(p->isVisible());
}

// "585" deep in a scrolled list opens the details of that card's own return,
// and the list keeps its place.
TEST_F(ReturnsRegisterPageTest, DetailsOfACardDeepInTheListAreThatCardsReturn) {
    // Thirty returns, at 10:00 to 10:29, overfill the list; the two-digit padding turns 7 into
    // "10:07". With the newest first, a card's row number and its order of insertion run opposite
    // ways, so mixing them up would show a wrong id.
    invoiceNumbered(ReturnSide::Sales, 4);
    for (int i = 0; i < 30; ++i)
        addReturn(ReturnSide::Sales, {4, QStringLiteral("2025-03-01T10:%1:00").arg(i, 2, 10, QLatin1Char('0')), "نقدي", 1});
    ReturnsRegisterPage* p = open("/localReturnsSalesInvoiceView");
    ASSERT_NE(p, nullptr);
    QListView* view = p->cardsView();
    // The scroll range exists only after the cards are laid out; scrolling sooner would stay at 0.
    ASSERT_TRUE(waitFor([view] { return view->verticalScrollBar()->maximum() > 0; }));
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    RealScreens::settle();
    const int at = view->verticalScrollBar()->value();
    // Takes whichever card lies at mid-height, so the test does not depend on card or window size.
    // A row above 0 then proves that the list really moved.
    const QModelIndex shown = view->indexAt(QPoint(20, view->viewport()->height() / 2));
    ASSERT_TRUE(shown.isValid());
    ASSERT_GT(shown.row(), 0);
    clickDetails(view, shown.row());
    auto* details = visible<ReturnDetailsDialog>("returnDetailsDialog");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->titleLabel()->text(),
              txt("504") + " " + shown.data(ReturnCardsModel::IdRole).toString() + "#");
    click(details, "returnDetailsClose");
    ASSERT_TRUE(waitFor([] { return !visible<ReturnDetailsDialog>("returnDetailsDialog"); }));
    // Opening and closing the details must not reload or reset the list's position.
    EXPECT_EQ(view->verticalScrollBar()->value(), at);
}

// The money box ends with the chosen currency's symbol: a page opened after
// the choice draws the card otherwise than one opened before it.
TEST_F(ReturnsRegisterPageTest, TheCardsAmountCarriesTheChosenCurrencySymbol) {
    invoiceNumbered(ReturnSide::Sales, 4);
    addReturn(ReturnSide::Sales, {4, QStringLiteral("2025-03-01T10:00:00"), "نقدي", 1});
    // Opens a new page on each call and grabs just the first card. If the page fails to open it
    // gives a null image, which the null check or the size comparison below then catches.
    const auto card = [this] {
        ReturnsRegisterPage* p = open("/localReturnsSalesInvoiceView");
        if (!p) return QImage();
        QListView* view = p->cardsView();
        return view->viewport()->grab(view->visualRect(view->model()->index(0, 0))).toImage();
    };
    // Removing the choice gives a known start, whatever was stored before.
    prefs().remove(QStringLiteral("selected_country"));
    const QImage before = card();
    prefs().setString(QStringLiteral("selected_country"), CountryCurrency::defaultRecord().toJsonText());
    const QImage after = card();
    ASSERT_FALSE(before.isNull());
    // With equal sizes, the difference lies in what was painted, not in the card's shape.
    ASSERT_EQ(before.size(), after.size());
    EXPECT_NE(before, after);
}

// Adds nothing to the fixture; it gives its tests a suite name of their own, by which they can be
// run apart.
class AfterWeekOne : public ReturnsRegisterPageTest {};

// The English details name the stored refund method in English on both sides;
// a purchase return settled against the supplier says so.
TEST_F(AfterWeekOne, EnglishDetailsNameTheStoredRefundMethodInEnglish) {
    setLanguage(QStringLiteral("en"));
    // "رصيد عميل" stands twice with different results: customer credit on the sales side, supplier
    // credit on the purchase side.
    const struct {
        ReturnSide side;
        const char* route;
        const char* stored;
        const char* shown;
    } cases[] = {
        {ReturnSide::Sales, "/localReturnsSalesInvoiceView", "نقدي", "Cash"},
        {ReturnSide::Sales, "/localReturnsSalesInvoiceView", "رصيد عميل", "Customer credit"},
        {ReturnSide::Purchases, "/localReturnsPurchasesInvoiceView", "رصيد عميل", "Supplier credit"},
        {ReturnSide::Purchases, "/localReturnsPurchasesInvoiceView", "Cash", "Cash"},
    };
    // Counts up before use, so the cases get invoices 41 to 44.
    qint64 invoice = 40;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stored);
        invoiceNumbered(k.side, ++invoice);
        // Returns on the same side share one time, and the test opens row 0, so the later insert
        // has to sort first on a tie. Otherwise the second case would find "Cash" from the first
        // instead of "Customer credit".
        addReturn(k.side, {invoice, QStringLiteral("2099-03-01T10:00:00"), QString::fromUtf8(k.stored), 5,
                           QStringLiteral("منتج معيب")});
        ReturnsRegisterPage* p = open(k.route);
        ASSERT_NE(p, nullptr);
        clickDetails(p->cardsView(), 0);
        auto* details = visible<ReturnDetailsDialog>("returnDetailsDialog");
        ASSERT_NE(details, nullptr);
        QStringList shown;
        for (QLabel* l : details->findChildren<QLabel*>("returnDetailsValue")) shown.append(l->text());
        EXPECT_TRUE(shown.contains(QString::fromUtf8(k.shown))) << shown.join(" | ").toStdString();
        EXPECT_TRUE(shown.contains("Defective product")) << shown.join(" | ").toStdString();
        // The dialog must be gone before the next case, or visible() could pick up the old one.
        click(details, "returnDetailsClose");
        ASSERT_TRUE(waitFor([] { return !visible<ReturnDetailsDialog>("returnDetailsDialog"); }));
    }
}
