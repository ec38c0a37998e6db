/*
 * Gives the dialog a list of entries and checks its rows, stored ids and count text in Arabic and
 * English, then checks it with no entries, where the list is hidden.
 */
#include "core/localization/my_translation.h"
#include "support/navo_test.h"
#include "widget/items/items_without_price_dialog.h"

#include <QListWidget>
#include <QVariantMap>

namespace {

class ItemsWithoutPriceDialogTest : public NavoTest {};

TEST_F(ItemsWithoutPriceDialogTest, ShowsTheEntriesAsGivenInTheInterfaceLanguage) {
    // The ids run 8 then 3, so a dialog that sorted by id would fail. The empty English name has
    // to show as an empty title, not fall back to the Arabic one.
    const QVariantList items{QVariantMap{{"id", "8"}, {"name_ar", QStringLiteral("شاي")}, {"name_en", "Tea"}},
                             QVariantMap{{"id", "3"}, {"name_ar", QStringLiteral("أرز")}, {"name_en", ""}}};
    struct Case {
        const char* lang;
        QStringList titles;
    };
    for (const Case& tc : {Case{"ar", {QStringLiteral("شاي"), QStringLiteral("أرز")}}, Case{"en", {"Tea", ""}}}) {
        SCOPED_TRACE(tc.lang);
        setLanguage(tc.lang);
        ItemsWithoutPriceDialog d(items);
        ASSERT_EQ(d.list()->count(), 2);
        QStringList titles;
        for (int i = 0; i < d.list()->count(); ++i) titles << d.list()->item(i)->text();
        EXPECT_EQ(titles, tc.titles);
        EXPECT_EQ(d.list()->item(1)->data(Qt::UserRole).toString(), "3");
        EXPECT_EQ(d.countText(), "2 " + txt("2183"));
    }
    ItemsWithoutPriceDialog empty({});
    EXPECT_EQ(empty.countText(), "0 " + txt("2183"));
    EXPECT_EQ(empty.list()->count(), 0);
    EXPECT_TRUE(empty.list()->isHidden());
}

}  // namespace
