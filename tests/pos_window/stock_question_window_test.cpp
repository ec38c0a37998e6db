#include "pos_window_fixture.h"

#include "core/constant/settings_keys.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A quantity above what the stock lets a sale take, typed into the till's
// line dialogs through the window at 1366x768 in both languages: refused in
// the dialog with the save's own words and what is available, the dialog left
// as typed and the cart as it was; taken where negative stock is allowed.
class CashierHandsStock : public PosWindowTest {
protected:
    void SetUp() override {
        PosWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // Five of every item's unit, and no catalogue quantity to cover more.
        run("UPDATE stock SET quantity = 5");
        run("UPDATE items_units SET quantity = 0");
    }
    LocalSalesInvoiceAdd* openTill(const QString& lang) {
        openIn(lang, QStringLiteral("/localSalesInvoiceAdd"));
        auto* pos = page<LocalSalesInvoiceAdd>();
        if (pos) pos->cart()->setPrinter(nullptr);
        return pos;
    }
    CartLineDialog* shownLineDialog() const { return shownDialogs<CartLineDialog>().value(0); }
    QDialog* messageCard(QString* text = nullptr) const {
        for (QDialog* d : openDialogs())
            if (auto* m = d->findChild<QLabel*>("dialogMessage")) {
                if (text) *text = m->text();
                return d;
            }
        return nullptr;
    }
    // Replaces the dialog's quantity with text, typed at a person's pace.
    void typeQuantity(CartLineDialog* d, const QString& text) {
        auto* field = d->findChild<QLineEdit*>("cartDialogQuantity");
        ASSERT_NE(field, nullptr);
        clickOnWindow(field);
        ASSERT_TRUE(waitFor([field] { return field->hasFocus(); }));
        field->selectAll();
        windowKeys().type(text);
        ASSERT_TRUE(waitFor([&] { return d->form().quantity == text; })) << d->form().quantity.toStdString();
    }
    // The refusal said over the dialog: the save's words and the five there.
    void expectRefusal(const char* what) {
        QString text;
        ASSERT_TRUE(waitFor([&] { return messageCard(&text) != nullptr; })) << what << ": nothing said";
        EXPECT_TRUE(text.startsWith(translateDatabase("لا يوجد مخزون كافٍ من الصنف: ", "Not enough stock of the item: ")))
            << what << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith(txt("1380") + QStringLiteral(": 5"))) << what << ": " << text.toStdString();
        EXPECT_EQ(hasArabicLetter(txt("1380")), MyTranslation::currentLanguage() == QLatin1String("ar"));
        messageCard()->reject();
        ASSERT_TRUE(waitFor([this] { return messageCard() == nullptr; }));
    }
    static bool hasArabicLetter(const QString& s) {
        for (QChar c : s)
            if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF) return true;
        return false;
    }
};

TEST_F(CashierHandsStock, AQuantityAboveTheStockIsRefusedInTheTillsLineDialogs) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        prefs().setBool(SettingsKeys::allowNegativeStock, false);
        LocalSalesInvoiceAdd* pos = openTill(lang);
        ASSERT_NE(pos, nullptr);
        PosItemsGrid* grid = pos->items()->grid();
        clickInWindow(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
        ASSERT_TRUE(waitFor([this] { return shownLineDialog() != nullptr; }));
        CartLineDialog* add = shownLineDialog();

        // Seven of five: refused, the dialog still shows the seven.
        typeQuantity(add, "7");
        clickOnWindow(add->findChild<QPushButton*>("cartDialogSubmit"));
        expectRefusal("add 7");
        EXPECT_TRUE(pos->cart()->cartItems.isEmpty());
        ASSERT_EQ(shownLineDialog(), add);
        EXPECT_EQ(add->form().quantity, "7");
        // Three of five goes in.
        typeQuantity(add, "3");
        clickOnWindow(add->findChild<QPushButton*>("cartDialogSubmit"));
        ASSERT_TRUE(waitFor([&] { return shownLineDialog() == nullptr && pos->cart()->cartItems.size() == 1; }));
        EXPECT_DOUBLE_EQ(pos->cart()->cartItems.first().quantity, 3);

        // Three more of the same: six with the line there, refused.
        clickInWindow(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
        ASSERT_TRUE(waitFor([this] { return shownLineDialog() != nullptr; }));
        add = shownLineDialog();
        typeQuantity(add, "3");
        clickOnWindow(add->findChild<QPushButton*>("cartDialogSubmit"));
        expectRefusal("3 more");
        EXPECT_DOUBLE_EQ(pos->cart()->cartItems.first().quantity, 3);
        add->reject();
        ASSERT_TRUE(waitFor([this] { return shownLineDialog() == nullptr; }));

        // The line's edit: six refused, the line as it was; five taken.
        emit pos->findChild<LocalCustomSalesCartItemsTile*>()->editRequested(0);
        ASSERT_TRUE(waitFor([this] { return shownLineDialog() != nullptr; }));
        CartLineDialog* edit = shownLineDialog();
        typeQuantity(edit, "6");
        clickOnWindow(edit->findChild<QPushButton*>("cartDialogSubmit"));
        expectRefusal("edit to 6");
        EXPECT_DOUBLE_EQ(pos->cart()->cartItems.first().quantity, 3);
        ASSERT_EQ(shownLineDialog(), edit);
        typeQuantity(edit, "5");
        clickOnWindow(edit->findChild<QPushButton*>("cartDialogSubmit"));
        ASSERT_TRUE(waitFor([&] { return pos->cart()->cartItems.first().quantity == 5; }));
        closeDialogs();

        // Where negative stock is allowed, seven more go in.
        prefs().setBool(SettingsKeys::allowNegativeStock, true);
        clickInWindow(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
        ASSERT_TRUE(waitFor([this] { return shownLineDialog() != nullptr; }));
        add = shownLineDialog();
        typeQuantity(add, "7");
        clickOnWindow(add->findChild<QPushButton*>("cartDialogSubmit"));
        ASSERT_TRUE(waitFor([&] { return shownLineDialog() == nullptr && pos->cart()->cartItems.first().quantity == 12; }));
        EXPECT_EQ(messageCard(), nullptr);
        prefs().setBool(SettingsKeys::allowNegativeStock, false);
    }
}
