/*
 * Drives the printing controller over a real preferences file and compares what it holds with what
 * a save leaves in that file. The controller loads through a LocalSettingsStore, is changed by its
 * setters or counters, and writes on saveSettings(). The tests then read the ini file through
 * their own QSettings, so the store's reading code cannot hide a mistake in its writing.
 */
#include "controller/settings/printing_settings_controller.h"
#include "data/data_source/local/settings/local_settings_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "support/navo_test.h"

#include <QFile>
#include <QSettings>

#include <memory>

namespace {

const QStringList kTwelvePrintingKeys{
    "printer_type", "paper_size", "auto_print", "enable_department_printing", "number_of_copies",
    "print_customer_copy_first", "printer_configured", "thermal_paper_size", "print_cashier_copy",
    "number_of_a4_copies", "bluetooth_printer_address", "bluetooth_printer_name"};

// The preferences as a fresh reader of the file on disk sees them.
QMap<QString, QString> printingKeysOnDisk(const QString& path) {
    QSettings disk(path, QSettings::IniFormat);
    QMap<QString, QString> m;
    // A value that QSettings parsed as a list of several entries turns into an empty string here,
    // and a missing key later looks the same through QMap::value().
    for (const QString& k : disk.allKeys()) m.insert(k, disk.value(k).toString());
    return m;
}

class PrintingSettingsTest : public NavoTest {};

TEST_F(PrintingSettingsTest, EmptyStoreLoadsUnsetValuesAndSaveWritesExactlyTheTwelveKeys) {
    PrintingSettingsController c(std::make_unique<LocalSettingsStore>());
    // Nothing is stored yet, so the values below are the fallbacks for unset keys. The later tests
    // count on them: 1 for both counters, true for the cashier copy.
    c.onInit();
    EXPECT_EQ(c.printerType(), "PDF");
    EXPECT_EQ(c.paperSize(), "A4");
    EXPECT_EQ(c.thermalPaperSize(), "58mm");
    EXPECT_FALSE(c.autoPrint());
    EXPECT_FALSE(c.enableDepartmentPrinting());
    EXPECT_FALSE(c.printerConfigured());
    EXPECT_EQ(c.numberOfCopies(), 1);
    EXPECT_EQ(c.numberOfA4Copies(), 1);
    EXPECT_TRUE(c.printCustomerCopyFirst());
    EXPECT_TRUE(c.printCashierCopy());
    EXPECT_EQ(c.bluetoothPrinterAddress(), "");

    // Only these two values change, both to Arabic text, so the save also has to carry non-ASCII
    // text through the ini file and write the ten untouched keys.
    c.setPrinterType(QStringLiteral("شبكة"));
    c.setPaperSize(QStringLiteral("حراري"));
    ASSERT_TRUE(c.saveSettings());
    const QMap<QString, QString> disk = printingKeysOnDisk(prefs().filePath());
    // QMap hands out its keys sorted, so the expected list is sorted too. Comparing whole lists
    // makes an extra key fail as well as a missing one.
    EXPECT_EQ(QStringList(disk.keys()), [] {
        QStringList k = kTwelvePrintingKeys;
        k.sort();
        return k;
    }());
    EXPECT_EQ(disk.value("printer_type"), QStringLiteral("شبكة"));
    EXPECT_EQ(disk.value("paper_size"), QStringLiteral("حراري"));
    EXPECT_EQ(disk.value("number_of_copies"), "1");
    EXPECT_EQ(disk.value("print_cashier_copy"), "true");
    // An absent key would also compare equal to an empty string; the key list checked above is
    // what proves this one was written.
    EXPECT_EQ(disk.value("bluetooth_printer_name"), "");
}

// One unreadable key must not cost the others their stored values at the
// next Save: each falls back alone.
TEST_F(PrintingSettingsTest, AValueOfTheWrongKindCountsAsUnsetForThatKeyOnly) {
    struct Case {
        const char* key;
        QByteArray rawLine;
        QString afterSave;
    };
    // Each raw line is a value the key cannot hold: text or a fraction for a count, a word or 12
    // for a switch. The unquoted comma makes QSettings read the printer type as a list instead of
    // a string.
    const QList<Case> cases{
        {"number_of_copies", "number_of_copies=abc", "1"},
        {"number_of_a4_copies", "number_of_a4_copies=2.5", "1"},
        {"auto_print", "auto_print=maybe", "false"},
        {"print_cashier_copy", "print_cashier_copy=12", "true"},
        {"printer_type", "printer_type=PDF, Bluetooth", "PDF"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.key);
        const QString path = prefs().filePath();
        {
            // The inner block closes the file, which flushes it, before the new services read it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // These values mostly differ from the fallbacks (4 and 3 copies against 1, Bluetooth
            // against PDF), so a fallback that spread to other keys would show.
            f.write("[General]\nprinter_type=Bluetooth\npaper_size=A4\nauto_print=true\nnumber_of_copies=4\n"
                    "number_of_a4_copies=3\nprint_cashier_copy=false\nbluetooth_printer_name=Desk\n");
            // The bad line repeats a key already written in the same section, and the later line
            // wins: number_of_copies=4 followed by abc is read as abc.
            f.write(tc.rawLine + "\n");
        }
        // A new store reads the file as the next start of the program would.
        Services::reset();
        Services::put<MyServices>((new MyServices)->init());

        PrintingSettingsController c(std::make_unique<LocalSettingsStore>());
        c.loadSettings();
        ASSERT_TRUE(c.saveSettings());
        QMap<QString, QString> expected{{"printer_type", "Bluetooth"}, {"auto_print", "true"},
                                        {"number_of_copies", "4"},     {"number_of_a4_copies", "3"},
                                        {"print_cashier_copy", "false"}, {"bluetooth_printer_name", "Desk"}};
        // Only the broken key changes its expectation. In the first case number_of_copies goes
        // from 4 to 1 while number_of_a4_copies stays 3.
        expected[QString::fromLatin1(tc.key)] = tc.afterSave;
        const QMap<QString, QString> disk = printingKeysOnDisk(path);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(disk.value(it.key()), it.value()) << qPrintable(it.key());
    }
}

TEST_F(PrintingSettingsTest, CountersStayWithinOneToTen) {
    PrintingSettingsController c(std::make_unique<LocalSettingsStore>());
    c.loadSettings();
    c.decrementCopies();
    c.decrementA4Copies();
    EXPECT_EQ(c.numberOfCopies(), 1);
    EXPECT_EQ(c.numberOfA4Copies(), 1);
    // Fifteen steps up from 1 would reach 16 without the upper bound; both counters have to stop
    // at 10.
    for (int i = 0; i < 15; ++i) {
        c.incrementCopies();
        c.incrementA4Copies();
    }
    EXPECT_EQ(c.numberOfCopies(), 10);
    EXPECT_EQ(c.numberOfA4Copies(), 10);
    ASSERT_TRUE(c.saveSettings());
    EXPECT_EQ(printingKeysOnDisk(prefs().filePath()).value("number_of_copies"), "10");
}

}  // namespace
