#include "second_week_fixture.h"

#include "routes/fixed_assets_routes.h"
#include "routes/treasury_routes.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/treasury/cash_account_selector.h"

#include <QLineEdit>

namespace {

// Whatever the field held replaced by text, as a user selects it all and types.
void retype(QLineEdit* e, const QString& text) {
    WindowInput::click(e);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    WindowInput::type(e, text);
}

}  // namespace

// The cash box and bank forms offer only accounts that take entries: no
// main account (one that adds up its sub-accounts) is on their lists.
TEST_F(SecondWeek, TheCashBoxAndBankFormsOfferPostableAccountsOnly) {
    setLanguage("en");
    QStringList mainCodes;
    {
        QSqlQuery q = run("SELECT code FROM accounts WHERE is_parent = 1 AND account_type = 'asset'");
        while (q.next()) mainCodes.append(q.value(0).toString());
    }
    ASSERT_TRUE(mainCodes.contains("1000") && mainCodes.contains("1110")) << mainCodes.join(",").toStdString();
    for (const char* route : {"/local-treasury-add", "/local-bank-add"}) {
        SCOPED_TRACE(route);
        openOn({TreasuryRoutes::localTreasuryAdd(), TreasuryRoutes::localBankAdd(),
                RealScreens::standIn("/local-treasury-view"), RealScreens::standIn("/local-bank-view"),
                RealScreens::standIn("/localHome")},
               route);
        auto* selector = app->pages()->findChild<CashAccountSelector*>();
        ASSERT_NE(selector, nullptr);
        ASSERT_TRUE(waitFor([&] { return selector->dropdown()->count() > 0; }));
        QStringList offered;
        for (int i = 0; i < selector->dropdown()->count(); ++i) offered.append(selector->dropdown()->itemText(i));
        EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](const QString& t) { return t.contains("1111"); }))
            << offered.join(" | ").toStdString();
        for (const QString& code : mainCodes)
            for (const QString& text : offered)
                EXPECT_FALSE(text.startsWith(code + " ") || text.contains("(" + code + ")") || text.endsWith(" " + code))
                    << text.toStdString();
        closeDialogs();
        app.reset();
        RealScreens::settle();
    }
}

// A 1,200.00 asset paid from a box that holds 500.00: the form says the box
// is short before the save, in the words of the save's own refusal; a cost
// the box can pay shows its balance as enough.
TEST_F(SecondWeek, TheFixedAssetFormShowsTheBoxsShortfallBeforeTheSave) {
    setLanguage("en");
    prefs().setString("lang", "en");
    openOn({FixedAssetsRoutes::localFixedAssetsAdd(), RealScreens::standIn("/local-fixed-assets-view"),
            RealScreens::standIn("/localHome")},
           "/local-fixed-assets-add");
    auto* form = page<FixedAssetFormPage>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(choose(form->paymentField(), QStringLiteral("Treasury")));
    ASSERT_TRUE(form->balanceRow()->isVisible());
    QLineEdit* cost = form->costField()->lineEdit();
    retype(cost, QStringLiteral("1200"));
    RealScreens::settle();
    const QString shortText = form->balanceRow()->text();
    EXPECT_FALSE(shortText.startsWith(QStringLiteral("✔"))) << shortText.toStdString();
    EXPECT_TRUE(shortText.contains(QStringLiteral("500.00")) && shortText.contains(QStringLiteral("1200.00")))
        << shortText.toStdString();
    EXPECT_FALSE(form->balanceRow()->property("positive").toBool());

    retype(cost, QStringLiteral("100"));
    RealScreens::settle();
    EXPECT_EQ(form->balanceRow()->text(), QStringLiteral("✔ Balance: 500.00"));
}
