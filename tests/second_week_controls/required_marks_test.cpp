#include "second_week_fixture.h"

#include "support/voucher_controllers.h"
#include "routes/accounts_routes.h"
#include "routes/treasury_routes.h"
#include "routes/voucher_routes.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/field_frame.h"
#include "widget/general/field_label.h"
#include "widget/general/form_screen.h"

namespace {

// Every field of the page that an empty submit refuses carries the "*" of
// a required field; the names of those that do not.
QStringList refusedUnmarked(QWidget* page) {
    QStringList out;
    for (CustomTextForm* f : page->findChildren<CustomTextForm*>())
        if (f->isVisible() && !f->errorText().isEmpty() && !f->frame()->isRequired())
            out.append(QStringLiteral("text field: ") + f->errorText());
    for (DropdownField* d : page->findChildren<DropdownField*>()) {
        if (!d->isVisible() || d->errorText().isEmpty()) continue;
        FieldLabel* label = d->findChild<FieldLabel*>();
        if (!label || !label->isRequired()) out.append(d->objectName() + QStringLiteral(": ") + d->errorText());
    }
    return out;
}

}  // namespace

// The cash box's form and the account's form, submitted empty: what they
// refuse is what they mark "*" (the box's names, the account's type and
// nature).
TEST_F(SecondWeek, WhatAFormRefusesEmptyItMarksRequired) {
    setLanguage("en");
    const struct {
        const char* route;
        QStringList mustRefuse;  // object names of drop-downs refused empty
    } cases[] = {{"/local-treasury-add", {}}, {"/localAccountsAdd", {"accountTypeField", "accountNatureField"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.route);
        openOn({TreasuryRoutes::localTreasuryAdd(), AccountsRoutes::localAccountsAdd(),
                RealScreens::standIn("/local-treasury-view"), RealScreens::standIn("/localAccountsView"),
                RealScreens::standIn("/localHome")},
               k.route);
        QWidget* page = app->pages();
        FormScreen* form = page->findChild<FormScreen*>();
        ASSERT_NE(form, nullptr);
        WindowInput::scrollTo(form->submitButton());
        WindowInput::click(form->submitButton());
        RealScreens::settle();
        closeDialogs();
        int refused = 0;
        for (CustomTextForm* f : page->findChildren<CustomTextForm*>()) refused += f->errorText().isEmpty() ? 0 : 1;
        EXPECT_GT(refused, 0) << "an empty submit refuses something";
        for (const QString& name : k.mustRefuse) {
            auto* d = page->findChild<DropdownField*>(name);
            ASSERT_NE(d, nullptr) << name.toStdString();
            ASSERT_NE(d->findChild<FieldLabel*>(), nullptr);
            EXPECT_TRUE(d->findChild<FieldLabel*>()->isRequired()) << name.toStdString();
        }
        EXPECT_EQ(refusedUnmarked(page), QStringList{});
        app.reset();
        RealScreens::settle();
    }
}

// The receipt voucher starts at the shop's default cash box, not at the
// newest one.
TEST_F(SecondWeek, TheVoucherFormStartsAtTheDefaultCashBox) {
    setLanguage("en");
    run("INSERT INTO treasuries (name_ar, name_en, current_balance, account_id, is_active, is_default) "
        "VALUES ('خزنة أحدث', 'Newer box', 0, ?, 1, 0)",
        {accountId("1111")});
    openOn({VoucherRoutes::localReceiptVoucherAdd(), RealScreens::standIn("/localHome")}, "/local-receipt-voucher-add");
    auto* c = Services::find<ReceiptVoucherFormController>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->selectedTreasuryId().has_value());
    EXPECT_EQ(c->selectedTreasuryId()->toLongLong(), treasury);
}
