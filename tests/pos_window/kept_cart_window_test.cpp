#include "pos_window_fixture.h"

#include "core/functions/money.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The till's kept cart comes back whole: after a visit to other pages or a
// restart, its lines, customer, payment method, discount and tax switch are
// the ones it had, and so is its total.
class KeptCartWhole : public PosWindowTest {
protected:
    // Everything the cashier charges by, as one text.
    static QString whole(const LocalSalesCartController& c) {
        QStringList lines;
        for (const CartItemsModel& l : c.cartItems) lines << l.toString();
        return QStringLiteral("%1 | customer %2 | %3 | discount %4 | inclusive %5 | %6 + %7 - %8 = %9")
            .arg(lines.join(QLatin1Char(';')), c.customerNameController.text(), c.paymentMethod,
                 c.discountPercentController.text(), QLatin1String(c.taxInclusive ? "on" : "off"),
                 Money::text(c.totalAmount()), Money::text(c.taxAmount()), Money::text(c.discountAmount()),
                 Money::text(c.finalAmount()));
    }
    void forgetTheTill() {
        closeDialogs();
        app.reset();
        RealScreens::settle();
        Services::remove<LocalSalesCartController>(true);
    }
    // Types the percent over the discount field's text, key by key.
    void typeDiscount(LocalSalesInvoiceAdd* pos, const QString& percent) {
        auto* field = pos->bottomBar()->findChild<QLineEdit*>(QStringLiteral("discountPercentField"));
        ASSERT_NE(field, nullptr);
        clickInWindow(field);
        QTest::sendKeyEvent(QTest::KeyAction::Press, app->windowHandle(), Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Release, app->windowHandle(), Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
        typeIntoWindow(percent, 0);
        ASSERT_TRUE(waitFor([&] { return pos->cart()->discountPercentController.text() == percent; }))
            << pos->cart()->discountPercentController.text().toStdString();
    }
};

TEST_F(KeptCartWhole, TheTillsCartComesBackWithItsTotalAfterAVisitElsewhereAndARestart) {
    addCustomerNamed(QStringLiteral("Noura"), 0, 0);
    struct Case {
        const char* language;
        const char* term;  // "discount" or "inclusive"
        bool restart;      // else Home, the purchase page and back
    };
    const QList<Case> cases{{"ar", "discount", false}, {"ar", "discount", true}, {"ar", "inclusive", false},
                            {"ar", "inclusive", true}, {"en", "discount", true}, {"en", "inclusive", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.term + (c.restart ? " after a restart" : " after a visit elsewhere"));
        forgetTheTill();
        prefs().removeAll({LocalSalesCartController::kCartKey, LocalSalesCartController::kCartMarkKey,
                           LocalSalesCartController::kCustomerKey, LocalSalesCartController::kPaymentMethodKey,
                           LocalSalesCartController::kTermsKey});
        setLanguage(QString::fromLatin1(c.language));
        openWindow("/localSalesInvoiceAdd");
        auto* pos = page<LocalSalesInvoiceAdd>();
        ASSERT_NE(pos, nullptr);
        pos->cart()->setPrinter(nullptr);
        addFirstTileOnce(pos);
        addFirstTileOnce(pos);
        pickOnlyCustomer(pos, QStringLiteral("Noura"));
        ASSERT_FALSE(HasFatalFailure());
        clickInWindow(pos->bottomBar()->findChild<QPushButton*>(QStringLiteral("creditMethod")));
        ASSERT_EQ(pos->cart()->paymentMethod, "deferred");
        const double plain = pos->cart()->finalAmount();
        if (QLatin1String(c.term) == QLatin1String("discount")) {
            typeDiscount(pos, QStringLiteral("10"));
            ASSERT_FALSE(HasFatalFailure());
        } else {
            auto* chip = pos->findChild<QPushButton*>(QStringLiteral("taxInclusiveChip"));
            ASSERT_NE(chip, nullptr);
            clickInWindow(chip);
            ASSERT_TRUE(waitFor([&] { return pos->cart()->taxInclusive; }));
        }
        ASSERT_LT(pos->cart()->finalAmount(), plain) << "the term lowers what the customer pays";
        const QString before = whole(*pos->cart());

        if (c.restart) {
            forgetTheTill();
            openWindow("/localSalesInvoiceAdd");
        } else {
            app->navigator()->offAllNamed(QStringLiteral("/localHome"));
            RealScreens::settle();
            app->navigator()->to(QStringLiteral("/localPurchasesInvoiceAdd"));
            RealScreens::settle();
            app->navigator()->offAllNamed(QStringLiteral("/localSalesInvoiceAdd"));
            RealScreens::settle(10);
        }
        pos = page<LocalSalesInvoiceAdd>();
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(whole(*pos->cart()), before);
    }
}

}  // namespace
