/*
 * Checks two small pieces of screen text together with the icons beside them: the balance line of
 * the payment voucher and the empty cart of the barcode till. Each test first prepares what its
 * page depends on, a stored cash box or a setting, then opens the page in each language and size
 * and finds the widgets by object name. A missing widget ends the test at once, since the checks
 * after it would use a null pointer.
 */
#include "one_look_screens/one_look_screens_fixture.h"

#include "data/data_source/local/treasury/local_cash_data.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"

#include <QHeaderView>
#include <QLabel>
#include <QSqlQuery>
#include <QTableView>

namespace {

// The id of the account with code 1111, or an invalid QVariant when the query fails or finds no
// row. next() has to succeed before value() may be read.
QVariant cashAccountId() {
    QSqlQuery q(SqliteService::db());
    return q.exec(QStringLiteral("SELECT id FROM accounts WHERE code = '1111'")) && q.next() ? q.value(0) : QVariant();
}

// The payment voucher's cash box balance: the kit's info icon before
// "Balance: 500.00", no letter after the amount.
TEST_F(OneLookEveryPaper, ThePaymentVouchersBalanceLineEndsWithItsAmount) {
    // The balance is stored as plain 500, so the ".00" looked for below has to be added on the way
    // to the screen.
    const QVariantMap box{{QStringLiteral("name_ar"), QStringLiteral("الصندوق")}, {QStringLiteral("name_en"), QStringLiteral("Till")},
                          {QStringLiteral("initial_balance"), QStringLiteral("500")}, {QStringLiteral("current_balance"), QStringLiteral("500")},
                          {QStringLiteral("description"), QString()},
                          {QStringLiteral("account_id"), cashAccountId()},
                          {QStringLiteral("is_active"), QStringLiteral("1")}, {QStringLiteral("is_default"), QStringLiteral("1")}};
    // Added once, ahead of the loops, as each round reads the same box. Without it there would be
    // no 500.00 to find, so a failed save stops the test here.
    ASSERT_EQ(LocalCashData(CashKind::Treasury).addData(box).value(QStringLiteral("status")).toString(), QStringLiteral("success"));
    for (const QString& lang : languages()) {
        for (const QSize size : kOneLookSizes) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QString::number(size.width())).toStdString());
            openAt(lang, QStringLiteral("/local-payment-voucher-add"), size);
            auto* hint = window->page()->findChild<QLabel*>(QStringLiteral("voucherBalanceHint"));
            ASSERT_TRUE(hint);
            ASSERT_TRUE(hint->isVisible());
            shot(QStringLiteral("voucher_balance_%1_%2").arg(lang).arg(size.width()));
            // A close-up of the balance line alone. It relies on the shot() call above having made
            // the folder.
            if (qEnvironmentVariable("NAVO_SHOTS") == QLatin1String("1"))
                hint->parentWidget()->grab().save(QStringLiteral("/tmp/one_look_screens/voucher_balance_line_%1.png").arg(lang));
            EXPECT_TRUE(hint->text().endsWith(QStringLiteral("500.00"))) << hint->text().toStdString();
            // The information sign as a letter read as a stray "i".
            EXPECT_FALSE(hint->text().contains(QChar(0x2139))) << hint->text().toStdString();
            // Checked in Arabic only, as the English line is made of Latin letters. Digits and
            // punctuation belong to no single script and pass. The information sign is not counted
            // as Latin either, which is why it has its own check above.
            if (lang == QLatin1String("ar")) { EXPECT_FALSE(hasLetterOf(hint->text(), QChar::Script_Latin)) << hint->text().toStdString(); }
            auto* icon = window->page()->findChild<QLabel*>(QStringLiteral("voucherBalanceIcon"));
            ASSERT_TRUE(icon);
            EXPECT_TRUE(icon->isVisible());
            // A label can be visible and still have no picture, so both are checked.
            EXPECT_FALSE(icon->pixmap().isNull());
        }
    }
}

// The barcode till's empty cart: the lines table keeps its header, and its
// body shows the cart icon over "No items in cart".
TEST_F(OneLookEveryPaper, TheBarcodeTillsEmptyCartKeepsTheTableHeaderAndShowsTheCartIcon) {
    // Set before the first page opens, because the widgets looked for below belong to the barcode
    // form of the till.
    prefs().setBool(QStringLiteral("use_barcode"), true);
    for (const QString& lang : languages()) {
        for (const QSize size : kOneLookSizes) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QString::number(size.width())).toStdString());
            openAt(lang, QStringLiteral("/localSalesInvoiceAdd"), size);
            prefs().setBool(QStringLiteral("use_barcode"), true);
            shot(QStringLiteral("barcode_empty_%1_%2").arg(lang).arg(size.width()));
            auto* table = window->page()->findChild<QTableView*>(QStringLiteral("barcodeCartTable"));
            ASSERT_TRUE(table);
            EXPECT_TRUE(table->isVisible());
            EXPECT_TRUE(table->horizontalHeader()->isVisible());
            // A header without columns could count as visible and yet show nothing.
            EXPECT_GT(table->horizontalHeader()->count(), 0);
            auto* icon = window->page()->findChild<QLabel*>(QStringLiteral("barcodeEmptyCartIcon"));
            ASSERT_TRUE(icon);
            EXPECT_TRUE(icon->isVisible());
            EXPECT_FALSE(icon->pixmap().isNull());
            auto* words = window->page()->findChild<QLabel*>(QStringLiteral("barcodeEmptyCart"));
            ASSERT_TRUE(words);
            EXPECT_TRUE(words->isVisible());
            // The expected words are looked up by key in the current language, so one check serves
            // each language.
            EXPECT_EQ(words->text(), txt("253"));
            // Under the header, inside the table.
            EXPECT_GT(icon->mapTo(table, QPoint(0, 0)).y(), table->horizontalHeader()->height());
        }
    }
}

}  // namespace
