#include "shop_meets_fixture.h"

#include "app/app_navigator.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_vouchers/online_payment_voucher_add.h"
#include "support/app_window.h"
#include "support/window_input.h"
#include "vouchers/online_vouchers_fixture.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/voucher_registers/voucher_register_page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace {

const QString kPaymentList = QStringLiteral("/treasury_and_bank/view_payment_vouchers.php");
const QString kReceiptList = QStringLiteral("/treasury_and_bank/view_receipt_vouchers.php");

// The program's window over the online routes, on the stand-in company
// server, signed in as an administrator of branch 3.
struct OnlineVoucherShop {
    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<AppWindow> window;

    bool open(Preferences& prefs, RecordingDialogs* dialogs) {
        if (!startCompanyServer(server, prefs, 2000)) return false;
        prefs.setString("lang", "en");
        prefs.setString("mode", "online");
        prefs.setString("id", "9");
        prefs.setString("userType", "admin");
        serveOnlineVoucherCompany(*server);
        dialogs->setAutoAnswer(true);
        server->replyJson(kPaymentList, {{"status", "success"}, {"data", QJsonArray{}}});
        server->replyJson(kReceiptList,
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 5}, {"branch_id", "3"}, {"voucher_number", "RV-5"},
                                                           {"amount", "30"}, {"payment_method", "cash"},
                                                           {"payment_from", "customer"}, {"payer_name", "Ali"}}}}});
        window = std::make_unique<AppWindow>();
        QList<AppRoute> routes{RealScreens::standIn("/onlineHome")};
        routes.append(appRoutes());
        window->nav()->setRoutes(routes);
        window->open("/onlineHome");
        return true;
    }
    // The payment form opened over the lists: its controller.
    PaymentVoucherFormController* paymentForm() {
        window->push("/online-payment-voucher-add");
        return Services::find<PaymentVoucherFormController>();
    }
    ~OnlineVoucherShop() {
        window.reset();
        RealScreens::settle();
        AppLink::reset();
        server.reset();
    }
};

}  // namespace

// Payment vouchers, "+ Payment Vouchers", Home, then Receipt Vouchers from
// the menu: the online receipt list, asked of the server, with its branch
// filter and column (the online form's frame had led Home to the local home).
TEST_F(WhatTheShopMeets, HomeFromTheOnlineVoucherFormLeadsBackToTheOnlineLists) {
    OnlineVoucherShop shop;
    ASSERT_TRUE(shop.open(prefs(), dialogs));
    AppWindow& w = *shop.window;
    ASSERT_TRUE(w.openFromMenu("/online-payment-voucher-view"));
    auto* payments = w.page()->findChild<VoucherRegisterPage*>();
    ASSERT_NE(payments, nullptr);
    WindowInput::click(payments->addButton());
    ASSERT_TRUE(waitFor([&] { return w.nav()->currentRoute() == QLatin1String("/online-payment-voucher-add"); }));
    RealScreens::settle();
    ASSERT_TRUE(w.goHome("/onlineHome")) << w.nav()->stack().join(" ").toStdString();
    const int asked = shop.server->count(kReceiptList);
    ASSERT_TRUE(w.openFromMenu("/online-receipt-voucher-view"));
    EXPECT_EQ(w.nav()->currentRoute(), QStringLiteral("/online-receipt-voucher-view"));
    ASSERT_TRUE(waitFor([&] { return shop.server->count(kReceiptList) > asked; })) << "the list is asked for";
    auto* receipts = w.page()->findChild<VoucherRegisterPage*>();
    ASSERT_NE(receipts, nullptr);
    CustomDataTable* table = receipts->list()->table();
    ASSERT_TRUE(waitFor([&] { return table->model() && table->model()->rowCount() == 1; }));
    QStringList headers;
    for (int col = 0; col < table->model()->columnCount(); ++col)
        headers << table->model()->headerData(col, Qt::Horizontal).toString();
    EXPECT_TRUE(headers.contains(txt("95"))) << "the branch column: " << headers.join(",").toStdString();
    ASSERT_NE(receipts->branchFilter(), nullptr);
    EXPECT_TRUE(receipts->branchFilter()->isVisible()) << "the branch filter";
}

// The suppliers' list comes late, while the cashier has the cash box
// drop-down open: the drop-down stays open and the page's bars stay (the
// whole form was built again on each list, closing what was open and
// taking the Home button away under the pointer).
TEST_F(WhatTheShopMeets, APickListThatComesLateLeavesTheOpenFormAsItIs) {
    OnlineVoucherShop shop;
    ASSERT_TRUE(shop.open(prefs(), dialogs));
    const QString suppliers = QStringLiteral("/supplier/viewsupplier.php");
    shop.server->hold(suppliers);
    AppWindow& w = *shop.window;
    auto* c = shop.paymentForm();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(waitFor([&] { return !c->treasuries().isEmpty() && !c->accounts().isEmpty(); }));
    RealScreens::settle();
    QPointer<QWidget> home;
    for (QWidget* b : w.page()->findChildren<QWidget*>(QStringLiteral("homeButton")))
        if (b->isVisible()) home = b;
    ASSERT_TRUE(home);
    QComboBox* boxes = nullptr;
    for (QComboBox* combo : w.page()->findChildren<QComboBox*>())
        if (combo->isVisible() && combo->findText(QStringLiteral("Box")) >= 0) boxes = combo;
    ASSERT_NE(boxes, nullptr);
    WindowInput::click(boxes);
    ASSERT_TRUE(waitFor([&] { return QApplication::activePopupWidget() != nullptr; })) << "the cash boxes open";

    shop.server->release(suppliers);
    ASSERT_TRUE(waitFor([&] { return !c->parties().isEmpty(); }));
    RealScreens::settle();
    EXPECT_TRUE(home) << "the Home button is the one the cashier sees";
    EXPECT_NE(QApplication::activePopupWidget(), nullptr) << "the open drop-down stays open";
    WindowInput::key(w.page(), Qt::Key_Escape);
    DropdownField* party = nullptr;
    for (DropdownField* f : w.page()->findChildren<DropdownField*>(QStringLiteral("voucherPartyField")))
        if (f->isVisible()) party = f;
    ASSERT_NE(party, nullptr);
    EXPECT_GE(party->comboBox()->findText(QStringLiteral("Sami")), 0) << "the suppliers are offered once they come";
}

// A supplier's payment shows no account, a cash payment no bank: those
// rows go whole, so the form shows no empty row's gap between its fields.
TEST_F(WhatTheShopMeets, TheVoucherFormShowsNoEmptyRow) {
    OnlineVoucherShop shop;
    ASSERT_TRUE(shop.open(prefs(), dialogs));
    AppWindow& w = *shop.window;
    auto* c = shop.paymentForm();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(waitFor([&] { return !c->treasuries().isEmpty() && !c->accounts().isEmpty() && !c->parties().isEmpty(); }));
    RealScreens::settle();
    int shown = 0;
    for (QWidget* row : w.page()->findChildren<QWidget*>(QStringLiteral("formRow"))) {
        if (!row->isVisible()) continue;
        ++shown;
        bool holds = false;
        for (QWidget* child : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) holds = holds || child->isVisible();
        EXPECT_TRUE(holds) << "an empty row at y " << row->mapTo(w.page(), QPoint()).y();
    }
    EXPECT_GT(shown, 5);
}

// The recipient kind switched to Employee and back to Supplier lets the
// supplier go: the drop-down shows none, and Add says under it that one
// must be chosen, sending nothing.
TEST_F(WhatTheShopMeets, SwitchingThePayeeKindAndBackEmptiesTheSupplierDropDown) {
    OnlineVoucherShop shop;
    ASSERT_TRUE(shop.open(prefs(), dialogs));
    AppWindow& w = *shop.window;
    auto* c = shop.paymentForm();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(waitFor([&] {
        return !c->treasuries().isEmpty() && !c->banks().isEmpty() && !c->parties().isEmpty() && !c->accounts().isEmpty() &&
               c->hasCompanyInfo() && c->voucherNumber.text() == QLatin1String("PV-5");
    }));
    RealScreens::settle();
    // The field shown now: the form is built again as its lists come.
    const auto field = [&w](const char* name) -> DropdownField* {
        for (DropdownField* f : w.page()->findChildren<DropdownField*>(QString::fromLatin1(name)))
            if (f->isVisible()) return f;
        return nullptr;
    };
    ASSERT_TRUE(choose(field("voucherPartyField"), QStringLiteral("Sami")));
    ASSERT_EQ(c->selectedPartyId().value_or(QString()), QStringLiteral("8"));
    // The form is built again when a list comes (the supplier's invoices):
    // each step finds the payee-kind drop-down shown now.
    const auto kindField = [&w]() -> DropdownField* {
        for (DropdownField* f : w.page()->findChildren<DropdownField*>())
            if (f->isVisible())
                for (int i = 0; i < f->comboBox()->count(); ++i)
                    if (f->comboBox()->itemText(i) == txt("2112")) return f;
        return nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return c->selectedInvoiceId().has_value() || !c->unpaidInvoices().isEmpty(); }));
    RealScreens::settle();
    ASSERT_TRUE(choose(kindField(), txt("2112")));
    RealScreens::settle();
    ASSERT_TRUE(choose(kindField(), txt("122")));
    RealScreens::settle();
    EXPECT_FALSE(c->selectedPartyId().has_value());
    DropdownField* party = field("voucherPartyField");
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->currentIndex(), -1) << "no supplier shown: " << party->comboBox()->currentText().toStdString();

    const int sent = shop.server->count(kPaymentAdd);
    FormScreen* form = nullptr;
    for (FormScreen* f : w.page()->findChildren<FormScreen*>())
        if (f->isVisible()) form = f;
    ASSERT_NE(form, nullptr);
    WindowInput::scrollTo(form->submitButton());
    WindowInput::click(form->submitButton());
    RealScreens::settle();
    EXPECT_EQ(party->errorText(), txt("2007")) << "the message under the drop-down";
    EXPECT_EQ(shop.server->count(kPaymentAdd), sent);
}
