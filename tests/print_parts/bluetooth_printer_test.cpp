/*
 * Drives the receipt printer through its service over a loopback transport and checks the bytes
 * that arrive at a recording sink. A typical test connects, prints, disconnects, and then parses
 * the recorded stream into commands. Connection answers come through callbacks, so the helpers
 * wait for them and then stay quiet a little longer to catch extra answers or bytes. Permissions,
 * silent addresses and listing errors are switched from the tests through pointers to objects the
 * printer owns. The final test uses the real RFCOMM transport instead.
 */
#include "core/services/bluetooth/bluetooth_receipt_printer.h"
#include "core/services/bluetooth/escpos_raster.h"
#include "core/services/bluetooth/local_bluetooth_printer_service.h"
#include "core/services/bluetooth/rfcomm_bluetooth_transport.h"
#include "support/loopback_printer_transport.h"
#include "support/receipt_stream.h"
#include "support/navo_test.h"
#include "support/quiet_wait.h"

#include <QElapsedTimer>
#include <QTest>

#include <optional>

namespace {

// Contains letters on purpose, so that its lower-case form is a different text in the address
// test.
const QString kKitchen = QStringLiteral("AA:BB:CC:0D:EE:01");
const QString kBar = QStringLiteral("AA:BB:CC:0D:EE:02");

// Answers at once from two switches that a test may change after the printer has taken the object
// over.
class ScriptedPermissions : public BluetoothPermissions {
public:
    bool connect = true, scan = true;
    bool requestConnect() override { return connect; }
    bool requestScan() override { return scan; }
    bool requestBluetooth() override { return true; }
};

class BluetoothPrinterTest : public NavoTest {
protected:
    // The sink is made first because the transport needs its port. The raw pointers are taken
    // before the objects are moved into the printer; afterwards the unique_ptrs here are empty.
    void SetUp() override {
        NavoTest::SetUp();
        sink = std::make_unique<RecordingPrinterSink>();
        auto t = std::make_unique<LoopbackPrinterTransport>(
            QList<BluetoothDevice>{{QStringLiteral("Kitchen"), kKitchen, 1664, false},
                                   {QStringLiteral("Bar"), kBar, 1664, false}},
            sink->port());
        transport = t.get();
        auto p = std::make_unique<ScriptedPermissions>();
        permissions = p.get();
        printer = std::make_unique<BluetoothReceiptPrinter>(std::move(t), std::move(p));
        // Short, so that the silent printer fails quickly and well inside the 3000 ms that
        // connect() waits.
        printer->setConnectLimitMs(300);
        service.emplace(printer.get());
    }
    // The printer goes before the sink it sends to. Its transport and permissions go with it, so
    // neither raw pointer may be used after this.
    void TearDown() override {
        printer.reset();
        sink.reset();
        NavoTest::TearDown();
    }

    // The answer of connectToPrinter, waited for; nullopt when none came.
    std::optional<bool> connect(const QString& address, int* answers = nullptr) {
        std::optional<bool> result;
        // Counted apart from the result, since a second answer with the same value would otherwise
        // go unseen.
        int count = 0;
        service->connectToPrinter(address, [&](bool ok) {
            result = ok;
            ++count;
        });
        waitFor([&] { return result.has_value(); }, 3000);
        waitForNothing(50);  // a second answer would show here
        if (answers) *answers = count;
        return result;
    }

    // The count is the total since the sink was made, not since the last call, so a test that
    // connects several times asks for the earlier count plus one. Bytes are parsed only after a
    // quiet 100 ms, so that late ones are included.
    QList<ReceiptCommand> receivedAfter(int connections) {
        EXPECT_TRUE(waitFor([&] { return sink->connections >= connections; }));
        waitForNothing(100);  // no later bytes
        return parseReceiptStream(sink->received);
    }

    std::unique_ptr<RecordingPrinterSink> sink;
    // Owned by the printer, as is the permissions object below.
    LoopbackPrinterTransport* transport = nullptr;
    ScriptedPermissions* permissions = nullptr;
    std::unique_ptr<BluetoothReceiptPrinter> printer;
    // Optional because it is built from the printer, which doesn't exist until SetUp has run.
    std::optional<LocalBluetoothPrinterService> service;
};

TEST_F(BluetoothPrinterTest, ConnectsOnlyToThePairedDeviceWithExactlyThatAddress) {
    struct Case {
        QString address;
        bool connected;
    };
    // The address is compared as text: lower case or dashes in place of colons count as another
    // device, even though they name the same hardware address.
    const QList<Case> cases = {
        {kKitchen, true},
        {kKitchen.toLower(), false},
        {QString(kKitchen).replace(QLatin1Char(':'), QLatin1Char('-')), false},
        {QStringLiteral("11:22:33:44:55:66"), false},
        {kBar, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // Emptied for each case, so that the list compared below holds only this case's attempt.
        transport->openedAddresses.clear();
        int answers = 0;
        EXPECT_EQ(connect(c.address, &answers), c.connected);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(printer->isConnected(), c.connected);
        // A refused address never reaches the transport.
        EXPECT_EQ(transport->openedAddresses, c.connected ? QStringList{c.address} : QStringList{});
        // Ends the connection before the next case, so that isConnected() can't be true because of
        // an earlier address.
        service->disconnect();
    }
}

TEST_F(BluetoothPrinterTest, RefusedPermissionsListNothingAndNeverConnect) {
    // Each permission is refused alone with the other granted, so both are shown to be needed.
    for (const auto& [connectGranted, scanGranted] : {std::pair{false, true}, std::pair{true, false}}) {
        permissions->connect = connectGranted;
        permissions->scan = scanGranted;
        std::optional<QList<BluetoothDevice>> devices;
        // A value no answer would give, so an empty error proves that the callback set it.
        QString error = QStringLiteral("unset");
        service->getAvailableDevices([&](const QList<BluetoothDevice>& d, const QString& e) {
            devices = d;
            error = e;
        });
        ASSERT_TRUE(devices.has_value());
        EXPECT_TRUE(devices->isEmpty());
        EXPECT_TRUE(error.isEmpty()) << "an empty list is not an error";
        // connect() returns an empty optional when no answer comes, and that is not equal to
        // false, so silence fails here as well.
        EXPECT_EQ(connect(kKitchen), false);
    }
    EXPECT_TRUE(transport->openedAddresses.isEmpty());
    EXPECT_EQ(sink->connections, 0);
}

TEST_F(BluetoothPrinterTest, ListsPairedDevicesAndPassesOnAFailedListing) {
    QList<BluetoothDevice> devices;
    service->getAvailableDevices([&](const QList<BluetoothDevice>& d, const QString&) { devices = d; });
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].address, kKitchen);
    EXPECT_EQ(devices[1].name, QStringLiteral("Bar"));

    // The list still holds two devices from the first call; the failed listing must hand over an
    // empty one along with the error text.
    transport->listingError = QStringLiteral("org.bluez is not running");
    QString error;
    service->getAvailableDevices([&](const QList<BluetoothDevice>& d, const QString& e) {
        devices = d;
        error = e;
    });
    EXPECT_TRUE(devices.isEmpty());
    EXPECT_EQ(error, QStringLiteral("org.bluez is not running"));
    // connectToPrinter swallows it and answers false.
    EXPECT_EQ(connect(kKitchen), false);
}

TEST_F(BluetoothPrinterTest, APrinterThatNeverAnswersFailsAtTheConnectLimit) {
    transport->silentAddresses.insert(kKitchen);
    QElapsedTimer clock;
    clock.start();
    int answers = 0;
    EXPECT_EQ(connect(kKitchen, &answers), false);
    EXPECT_EQ(answers, 1);
    // Shows that the failure came from the limit and not from an immediate refusal. 250 is below
    // the 300 ms limit to leave room for timer inaccuracy.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_FALSE(printer->isConnected());
    // The next attempt is not disturbed by the one that timed out.
    EXPECT_EQ(connect(kBar), true);
}

TEST_F(BluetoothPrinterTest, ADepartmentTicketGoesAsRasterLinesThenCut) {
    ASSERT_EQ(connect(kKitchen), true);
    const QString rule(32, QLatin1Char('='));
    for (const QString& line : {QStringLiteral("قسم المطبخ\n"), rule + QLatin1Char('\n'),
                                QStringLiteral("2 × شاي أحمر\n"), QStringLiteral("\n"), QStringLiteral("\n")})
        service->printText(line);
    service->paperCut();
    service->disconnect();

    const QList<ReceiptCommand> got = receivedAfter(1);
    using K = ReceiptCommand;
    // Only the kinds and their order are compared first. Being an ASSERT, that comparison also
    // makes the indexes 1 to 3 below valid.
    QList<K::Kind> kinds;
    for (const ReceiptCommand& c : got) kinds << c.kind;
    // One initialisation at the start, one raster for each line with text, a plain line feed for
    // each empty line and the cut at the end.
    ASSERT_EQ(kinds, (QList<K::Kind>{K::Init, K::Raster, K::Raster, K::Raster, K::LineFeed, K::LineFeed, K::Cut}));
    const QImage title = got[1].image, ruleImage = got[2].image;
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(got[i].widthBytes, 48) << "58 mm paper is 384 dots";
        EXPECT_GT(inkInColumns(got[i].image, 0, 384), 50) << i;
    }
    // Normal size and left alignment: the line starts at the left edge.
    EXPECT_LT(inkSpan(title).first, 8);
    // The 32-character rule stays on one line of the 58 mm roll.
    EXPECT_LE(ruleImage.height(), title.height());
    // A rule that was cut short would fail here: its ink must span more than 300 of the 384 dots.
    EXPECT_GT(inkSpan(ruleImage).second - inkSpan(ruleImage).first, 300);
}

TEST_F(BluetoothPrinterTest, NothingIsSentWithoutAConnection) {
    // Sent before any connection, so it must be dropped, not held back and sent once the printer
    // connects.
    service->printText(QStringLiteral("before any connection\n"));
    service->paperCut();
    service->disconnect();  // never connected: quietly nothing

    ASSERT_EQ(connect(kKitchen), true);
    service->printText(QStringLiteral("طلب 1\n"));
    service->disconnect();
    EXPECT_FALSE(printer->isConnected());
    service->printText(QStringLiteral("after the disconnect\n"));
    service->paperCut();
    EXPECT_FALSE(printer->printNewLine());

    const QList<ReceiptCommand> got = receivedAfter(1);
    // Only the start command and the one line printed while connected may arrive; text from before
    // or after would add commands.
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].kind, ReceiptCommand::Init);
    EXPECT_EQ(got[1].kind, ReceiptCommand::Raster);
}

TEST_F(BluetoothPrinterTest, RasterWidthFollowsTheThermalPaperSize) {
    // 72 bytes of 8 dots make 576 dots for 80 mm and 48 make 384 for 58 mm. An empty setting
    // counts as 58 mm. The same printer object serves all three, so the setting can't be fixed
    // when it is constructed.
    for (const auto& [paper, widthBytes] : {std::pair{"80mm", 72}, std::pair{"58mm", 48}, std::pair{"", 48}}) {
        prefs().setString(QStringLiteral("thermal_paper_size"), QString::fromLatin1(paper));
        // The sink goes on collecting across connections, so old bytes are cleared and the
        // connection count is remembered before each round.
        sink->received.clear();
        const int before = sink->connections;
        ASSERT_EQ(connect(kKitchen), true);
        EXPECT_TRUE(printer->printCustom(QStringLiteral("اختبار"), EscPosRaster::MediumBold, EscPosRaster::Center));
        service->disconnect();
        const QList<ReceiptCommand> got = receivedAfter(before + 1);
        ASSERT_EQ(got.size(), 2) << paper;
        EXPECT_EQ(got[1].widthBytes, widthBytes) << paper;
    }
}

TEST_F(BluetoothPrinterTest, EveryServiceUsesTheProgramsOnePrinter) {
    // Both services are made without a printer, unlike the fixture's. Comparing addresses shows
    // that they share one object and not two equal ones.
    const LocalBluetoothPrinterService local;
    const OnlineBluetoothPrinterService online;
    EXPECT_EQ(&local.printer(), &online.printer());
    EXPECT_EQ(&local.printer(), &BluetoothReceiptPrinter::shared());
}

// This machine has no Bluetooth adapter (nor, in CI, BlueZ): the program's
// own transport must end every attempt with an answer, never a hang.
TEST_F(BluetoothPrinterTest, TheRfcommTransportFailsCleanlyWithoutAnAdapter) {
    BluetoothReceiptPrinter real(std::make_unique<RfcommBluetoothTransport>(),
                                 std::make_unique<SystemBluetoothPermissions>());
    // Below the 5000 ms waited for the answer, so an attempt that runs into the limit still ends
    // in time.
    real.setConnectLimitMs(3000);
    std::optional<bool> connected;
    real.connectTo(QStringLiteral("00:11:22:33:44:55"), [&](bool ok, const QString&) { connected = ok; });
    ASSERT_TRUE(waitFor([&] { return connected.has_value(); }, 5000));
    EXPECT_FALSE(*connected);
    EXPECT_FALSE(real.isConnected());
    EXPECT_FALSE(real.printCustom(QStringLiteral("x"), 0, 0));
    // Must also return when no connection was ever made.
    real.disconnect();
}

}  // namespace
