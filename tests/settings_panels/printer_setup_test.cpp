/*
 * Drives the printing settings controller without its screen, against the loopback printer:
 * search, connect, test print, close, save and reload. A test usually makes a controller, scans,
 * and hands one of the listed devices to connectTo(), which turns the callback into a return
 * value. Results are read in three places: the controller's own state, the recorded dialogs, and
 * the settings file through storedText(). Dialog counts add up over a test, so they are cleared
 * before a step whose message is to be counted alone.
 */
#include "controller/settings/printing_settings_controller.h"
#include "data/data_source/local/settings/local_settings_store.h"
#include "core/localization/my_translation.h"
#include "loopback_printer_fixture.h"
#include "support/quiet_wait.h"
#include "support/receipt_stream.h"

#include <QFile>
#include <QSettings>

#include <optional>

namespace {

class PrinterSetupTest : public LoopbackPrinterTest {
protected:
    // A controller as the route makes it, with the connection's settle time
    // cut short.
    std::unique_ptr<PrintingSettingsController> controller() {
        auto c = std::make_unique<PrintingSettingsController>(std::make_unique<LocalSettingsStore>());
        // Set before onInit(), so that anything started there already has the short time.
        c->setConnectSettleMs(30);
        c->onInit();
        return c;
    }
    // Unset means the callback did not come within 3000 ms. The tests compare with an optional
    // true or false, so a timeout is not mistaken for a reported failure.
    std::optional<bool> connectTo(PrintingSettingsController& c, const BluetoothDevice& d) {
        std::optional<bool> result;
        c.connectToBluetoothPrinter(d, [&](bool ok) { result = ok; });
        waitFor([&] { return result.has_value(); }, 3000);
        return result;
    }
    // Reads the settings file instead of asking the controller, which may hold values not yet
    // saved. A missing key reads as empty text, the same as a stored empty one.
    QString storedText(const QString& key) { return QSettings(prefs().filePath(), QSettings::IniFormat).value(key).toString(); }
};

TEST_F(PrinterSetupTest, SearchReportsRefusedPermissionsAndAnEmptyOrFailedListing) {
    struct Case {
        const char* name;
        // Takes the test rather than a printer, because the printer is replaced for each case:
        // `permissions` and `transport` are looked up when the function runs and so name the new
        // objects.
        std::function<void(PrinterSetupTest&)> arrange;
        DialogPresenter::Kind kind;
        QString message;
        QStringList asked;
    };
    // `asked` shows that the search stops at the first refusal: with scan refused the list is
    // connect, scan, and bluetooth is not requested. The last two cases pass all three permissions
    // and differ in what the listing gives.
    const QList<Case> cases{
        {"connect refused", [](PrinterSetupTest& t) { t.permissions->connect = false; }, DialogPresenter::Kind::Error,
         txt("1523"), {"connect"}},
        {"scan refused", [](PrinterSetupTest& t) { t.permissions->scan = false; }, DialogPresenter::Kind::Error,
         txt("1523"), {"connect", "scan"}},
        {"bluetooth refused", [](PrinterSetupTest& t) { t.permissions->bluetooth = false; }, DialogPresenter::Kind::Error,
         txt("1523"), {"connect", "scan", "bluetooth"}},
        {"none paired", [](PrinterSetupTest& t) { t.installPrinter({}); }, DialogPresenter::Kind::Warning, txt("1524"),
         {"connect", "scan", "bluetooth"}},
        {"listing failed", [](PrinterSetupTest& t) { t.transport->listingError = "adapter off"; },
         DialogPresenter::Kind::Error, txt("1517") + " : adapter off", {"connect", "scan", "bluetooth"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A new printer for each case brings back granted permissions and an empty `asked` list.
        // It has to come before arrange(), which changes that new printer or, for "none paired",
        // replaces it once more.
        installPrinter({{QStringLiteral("Counter"), QStringLiteral("AA:BB:CC:00:00:01"), 1664, false}});
        tc.arrange(*this);
        dialogs->clear();
        auto c = controller();
        c->scanBluetoothDevices();
        EXPECT_TRUE(c->bluetoothDevices().isEmpty());
        EXPECT_FALSE(c->isScanning());
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, tc.kind);
        EXPECT_EQ(dialogs->lastRequest().message, tc.message);
        EXPECT_EQ(permissions->asked, tc.asked);
    }
}

TEST_F(PrinterSetupTest, ANamelessDeviceIsStoredAndGreetedAsBluetoothPrinterOnlyOnSave) {
    auto c = controller();
    c->scanBluetoothDevices();
    ASSERT_EQ(c->bluetoothDevices().size(), 2);
    // A search that finds devices opens no dialog.
    EXPECT_EQ(dialogs->count(), 0);

    // Device 1 is the fixture's nameless one, so the text 1526 takes the place of its empty name,
    // on the controller and in the greeting.
    ASSERT_EQ(connectTo(*c, c->bluetoothDevices().at(1)), std::optional<bool>(true));
    EXPECT_TRUE(c->isBluetoothConnected());
    EXPECT_FALSE(c->isConnecting());
    EXPECT_EQ(c->bluetoothPrinterName(), txt("1526"));
    EXPECT_EQ(c->bluetoothPrinterAddress(), "AA:BB:CC:00:00:02");
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1527") + " : " + txt("1526"));
    // Held until Save.
    EXPECT_EQ(storedText("bluetooth_printer_name"), "");
    ASSERT_TRUE(c->saveSettings());
    EXPECT_EQ(storedText("bluetooth_printer_name"), txt("1526"));
    EXPECT_EQ(storedText("bluetooth_printer_address"), "AA:BB:CC:00:00:02");
}

TEST_F(PrinterSetupTest, APrinterThatNeverAnswersEndsInTheConnectionErrorAndStoresNothing) {
    transport->silentAddresses.insert("AA:BB:CC:00:00:01");
    auto c = controller();
    c->scanBluetoothDevices();
    // The fixture limits a connection to 400 ms, well inside the 3000 ms that connectTo() waits,
    // so a reported false is expected here and not an unset result.
    ASSERT_EQ(connectTo(*c, c->bluetoothDevices().at(0)), std::optional<bool>(false));
    EXPECT_FALSE(c->isBluetoothConnected());
    EXPECT_FALSE(c->isConnecting());
    EXPECT_EQ(c->bluetoothPrinterAddress(), "");
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(txt("479") + " : ")) << qPrintable(dialogs->lastRequest().message);
}

TEST_F(PrinterSetupTest, TestPrintSendsNothingWhileDisconnectedAndTheWholePageWhenConnected) {
    auto c = controller();
    c->testBluetoothPrint();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1530"));
    // Work that the refused print might have queued gets its chance to run first; otherwise the
    // checks below could pass merely by being early.
    runQueuedWork();
    EXPECT_TRUE(transport->openedAddresses.isEmpty()) << "no printer is opened";
    EXPECT_EQ(sink->connections, 0);
    EXPECT_TRUE(sink->received.isEmpty());

    c->scanBluetoothDevices();
    ASSERT_EQ(connectTo(*c, c->bluetoothDevices().at(0)), std::optional<bool>(true));
    dialogs->clear();
    c->testBluetoothPrint();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1533"));
    // The bytes arrive over time, so the whole stream is parsed again on each try until its last
    // command is the cut, which ends the page.
    ASSERT_TRUE(waitFor([&] {
        const QList<ReceiptCommand> cmds = parseReceiptStream(sink->received);
        return !cmds.isEmpty() && cmds.last().kind == ReceiptCommand::Cut;
    }));
    using K = ReceiptCommand;
    QList<K::Kind> kinds;
    for (const ReceiptCommand& cmd : parseReceiptStream(sink->received)) kinds << cmd.kind;
    // Init on connecting, then: LF, rule, title, rule, LF, date, LF, result, LF, LF, cut.
    const QList<K::Kind> expected{K::Init,     K::LineFeed, K::Raster,   K::Raster,   K::Raster, K::LineFeed, K::Raster,
                                  K::LineFeed, K::Raster,   K::LineFeed, K::LineFeed, K::Cut};
    EXPECT_EQ(kinds, expected);
    // Every text line is centred: as much ink left of the middle as right of it, roughly.
    for (const ReceiptCommand& cmd : parseReceiptStream(sink->received)) {
        if (cmd.kind != K::Raster) continue;
        const auto [first, last] = inkSpan(cmd.image);
        ASSERT_GE(first, 0);
        // Both sides are margins in dots. In an image 384 wide with ink from 100 to 283, the right
        // margin is 384 - 1 - 283 = 100, equal to the left; a difference of up to 24 is accepted.
        EXPECT_NEAR(first, cmd.image.width() - 1 - last, 24);
    }
}

TEST_F(PrinterSetupTest, ClosingTheScreenWhileConnectedDisconnectsAndSaysSo) {
    {
        // A controller that never connected closes without a dialog. The block ends its life
        // before the connected one is made.
        auto c = controller();
        c->onClose();
        EXPECT_EQ(dialogs->count(), 0);
    }
    auto c = controller();
    c->scanBluetoothDevices();
    ASSERT_EQ(connectTo(*c, c->bluetoothDevices().at(0)), std::optional<bool>(true));
    dialogs->clear();
    c->onClose();
    // Asked of the printer service as well as the controller, since a cleared flag alone would not
    // show that the connection is gone.
    EXPECT_FALSE(printer->isConnected());
    EXPECT_FALSE(c->isBluetoothConnected());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1529"));
}

// A stored printer is checked after loading; an address stored as
// something else than one text counts as no printer, and only that key
// falls back.
TEST_F(PrinterSetupTest, TheStoredPrinterIsCheckedOnlyWhenItsAddressReads) {
    auto first = controller();
    first->scanBluetoothDevices();
    ASSERT_EQ(connectTo(*first, first->bluetoothDevices().at(0)), std::optional<bool>(true));
    ASSERT_TRUE(first->saveSettings());

    auto again = controller();
    // The new controller reports the connection straight after onInit(), without a search or a
    // connect of its own.
    EXPECT_TRUE(again->isBluetoothConnected());

    {
        QFile f(prefs().filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // QSettings reads an unquoted comma in an INI value as a list separator, so this address
        // comes back as the two texts AA and BB. The name and the copies are plain values and
        // still load.
        f.write("[General]\nbluetooth_printer_address=AA, BB\nbluetooth_printer_name=Counter\nnumber_of_copies=3\n");
    }
    // The file was replaced behind the running service, so the service is made anew to read it
    // before the next controller is built.
    Services::remove<MyServices>(true);
    Services::put<MyServices>((new MyServices)->init());
    auto bad = controller();
    EXPECT_EQ(bad->bluetoothPrinterAddress(), "");
    EXPECT_FALSE(bad->isBluetoothConnected());
    EXPECT_EQ(bad->bluetoothPrinterName(), "Counter");
    EXPECT_EQ(bad->numberOfCopies(), 3);
}

TEST_F(PrinterSetupTest, ReselectPrinterClearsTheFlagAtOnceAndSaveKeepsItCleared) {
    prefs().setBool("printer_configured", true);
    auto c = controller();
    EXPECT_TRUE(c->printerConfigured());
    c->resetPrinterConfig();
    // On disk before any Save, unlike the printer's name and address, which wait for it.
    EXPECT_EQ(storedText("printer_configured"), "false");
    // Something else printing through the dialog sets it meanwhile; the
    // screen's Save writes what it holds.
    prefs().setBool("printer_configured", true);
    ASSERT_TRUE(c->saveSettings());
    EXPECT_EQ(storedText("printer_configured"), "false");
}

}  // namespace
