/*
 * Drives the customer display tile with real mouse clicks and checks it against a live
 * CustomerDisplayService. The fixture registers the service without starting it; a test then
 * starts or stops it directly or through the tile's switch and reads the outcome from child
 * widgets found by object name. Some of those children exist only in certain states, so the tests
 * look the switch up again after a change instead of keeping a pointer. A DisplayTestClient shows
 * whether a page could really connect at that moment.
 */
#include "customer_display/display_test_client.h"
#include "support/navo_test.h"

#include "core/services/customer_display_service.h"
#include "core/services/service_registry.h"
#include "widget/customer_display/customer_display_tile.h"
#include "widget/customer_display/qr_code_view.h"
#include "support/quiet_wait.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

class CustomerDisplayTileTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        port = freeDisplayTestPort();
        // Port 0 is how the helper reports failure. The assertion leaves SetUp before a service is
        // made on it.
        ASSERT_NE(port, 0);
        service = new CustomerDisplayService(port);
        // One interface with one fixed address, so the address the tile shows is the same on any
        // machine and the tests can spell it out.
        service->setInterfaceSource([] { return QList<QList<QHostAddress>>{{QHostAddress(QStringLiteral("192.168.1.20"))}}; });
        Services::put<CustomerDisplayService>(service, true);
    }

    // Reads the label without a null check, since the tile has it both open and closed. The switch
    // below can be missing, so its callers check for null.
    QString status(QWidget* tile) { return tile->findChild<QLabel*>("customerDisplayStatus")->text(); }
    QAbstractButton* toggle(QWidget* tile) { return tile->findChild<QAbstractButton*>("customerDisplaySwitch"); }

    quint16 port = 0;
    CustomerDisplayService* service = nullptr;
};

TEST_F(CustomerDisplayTileTest, SwitchOffAndOnAndCopyTheAddress) {
    setLanguage(QStringLiteral("en"));
    service->start();
    ASSERT_TRUE(service->isRunning());
    const QString url = QStringLiteral("http://192.168.1.20:%1").arg(port);
    auto tile = std::make_unique<CustomerDisplayTile>();
    tile->resize(520, 900);
    tile->show();

    EXPECT_FALSE(tile->isOpen());
    EXPECT_EQ(status(tile.get()), QStringLiteral("● Active — ") + url);
    EXPECT_EQ(toggle(tile.get()), nullptr);  // closed: nothing but the head row
    QTest::mouseClick(tile->findChild<QPushButton*>("customerDisplayHeader"), Qt::LeftButton);
    ASSERT_TRUE(tile->isOpen());
    ASSERT_NE(toggle(tile.get()), nullptr);
    EXPECT_TRUE(toggle(tile.get())->isChecked());
    auto* qr = tile->findChild<QrCodeView*>("customerDisplayQr");
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->text(), url);
    // Compares the drawn modules with a fresh encoding of the same address. Two empty results
    // would be equal too, which the isNull check after it rules out.
    EXPECT_EQ(qr->modules(), QrCodeView::encode(url));
    EXPECT_FALSE(qr->modules().isNull());
    EXPECT_EQ(tile->findChild<QLabel*>("customerDisplayUrl")->text(), url);
    EXPECT_NE(tile->findChild<QWidget*>("customerDisplayGuide"), nullptr);

    // Off: the service stops and the tile says so, without the address panel.
    QTest::mouseClick(toggle(tile.get()), Qt::LeftButton);
    // The switch is fetched anew on each poll and may be null while the tile redraws, so the
    // pointer is tested before isChecked() is called.
    ASSERT_TRUE(waitFor([&] { return !service->isRunning() && toggle(tile.get()) && !toggle(tile.get())->isChecked(); }));
    EXPECT_EQ(status(tile.get()), QStringLiteral("● Stopped"));
    EXPECT_EQ(tile->findChild<QrCodeView*>("customerDisplayQr"), nullptr);
    // attemptEnded() turns true on a refusal as well as on success, so the wait ends either way
    // and connected() then tells the two apart.
    DisplayTestClient refused(port);
    ASSERT_TRUE(waitFor([&] { return refused.attemptEnded(); }));
    EXPECT_FALSE(refused.connected());

    // On again: a page can connect once more.
    QTest::mouseClick(toggle(tile.get()), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return service->isRunning() && toggle(tile.get()) && toggle(tile.get())->isChecked(); }));
    EXPECT_EQ(status(tile.get()), QStringLiteral("● Active — ") + url);
    DisplayTestClient page(port);
    // The service sends a message to a new page unasked, so one received text proves both the
    // handshake and the first state.
    ASSERT_TRUE(waitFor([&] { return page.count() == 1; }));

    // Copy puts the address on the clipboard and says so.
    ASSERT_TRUE(waitFor([&] { return tile->findChild<QToolButton*>("customerDisplayCopy") != nullptr; }));
    auto* copy = tile->findChild<QToolButton*>("customerDisplayCopy");
    EXPECT_EQ(copy->toolTip(), QStringLiteral("Copy"));
    // Empties the clipboard so that the text read back can only come from the click.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), url);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Copied"));
    EXPECT_EQ(dialogs->lastRequest().message, url);
}

// Goes through three states in order: a registered but unstarted service, a started one, and none
// registered. No language is set, so the default texts are the ones compared.
TEST_F(CustomerDisplayTileTest, TextsFollowTheLanguageAndNoServiceMeansStopped) {
    // Arabic, the default: a stopped display.
    auto tile = std::make_unique<CustomerDisplayTile>();
    tile->setOpen(true);
    EXPECT_EQ(status(tile.get()), QStringLiteral("● متوقّفة"));
    ASSERT_NE(toggle(tile.get()), nullptr);
    EXPECT_FALSE(toggle(tile.get())->isChecked());
    bool found = false;
    // The hint is searched among all labels of the tile, so its place in the layout is free to
    // change.
    for (QLabel* l : tile->findChildren<QLabel*>()) found |= l->text() == QStringLiteral("اضغط لتفعيل شاشة العميل");
    EXPECT_TRUE(found);

    // The guide keeps the line breaks of its third card.
    service->start();
    // The tile is already open and nobody clicks here. The guide appearing shows that the tile
    // follows a start made outside it.
    ASSERT_TRUE(waitFor([&] { return tile->findChild<QWidget*>("customerDisplayGuide") != nullptr; }));
    QStringList texts;
    for (QLabel* l : tile->findChild<QWidget*>("customerDisplayGuide")->findChildren<QLabel*>()) texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("طرق الاتصال")));
    EXPECT_TRUE(texts.contains(QStringLiteral("كابل USB (USB Tethering)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1) وصّل الجوال بالكمبيوتر عبر USB.\n2) في الجوال: الإعدادات ← نقطة الاتصال ← USB "
                                              "Tethering ← تشغيل.\n3) سيحصل الكمبيوتر على IP جديد (192.168.42.x).\n4) أعِد فتح "
                                              "هذه الشاشة — ستجد الرابط محدَّثاً.")));

    // Without a registered service the switch changes nothing but the drawing.
    tile.reset();
    // The tile is destroyed before its service is removed, so no tile is alive that could still
    // refer to it.
    Services::remove<CustomerDisplayService>(true);
    auto lonely = std::make_unique<CustomerDisplayTile>();
    lonely->setOpen(true);
    EXPECT_EQ(status(lonely.get()), QStringLiteral("● متوقّفة"));
    QTest::mouseClick(toggle(lonely.get()), Qt::LeftButton);
    // Lets work queued by the click run first. Checking sooner could miss a later redraw that
    // leaves the switch on.
    runQueuedWork();
    ASSERT_NE(toggle(lonely.get()), nullptr);
    EXPECT_FALSE(toggle(lonely.get())->isChecked());
}

}  // namespace
