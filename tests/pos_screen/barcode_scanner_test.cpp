/*
 * Checks barcode scanning at two levels: the buffer alone, fed key events with hand-written times,
 * and the open register, sent real key events. The buffer tests need neither a clock nor a screen,
 * because the time is an argument of feed. The screen tests type a code into the focused widget,
 * end it with Enter and wait for a dialog. They then read the cart, the last recorded dialog
 * request or the error log.
 */
#include "pos_screen_fixture.h"

#include "core/services/error_log_service.h"
#include "widget/sales/pos/barcode_scan_buffer.h"
#include "widget/sales/pos/custom_local_sales_chose_units.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/cart_dialogs/cart_line_form.h"

#include <QPushButton>
#include <QTest>

namespace {

// One key event as feed receives it; the time is in milliseconds on a made-up clock, so a case
// sets its gaps exactly.
struct ScanStep {
    bool press;
    int key;
    QString text;
    qint64 at;
};

// An empty list of codes means that no step of the case may finish one.
struct ScanCase {
    const char* name;
    QList<ScanStep> steps;
    QStringList codes;  // what the steps finish, in order
};

// The key is unknown on purpose: the character has to come from the text, not from the key code.
ScanStep pressAt(const QString& ch, qint64 at) { return {true, Qt::Key_unknown, ch, at}; }
// A release has no text but still moves the time of the last event on. With 1 at 0, a release at
// 40 and 2 at 80, the presses are 80 ms apart, yet neither gap is over 50, so the code is 12.
ScanStep releaseAt(qint64 at) { return {false, Qt::Key_unknown, QString(), at}; }
ScanStep enterAt(qint64 at) { return {true, Qt::Key_Return, QStringLiteral("\r"), at}; }

}  // namespace

// The timing and character rules of the scanner, on the key events' own
// timestamps: a burst is judged by its own pace, so keys a person typed a
// moment before (however soon) never join it, and a deleted key is gone.
TEST(BarcodeScanBuffer, BuildsCodesFromQuickPrintableKeysEndedByEnter) {
    // The limit is 50 ms inclusive, measured from the event before. In the case that gives 628,
    // the release at 90 and the 6 at 300 are 210 ms apart, so the earlier 1 is dropped. Time
    // running backwards also starts anew: 2 at 90 after 1 at 100 leaves just the 2.
    const QList<ScanCase> cases = {
        {"keys 50 ms apart make one code", {pressAt("1", 0), pressAt("2", 50), pressAt("3", 100), enterAt(150)},
         {"123"}},
        {"51 ms starts the code anew", {pressAt("1", 0), pressAt("2", 51), enterAt(60)}, {"2"}},
        {"a release counts as a key event", {pressAt("1", 0), releaseAt(40), pressAt("2", 80), enterAt(90)},
         {"12"}},
        {"the gap before Enter clears the buffer", {pressAt("1", 0), enterAt(51)}, {}},
        {"a person's 1 a moment before a scan is not part of it",
         {pressAt("1", 0), releaseAt(90), pressAt("6", 300), pressAt("2", 305), pressAt("8", 310), enterAt(315)},
         {"628"}},
        {"a person's 12 typed and deleted", {pressAt("1", 0), pressAt("2", 200), {true, Qt::Key_Backspace, "\b", 400},
          {true, Qt::Key_Backspace, "\b", 600}, enterAt(800)}, {}},
        {"a key deleted inside a burst is gone",
         {pressAt("1", 0), pressAt("9", 5), {true, Qt::Key_Backspace, "\b", 10}, pressAt("2", 15), enterAt(20)},
         {"12"}},
        {"a key stamped before the one before starts anew", {pressAt("1", 100), pressAt("2", 90), enterAt(95)}, {"2"}},
        {"characters outside 32 to 126 are dropped",
         {pressAt("A", 0), pressAt("ب", 10), pressAt("\t", 20), pressAt("~", 30), pressAt(" ", 40), pressAt("é", 50),
          enterAt(60)},
         {"A~ "}},
        {"a code of Arabic letters alone never ends", {pressAt("ب", 0), pressAt("ت", 10), enterAt(20)}, {}},
        {"Enter with nothing typed does nothing", {enterAt(0), pressAt("7", 10), enterAt(20)}, {"7"}},
        {"an event without a character is dropped",
         {pressAt("4", 0), {true, Qt::Key_Shift, QString(), 10}, pressAt("5", 20), enterAt(30)}, {"45"}},
        {"two codes in a row", {pressAt("1", 0), enterAt(10), pressAt("2", 20), enterAt(30)}, {"1", "2"}},
    };
    for (const ScanCase& c : cases) {
        // A new buffer for each case keeps keys left by one case, such as an unfinished code, out
        // of the next.
        BarcodeScanBuffer buffer(0);
        QStringList codes;
        for (const ScanStep& s : c.steps)
            if (const auto code = buffer.feed(s.press, s.key, s.text, s.at)) codes.append(*code);
        EXPECT_EQ(codes, c.codes) << c.name;
        // A finished code must leave nothing pending, or it would run into the next scan; cases
        // that expect no code are exempt.
        EXPECT_TRUE(buffer.pending().isEmpty() || c.codes.isEmpty()) << c.name;
    }
}

TEST(BarcodeScanBuffer, FindsTheFirstLoadedItemByItsTrimmedBarcode) {
    auto item = [](const char* id, const std::optional<QString>& barcode) {
        ItemsModel m;
        m.itemsId = QString::fromLatin1(id);
        m.itemsBarcode = barcode;
        return m;
    };
    // Items 2 and 3 have the same barcode once trimmed, so the earlier one must win. Item 1 has no
    // barcode at all and must neither match the blank code nor stop the search.
    const QList<ItemsModel> items = {item("1", std::nullopt), item("2", " 123 "), item("3", "123"), item("4", "9")};
    const struct {
        QString code;
        const char* id;
    } cases[] = {{" 123 ", "2"}, {"123", "2"}, {"9", "4"}, {"12", nullptr}, {"   ", nullptr}};
    for (const auto& c : cases) {
        const ItemsModel* found = BarcodeScanBuffer::findByBarcode(items, c.code);
        // A null id marks a code that must find nothing: 12 is merely the start of 123, and the
        // last code is blank.
        if (!c.id) EXPECT_EQ(found, nullptr) << c.code.toStdString();
        else {
            ASSERT_NE(found, nullptr) << c.code.toStdString();
            EXPECT_EQ(found->itemsId.value_or(QString()), QString::fromLatin1(c.id));
        }
    }
}

// Keys typed on the screen: a known code opens the item's add-to-cart dialog,
// which puts one of its first unit into the cart; a miss reports the code as typed.
TEST_F(PosScreenTest, AScannedCodeOpensItsItemAndAMissIsReportedUntrimmed) {
    setLanguage("en");
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    // Keys go to whichever widget has the focus, as a scanner's would, and to the page when none
    // has it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : page;
    // While a category narrows the grid, the scanner still searches every item.
    page->browser()->changeCategories(0, QString::number(category));
    // Spaces are printable, so they become part of the code; the item is still found because the
    // lookup trims.
    for (const QChar ch : QStringLiteral(" 111 "))
        QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(target, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return page->cartDialog() != nullptr; }, 3000));
    CartLineDialog* dialog = page->cartDialog();
    auto* boxUnit = dialog->findChild<QPushButton*>(QStringLiteral("cartDialogUnit_0"));
    ASSERT_NE(boxUnit, nullptr);
    EXPECT_EQ(boxUnit->text(), "box");
    EXPECT_NE(dialog->findChild<QPushButton*>(QStringLiteral("cartDialogUnit_1")), nullptr);
    EXPECT_EQ(CartLineForm::numberOf(dialog->form().price), 10);
    // No unit button is pressed, so the box and the price of 10 found in the cart come from the
    // dialog's own first choice.
    dialog->pressKey(QStringLiteral("1"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cartDialogSubmit")), Qt::LeftButton);
    ASSERT_EQ(page->cart()->cartItems.size(), 1);
    EXPECT_EQ(page->cart()->cartItems.first().items.itemsId.value_or(QString()), QString::number(tea));
    EXPECT_EQ(page->cart()->cartItems.first().unit.value_or(QString()), "box");
    EXPECT_DOUBLE_EQ(page->cart()->cartItems.first().price, 10);

    // Taken before the keys are sent, so that the wait below ends on a new dialog and not on one
    // recorded earlier.
    const int before = dialogs->count();
    // The focus is looked up again because the add-to-cart dialog has been opened and submitted
    // since the first scan.
    target = QApplication::focusWidget() ? QApplication::focusWidget() : page;
    for (const QChar ch : QStringLiteral(" 999 "))
        QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(target, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > before; }, 3000));
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    // The doubled spaces are expected: the message has one on each side of the code, and the code
    // brings its own.
    EXPECT_EQ(dialogs->lastRequest().message, "Barcode  999  not found");
    EXPECT_EQ(page->cart()->cartItems.size(), 1);
}

namespace {

// Adds nothing to the fixture; it gives the test a suite name of its own.
class AfterWeekOne : public PosScreenTest {};

// What reaches the till's code field may be a password typed while the till
// had the focus: the user is told what was not found, the log only that a
// code was not.
TEST_F(AfterWeekOne, AMissedCodeIsNotWrittenToTheErrorLog) {
    setLanguage("en");
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    // Cleared once the page is open, so entries written while opening cannot affect the checks
    // below.
    ErrorLogService::clear();
    const int before = dialogs->count();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : page;
    for (const QChar ch : QStringLiteral("Admin123!"))
        QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(target, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > before; }, 3000));
    EXPECT_EQ(dialogs->lastRequest().message, "Barcode Admin123! not found");
    const QString log = ErrorLogService::getEntries().join(QLatin1Char('\n'));
    // Proves that the miss was logged, so the next check cannot pass merely because the log is
    // empty. That one searches without the final exclamation mark, to catch a shortened copy as
    // well.
    EXPECT_TRUE(log.contains(txt("249"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Admin123"))) << log.toStdString();
}

}  // namespace
