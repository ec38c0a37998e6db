// Every form that pays out of a cash box or a bank, in the window at
// 1366x768 in both languages: an amount above what the box holds shows the
// shortfall under the box before anything is saved, one it holds shows the
// balance as enough.
#include "shop_meets_fixture.h"

#include "core/constant/app_link.h"
#include "support/company_server_session.h"
#include "vouchers/online_vouchers_fixture.h"

#include "support/purchase_carts.h"
#include "routes/employees_routes.h"
#include "routes/expenses_routes.h"
#include "routes/fixed_assets_routes.h"
#include "routes/treasury_routes.h"
#include "routes/voucher_routes.h"
#include "screen/local_screen/local_expenses/local_expenses_add.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "widget/employees/salary_management_view.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/form_screen.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"
#include "widget/purchases/purchase_items_grid.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/purchase_line_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

// Describes the local paying forms as rows of data, so that one test body can walk through them.
// routes() registers the pages, payingForms() tells how to get from an opened page to its amount
// field and its balance label, and textField() and salaryPayment() do the finding. The helpers
// hand back null when something is not there, and the test's own assertions stop on it. The online
// tests build their own routes or dialog.
class PayoutShortfall : public WhatTheShopMeets {
protected:
    // One paying form: its route, what it takes from there to the form (the
    // page itself, or the dialog a click opens), then where its amount is
    // typed and where its line under the box shows.
    struct PayingForm {
        const char* name;
        QString route;
        // Gives the widget that amount and hint search in; for the salary payment this is a
        // dialog, not the page.
        std::function<QWidget*(QWidget* page)> reach;
        std::function<QLineEdit*(QWidget* form)> amount;
        std::function<QLabel*(QWidget* form)> hint;
    };
    // The salary row's full payment, from its action in the list.
    static QWidget* salaryPayment(QWidget* page) {
        auto* list = qobject_cast<SalaryManagementView*>(page);
        if (!list) return nullptr;
        // An ASSERT_ macro can't be used in a function that returns a value, so a list that never
        // fills is recorded here and the helper goes on.
        EXPECT_TRUE(waitFor([&] { return list->table()->rowCount() == 1; })) << list->table()->rowCount();
        WindowInput::clickAction(list->table(), 0, 10, 1);
        ItemPanelDialog* shown = nullptr;
        (void)waitFor([&] {
            // The dialog need not be a child of the page, so the whole application is searched;
            // the visibility test passes over a hidden one that is not deleted yet.
            for (QWidget* w : QApplication::allWidgets())
                if (auto* d = qobject_cast<ItemPanelDialog*>(w);
                    d && d->isVisible() && d->objectName() == QLatin1String("salaryPaymentDialog"))
                    shown = d;
            return shown != nullptr;
        });
        // Still null when the wait above ran out; the caller's check on the form reports that.
        return shown;
    }
    static QList<AppRoute> routes() {
        return {VoucherRoutes::localPaymentVoucherAdd(), TreasuryRoutes::localTransferView(),
                ExpensesRoutes::localExpensesAdd(), FixedAssetsRoutes::localFixedAssetsAdd(),
                EmployeesRoutes::localSalaryManagementView(),
                RealScreens::standIn("/local-payment-voucher-view"), RealScreens::standIn("/localExpensesView"),
                RealScreens::standIn("/local-fixed-assets-view"), RealScreens::standIn("/localHome")};
    }
    // i counts the form's text fields from 0. An index past the end gives null from value(), so
    // the caller fails on an assertion instead of crashing.
    static QLineEdit* textField(QWidget* page, int i) {
        auto* form = page->findChild<FormScreen*>();
        CustomTextForm* f = form ? form->textFields().value(i) : nullptr;
        return f ? f->lineEdit() : nullptr;
    }
    static QList<PayingForm> payingForms() {
        // The returned lambda keeps only the pointer to the name. That holds because the names
        // passed in are string literals, which live as long as the program.
        const auto label = [](const char* name) {
            return [name](QWidget* form) { return form->findChild<QLabel*>(QString::fromLatin1(name)); };
        };
        const auto itself = [](QWidget* page) { return page; };
        // The positions 3 and 2 count text fields only, so a text field put in ahead of the amount
        // moves it and the number here must follow.
        return {
            {"payment voucher", "/local-payment-voucher-add", itself, [](QWidget* p) { return textField(p, 3); },
             label("voucherBalanceHint")},
            {"transfer", "/localTransferView", itself,
             [](QWidget* p) { return p->findChild<QLineEdit*>(QStringLiteral("transferAmount")); },
             label("transferBalance")},
            {"expense", "/localExpensesAdd", itself, [](QWidget* p) { return textField(p, 2); }, label("_BalanceRow")},
            {"fixed asset", "/local-fixed-assets-add", itself,
             [](QWidget* p) {
                 auto* form = p->findChild<FixedAssetFormPage*>();
                 return form ? form->costField()->lineEdit() : nullptr;
             },
             label("_balanceRow")},
            {"salary payment", "/localSalaryManagementView", &salaryPayment,
             [](QWidget* d) { return d->findChild<QLineEdit*>(QStringLiteral("paymentAmount")); }, label("salaryBalanceHint")},
        };
    }
};

}  // namespace

// Two languages, five forms and two amounts make twenty cases, each named by its traces when it
// fails.
TEST_F(PayoutShortfall, EveryPayingFormShowsTheBoxsShortfallBeforeTheSave) {
    // The box and the account with code 1111 get the same balance, so the figure expected in the
    // hint is the same whichever of the two a form reads.
    run("UPDATE treasuries SET current_balance = 337.96 WHERE id = ?", {treasury});
    run("UPDATE accounts SET current_balance = 337.96 WHERE code = '1111'");
    prefs().setBool("journal_auto_vouchers", false);
    run("INSERT INTO employees (employee_code, name_ar, name_en, basic_salary, employee_status, hire_date) "
        "VALUES ('E1', 'سالم', 'Salem', 5000, 'active', '2020-01-01')");
    // last_insert_rowid() is the employee inserted just above, so no other insert may come between
    // the two. This pending salary is the one row that salaryPayment() waits for.
    run("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, net_salary, "
        "salary_month, salary_year, payment_status, paid_amount, remaining_balance, auto_generated) "
        "VALUES (last_insert_rowid(), 5000, 0, 0, 0, 5000, 3, 2026, 'pending', 0, 5000, 1)");
    // Against 337.96 in the box, 2144.75 is 1806.79 too much, while 300 leaves 37.96.
    const struct {
        const char* what;
        QString amount;
        bool enough;
    } amounts[] = {{"above the box's balance", "2144.75", false}, {"within it", "300", true}};
    const auto saved = [] {
        return scalar("SELECT COUNT(*) FROM payment_vouchers").toInt() + scalar("SELECT COUNT(*) FROM expenses").toInt() +
               scalar("SELECT COUNT(*) FROM fixed_assets").toInt() +
               scalar("SELECT COUNT(*) FROM employee_salary_payment_history").toInt();
    };
    // Counted after the rows above are put in, so the comparison at the end does not depend on
    // what the store already held.
    const int before = saved();
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        setLanguage(language);
        prefs().setString("lang", language);
        for (const PayingForm& f : payingForms()) {
            SCOPED_TRACE((language + " " + f.name).toStdString());
            // Dialogs go before the window they were opened over, and every form then starts in a
            // new window with nothing typed in it.
            closeDialogs();
            app.reset();
            openOn(routes(), f.route);
            QWidget* page = app->navigator()->currentPage();
            ASSERT_NE(page, nullptr);
            QWidget* form = f.reach(page);
            ASSERT_NE(form, nullptr);
            QLineEdit* amount = f.amount(form);
            QLabel* hint = f.hint(form);
            ASSERT_NE(amount, nullptr);
            ASSERT_NE(hint, nullptr);
            // Both amounts go into the same open form, the larger first, so the hint also has to
            // turn from a shortfall back to enough.
            for (const auto& a : amounts) {
                SCOPED_TRACE(a.what);
                WindowInput::scrollTo(amount);
                WindowInput::click(amount);
                // Typing replaces the selected text; without this the second amount would be added
                // to the digits of the first.
                amount->selectAll();
                WindowInput::type(amount, a.amount);
                // A property that was never set reads as false, so for the larger amount this wait
                // can pass at once; the checks on visibility and text below are what prove the
                // shortfall.
                ASSERT_TRUE(waitFor([&] { return hint->property("positive").toBool() == a.enough; }))
                    << hint->text().toStdString();
                EXPECT_TRUE(hint->isVisible());
                EXPECT_TRUE(hint->text().contains("337.96")) << hint->text().toStdString();
                // The shortfall names the typed amount as well as the balance. For 300 the earlier
                // 2144.75 must be gone from the text.
                EXPECT_EQ(hint->text().contains("2144.75"), !a.enough) << hint->text().toStdString();
                EXPECT_EQ(hint->text().startsWith(QStringLiteral("⚠ ")), !a.enough) << hint->text().toStdString();
            }
        }
    }
    EXPECT_EQ(saved(), before) << "nothing saved";
}

// A purchase paid in cash: the completion dialog's cash choice says before
// the save whether the box that pays it holds its total.
TEST_F(PayoutShortfall, ACashPurchaseShowsTheBoxsShortfallBeforeTheSave) {
    run("UPDATE treasuries SET current_balance = 337.96 WHERE id = ?", {treasury});
    const struct {
        const char* what;
        QString price;
        bool enough;
    } prices[] = {{"above the box's balance", "2144.75", false}, {"within it", "100", true}};
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        setLanguage(language);
        prefs().setString("lang", language);
        for (const auto& p : prices) {
            SCOPED_TRACE((language + " " + p.what).toStdString());
            closeDialogs();
            app.reset();
            // Has to come before the window opens, so that the form does not start with the last
            // round's line: 2144.75 left in the cart would keep a purchase at 100 above the
            // balance.
            prefs().remove(QStringLiteral("purchases_cart_items"));
            openWindow("/localPurchasesInvoiceAdd");
            auto* page = this->page<LocalPurchasesInvoiceAdd>();
            ASSERT_NE(page, nullptr);
            PurchaseItemsGrid* grid = page->picker()->grid();
            ASSERT_GT(grid->itemsModel()->rowCount(), 0);
            clickInWindow(grid->viewport(), grid->cellRect(0).center());
            PurchaseLineDialog* line = nullptr;
            // The condition also stores the dialog it finds; value(0) is null while none is shown,
            // which keeps the wait going.
            ASSERT_TRUE(waitFor([&] { return (line = shownDialogs<PurchaseLineDialog>().value(0)) != nullptr; }));
            for (QLineEdit* e : {line->quantityField(), line->priceField()}) {
                WindowInput::click(e);
                e->selectAll();
                WindowInput::type(e, e == line->quantityField() ? QStringLiteral("1") : p.price);
            }
            WindowInput::click(line->saveButton());
            // The line dialog must be gone before the page's own Continue button is clicked.
            ASSERT_TRUE(waitFor([&] { return shownDialogs<PurchaseLineDialog>().isEmpty(); }));
            WindowInput::click(page->bottomBar()->continueButton());
            PurchaseCompletionDialog* done = nullptr;
            ASSERT_TRUE(waitFor([&] { return (done = shownDialogs<PurchaseCompletionDialog>().value(0)) != nullptr; }));
            WindowInput::click(done->cashCard());
            QLabel* hint = done->balanceHint();
            // Visibility is part of the condition because a hint not yet filled would also read as
            // not positive.
            ASSERT_TRUE(waitFor([&] { return hint->isVisible() && hint->property("positive").toBool() == p.enough; }))
                << hint->text().toStdString();
            EXPECT_TRUE(hint->text().contains("337.96")) << hint->text().toStdString();
            EXPECT_EQ(hint->text().startsWith(QStringLiteral("⚠ ")), !p.enough) << hint->text().toStdString();
        }
    }
    // The completion dialog is opened and its cash card clicked, but it is never confirmed, so no
    // invoice may exist.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM purchases_invoices").toInt(), 0);
}

// The online payment voucher, on the stand-in company server whose cash box
// holds 100: the same line under the box, from the list the form loaded.
TEST_F(PayoutShortfall, TheOnlinePaymentVoucherShowsTheBoxsShortfallBeforeTheSave) {
    std::unique_ptr<FakeCompanyServer> server;
    ASSERT_TRUE(startCompanyServer(server, prefs(), 2000));
    prefs().setString("mode", "online");
    prefs().setString("id", "9");
    prefs().setString("userType", "admin");
    // The replies must be in place before the form opens, since it asks for its lists then.
    serveOnlineVoucherCompany(*server);
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        setLanguage(language);
        prefs().setString("lang", language);
        closeDialogs();
        app.reset();
        QList<AppRoute> routes{RealScreens::standIn("/onlineHome"), RealScreens::standIn("/online-payment-voucher-view")};
        routes.append(VoucherRoutes::onlinePaymentVoucherAdd());
        openOn(routes, "/online-payment-voucher-add");
        auto* form = app->navigator()->currentPage()->findChild<FormScreen*>();
        ASSERT_NE(form, nullptr);
        auto* hint = form->findChild<QLabel*>(QStringLiteral("voucherBalanceHint"));
        ASSERT_NE(hint, nullptr);
        ASSERT_TRUE(waitFor([&] { return hint->isVisible(); })) << "the box's list came";
        QLineEdit* amount = textField(app->navigator()->currentPage(), 3);
        ASSERT_NE(amount, nullptr);
        // std::pair turns the literals into const char*, so both entries have one type despite
        // their different lengths. With 100 in the box, 2144.75 is short by 2044.75 and 50 is
        // covered.
        for (const auto& [typed, enough] : {std::pair{"2144.75", false}, std::pair{"50", true}}) {
            SCOPED_TRACE(typed);
            WindowInput::scrollTo(amount);
            WindowInput::click(amount);
            amount->selectAll();
            WindowInput::type(amount, QString::fromLatin1(typed));
            ASSERT_TRUE(waitFor([&] { return hint->property("positive").toBool() == enough; })) << hint->text().toStdString();
            EXPECT_TRUE(hint->text().contains("100.00")) << hint->text().toStdString();
            EXPECT_EQ(hint->text().startsWith(QStringLiteral("⚠ ")), !enough) << hint->text().toStdString();
        }
    }
    // The order matters: the window goes first, then the widgets waiting on deleteLater() are
    // deleted by hand, as no event loop does it here, then the link is reset. The server itself
    // goes last, when the test returns.
    closeDialogs();
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppLink::reset();
}

// The online purchase paid in cash: the completion dialog asks the server
// what its default box holds and says the shortfall before the save.
TEST_F(PayoutShortfall, TheOnlineCashPurchaseShowsTheBoxsShortfallBeforeTheSave) {
    std::unique_ptr<FakeCompanyServer> server;
    ASSERT_TRUE(startCompanyServer(server, prefs(), 2000));
    prefs().setString("mode", "online");
    prefs().setString("userType", "admin");
    serveOnlineVoucherCompany(*server);  // its default box holds 100
    setLanguage("en");
    // No window is opened here: the dialog is built straight over a cart that owns its online
    // store. The cart is declared outside the loop, so it outlives each round's dialog.
    PurchasesCartController cart{std::make_unique<OnlinePurchasesStore>()};
    cart.selectedPaymentMethod = QStringLiteral("cash");
    for (const auto& [price, enough] : {std::pair{2144.75, false}, std::pair{40.0, true}}) {
        SCOPED_TRACE(price);
        cart.cartItems.clear();
        CartItemsModel line;
        line.items.itemsId = QStringLiteral("1");
        line.items.itemsNameAr = QStringLiteral("أرز");
        line.quantity = 1;
        line.price = price;
        cart.cartItems.append(line);
        PurchaseCompletionDialog dialog(&cart, {});
        QLabel* hint = dialog.balanceHint();
        // isHidden() looks at the label's own state. isVisible() would stay false, because the
        // dialog around it is not shown.
        ASSERT_TRUE(waitFor([&] { return !hint->isHidden(); })) << "the box's balance came";
        EXPECT_EQ(hint->property("positive").toBool(), enough) << hint->text().toStdString();
        EXPECT_TRUE(hint->text().contains("100.00")) << hint->text().toStdString();
    }
    AppLink::reset();
}
