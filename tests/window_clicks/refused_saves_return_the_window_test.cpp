/*
 * Drives six saves that the books refuse through the real window, then checks after each that the
 * window still answers its user. The fixture seeds the data that makes the refusals happen and
 * offers helpers that find fields by hint, click, choose, and list whatever still covers the
 * window. One test walks a table of cases over the same database: a case opens its own window,
 * fills its form, submits, reads the refusal and closes it. The same window then goes through a
 * typed key, a language switch, the menu, Home and the menu again. The helpers read the page
 * afresh, since those steps replace it.
 */
#include "core/functions/app_clock.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "support/sale_seed_test.h"
#include "support/two_language_window.h"
#include "support/window_input.h"

#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "screen/local_screen/home/local_home.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/main_layout.h"
#include "widget/general/menu_dropdown.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/home/home_dashboard_view.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace {

// A shop after its first week: the month is closed, a second default cash
// box was left without an account, account codes are taken. Each form's
// save that the books refuse is refused through the window, with the real
// dialogs; after OK the window is the user's again at once: no veil, card
// or picture over it, the form with what was typed and answering, and the
// menu, Home and the next pages answering clicks and keys.
class AfterWeekOne : public TwoLanguageWindowTest<SaleSeedTest> {
public:
    using TwoLanguageWindowTest<SaleSeedTest>::window;

protected:
    // Seeds what the cases rely on: the voucher cases choose Salim and Nadia by these exact names.
    // An ASSERT that fails in the base SetUp leaves only that method, hence the check before
    // anything is added.
    void SetUp() override {
        TwoLanguageWindowTest<SaleSeedTest>::SetUp();
        if (HasFatalFailure()) return;
        addCustomerNamed(QStringLiteral("Salim"), 0, 0);
        run("INSERT INTO supplier (name, address, phone, tax_number, email, opening_balance) "
            "VALUES ('Nadia', '', '', '', '', 0)");
        // The voucher cases type no date, so the closed month has to be the one that holds today.
        // A period already covering today is deleted first, leaving the closed one alone to answer
        // for that date.
        const QDate today = AppClock::today();
        // The month's last day is the first plus one month minus one day, which needs no table of
        // lengths: 1 February 2024 gives 1 March, then 29 February.
        const QDate first(today.year(), today.month(), 1);
        run("DELETE FROM accounting_periods WHERE ? BETWEEN start_date AND end_date", {today.toString(Qt::ISODate)});
        run("INSERT INTO accounting_periods (period_name, period_type, start_date, end_date, fiscal_year, "
            "period_number, status) VALUES ('Week One Month', 'monthly', ?, ?, ?, ?, 'closed')",
            {first.toString(Qt::ISODate), first.addMonths(1).addDays(-1).toString(Qt::ISODate), today.year(),
             today.month()});
        // The month was closed the day before: this start opens a file that
        // holds a closed period, and its connection names it in a refusal.
        ClosedPeriodGuard::install(SqliteService::db());
    }

public:
    // The window on route, its dialogs the program's own layers.
    void openOn(const QString& lang, const QString& route) {
        // The presenter is built on window->app(), so the window has to be open first. It belongs
        // to that one window; each opening therefore registers a new one, and messageCard reads
        // its cards from there.
        openWindow(lang, route);
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(window->app()), true);
        dialogs = nullptr;
    }
    // Null when no card is up, and also when the registered presenter is of another type, so
    // openOn has to run before the answer means anything.
    QDialog* messageCard() const {
        auto* p = qobject_cast<WidgetDialogPresenter*>(DialogPresenter::get());
        return p ? p->current() : nullptr;
    }
    // The form's text field whose hint is hint.
    CustomTextForm* field(const QString& hint) const {
        // Matches the whole placeholder text, so the hint must be in the language the page is
        // shown in now. The first match wins; null tells the caller that there is none.
        for (CustomTextForm* f : window->page()->findChildren<CustomTextForm*>())
            if (f->lineEdit() && f->lineEdit()->placeholderText() == hint) return f;
        return nullptr;
    }
    // A failed ASSERT here ends this helper only; the caller runs on until it looks at
    // HasFatalFailure.
    void typeInto(const QString& hint, const QString& text) {
        CustomTextForm* f = field(hint);
        ASSERT_NE(f, nullptr) << hint.toStdString();
        // A field may already hold text, as a stored name or a generated code does. Without the
        // clear the typed text would join it and the later comparison with the kept value would
        // fail.
        f->lineEdit()->clear();
        WindowInput::typeInto(f->lineEdit(), text);
    }
    // Chooses by visible text. An empty text means the list's first entry, which spares a case
    // from knowing its wording in either language.
    void choose(const char* name, const QString& text) {
        auto* box = window->page()->findChild<DropdownField*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        const QString wanted = text.isEmpty() ? box->comboBox()->itemText(0) : text;
        ASSERT_TRUE(WindowInput::chooseText(box->comboBox(), wanted)) << name;
        // Waits for the list to close as well as for the text to change, because a list still open
        // could take the next click meant for the form.
        ASSERT_TRUE(waitFor([box, wanted] { return box->comboBox()->currentText() == wanted && !box->comboBox()->view()->isVisible(); }))
            << name << ": the choice did not take";
    }
    // Scrolls first, since the click goes to the widget's place in the window and a field further
    // down a form may be out of view.
    void clickOn(QWidget* w) {
        ASSERT_NE(w, nullptr);
        WindowInput::scrollTo(w);
        ASSERT_TRUE(window->click(w));
    }
    // Reaches the edit form as a user would, through the row's action. The id is looked up in
    // column 0, and the action is the first one in the last column but one: with 8 columns that is
    // column 6. The row stays -1 when the id is not listed, which fails the test before any click.
    void openCashBoxFromList(qint64 id) {
        openOn(lang, QStringLiteral("/local-treasury-view"));
        CustomDataTable* table = window->page()->findChild<CustomDataTable*>();
        ASSERT_NE(table, nullptr);
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->cellText(r, 0) == QString::number(id)) row = r;
        ASSERT_GE(row, 0);
        WindowInput::clickAction(table, row, table->model()->columnCount() - 2, 0);
        ASSERT_TRUE(waitFor([&] { return window->route() == QStringLiteral("/local-treasury-edit"); }));
    }

    // What stays over the window: a dialog layer, its shade, a veil or
    // picture of a status view.
    QStringList layersShown() const {
        // findChildren also returns hidden widgets, so each kind is counted only while visible. An
        // empty list means nothing lies over the window; otherwise the names show up in the failed
        // comparison.
        QStringList out;
        for (QDialog* d : window->app()->findChildren<QDialog*>())
            if (d->isVisible()) out << QStringLiteral("dialog ") + d->objectName();
        for (QWidget* w : window->app()->findChildren<QWidget*>(QStringLiteral("dialogShade")))
            if (w->isVisible()) out << QStringLiteral("dialog shade");
        // The page is searched by itself because pages live in the zoom frame's scene, which a
        // search from window->app() does not reach.
        if (QWidget* page = window->page())
            for (HandlingDataView* v : page->findChildren<HandlingDataView*>()) {
                if (!v->isVisible()) continue;
                if (v->isDimmed()) out << QStringLiteral("veil");
                // The search goes down through nested views too. Asking for v as the direct parent
                // reports a picture once, by the view that owns it.
                for (QWidget* e : v->findChildren<QWidget*>(QStringLiteral("statusEmpty")))
                    if (e->isVisible() && e->parentWidget() == v) out << QStringLiteral("empty picture");
            }
        return out;
    }

    // Opens route's entry of the page's menu with two clicks, as a user does.
    ::testing::AssertionResult openFromMenu(const QString& route) {
        auto* frame = window->page() ? window->page()->findChild<MainLayout*>() : nullptr;
        if (!frame) return ::testing::AssertionFailure() << "no menu on " << window->route().toStdString();
        // Buttons and groups are paired by index, so the two rows must be joined in this order:
        // with 3 buttons in the first row, group 3 belongs to the first button of the second.
        const QList<BarButton*> buttons = frame->firstRowGroups() + frame->secondRowGroups();
        for (int g = 0; g < frame->groups().size(); ++g)
            for (const MenuEntry& e : frame->groups().at(g).entries) {
                // Once an entry matches, every path below returns. The loops never go on over a
                // menu that the click has already replaced.
                if (e.route != route) continue;
                window->click(buttons.at(g));
                MenuDropdown* list = nullptr;
                if (!waitFor([&] {
                        // Looked up again at each poll, as the list may come into being only after
                        // the click.
                        list = frame->findChild<MenuDropdown*>(QStringLiteral("menuDropdown"));
                        return list && list->isVisible();
                    }))
                    return ::testing::AssertionFailure() << "the menu group did not open on " << window->route().toStdString();
                QAbstractButton* entry = nullptr;
                for (QAbstractButton* item : list->items())
                    if (item->objectName() == route) entry = item;
                if (!entry) return ::testing::AssertionFailure() << "the group lists no " << route.toStdString();
                // The click replaces the page, the menu with it.
                window->click(entry);
                if (!waitFor([&] { return window->route() == route && window->page() && window->page()->isVisible(); }))
                    return ::testing::AssertionFailure() << route.toStdString() << " did not open, still at "
                                                         << window->route().toStdString();
                return ::testing::AssertionSuccess();
            }
        return ::testing::AssertionFailure() << "no menu entry for " << route.toStdString();
    }

    // Set for each case before its form is opened; the fill functions and openCashBoxFromList open
    // their window in it.
    QString lang = QStringLiteral("ar");
};

// One row of the table. The hint and the expected reason are functions because their wording
// depends on the language at the time of the call: the table is built before a case sets its
// language, and the language changes again halfway through the case.
struct RefusedSave {
    const char* form;
    const char* lang;
    // An edit asks before it saves.
    bool asks;
    // Opens the form and fills it through the window.
    std::function<void(AfterWeekOne&)> fill;
    // A text field (by its hint) whose typed value must stay.
    std::function<QString()> keptHint;
    // Compared exactly after the refusal, then with a 9 added: "50" must later read "509".
    QString kept;
    // Part of what the refusal says (empty: any reason).
    std::function<QString()> said;
};

TEST_F(AfterWeekOne, EveryRefusedSaveLeavesTheWindowToTheUser) {
    const qint64 secondDefault = addTreasury(std::nullopt, 100, true, true);
    const QString closed = QStringLiteral("Week One Month");
    // Read from the seeded bank, so the number typed later is taken whatever the seed gave it.
    const QString takenNumber = scalar("SELECT account_number FROM banks WHERE id = ?", {bank}).toString();
    const auto noAccount = [] {
        return translateDatabase(QStringLiteral("اختر الحساب المحاسبي للخزنة"), QStringLiteral("Choose the cash box's account"));
    };
    // The cases run in this order on one database with no reset between them, so a new case must
    // not depend on a clean start or spoil the data of those after it.
    const QList<RefusedSave> cases{
        {"second default cash box without an account, made not default", "en", true,
         [secondDefault](AfterWeekOne& t) {
             t.openCashBoxFromList(secondDefault);
             t.typeInto(txt("2127"), QStringLiteral("Back room"));
             t.clickOn(t.window->page()->findChild<QCheckBox*>(QStringLiteral("cashDefaultSwitch")));
         },
         [] { return txt("2127"); }, QStringLiteral("Back room"), noAccount},
        {"new cash box without an account", "ar", false,
         [](AfterWeekOne& t) {
             t.openOn(t.lang, QStringLiteral("/local-treasury-add"));
             t.typeInto(txt("2125"), QStringLiteral("خزنة الفرع"));
             t.typeInto(txt("2127"), QStringLiteral("Branch box"));
             t.typeInto(txt("2084"), QStringLiteral("25"));
         },
         [] { return txt("2125"); }, QStringLiteral("خزنة الفرع"), noAccount},
        {"receipt voucher dated in the closed month", "en", false,
         [](AfterWeekOne& t) {
             t.openOn(t.lang, QStringLiteral("/local-receipt-voucher-add"));
             // The date is left as the form sets it; the refusal must then name the closed month,
             // which is what the case looks for.
             t.choose("voucherPartyField", QStringLiteral("Salim"));
             t.typeInto(txt("280"), QStringLiteral("50"));
         },
         [] { return txt("280"); }, QStringLiteral("50"), [closed] { return closed; }},
        {"payment voucher dated in the closed month", "ar", false,
         [](AfterWeekOne& t) {
             t.openOn(t.lang, QStringLiteral("/local-payment-voucher-add"));
             t.choose("voucherPartyField", QStringLiteral("Nadia"));
             t.typeInto(txt("280"), QStringLiteral("40"));
         },
         [] { return txt("280"); }, QStringLiteral("40"), [closed] { return closed; }},
        {"bank whose account number is taken", "ar", false,
         [takenNumber](AfterWeekOne& t) {
             t.openOn(t.lang, QStringLiteral("/local-bank-add"));
             t.typeInto(txt("2077"), QStringLiteral("بنك الحي"));
             t.typeInto(txt("2079"), QStringLiteral("Quarter Bank"));
             t.typeInto(txt("2081"), takenNumber);
         },
         [] { return txt("2079"); }, QStringLiteral("Quarter Bank"),
         [] { return translateDatabase("رقم الحساب هذا مسجل لبنك آخر", "This account number is already registered to another bank"); }},
        {"account whose code is taken", "en", false,
         [](AfterWeekOne& t) {
             t.openOn(t.lang, QStringLiteral("/localAccountsAdd"));
             t.typeInto(translateDatabase("رمز الحساب (يتولّد تلقائياً)", "Account Code (auto-generated)"),
                        QStringLiteral("1111"));
             t.typeInto(translateDatabase("الاسم بالعربي", "Arabic Name"), QStringLiteral("صندوق"));
             t.typeInto(translateDatabase("الاسم بالإنجليزي", "English Name"), QStringLiteral("Till"));
             // The expected refusal concerns the code, so the first type and the first nature will
             // do.
             t.choose("accountTypeField", {});
             t.choose("accountNatureField", {});
         },
         [] { return translateDatabase("الاسم بالإنجليزي", "English Name"); }, QStringLiteral("Till"),
         [] { return translateDatabase("رمز الحساب موجود مسبقاً", "Account code already exists"); }},
    };

    for (const RefusedSave& c : cases) {
        SCOPED_TRACE(c.form);
        lang = QString::fromLatin1(c.lang);
        c.fill(*this);
        // The helpers' ASSERTs return only from the helpers; this check is what stops the test
        // when a form could not be filled.
        if (HasFatalFailure()) return;
        const QString formRoute = window->route();

        auto* submit = window->page()->findChild<QPushButton*>(QStringLiteral("submitButton"));
        clickOn(submit);
        // An edit asks first; Yes through the window.
        if (c.asks) {
            // The question can exist before it has finished opening, so the click on Yes waits for
            // both.
            ASSERT_TRUE(waitFor([] { return CustomConfirmationDialog::current() && CustomConfirmationDialog::current()->hasOpened(); }));
            clickOn(CustomConfirmationDialog::current()->yesButton());
        }
        ASSERT_TRUE(waitFor([this] { return messageCard() != nullptr; })) << "no refusal was shown";
        // The text is copied out while the card is up, because Return closes it.
        const QString message = messageCard()->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text();
        // Needed beside the next check: every message contains an empty string, so a case that
        // accepts any reason would pass on a blank card.
        EXPECT_FALSE(message.trimmed().isEmpty()) << "the refusal gave no reason";
        EXPECT_TRUE(message.contains(c.said())) << message.toStdString();
        window->key(Qt::Key_Return);
        ASSERT_TRUE(waitFor([this] { return messageCard() == nullptr; }));

        // The form is the user's at once, as it was typed.
        EXPECT_EQ(window->route(), formRoute);
        // Nothing is waited for between the card's end and this check, so a veil that lifts only a
        // little later counts as a failure.
        EXPECT_EQ(layersShown(), QStringList()) << "over " << formRoute.toStdString();
        CustomTextForm* kept = field(c.keptHint());
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->text(), c.kept);
        // A click into it and a key reach it.
        clickOn(kept->lineEdit());
        // The click leaves the cursor wherever it landed in the text. End moves it behind the last
        // character, so "50" becomes "509" and not "950".
        window->key(Qt::Key_End);
        // Sent to the window and not to the field, so it arrives only if the click really gave the
        // field the focus.
        WindowInput::type(window->app(), QStringLiteral("9"));
        EXPECT_EQ(kept->text(), c.kept + QStringLiteral("9")) << "the form took no key after the refusal";

        // Built again in the other language, over the same controller, the
        // form still opens to the user.
        QPointer<QWidget> before = window->page();
        QWidget* language = nullptr;
        for (QWidget* b : window->page()->findChildren<QWidget*>(QStringLiteral("languageButton")))
            if (b->isVisible()) language = b;
        clickOn(language);
        // The language switch brings up a card of its own, and Return answers it before the page
        // is built again.
        ASSERT_TRUE(waitFor([this] { return messageCard() != nullptr; }));
        window->key(Qt::Key_Return);
        // The QPointer turns null when the old page is destroyed. Without that condition the old
        // page, still visible, would satisfy the wait.
        ASSERT_TRUE(waitFor([&] { return !before && window->page() && window->page()->isVisible(); }))
            << "the page was not built again";
        ASSERT_TRUE(waitForPaint(window->page())) << "the page built again was not drawn";
        EXPECT_EQ(window->route(), formRoute);
        EXPECT_EQ(layersShown(), QStringList()) << "over " << formRoute.toStdString() << " built again";
        // The hint is asked for again and now comes in the other language, so finding the field
        // also shows that the form was translated, while the typed value must have outlived the
        // old page.
        ASSERT_NE(field(c.keptHint()), nullptr);
        EXPECT_EQ(field(c.keptHint())->text(), c.kept + QStringLiteral("9"));

        // Three pages on: the menu, Home, and the menu again from there.
        ASSERT_TRUE(openFromMenu(QStringLiteral("/local-period-closing-view")));
        EXPECT_EQ(layersShown(), QStringList()) << "over the periods";
        QWidget* homeButton = nullptr;
        for (QWidget* b : window->page()->findChildren<QWidget*>(QStringLiteral("homeButton")))
            if (b->isVisible()) homeButton = b;
        clickOn(homeButton);
        ASSERT_TRUE(waitFor([this] { return window->route() == QStringLiteral("/localHome"); })) << "Home did not open";
        auto* home = qobject_cast<LocalHome*>(window->page());
        ASSERT_NE(home, nullptr);
        // The dashboard may not be there yet when the route changes, so it is tested before its
        // search field is used.
        ASSERT_TRUE(waitFor([home] { return home->dashboard() && home->dashboard()->searchField()->isVisible(); }));
        QLineEdit* search = home->dashboard()->searchField();
        clickOn(search);
        WindowInput::type(window->app(), QStringLiteral("tea"));
        EXPECT_EQ(search->text(), QStringLiteral("tea")) << "Home took no key";
        search->clear();
        ASSERT_TRUE(openFromMenu(QStringLiteral("/local-treasury-view")));
        EXPECT_EQ(layersShown(), QStringList()) << "over the cash boxes";
    }
}

}  // namespace
