/*
 * Follows one fixed asset through its add page and then its edit page. The first half picks a
 * category, checks the accounts that the form fills in, and saves with the automatic journal
 * switched off. The second half gives the saved row an old purchase date directly in the database,
 * opens the edit page on it and looks at the date picker. The second half needs the row saved by
 * the first, and its queries name no id, so that row must be the only one.
 */
#include "shop_meets_fixture.h"
#include "core/functions/app_clock.h"

#include "app/app_navigator.h"
#include "data/model/fixed_asset_model.h"
#include "routes/fixed_assets_routes.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

// The fixed-asset form through the window: equipment, in a chart with no
// equipment account of its own, fills all its accounts as the form says it
// does, and with "Create journal entry" off the asset saves without a
// word about accounts; its edit page's purchase-date picker opens on today.
TEST_F(WhatTheShopMeets, TheAssetFormFillsItsAccountsSavesWithTheJournalOffAndItsPickerOpensOnToday) {
    setLanguage("en");
    prefs().setString("lang", "en");
    // Set before the page is opened, so the switch is already off for both the form and the save.
    prefs().setBool("journal_auto_assets", false);
    openOn({FixedAssetsRoutes::localFixedAssetsAdd(), FixedAssetsRoutes::localFixedAssetsEdit(),
            RealScreens::standIn("/local-fixed-assets-view"), RealScreens::standIn("/localHome")},
           "/local-fixed-assets-add");
    auto* form = page<FixedAssetFormPage>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(choose(form->categoryField(), QStringLiteral("Equipment")));
    // An index below 0 is a box with nothing chosen.
    for (DropdownField* account : {form->assetAccountField(), form->expenseAccountField(), form->accumulatedAccountField()})
        EXPECT_GE(account->currentIndex(), 0) << "an account filled in: " << account->objectName().toStdString();
    // Only the number at the start is compared, so the account name after it may change.
    EXPECT_TRUE(form->assetAccountField()->comboBox()->currentText().startsWith(QStringLiteral("1240")))
        << form->assetAccountField()->comboBox()->currentText().toStdString();
    EXPECT_TRUE(form->accumulatedAccountField()->comboBox()->currentText().startsWith(QStringLiteral("1241")));

    WindowInput::typeInto(form->nameArField()->lineEdit(), QStringLiteral("Mixer"));
    QLineEdit* cost = form->costField()->lineEdit();
    // Selects whatever the cost field may already hold, so that 120 replaces it and is not added
    // to it.
    cost->selectAll();
    WindowInput::typeInto(cost, QStringLiteral("120"));
    WindowInput::scrollTo(form->saveButton());
    WindowInput::click(form->saveButton());
    RealScreens::settle(10);
    // Stops the test if the save failed, because everything from here on works on this one row.
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM fixed_assets").toInt(), 1)
        << (messageCard() ? "refused with a message" : "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries").toInt(), 0) << "no entry with the switch off";
    closeDialogs();  // the saved message

    // The edit page of an asset bought long ago.
    run("UPDATE fixed_assets SET acquisition_date = '2024-03-05'");
    QSqlQuery q = run("SELECT * FROM fixed_assets");
    ASSERT_TRUE(q.next());
    QVariantMap row;
    // Copies the row by column name, so a new column comes along without a change here. Passing it
    // through the model then gives the page the asset in the shape that toJson writes.
    for (int i = 0; i < q.record().count(); ++i) row.insert(q.record().fieldName(i), q.value(i));
    app->navigator()->to("/local-fixed-assets-edit", QVariantMap{{"asset", FixedAssetModel::fromJson(row).toJson()}});
    RealScreens::settle(10);
    // Both routes show the same page type, so the page is looked up again after navigating; the
    // earlier pointer was for the add page. The stored date checked below shows that this one
    // really holds the asset.
    auto* edit = page<FixedAssetFormPage>();
    ASSERT_NE(edit, nullptr);
    auto* date = edit->findChild<DateField*>(QStringLiteral("assetDateField"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->value(), QDate(2024, 3, 5)) << "the field shows the stored date";
    WindowInput::click(date->box());
    RealScreens::settle();
    QCalendarWidget* calendar = nullptr;
    // The search covers all widgets of the application, so it does not depend on which parent the
    // popup has. Calendars that exist but are hidden are passed over.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* c = qobject_cast<QCalendarWidget*>(w); c && c->isVisible()) calendar = c;
    ASSERT_NE(calendar, nullptr);
    // The field holds 5 March 2024, so a picker that followed the field would fail here. Today is
    // taken from the app's own clock, not from QDate.
    EXPECT_EQ(calendar->selectedDate(), AppClock::today()) << "the picker opens on today";
}
