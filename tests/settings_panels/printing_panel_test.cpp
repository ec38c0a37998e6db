/*
 * Works the printing panel of the settings screen as a user would and compares what is shown with
 * what reaches the settings file. The tests separate two kinds of setting: those held by the
 * screen until Save, listed in kSavedPrintingKeys, and the template and return policy, written at
 * the click. A change can redraw the panel, so widgets are looked up by name again after a step
 * instead of being kept. The Bluetooth test also follows the connection through to the closing of
 * the screen.
 */
#include "controller/settings/printing_settings_controller.h"
#include "core/localization/my_translation.h"
#include "settings_screen_fixture.h"
#include "support/window_input.h"

#include <QTest>
#include <QScrollArea>
#include <QScrollBar>
#include "widget/settings/template_preview_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>

namespace {

// The keys that one Save writes together. Tests use the list both ways: none of them is on disk
// before Save, and all of them are after it, even those the user did not touch. The template and
// return policy keys stay out because they do not wait for Save.
const QStringList kSavedPrintingKeys{
    "printer_type", "paper_size", "auto_print", "enable_department_printing", "number_of_copies",
    "print_customer_copy_first", "printer_configured", "thermal_paper_size", "print_cashier_copy",
    "number_of_a4_copies", "bluetooth_printer_address", "bluetooth_printer_name"};

class PrintingPanelTest : public SettingsScreenFixture {
protected:
    // Picks the entry showing `label` the way a user does: the list's
    // popup, then a click on the entry.
    void pick(const QString& combo, const QString& label) {
        auto* box = find<QComboBox>(combo);
        ASSERT_NE(box, nullptr) << qPrintable(combo);
        // Looks for the label as shown, so the text passed in has to be in the current language.
        const int i = box->findText(label);
        ASSERT_GE(i, 0) << qPrintable(label);
        box->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
        // emitted here to make the panel take the change.
        Q_EMIT box->activated(i);
        settle();
    }
    // Gives -1 when the tile is not on the panel, so a missing tile cannot pass for a count of 0.
    int counter(const QString& tile) {
        auto* w = find<QWidget>(tile);
        return w ? w->findChild<QLabel*>("count")->text().toInt() : -1;
    }
    QStringList comboLabels(const QString& name) {
        QStringList out;
        if (auto* box = find<QComboBox>(name))
            for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
};

TEST_F(PrintingPanelTest, ThermalAndThreeCopiesSurviveSaveAndReopening) {
    // Set before the panel opens, since pick() and the label checks below go by the English texts.
    setLanguage("en");
    openPanel("/localSettings", 1);
    EXPECT_EQ(find<QComboBox>("printerType")->currentText(), "PDF");
    EXPECT_EQ(find<QComboBox>("paperSize")->currentText(), "A4");
    EXPECT_EQ(comboLabels("printerType"), QStringList({"PDF", "Bluetooth", "Network"}));
    EXPECT_EQ(counter("customerCopies"), 1);
    EXPECT_EQ(counter("a4Copies"), 1);
    // Under A4 the thermal block is not merely hidden: no such widget exists.
    EXPECT_EQ(find<QWidget>("thermalPaperSize"), nullptr);

    pick("paperSize", "Thermal");
    // The A4 block gives way to the thermal one at once.
    EXPECT_EQ(find<QWidget>("a4Copies"), nullptr);
    ASSERT_NE(find<QComboBox>("thermalPaperSize"), nullptr);
    EXPECT_EQ(find<QComboBox>("thermalPaperSize")->currentText(), "58mm");
    pick("printerType", "Network");
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
        QDir().mkpath("/tmp/kit_shots");
        view()->grab().save("/tmp/kit_shots/settings_printing_thermal.png");
    }
    // Starts from 1, so two clicks give 3. `plus` is searched for inside the customerCopies tile
    // on each click.
    for (int i = 0; i < 2; ++i) click("plus", "customerCopies");
    EXPECT_EQ(counter("customerCopies"), 3);
    for (const QString& key : kSavedPrintingKeys) EXPECT_FALSE(onDisk(key).isValid()) << qPrintable(key);

    click("settingsSave");
    // The choice was made as "Thermal" in English, yet the Arabic word is stored. The stored value
    // is therefore independent of the screen's language.
    EXPECT_EQ(onDisk("paper_size").toString(), QStringLiteral("حراري"));
    EXPECT_EQ(onDisk("printer_type").toString(), QStringLiteral("شبكة"));
    EXPECT_EQ(onDisk("number_of_copies").toInt(), 3);
    for (const QString& key : kSavedPrintingKeys) EXPECT_TRUE(onDisk(key).isValid()) << qPrintable(key);

    nav->back();
    settle();
    // Reopening in the other language shows that the stored words are matched to entries again; in
    // Arabic the labels equal the stored texts.
    setLanguage("ar");
    openPanel("/localSettings", 1);
    EXPECT_EQ(find<QComboBox>("paperSize")->currentText(), QStringLiteral("حراري"));
    EXPECT_EQ(find<QComboBox>("printerType")->currentText(), QStringLiteral("شبكة"));
    EXPECT_EQ(counter("customerCopies"), 3);
    ASSERT_NE(find<QComboBox>("thermalPaperSize"), nullptr);
}

TEST_F(PrintingPanelTest, TemplateAndReturnPolicyAreWrittenAtOnceAndThePreviewChoosesNothing) {
    openPanel("/localSettings", 1);
    EXPECT_TRUE(find<QWidget>("templateCard_standard")->property("selected").toBool());
    EXPECT_FALSE(find<QWidget>("templateCard_detailed")->property("selected").toBool());

    click("templatePreview_detailed");
    TemplatePreviewDialog* preview = TemplatePreviewDialog::current();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->detailed());
    // The view comes from the PDF view module, loaded now.
    auto* document = qobject_cast<QPdfDocument*>(preview->document());
    ASSERT_NE(document, nullptr);
    EXPECT_NE(qobject_cast<QPdfView*>(preview->view()), nullptr);
    // The PDF loads in its own time, and the page count is read only once the document is Ready.
    ASSERT_TRUE(waitFor([&] { return document->status() == QPdfDocument::Status::Ready; }));
    EXPECT_EQ(document->pageCount(), 1);
    EXPECT_EQ(preview->findChild<QLabel*>("templatePreviewTitle")->text(), txt("7063"));
    // The title and the close mark stand on a white panel over a veil that
    // dims the settings page, never straight on the page.
    {
        settle();
        const QImage shown = preview->window()->grab().toImage();
        // Image pixels per window unit, as a grab on a dense screen is larger than the window.
        // With a window 1300 wide and an image 2600 wide, k is 2, and the point (650, 100) is read
        // at pixel (1300, 200).
        const double k = shown.width() / double(preview->window()->width());
        const QRect panel(preview->panel()->mapTo(preview->window(), QPoint(0, 0)), preview->panel()->size());
        // Both probes sit on the panel's vertical middle line: one 4 units below its top edge, on
        // the panel, the other 10 units above it, on the veil.
        const QPoint insidePanel = panel.topLeft() + QPoint(panel.width() / 2, 4);
        const QPoint outside = panel.topLeft() + QPoint(panel.width() / 2, -10);
        EXPECT_EQ(shown.pixelColor(int(insidePanel.x() * k), int(insidePanel.y() * k)), QColor(Qt::white));
        const QColor veil = shown.pixelColor(int(outside.x() * k), int(outside.y() * k));
        EXPECT_LT(veil.lightness(), 200) << "the page around the panel is dimmed";
    }
    // Pages only: no button beyond the close button.
    EXPECT_EQ(preview->findChildren<QAbstractButton*>().size(), 1);
    // Opening the preview of the detailed template stores no choice; the click on the card further
    // down does.
    EXPECT_FALSE(onDisk("invoice_template_type").isValid());
    preview->findChild<QAbstractButton*>("templatePreviewClose")->click();
    settle();
    EXPECT_EQ(TemplatePreviewDialog::current(), nullptr);

    auto* card = find<QWidget>("templateCard_detailed");
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(8, 8));
    settle();
    EXPECT_EQ(onDisk("invoice_template_type").toString(), "detailed");
    EXPECT_TRUE(find<QWidget>("templateCard_detailed")->property("selected").toBool());

    // The switch starts on, so a single click stores false.
    click("switch_print_return_policy");
    EXPECT_EQ(onDisk("print_return_policy").toString(), "false");
    for (const QString& key : kSavedPrintingKeys) EXPECT_FALSE(onDisk(key).isValid()) << qPrintable(key);
}

TEST_F(PrintingPanelTest, ReselectPrinterThenSaveLeavesPrinterConfiguredFalse) {
    // Stored before the panel opens, because the screen takes its values when it loads. Auto print
    // has to be on for the reselect button to be there.
    prefs().setBool("printer_configured", true);
    prefs().setBool("auto_print", true);
    openPanel("/localSettings", 1);
    click("reselectPrinter");
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("1896"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1897"));
    EXPECT_EQ(onDisk("printer_configured").toString(), "false");
    click("switch_auto_print");
    // With auto print off the button goes away, but the flag it cleared stays cleared through the
    // Save below.
    EXPECT_EQ(find("reselectPrinter"), nullptr);
    click("settingsSave");
    EXPECT_EQ(onDisk("printer_configured").toString(), "false");
    EXPECT_EQ(onDisk("auto_print").toString(), "false");
}

TEST_F(PrintingPanelTest, TheBluetoothCardSearchesConnectsAndDisconnectsOnClose) {
    openPanel("/localSettings", 1);
    EXPECT_EQ(find<QWidget>("bluetoothCard"), nullptr);
    pick("printerType", "Bluetooth");
    ASSERT_NE(find<QWidget>("bluetoothCard"), nullptr);
    EXPECT_EQ(find<QLabel>("bluetoothStatus")->text(), txt("1537"));
    EXPECT_EQ(find("bluetoothTest"), nullptr);
    // Available once the screen is open. It has to come before the click on a device, which starts
    // the connection.
    Services::find<PrintingSettingsController>()->setConnectSettleMs(30);

    click("bluetoothSearch");
    auto* list = find<QListWidget>("bluetoothDevices");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    // The second paired device has no name, so its entry begins with the text 457 instead.
    EXPECT_TRUE(list->item(1)->text().startsWith(txt("457")));
    // An item view takes its mouse events on the viewport, so the click goes there and the entry's
    // position is given in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // The label is looked up on every try and checked for null, as a redraw during the connection
    // may replace it.
    ASSERT_TRUE(waitFor([&] { return find<QLabel>("bluetoothStatus") && find<QLabel>("bluetoothStatus")->text() == txt("1536"); }));
    EXPECT_EQ(find<QLabel>("bluetoothPrinterName")->text(), "Counter");
    ASSERT_NE(find("bluetoothTest"), nullptr);
    EXPECT_TRUE(printer->isConnected());

    // Cleared so that the count below covers the closing alone.
    dialogs->clear();
    nav->back();
    settle();
    EXPECT_FALSE(printer->isConnected());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1529"));
    // Not saved: the printer is forgotten with the screen.
    EXPECT_FALSE(onDisk("bluetooth_printer_address").isValid());
}

}  // namespace

namespace {

TEST_F(PrintingPanelTest, ASwitchLowDownKeepsThePanelsScrollPlace) {
    stack->resize(1300, 560);  // a laptop's window: the panel scrolls
    openPanel(QStringLiteral("/localSettings"), 1);
    const QString name = QStringLiteral("switch_enable_department_printing");
    QAbstractButton* sw = find(name);
    ASSERT_NE(sw, nullptr);
    const bool before = sw->isChecked();
    WindowInput::scrollTo(sw);
    auto* scroll = find<QScrollArea>(QStringLiteral("settingsPanelScroll"));
    ASSERT_NE(scroll, nullptr);
    // Has to be above 0: from a place of 0, a redraw that jumps to the top would go unnoticed.
    const int place = scroll->verticalScrollBar()->value();
    ASSERT_GT(place, 0) << "the switch lies below the first screenful";
    // Becomes null when the old area is deleted. A raw pointer would not do, since a new area can
    // be given the address of the old one.
    QPointer<QScrollArea> first(scroll);
    WindowInput::click(sw);
    settle();
    sw = find(name);
    ASSERT_NE(sw, nullptr);
    EXPECT_NE(sw->isChecked(), before);
    scroll = find<QScrollArea>(QStringLiteral("settingsPanelScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(first.isNull() || first != scroll);  // drawn afresh
    EXPECT_NEAR(scroll->verticalScrollBar()->value(), place, 2);
    // The switch is still where the pointer is: a second click turns it back.
    WindowInput::click(sw);
    settle();
    EXPECT_EQ(find(name)->isChecked(), before);
}

}  // namespace
