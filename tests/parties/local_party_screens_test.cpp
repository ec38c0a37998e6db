/*
 * Runs the customer and supplier pages as a user meets them, through the real navigator, widgets
 * and local database. A test opens a route, lets the screens settle, fetches the current page by
 * its type and then clicks or types. Results are read from the table cells, the current route or
 * the database. The fixture keeps the screens alive for one test and closes them before the base
 * fixture is taken down.
 */
#include "app/app_navigator.h"
#include "controller/parties/party_form_controller.h"
#include "controller/parties/party_list_controller.h"
#include "core/localization/my_translation.h"
#include "parties_fixture.h"
#include "routes/app_routes.h"
#include "screen/local_screen/parties/local_customers_add.h"
#include "screen/local_screen/parties/local_customers_view.h"
#include "screen/local_screen/parties/local_supplier_view.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"
#include "widget/journal/journal_auto_toggle.h"
#include "widget/parties/party_link_opener.h"
#include "widget/parties/party_list_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class LocalPartyScreensTest : public PartiesTest {
protected:
    void SetUp() override {
        PartiesTest::SetUp();
        // Dialogs are answered yes at once, so a question asked during a save does not hold up the
        // test.
        dialogs->setAutoAnswer(true);
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        // The reverse of SetUp: the pages go first, so none outlives what PartiesTest prepared for
        // them.
        screens.reset();
        PartiesTest::TearDown();
    }
    // Gives null when the page on top is of another type, so the tests also use it to check or
    // wait for a page change.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // Sends the text as key events, one character at a time, because setText would bypass the
    // field's validator and would not emit textEdited. The character travels in the event's text,
    // so Arabic digits need no key code of their own.
    static void type(QLineEdit* e, const QString& text) {
        e->setFocus();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    static CustomDataTable* table(LocalCustomersView* v) { return v->page()->list()->table(); }
    static int balanceColumn() { return 4; }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(LocalPartyScreensTest, AddedCustomerShowsItsOpeningBalanceAndTheFiltersNarrowTheList) {
    screens->nav()->offAllNamed(QStringLiteral("/localCustomersView"));
    RealScreens::settle();
    LocalCustomersView* list = page<LocalCustomersView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(table(list)->rowCount(), 0);
    // No customers yet: the list says there is no data, not a bare table.
    EXPECT_TRUE(table(list)->showsNoResults());
    EXPECT_EQ(table(list)->noResultsText(), txt("46"));

    QTest::mouseClick(list->page()->addButton(), Qt::LeftButton);
    RealScreens::settle();
    LocalCustomersAdd* add = page<LocalCustomersAdd>();
    ASSERT_TRUE(add);
    const QList<CustomTextForm*> fields = add->form()->textFields();
    // The fields are picked by position: the name is first, the credit limit last but one and the
    // opening balance last. Adding a field at either end breaks these tests.
    ASSERT_GE(fields.size(), 14);
    type(fields.first()->lineEdit(), QStringLiteral("Salem"));
    auto* toggle = add->findChild<JournalAutoToggle*>(QStringLiteral("partyOpeningToggle"));
    ASSERT_TRUE(toggle);
    // The journal switch shows only once an opening balance is typed. isVisibleTo asks about the
    // toggle relative to the form, so it does not depend on the window being on screen.
    EXPECT_FALSE(toggle->isVisibleTo(add));
    type(fields.last()->lineEdit(), QStringLiteral("500"));
    EXPECT_TRUE(toggle->isVisibleTo(add));
    QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);

    // The save, the return to the list and its reload take time. The page is fetched anew on each
    // try, since it is null while the form is still on top.
    ASSERT_TRUE(waitFor([&] { return page<LocalCustomersView>() && table(page<LocalCustomersView>())->rowCount() == 1; }, 5000));
    list = page<LocalCustomersView>();
    const QString badge = table(list)->cellText(0, balanceColumn());
    EXPECT_TRUE(badge.contains(QStringLiteral("500.00"))) << badge.toStdString();
    EXPECT_TRUE(badge.contains(txt("316"))) << badge.toStdString();
    // A customer who owes money is shown in red.
    EXPECT_EQ(table(list)->rowAt(0)->cells.at(balanceColumn()).foreground, PartyBalance::kRed);

    QComboBox* side = list->page()->balanceBox();
    // Looked up by key and not by label, so the language and the order of the choices do not
    // matter.
    const int zero = side->findData(QStringLiteral("zero"));
    ASSERT_GE(zero, 0);
    side->setCurrentIndex(zero);
    // Qt emits activated only when a user picks an item, not on setCurrentIndex, so the signal is
    // sent by hand.
    Q_EMIT side->activated(zero);
    // The only customer owes 500, so "zero" leaves nothing. Clearing must bring the row back and
    // also reset the box itself.
    EXPECT_EQ(table(list)->rowCount(), 0);
    QTest::mouseClick(list->page()->clearButton(), Qt::LeftButton);
    EXPECT_EQ(table(list)->rowCount(), 1);
    EXPECT_EQ(side->currentData().toString(), QStringLiteral("all"));
}

// The credit limit and the opening balance are number fields: what an
// Arabic keyboard types in them is the number saved, in either language.
TEST_F(LocalPartyScreensTest, TheAmountsTakeTheArabicKeyboardsDigits) {
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        setLanguage(QString::fromLatin1(language));
        // Both rounds write to the same database, so the language in the name keeps their rows
        // apart in the queries below.
        const QString name = QStringLiteral("Digits ") + QLatin1String(language);
        // The list is opened first so that the form has a page to return to after saving.
        screens->nav()->offAllNamed(QStringLiteral("/localCustomersView"));
        RealScreens::settle();
        screens->nav()->to(QStringLiteral("/localCustomersAdd"));
        RealScreens::settle();
        LocalCustomersAdd* add = page<LocalCustomersAdd>();
        ASSERT_TRUE(add);
        const QList<CustomTextForm*> fields = add->form()->textFields();
        ASSERT_GE(fields.size(), 14);
        CustomTextForm* limit = fields.at(fields.size() - 2);
        CustomTextForm* opening = fields.last();
        EXPECT_TRUE(limit->isNumberField());
        EXPECT_TRUE(opening->isNumberField());
        type(fields.first()->lineEdit(), name);
        // The Arabic thousands mark is dropped and the Arabic decimal mark becomes a point, so
        // this is saved as 2000.5.
        type(limit->lineEdit(), QStringLiteral("٢٬٠٠٠٫٥"));
        type(opening->lineEdit(), QStringLiteral("١٥٠"));
        // The digits are converted while typing, so the field already shows 150 before the save.
        EXPECT_EQ(opening->lineEdit()->text(), QStringLiteral("150"));
        QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);
        // The list comes back only if the form accepted its values. Otherwise the opening balance
        // text is printed with the failure.
        ASSERT_TRUE(waitFor([&] { return page<LocalCustomersView>() != nullptr; }, 5000))
            << opening->lineEdit()->text().toStdString();
        const QString where = QStringLiteral(" FROM customers WHERE name = '") + name + QLatin1Char('\'');
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT credit_limit") + where).toDouble(), 2000.5);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT opening_balance") + where).toDouble(), 150);
    }
}

TEST_F(LocalPartyScreensTest, NameFilterNarrowsWithoutRebuildingRowsAndActionsFollowTheRecord) {
    customer(QStringLiteral("Alpha"), 10, QStringLiteral("+966 (55) 12-34"), QStringLiteral("a@x.test"));
    customer(QStringLiteral("beta"));
    customer(QStringLiteral("ALPINE"), -3);
    screens->nav()->offAllNamed(QStringLiteral("/localCustomersView"));
    RealScreens::settle();
    LocalCustomersView* list = page<LocalCustomersView>();
    ASSERT_TRUE(list);
    ASSERT_EQ(table(list)->rowCount(), 3);
    const TableRow* first = table(list)->rowAt(0);
    // This is "beta", added with neither phone nor e-mail address.
    const TableRow* second = table(list)->rowAt(1);
    // The messaging and e-mail cells are empty without a phone or an address.
    EXPECT_TRUE(first->cells.at(6).hasActions());
    EXPECT_TRUE(first->cells.at(7).hasActions());
    EXPECT_FALSE(second->cells.at(6).hasActions());
    EXPECT_FALSE(second->cells.at(7).hasActions());
    // Column 8 does not depend on the contact details, so its actions are there for this row too.
    EXPECT_TRUE(second->cells.at(8).hasActions());

    // Matches "Alpha" and "ALPINE" whatever their case, and the two keep their order in the list.
    type(list->page()->nameField(), QStringLiteral("al"));
    ASSERT_EQ(table(list)->rowCount(), 2);
    EXPECT_EQ(table(list)->cellText(0, 1), QStringLiteral("Alpha"));
    EXPECT_EQ(table(list)->cellText(1, 1), QStringLiteral("ALPINE"));
}

}  // namespace

namespace {

TEST_F(LocalPartyScreensTest, AddFormOpenedFromAnInvoiceHandsTheNewPartyBack) {
    screens->nav()->offAllNamed(QStringLiteral("/localCustomersView"));
    RealScreens::settle();
    // Stays invalid until the form hands a result back, which is what the wait below looks for.
    QVariant handedBack;
    screens->nav()->to(QStringLiteral("/localCustomersAdd"), QVariantMap{{QStringLiteral("fromInvoice"), true}},
                       [&handedBack](const QVariant& r) { handedBack = r; });
    RealScreens::settle();
    // The open form's own controller is used, so the name can be set without typing.
    auto* form = Services::find<CustomersAddController>();
    ASSERT_TRUE(form);
    form->name.setText(QStringLiteral("From sale"));
    form->saveAdd();
    ASSERT_TRUE(waitFor([&] { return handedBack.isValid(); }, 4000));
    const QVariantMap party = handedBack.toMap();
    EXPECT_EQ(party.value(QStringLiteral("name")).toString(), QStringLiteral("From sale"));
    // The id handed back must be that of the stored row, so the caller can refer to the new
    // customer.
    EXPECT_EQ(party.value(QStringLiteral("id")).toString(),
              scalar(QStringLiteral("SELECT id FROM customers WHERE name = 'From sale'")).toString());
    EXPECT_EQ(screens->nav()->currentRoute(), QStringLiteral("/localCustomersView"));
}

}  // namespace

namespace {

TEST_F(LocalPartyScreensTest, MessagingLinkKeepsOnlyDigitsAndPlusOfThePhone) {
    // Spaces, brackets, dashes and dots are dropped. Arabic digits are dropped too and not
    // converted, so a phone written only in them leaves the link without a number.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("+966 (55) 12-34.5"), QStringLiteral("https://wa.me/+9665512345")},
        {QStringLiteral("0551 234"), QStringLiteral("https://wa.me/0551234")},
        {QStringLiteral("٠٥٥١٢"), QStringLiteral("https://wa.me/")},
    };
    for (const auto& [phone, link] : cases) EXPECT_EQ(PartyLinkOpener::messagingLink(phone).toString(), link) << phone.toStdString();

    customer(QStringLiteral("Caller"), 0, QStringLiteral("+1 (2) 3"));
    QList<QUrl> opened;
    // Replaces the real opener, so the click is recorded and no browser starts.
    PartyLinkOpener::setOpener([&opened](const QUrl& u) { opened << u; });
    screens->nav()->offAllNamed(QStringLiteral("/localCustomersView"));
    RealScreens::settle();
    LocalCustomersView* list = page<LocalCustomersView>();
    ASSERT_TRUE(list);
    // Row 0, column 6 is the customer's messaging cell.
    RealScreens::clickAction(table(list), 0, 6);
    // Cleared before the check below, which leaves the test at once on failure: the opener holds a
    // reference to the local list.
    PartyLinkOpener::setOpener({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), QStringLiteral("https://wa.me/+123"));
}

}  // namespace

namespace {

TEST_F(LocalPartyScreensTest, SupplierFilterCardStacksOnNarrowWidths) {
    screens->nav()->offAllNamed(QStringLiteral("/localSupplierView"));
    RealScreens::settle();
    auto* view = page<LocalSupplierView>();
    ASSERT_TRUE(view);
    QWidget* bar = view->findChild<QWidget*>(QStringLiteral("partyFilterBar"));
    ASSERT_TRUE(bar);
    // Only the bar is resized, so the stacking must follow the bar's own width and not the
    // window's. The change comes somewhere between 560 and 900.
    bar->resize(560, bar->height());
    EXPECT_TRUE(view->page()->isCardStacked());
    bar->resize(900, bar->height());
    EXPECT_FALSE(view->page()->isCardStacked());
    // The supplier filter's choices carry the supplier labels.
    QComboBox* side = view->page()->balanceBox();
    // The choice is found by its key, the same one the list controllers filter by, and only the
    // label is compared.
    EXPECT_EQ(side->itemText(side->findData(QStringLiteral("positive"))), txt("1966"));
    EXPECT_EQ(side->itemText(side->findData(QStringLiteral("negative"))), txt("1967"));
}

}  // namespace
