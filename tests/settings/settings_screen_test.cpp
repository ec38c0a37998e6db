/*
 * Runs the real settings pages inside a navigator and works them with mouse and keyboard, then
 * checks the widgets, the preferences file and the secret store. Pages are rebuilt often, so the
 * helpers let events settle and look widgets up by object name each time. A widget pointer kept
 * across a click or a navigation may no longer belong to the page shown. Dialog requests go to a
 * recorder, which the tests read and answer in place of a user.
 */
#include "app/app_navigator.h"
#include "controller/settings/printing_settings_controller.h"
#include "data/services/payment/payment_service.h"
#include "core/services/secret_store.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "dynamic_currency_image/country_currency.h"
#include "routes/settings_routes.h"
#include "support/navo_test.h"
#include "support/real_screens.h"
#include "widget/dynamic_currency_image/country_currency_dropdown.h"
#include "widget/dynamic_currency_image/country_picker_dialog.h"
#include "widget/items/items_without_price_dialog.h"
#include "widget/settings/api_key_field.h"
#include "widget/settings/settings_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTest>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

class SettingsScreenTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        SecretStore::instance().useSealedFiles();
        QList<AppRoute> routes{SettingsRoutes::localSettings(), SettingsRoutes::onlineSettings()};
        for (const char* other : {"/helpCenter", "/errorLog", "/localHome"})
            routes.append(RealScreens::standIn(QString::fromLatin1(other)));
        screens = std::make_unique<RealScreens>(routes, QSize(1300, 900));
        nav = screens->nav();
        stack = screens->stack();
    }
    void TearDown() override {
        // The screens were built after the base set-up, so they go before the base fixture takes
        // its own part down.
        screens.reset();
        NavoTest::TearDown();
    }
    static void settle() { RealScreens::settle(4); }
    // The settings body of the page shown now (pages are drawn anew often).
    SettingsView* view() {
        // Pending events run first, so the search sees the page as redrawn. The result is null
        // when there is no page or it holds no settings body.
        settle();
        QWidget* page = nav->currentPage();
        return page ? page->findChild<SettingsView*>() : nullptr;
    }
    // Returns null when no such widget exists, and several tests use that to show that a switch or
    // field is absent. Without a template argument it looks for a button.
    template <class W = QAbstractButton> W* find(const QString& name) {
        SettingsView* v = view();
        return v ? v->findChild<W*>(name) : nullptr;
    }
    void click(const QString& name) {
        QAbstractButton* b = find(name);
        // A failed ASSERT returns from this helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_NE(b, nullptr) << qPrintable(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        // The click may rebuild the page and destroy b, so b is not used after this.
        settle();
    }
    QString panelTitle() {
        auto* l = find<QLabel>(QStringLiteral("panelTitle"));
        return l ? l->text() : QString();
    }
    // A key that was never written gives an invalid QVariant, which tells "not stored" from a
    // stored "false".
    QVariant onDisk(const QString& key) { return QSettings(prefs().filePath(), QSettings::IniFormat).value(key); }

    std::unique_ptr<RealScreens> screens;
    QStackedWidget* stack = nullptr;
    QPointer<AppNavigator> nav;
};

TEST_F(SettingsScreenTest, OpensOnGeneralAndTheSidebarFollowsTheWidth) {
    nav->to("/localHome");
    nav->to("/localSettings");
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(panelTitle(), QStringLiteral("عام"));
    EXPECT_EQ(find<QWidget>("dataTransferSection"), nullptr);
    click("sidebarItem_1");
    EXPECT_EQ(panelTitle(), QStringLiteral("الطباعة"));
    EXPECT_NE(find<QWidget>("settingsSave"), nullptr);

    // The role changes while the settings page is closed, and the next opening has to show the
    // admin section. It also has to start on General again, although Printing was chosen last.
    nav->back();
    prefs().setString("userType", "admin");
    nav->to("/localSettings");
    EXPECT_EQ(panelTitle(), QStringLiteral("عام"));
    auto* panel = find<QWidget>("generalPanel");
    ASSERT_NE(panel, nullptr);
    // Being in the panel is not enough: the data transfer section has to be its first entry.
    EXPECT_EQ(panel->layout()->itemAt(0)->widget()->objectName(), "dataTransferSection");
    // The customer display's card sits in the General panel.
    EXPECT_NE(find<QWidget>("customerDisplayTile"), nullptr);

    const QList<QAbstractButton*> wide = view()->sidebarItems();
    ASSERT_EQ(wide.size(), 5);
    EXPECT_EQ(wide[2]->text(), QStringLiteral("المخزون"));
    // The stack goes from 1300 to 850 wide, which has to select the compact mode.
    stack->resize(850, 900);
    settle();
    ASSERT_EQ(view()->widthMode(), SettingsView::Width::Compact);
    const QList<QAbstractButton*> compact = view()->sidebarItems();
    ASSERT_EQ(compact.size(), 5);
    // Compact buttons lose their text and carry the same names as tooltips, in the same five
    // positions.
    for (QAbstractButton* b : compact) EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(compact[2]->toolTip(), QStringLiteral("المخزون"));
    EXPECT_EQ(compact[4]->toolTip(), QStringLiteral("زكاة"));
}

TEST_F(SettingsScreenTest, UnitsOffAsksAndBarcodeOnListsTheUnpricedItems) {
    nav->to("/localHome");
    nav->to("/localSettings");
    ASSERT_NE(find("switch_use_fixed_price"), nullptr);
    click("switch_use_units");
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("3020"));
    dialogs->answer(false);
    settle();
    // After "no" nothing may be written at all. The switch still shows on, because an unset
    // use_units counts as on.
    EXPECT_FALSE(onDisk("use_units").isValid());
    EXPECT_TRUE(find("switch_use_units")->isChecked());

    click("switch_use_units");
    dialogs->answer(true);
    settle();
    EXPECT_EQ(onDisk("use_units").toString(), "false");
    EXPECT_FALSE(find("switch_use_units")->isChecked());
    // The fixed price switch, present at the start, goes away once units are off.
    EXPECT_EQ(find("switch_use_fixed_price"), nullptr);

    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.exec("INSERT INTO categories (id, name_ar, name_en) VALUES (5, 'ف', 'c')"));
    // Inserted out of order on purpose. The dialog has to list 4, 9, 12, by number; sorting the
    // ids as text would put 12 first. Each item gets one unit with price 0, which makes it
    // unpriced.
    for (int id : {12, 4, 9}) {
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                          "categories_id, barcode) VALUES (%1, 'صنف %1', 'Item %1', '', '', '', 5, '')")
                               .arg(id)));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) "
                                          "VALUES (%1, 'ح', 'pc', 0)")
                               .arg(id)));
    }
    prefs().setBool("use_barcode", false);
    // Leaving and opening again makes the page load the value just stored, so the switch starts
    // off.
    nav->back();
    nav->to("/localSettings");
    ASSERT_FALSE(find("switch_use_barcode")->isChecked());
    click("switch_use_barcode");
    // The QPointer turns null when the dialog is destroyed, so the last check tells a deleted
    // dialog from a merely hidden one.
    QPointer<ItemsWithoutPriceDialog> dialog = stack->findChild<ItemsWithoutPriceDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialog->list()->count(), 3);
    EXPECT_EQ(dialog->list()->item(0)->text(), QStringLiteral("صنف 4"));
    EXPECT_EQ(dialog->list()->item(2)->data(Qt::UserRole).toString(), "12");
    EXPECT_EQ(dialog->countText(), "3 " + txt("2183"));
    // While unpriced items exist, the click brings up the list and barcode use stays off, both in
    // the file and on the switch.
    EXPECT_EQ(onDisk("use_barcode").toString(), "false");
    EXPECT_FALSE(find("switch_use_barcode")->isChecked());
    QTest::mouseClick(dialog->understoodButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(SettingsScreenTest, PaymentKeysAreStoredAsTypedAndNeverShownWhole) {
    setLanguage("en");
    nav->to("/localSettings");
    EXPECT_EQ(find<QLabel>("paymentStatus")->text(), QStringLiteral("● Disabled"));
    // The payment section starts folded, and its switches do not exist until the header is
    // clicked.
    EXPECT_EQ(find("switch_moyasar_enabled"), nullptr);
    click("paymentHeader");
    ASSERT_NE(find("switch_moyasar_enabled"), nullptr);
    EXPECT_FALSE(find("switch_moyasar_enabled")->isChecked());
    // The key field is built only while its provider is on, so it is absent before the switch is
    // clicked.
    EXPECT_EQ(find<ApiKeyField>("apiKey_moyasar_secret_key"), nullptr);

    click("switch_moyasar_enabled");
    auto* field = find<ApiKeyField>("apiKey_moyasar_secret_key");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->edit()->text(), "");
    EXPECT_EQ(field->edit()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(field->edit(), "sk_test_ABCD1234wxyz");
    // The key is in the store as soon as it is typed; no click on Save comes in between.
    EXPECT_EQ(SecretStore::instance().read("moyasar_secret_key"), "sk_test_ABCD1234wxyz");
    QFile file(prefs().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("sk_test"));

    // Any redraw masks the key again; the mask is a hint, never the value.
    click("switch_nfc_enabled");
    EXPECT_EQ(find<QLabel>("paymentStatus")->text(), QStringLiteral("● Enabled"));
    ASSERT_NE(find<QLabel>("nfcNote"), nullptr);
    // The click above redrew the page, so the field is looked up again instead of using the old
    // pointer.
    field = find<ApiKeyField>("apiKey_moyasar_secret_key");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->edit()->text(), "");
    // Only the last four characters may appear in the hint: the key ends in 1234wxyz, so "wxyz"
    // has to be there and "1234" must not.
    EXPECT_TRUE(field->edit()->placeholderText().endsWith("wxyz"));
    EXPECT_FALSE(field->edit()->placeholderText().contains("1234"));
    field->eyeButton()->click();
    // The field itself is empty, so the eye button has nothing to reveal; the stored key never
    // goes back into the editor.
    EXPECT_EQ(field->edit()->displayText(), "");

    // The first keystroke starts a new key.
    QTest::keyClicks(field->edit(), "n");
    // One typed letter replaces the whole earlier key of 20 characters and is not added to it.
    EXPECT_EQ(SecretStore::instance().read("moyasar_secret_key"), "n");
    PaymentService payments;
    std::optional<PaymentLinkResult> result;
    QTest::keyClick(field->edit(), Qt::Key_Backspace);
    // Deleting the last letter stores an empty key and does not remove the entry. The payment
    // service treats that like no key and answers that it is not configured.
    EXPECT_TRUE(SecretStore::instance().contains("moyasar_secret_key"));
    payments.createMoyasarLink("d", "1", 5, [&](const PaymentLinkResult& r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_EQ(result->message.value_or(QString()), PaymentService::kNotConfigured);

    // Off hides the field and keeps the key.
    QTest::keyClicks(field->edit(), "sk_kept_key_9876");
    click("switch_moyasar_enabled");
    EXPECT_EQ(find<ApiKeyField>("apiKey_moyasar_secret_key"), nullptr);
    EXPECT_EQ(SecretStore::instance().read("moyasar_secret_key"), "sk_kept_key_9876");
}

TEST_F(SettingsScreenTest, SaveWritesThePrintingValuesAndLeavingWithoutSaveKeepsThem) {
    nav->to("/localHome");
    nav->to("/localSettings");
    auto* printing = Services::find<PrintingSettingsController>();
    ASSERT_NE(printing, nullptr);
    // Another panel is opened before saving (Printing is sidebarItem_1), so Save has to write the
    // printing values whichever panel is shown.
    click("sidebarItem_2");
    printing->setPrinterType("Bluetooth");
    click("settingsSave");
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().title, txt("107"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("341"));
    EXPECT_EQ(onDisk("printer_type").toString(), "Bluetooth");

    // This change stays in the controller, since Save is not clicked. Neither the file nor the
    // controller found after reopening may show it.
    Services::find<PrintingSettingsController>()->setPrinterType(QStringLiteral("شبكة"));
    nav->back();
    settle();
    EXPECT_EQ(onDisk("printer_type").toString(), "Bluetooth");
    nav->to("/localSettings");
    EXPECT_EQ(Services::find<PrintingSettingsController>()->printerType(), "Bluetooth");
}

TEST_F(SettingsScreenTest, PickingACountryAfterTypingSaStoresIt) {
    nav->to("/onlineSettings");
    auto* tile = find<CountryCurrencyDropdown>("currencyTile");
    ASSERT_NE(tile, nullptr);
    tile->showPicker();
    settle();
    CountryPickerDialog* picker = tile->picker();
    ASSERT_NE(picker, nullptr);
    QTest::keyClicks(picker->searchField(), "sa");
    settle();
    const QList<CountryCurrency> shown = picker->shown();
    ASSERT_FALSE(shown.isEmpty());
    // The expected code comes from the first match shown, so the test does not depend on which
    // country "sa" puts on top.
    const QString code = shown.first().countryCode;
    // Rows of a list view are painted, not widgets, so the click goes to the viewport at the
    // middle of row 0.
    const QRect row = picker->list()->visualRect(picker->list()->model()->index(0, 0));
    QTest::mouseClick(picker->list()->viewport(), Qt::LeftButton, {}, row.center());
    settle();
    const std::optional<CountryCurrency> stored = readSelectedCountry();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->countryCode, code);
    EXPECT_NE(find<CountryCurrencyDropdown>("currencyTile"), nullptr);
}

}  // namespace

// A tile's Latin title (a provider's name) starts where the interface reads
// from, like the Arabic titles around it, not where its own text would.
TEST_F(SettingsScreenTest, ALatinTileTitleStartsOnTheReadingSide) {
    for (const char* lang : {"ar", "en"}) {
        SCOPED_TRACE(lang);
        setLanguage(lang);
        nav->to("/localSettings");
        click("paymentHeader");
        QLabel* stripe = nullptr;
        // Every tile title has the same object name, so the wanted label is picked by its text.
        for (QLabel* l : find<QWidget>(QStringLiteral("paymentSection"))->findChildren<QLabel*>(QStringLiteral("tileTitle")))
            if (l->text() == QLatin1String("Stripe")) stripe = l;
        ASSERT_NE(stripe, nullptr);
        const Qt::Alignment side = QLatin1String(lang) == QLatin1String("ar") ? Qt::AlignRight : Qt::AlignLeft;
        // Qt mirrors AlignLeft and AlignRight in a right-to-left layout unless AlignAbsolute is
        // set. The flag is therefore part of the check: Arabic needs AlignRight with
        // AlignAbsolute, English AlignLeft with it.
        EXPECT_EQ(stripe->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), side | Qt::AlignAbsolute);
        // The header click is a toggle, so the section is folded again here for the next language,
        // whose pass starts by clicking it open.
        click("paymentHeader");
    }
}
