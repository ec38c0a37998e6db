#include "core/localization/my_translation.h"
#include "screen/local_screen/items/local_items_view.h"
#include "support/two_language_window.h"
#include "widget/general/custom_data_table.h"

namespace {

class OneLookTwoLanguages : public TwoLanguageWindowTest<> {};

// A catalogue without items shows the kit's empty state in its table, as
// the customers list does, in both languages.
TEST_F(OneLookTwoLanguages, EmptyItemsListShowsTheEmptyState) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localItemsView"));
        auto* page = qobject_cast<LocalItemsView*>(window->page());
        ASSERT_NE(page, nullptr);
        RealWindow::settle();
        window->shot(QStringLiteral("items_empty_") + lang);
        EXPECT_EQ(page->table()->rowCount(), 0);
        EXPECT_TRUE(page->table()->showsNoResults());
        EXPECT_EQ(page->table()->noResultsText(), txt("46"));
    }
}

}  // namespace
