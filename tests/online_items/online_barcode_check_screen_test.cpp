#include "online_items_fixture.h"

#include "app/app_navigator.h"
#include "core/services/secret_store.h"
#include "routes/settings_routes.h"
#include "support/real_screens.h"
#include "widget/items/items_without_price_dialog.h"
#include "widget/settings/settings_view.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

namespace {

// The online settings screen as the program opens it: switching barcode mode
// on asks the company server which items still lack a price.
class OnlineBarcodeCheckScreenTest : public OnlineItemsTest {
protected:
    // The mode is written before the screens are built, so the settings page finds it when it is
    // created.
    void SetUp() override {
        OnlineItemsTest::SetUp();
        SecretStore::instance().useSealedFiles();
        prefs().setString("mode", "online");
        QList<AppRoute> routes{SettingsRoutes::onlineSettings()};
        for (const char* other : {"/helpCenter", "/errorLog", "/onlineHome"})
            routes.append(RealScreens::standIn(QString::fromLatin1(other)));
        screens = std::make_unique<RealScreens>(routes, QSize(1300, 900));
    }
    void TearDown() override {
        screens.reset();
        OnlineItemsTest::TearDown();
    }
    // Settles pending events and then searches afresh on each call, so it finds the switch of the
    // page now shown. Null means the page, the view or the switch is not there.
    QAbstractButton* barcodeSwitch() {
        RealScreens::settle(4);
        QWidget* page = screens->nav()->currentPage();
        SettingsView* v = page ? page->findChild<SettingsView*>() : nullptr;
        return v ? v->findChild<QAbstractButton*>("switch_use_barcode") : nullptr;
    }
    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineBarcodeCheckScreenTest, TheDialogListsTheItemsTheServerNamesAndTheSwitchStaysOff) {
    prefs().setString("branch_id", "3");
    prefs().setString("userType", "admin");
    // Starting from a stored "off" makes the click below a switch to "on", the direction that asks
    // the server.
    prefs().setBool("use_barcode", false);
    // The count of 7 disagrees with the two entries on purpose, so the dialog's own "2" can only
    // come from the list. The ids come as number and string.
    server->replyJson("/items/check_prices.php",
                      {{"count", 7},
                       {"items", QJsonArray{QJsonObject{{"id", 12}, {"name_ar", "شاي"}, {"name_en", "Tea"}},
                                            QJsonObject{{"id", "4"}, {"name_ar", "أرز"}}}}});
    screens->nav()->to("/onlineSettings");
    QAbstractButton* b = barcodeSwitch();
    ASSERT_NE(b, nullptr);
    ASSERT_FALSE(b->isChecked());
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QPointer<ItemsWithoutPriceDialog> dialog;
    // The assignment inside the condition keeps the dialog once it is found, and the wait goes on
    // while the pointer is null.
    ASSERT_TRUE(waitFor([&] { return (dialog = screens->stack()->window()->findChild<ItemsWithoutPriceDialog*>()); }, 5000));
    const auto sent = requestsTo("/items/check_prices.php");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().form, (QMap<QString, QString>{{"branch_id", "3"}, {"user_type", "admin"}}));
    // The server's entries as given, whatever its count said.
    ASSERT_EQ(dialog->list()->count(), 2);
    EXPECT_EQ(dialog->list()->item(0)->text(), QStringLiteral("شاي"));
    EXPECT_EQ(dialog->list()->item(1)->data(Qt::UserRole).toString(), "4");
    EXPECT_EQ(dialog->countText(), "2 " + txt("2183"));
    // Reads the settings file through a separate object. Comparing against "true" accepts both a
    // stored false and a missing key.
    EXPECT_NE(QSettings(prefs().filePath(), QSettings::IniFormat).value("use_barcode").toString(), "true");
    QTest::mouseClick(dialog->understoodButton(), Qt::LeftButton);
    RealScreens::settle(4);
    // A QPointer turns null only when its object is destroyed, so a dialog that was merely hidden
    // would fail here.
    EXPECT_TRUE(dialog.isNull());
    // Looked up again instead of using b, which would dangle if the page had rebuilt its switch.
    ASSERT_NE(barcodeSwitch(), nullptr);
    EXPECT_FALSE(barcodeSwitch()->isChecked());
}

}  // namespace
