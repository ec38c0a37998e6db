/*
 * Opens the quantity and price dialog on a line read from the store, types into it as a user would
 * and checks both the dialog and the stored row. The callback given to the dialog counts its calls
 * and writes the new values to the store, so a refused entry shows as a count of zero. SetUp sells
 * the invoice and finds its line first, since savedLine and the callback both depend on that id.
 */
#include "cart_dialogs/cart_sale_fixture.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/model/sales_invoice_detail_model.h"
#include "widget/sales/cart_dialogs/custom_quantity_price_edit_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// A saved sale's line (1.5 boxes of tea at 10) edited in the dialog, whose
// save action rewrites the line in the store as the register does.
class QuantityPriceDialogTest : public CartSaleTest {
protected:
    void SetUp() override {
        CartSaleTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the sale would be tried on a store that is not ready.
        if (HasFatalFailure()) return;
        invoice = sellOk({line(tea, "شاي", 1.5, 10, "علبة")});
        lineId = firstLineOf(invoice);
        host.resize(900, 700);
        host.show();
    }
    void TearDown() override {
        // The QPointer turns null once the dialog is destroyed, so this deletes just a dialog that
        // is still there, before the base fixture is taken down.
        if (dialog) delete dialog.data();
        CartSaleTest::TearDown();
    }
    SalesInvoiceDetailModel savedLine() const {
        QSqlQuery q(SqliteService::db());
        q.prepare("SELECT * FROM sales_invoice_details WHERE id = ?");
        q.addBindValue(lineId);
        EXPECT_TRUE(q.exec() && q.next());
        return SalesInvoiceDetailModel::fromJson(SqlRunner::row(q));
    }
    void open() {
        // Each open reads the row afresh, so the dialog starts from the last saved values and not
        // from those of SetUp.
        dialog = CustomQuantityPriceEditDialog::showFor(savedLine(), [this](double quantity, double price) {
            ++saves;
            lastReply = store.updateInvoiceItem(lineId, quantity, price);
        }, &host);
    }
    QLineEdit* field(const char* name) const { return dialog->findChild<QLineEdit*>(name); }
    // Gives the text of the label named after the field plus "Error". A label that is absent or
    // hidden reads as empty, which the tests take as no error.
    QString error(const char* name) const {
        QLabel* l = dialog->findChild<QLabel*>(QString::fromLatin1(name) + "Error");
        return l && !l->isHidden() ? l->text() : QString();
    }
    void typeInto(const char* name, const QString& text) {
        QLineEdit* e = field(name);
        e->setFocus();
        e->selectAll();
        // Typing over the selection replaces the old value, but an empty text sends no keys, so
        // the selected value has to be removed with Backspace.
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        else QTest::keyClicks(e, text);
    }
    void save() { QTest::mouseClick(dialog->findChild<QPushButton*>("quantityDialogSave"), Qt::LeftButton); }

    QWidget host;
    QPointer<CustomQuantityPriceEditDialog> dialog;
    qint64 invoice = 0;
    qint64 lineId = 0;
    int saves = 0;
    QVariantMap lastReply;
};

TEST_F(QuantityPriceDialogTest, AFractionalQuantityOpensAndSavesAsItIs) {
    open();
    EXPECT_EQ(field("quantityField")->text(), "1.5");
    EXPECT_EQ(field("priceField")->text(), "10.00");
    save();
    ASSERT_EQ(saves, 1);
    EXPECT_EQ(lastReply.value("status").toString(), "success") << lastReply.value("message").toString().toStdString();
    // After a save the dialog may be hidden or already destroyed; both count as closed.
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM sales_invoice_details WHERE id = ?", {lineId}).toDouble(), 1.5);
}

TEST_F(QuantityPriceDialogTest, EachEntryIsCheckedOnlyWhenSubmitted) {
    struct Case {
        const char* name;
        QString quantity;
        QString price;
        QString quantityError;
        QString priceError;
        QString dialogMessage;  // an error dialog instead of a save
        double savedQuantity;   // when saved
        double savedPrice;
    };
    // Entries are refused in two ways. Empty or unreadable text puts an error under its own field,
    // and "1,5" with a comma is unreadable. A number out of range, such as quantity 0 or price -1,
    // leaves both field errors empty and raises a message dialog.
    const QList<Case> cases{
        {"decimals in both", "2.5", "2.5", "", "", "", 2.5, 2.5},
        {"empty quantity", "", "4", txt("223"), "", "", 0, 0},
        {"empty price", "3", "", "", txt("223"), "", 0, 0},
        {"not numbers", "two", "1,5", txt("226"), txt("226"), "", 0, 0},
        {"zero quantity", "0", "4", "", "", txt("106"), 0, 0},
        {"negative price", "2", "-1", "", "", txt("106"), 0, 0},
        {"blanks around", " 3 ", " 7.25 ", "", "", "", 3, 7.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter and the recorded dialogs start afresh in each case, but the stored line does
        // not: after the first case it holds 2.5 at 2.5.
        saves = 0;
        dialogs->clear();
        open();
        typeInto("quantityField", c.quantity);
        typeInto("priceField", c.price);
        EXPECT_TRUE(error("quantityField").isEmpty() && error("priceField").isEmpty()) << "nothing before the submit";
        save();
        EXPECT_EQ(error("quantityField"), c.quantityError);
        EXPECT_EQ(error("priceField"), c.priceError);
        const bool valid = c.quantityError.isEmpty() && c.priceError.isEmpty() && c.dialogMessage.isEmpty();
        EXPECT_EQ(saves, valid ? 1 : 0);
        if (!c.dialogMessage.isEmpty()) {
            EXPECT_EQ(dialogs->lastRequest().message, c.dialogMessage);
        }
        if (valid) {
            EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM sales_invoice_details WHERE id = ?", {lineId}).toDouble(),
                             c.savedQuantity);
            EXPECT_DOUBLE_EQ(scalar("SELECT unit_price FROM sales_invoice_details WHERE id = ?", {lineId}).toDouble(),
                             c.savedPrice);
            EXPECT_FALSE(dialog && dialog->isVisible());
        } else {
            EXPECT_TRUE(dialog && dialog->isVisible());
            // A refused dialog stays open, and the next open() would overwrite the pointer to it,
            // so it is deleted here.
            delete dialog.data();
        }
    }
}

TEST_F(QuantityPriceDialogTest, EnterInTheQuantityMovesToThePriceAndEnterThereSubmits) {
    open();
    typeInto("quantityField", "4");
    QTest::keyClick(field("quantityField"), Qt::Key_Return);
    EXPECT_EQ(saves, 0);
    ASSERT_TRUE(waitFor([&] { return field("priceField")->hasFocus(); }));
    // Focus alone is not enough: the old price must be selected too, or the 6 would be added to
    // "10.00" instead of replacing it. The saved total is then 4 x 6 = 24.
    ASSERT_TRUE(waitFor([&] { return field("priceField")->selectedText() == "10.00"; })) << "typing replaces the price";
    QTest::keyClicks(field("priceField"), "6");
    QTest::keyClick(field("priceField"), Qt::Key_Return);
    EXPECT_EQ(saves, 1);
    EXPECT_DOUBLE_EQ(scalar("SELECT total_price FROM sales_invoice_details WHERE id = ?", {lineId}).toDouble(), 24);
}

}  // namespace
