// Every form that pays out of a cash box or a bank, in the window at
// 1366x768 in both languages: an amount above what the box holds shows the
// shortfall under the box before anything is saved, one it holds shows the
// balance as enough.
#include "shop_meets_fixture.h"

#include "routes/expenses_routes.h"
#include "routes/fixed_assets_routes.h"
#include "routes/treasury_routes.h"
#include "routes/voucher_routes.h"
#include "screen/local_screen/local_expenses/local_expenses_add.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

class PayoutShortfall : public WhatTheShopMeets {
protected:
    // One paying form: its route, then where its amount is typed and where
    // its line under the box shows, on the page it opened.
    struct PayingForm {
        const char* name;
        QString route;
        std::function<QLineEdit*(QWidget* page)> amount;
        std::function<QLabel*(QWidget* page)> hint;
    };
    static QList<AppRoute> routes() {
        return {VoucherRoutes::localPaymentVoucherAdd(), TreasuryRoutes::localTransferView(),
                ExpensesRoutes::localExpensesAdd(), FixedAssetsRoutes::localFixedAssetsAdd(),
                RealScreens::standIn("/local-payment-voucher-view"), RealScreens::standIn("/localExpensesView"),
                RealScreens::standIn("/local-fixed-assets-view"), RealScreens::standIn("/localHome")};
    }
    static QLineEdit* textField(QWidget* page, int i) {
        auto* form = page->findChild<FormScreen*>();
        CustomTextForm* f = form ? form->textFields().value(i) : nullptr;
        return f ? f->lineEdit() : nullptr;
    }
    static QList<PayingForm> payingForms() {
        const auto label = [](const char* name) {
            return [name](QWidget* page) { return page->findChild<QLabel*>(QString::fromLatin1(name)); };
        };
        return {
            {"payment voucher", "/local-payment-voucher-add", [](QWidget* p) { return textField(p, 3); },
             label("voucherBalanceHint")},
            {"transfer", "/localTransferView",
             [](QWidget* p) { return p->findChild<QLineEdit*>(QStringLiteral("transferAmount")); },
             label("transferBalance")},
            {"expense", "/localExpensesAdd", [](QWidget* p) { return textField(p, 2); }, label("_BalanceRow")},
            {"fixed asset", "/local-fixed-assets-add",
             [](QWidget* p) {
                 auto* form = p->findChild<FixedAssetFormPage*>();
                 return form ? form->costField()->lineEdit() : nullptr;
             },
             label("_balanceRow")},
        };
    }
};

}  // namespace

TEST_F(PayoutShortfall, EveryPayingFormShowsTheBoxsShortfallBeforeTheSave) {
    run("UPDATE treasuries SET current_balance = 337.96 WHERE id = ?", {treasury});
    run("UPDATE accounts SET current_balance = 337.96 WHERE code = '1111'");
    prefs().setBool("journal_auto_vouchers", false);
    const struct {
        const char* what;
        QString amount;
        bool enough;
    } amounts[] = {{"above the box's balance", "2144.75", false}, {"within it", "300", true}};
    const int before = scalar("SELECT COUNT(*) FROM payment_vouchers").toInt() +
                       scalar("SELECT COUNT(*) FROM expenses").toInt() + scalar("SELECT COUNT(*) FROM fixed_assets").toInt();
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        setLanguage(language);
        prefs().setString("lang", language);
        for (const PayingForm& f : payingForms()) {
            SCOPED_TRACE((language + " " + f.name).toStdString());
            closeDialogs();
            app.reset();
            openOn(routes(), f.route);
            QWidget* page = app->navigator()->currentPage();
            ASSERT_NE(page, nullptr);
            QLineEdit* amount = f.amount(page);
            QLabel* hint = f.hint(page);
            ASSERT_NE(amount, nullptr);
            ASSERT_NE(hint, nullptr);
            for (const auto& a : amounts) {
                SCOPED_TRACE(a.what);
                WindowInput::scrollTo(amount);
                WindowInput::click(amount);
                amount->selectAll();
                WindowInput::type(amount, a.amount);
                ASSERT_TRUE(waitFor([&] { return hint->property("positive").toBool() == a.enough; }))
                    << hint->text().toStdString();
                EXPECT_TRUE(hint->isVisible());
                EXPECT_TRUE(hint->text().contains("337.96")) << hint->text().toStdString();
                EXPECT_EQ(hint->text().contains("2144.75"), !a.enough) << hint->text().toStdString();
                EXPECT_EQ(hint->text().startsWith(QStringLiteral("⚠ ")), !a.enough) << hint->text().toStdString();
            }
        }
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM payment_vouchers").toInt() + scalar("SELECT COUNT(*) FROM expenses").toInt() +
                  scalar("SELECT COUNT(*) FROM fixed_assets").toInt(),
              before)
        << "nothing saved";
}
