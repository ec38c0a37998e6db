/*
 * Drives the voucher registers and the transfer page through real screens and checks both what
 * they show and what the database holds afterwards. A test seeds its rows first, then opens a
 * route through the navigator, casts the current page to the expected view and works its widgets
 * by click, key or signal. Dialogs are recorded and answered automatically, so the tests read
 * messages from that record. Since screens may update after the event that caused it, results are
 * polled with waitFor or read after settle.
 */
#include "app/app_navigator.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "screen/local_screen/treasury/local_transfer_view.h"
#include "screen/local_screen/vouchers/local_payment_voucher_view.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_view.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "voucher_registers_fixture.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/treasury/transfer_frame_page.h"
#include "widget/voucher_registers/voucher_register_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Adds the screen host to the database fixture. The host is rebuilt for each test, so no page
// carries over from one test to the next.
class VoucherScreensTest : public VoucherRegistersTest {
protected:
    void SetUp() override {
        VoucherRegistersTest::SetUp();
        // The base set-up has to run before this, so that the database and preferences are ready
        // when routes build their pages.
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        // Screens go before the base tear-down, so pages are destroyed while the services they
        // were opened with are still set up.
        screens.reset();
        VoucherRegistersTest::TearDown();
    }
    // Gives null when the current page is of another type, for example when the route opened
    // something else. Callers must assert the result before using it.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    QString cell(CustomDataTable* t, int row, int column) const {
        return t->model()->index(row, column).data(Qt::DisplayRole).toString();
    }
    // Looks through the dialogs recorded since the last clear for an exact message match. A test
    // that must not count earlier dialogs calls clear() first.
    bool sawDialog(const QString& text) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.message == text) return true;
        return false;
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(VoucherScreensTest, PaymentRegisterListsFiltersAndDeletesAVoucher) {
    // Two separate sources let the method filter split the list, and deleting the cash voucher
    // should change the box alone.
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("خزينة"), 1000);
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("بنك"), 1000);
    const qint64 supplier = addSupplier(0);
    const qint64 cashId = payment(QStringLiteral("000001"), 300, CashKind::Treasury, box, supplier);
    payment(QStringLiteral("000002"), 20, CashKind::Bank, bank, supplier);

    screens->nav()->offAllNamed(QStringLiteral("/local-payment-voucher-view"));
    RealScreens::settle();
    auto* view = page<LocalPaymentVoucherView>();
    ASSERT_TRUE(view);
    CustomDataTable* table = view->page()->list()->table();
    // The table is polled until both vouchers are in, because reading cells sooner could find no
    // rows.
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }, 2000));
    EXPECT_EQ(cell(table, 0, 0), QStringLiteral("000002")) << "newest first";
    EXPECT_EQ(cell(table, 1, 0), QStringLiteral("000001"));
    // The voucher was saved with the time 10:20:00, and the column shows the date part alone.
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("2024-03-05"));
    EXPECT_EQ(cell(table, 1, 2), QStringLiteral("300.00"));
    EXPECT_EQ(cell(table, 1, 3), txt("2116"));
    EXPECT_EQ(cell(table, 1, 4), txt("122"));

    QComboBox* method = view->page()->methodFilter();
    method->setCurrentIndex(method->findData(QStringLiteral("bank")));
    // Setting the index from code does not emit activated, which Qt sends for a user's choice. The
    // signal is sent by hand so the filter reacts as it would to a click.
    Q_EMIT method->activated(method->currentIndex());
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 1; }, 2000));
    EXPECT_EQ(cell(table, 0, 0), QStringLiteral("000002"));
    QTest::mouseClick(view->page()->clearButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }, 2000));
    // Clearing must reset the picker as well as the rows, otherwise the picker would still say
    // bank above an unfiltered list.
    EXPECT_EQ(method->currentData().toString(), QStringLiteral("all"));

    dialogs->clear();
    // The automatic yes accepts the delete question. Without it the delete would wait for an
    // answer.
    dialogs->setAutoAnswer(true);
    // Row 1 is voucher 000001, since the newest stands at row 0, and column 7 holds the row's
    // actions.
    RealScreens::clickAction(table, 1, 7);
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 1; }, 2000));
    EXPECT_EQ(cell(table, 0, 0), QStringLiteral("000002"));
    EXPECT_TRUE(sawDialog(txt("2122")));
    EXPECT_TRUE(sawDialog(txt("2025")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM payment_vouchers WHERE id = ?"), {cashId}).toInt(), 0);
    // The payment took the box from 1000 to 700, and deleting it must put the 300 back.
    EXPECT_EQ(balance(CashKind::Treasury, box), 1000);
}

TEST_F(VoucherScreensTest, ACashierIsShownThePermissionDialogAndTheVoucherStays) {
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("خزينة"), 1000);
    const qint64 customer = addCustomer(0);
    receipt(QStringLiteral("RV-000001"), 250, CashKind::Treasury, box, QStringLiteral("customer"), customer);
    // The role changes after the receipt is written and before the screen opens, so the seeding is
    // unaffected and the page runs as a cashier throughout.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    screens->nav()->offAllNamed(QStringLiteral("/local-receipt-voucher-view"));
    RealScreens::settle();
    auto* view = page<LocalReceiptVoucherView>();
    ASSERT_TRUE(view);
    CustomDataTable* table = view->page()->list()->table();
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 1; }, 2000));
    EXPECT_EQ(cell(table, 0, 0), QStringLiteral("RV-000001"));
    dialogs->clear();
    dialogs->setAutoAnswer(true);
    RealScreens::clickAction(table, 0, 7);
    // Matches on the kind of dialog, not its text, so rewording the message does not break the
    // test.
    ASSERT_TRUE(waitFor([&] {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.kind == DialogPresenter::Kind::PermissionDenied) return true;
        return false;
    }, 2000));
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(count(QStringLiteral("receipt_vouchers")), 1);
    // The 250 received stays in the box on top of the opening 1000, which shows that the refused
    // delete did not reverse the movement.
    EXPECT_EQ(balance(CashKind::Treasury, box), 1250);
}

TEST_F(VoucherScreensTest, BoxToBankTransferFromThePage) {
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("الصندوق"), 1000);
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("البنك"), 0);
    dialogs->setAutoAnswer(true);
    screens->nav()->offAllNamed(QStringLiteral("/localTransferView"));
    RealScreens::settle();
    auto* view = page<LocalTransferView>();
    ASSERT_TRUE(view);
    TransferFramePage* p = view->page();
    // With one box and one bank, the page starts with the box as source and the bank as
    // destination, and shows the English names because the set-up chose English.
    EXPECT_EQ(p->fromBox()->currentText(), QStringLiteral("الصندوق-en"));
    EXPECT_EQ(p->toBox()->currentText(), QStringLiteral("البنك-en"));
    EXPECT_EQ(p->balanceLabel()->text(), QStringLiteral("✔ Balance: 1000.00"));
    EXPECT_EQ(p->transferButton()->text(), QStringLiteral("⇄ Execute Transfer"));

    // An empty amount is refused at the field; nothing starts.
    QTest::mouseClick(p->transferButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(p->amountError()->text(), QStringLiteral("Enter amount"));
    EXPECT_EQ(balance(CashKind::Treasury, box), 1000);

    // The same box on both sides (the destination's "Safe" tab, then the
    // box) switches the button off and warns.
    QTest::mouseClick(p->typeTab(false, false), Qt::LeftButton);
    RealScreens::settle();
    // Entries are found by kind and id together, such as "treasury:1", because a box and a bank
    // can have the same id.
    p->toBox()->setCurrentIndex(p->toBox()->findData(QStringLiteral("treasury:%1").arg(box)));
    Q_EMIT p->toBox()->activated(p->toBox()->currentIndex());
    RealScreens::settle();
    EXPECT_FALSE(p->transferButton()->isEnabled());
    EXPECT_FALSE(p->sameAccountWarning()->isHidden());
    QTest::mouseClick(p->typeTab(false, true), Qt::LeftButton);
    RealScreens::settle();
    p->toBox()->setCurrentIndex(p->toBox()->findData(QStringLiteral("bank:%1").arg(bank)));
    Q_EMIT p->toBox()->activated(p->toBox()->currentIndex());
    RealScreens::settle();
    // Choosing the bank again must lift the block, and the transfer below depends on it, so a
    // failure here ends the test.
    ASSERT_TRUE(p->transferButton()->isEnabled());

    QTest::keyClicks(p->amountEdit(), QStringLiteral("250.5"));
    QTest::keyClicks(p->descriptionEdit(), QStringLiteral("deposit"));
    QTest::mouseClick(p->transferButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return sawDialog(QStringLiteral("Transfer completed successfully")); }, 3000));
    // 1000 less 250.5 leaves 749.5 in the box, and the bank goes from 0 to 250.5, so the total
    // stays at 1000.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 749.5);
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bank), 250.5);
    // The newest bank row is the incoming half of the transfer. Its text is a fixed Arabic prefix
    // followed by the typed description, even with the screen in English.
    EXPECT_EQ(scalar(QStringLiteral("SELECT description FROM bank_transactions WHERE bank_id = ? ORDER BY id DESC LIMIT 1"), {bank}).toString(),
              QStringLiteral("تحويل وارد: deposit"));
    // The label can lag behind the success dialog, so it is polled until it shows the new balance.
    ASSERT_TRUE(waitFor([&] { return p->balanceLabel()->text() == QStringLiteral("✔ Balance: 749.50"); }, 2000)) << "the lists were read again";
    EXPECT_TRUE(p->amountEdit()->text().isEmpty());
}

}  // namespace
