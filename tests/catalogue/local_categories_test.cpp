/*
 * Drives the category list, add and edit pages through the real routes and checks both what is
 * shown and what the database holds. SetUp builds the screens over the fixture's database; a test
 * then opens the list, clicks or types, and calls settle before it looks at the result. Pages are
 * replaced as the navigator moves, so they are fetched again with page after each move. Messages
 * and the delete question are read through dialogs, while the edit confirmation is answered by a
 * key press.
 */
#include "catalogue_fixture.h"

#include "app/app_navigator.h"
#include "controller/categories/categories_view_controller.h"
#include "controller/categories/category_form_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "screen/local_screen/categories/local_categories_add.h"
#include "screen/local_screen/categories/local_categories_edit.h"
#include "screen/local_screen/categories/local_categories_view.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

using View = LocalCategoriesView;

// The category pages through the real routes and navigator.
class LocalCategoriesTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Stored before the screens are built, so that they find an admin from the start.
        prefs().setString("userType", "admin");
        screens = std::make_unique<RealScreens>(appRoutes());
        nav = screens->nav();
        stack = screens->stack();
    }
    void TearDown() override {
        // The screens go first, while the database and the base fixture they were built on still
        // stand.
        screens.reset();
        CatalogueTest::TearDown();
    }
    static void settle() { RealScreens::settle(); }
    // Gives null when the current page is of another type, which lets the tests use it as a
    // condition to wait on.
    template <class W> W* page() const { return qobject_cast<W*>(nav->currentPage()); }
    static void clickAction(CustomDataTable* t, int row, int column) { RealScreens::clickAction(t, row, column); }
    static void type(FormScreen* form, int field, const QString& text) {
        QLineEdit* e = form->textFields().at(field)->lineEdit();
        // Typed as an input method would: QTest types ASCII only.
        e->clear();
        // insert() keeps to the line edit's maximum length and validator, which the fifty-letter
        // check below relies on.
        e->insert(text);
    }
    View* openList() {
        nav->offAllNamed("/localCategoriesView");
        settle();
        return page<View>();
    }
    // Looks a row up by its key, since positions shift when rows are deleted or filtered. Keys are
    // compared as text, and -1 means the category is not shown.
    int rowOf(CustomDataTable* t, qint64 id) const {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->rowAt(r)->key.toString() == QString::number(id)) return r;
        return -1;
    }

    std::unique_ptr<RealScreens> screens;
    QStackedWidget* stack = nullptr;
    // A QPointer turns null by itself once the navigator is destroyed with the screens.
    QPointer<AppNavigator> nav;
};

TEST_F(LocalCategoriesTest, SearchMatchesNamesAndNumberIgnoringCase) {
    // The cases below name ids 1 to 21, so these must be the first categories in the database.
    // Only number 5 differs in Arabic and only number 7 in English.
    for (int i = 1; i <= 21; ++i) category(i == 5 ? "قهوة" : "فئة", i == 7 ? "Fresh FRUIT" : "Other");
    View* v = openList();
    ASSERT_NE(v, nullptr);
    CustomDataTable* t = v->list()->table();
    EXPECT_EQ(t->rowCount(), 21);
    struct Case {
        const char* query;
        QStringList ids;
    };
    // The query "1" matches any id with that digit: 1, 10 to 19 and 21, but not 2 or 20. The blank
    // finds only number 7, because "Fresh FRUIT" is the one name with a space in it.
    const QList<Case> cases = {
        {"1", {"1", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "21"}},
        {"fruit", {"7"}},
        {"قهو", {"5"}},
        {" ", {"7"}},  // a blank is searched for too
        {"", {}},  // everything again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        v->list()->searchField()->setText(QString::fromUtf8(c.query));
        settle();
        QStringList shown;
        for (int r = 0; r < t->rowCount(); ++r) shown << t->rowAt(r)->key.toString();
        if (QByteArray(c.query).isEmpty())
            EXPECT_EQ(shown.size(), 21);
        else
            EXPECT_EQ(shown, c.ids);
    }
    // The last query was empty, so the full list is back when these cells are read. The writer
    // sets no printer, hence the blank cell.
    EXPECT_EQ(t->cellText(0, View::NameArColumn), "فئة");
    EXPECT_EQ(t->cellText(0, View::PrinterColumn), "");
}

TEST_F(LocalCategoriesTest, AddThenEditThroughThePages) {
    View* v = openList();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->list()->table()->rowCount(), 0);
    QTest::mouseClick(v->list()->addButton(), Qt::LeftButton);
    settle();
    auto* add = page<LocalCategoriesAdd>();
    ASSERT_NE(add, nullptr);
    // The name takes no more than its fifty letters as it is typed.
    type(add->form(), 0, QString(51, QChar(0x0628)));
    EXPECT_EQ(add->form()->textFields()[0]->text(), QString(50, QChar(0x0628)));
    EXPECT_EQ(count("categories"), 0);
    type(add->form(), 0, " مخبوزات ");  // kept as typed; the English name may stay blank
    QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);
    settle();
    for (CustomTextForm* f : add->form()->textFields()) EXPECT_EQ(f->errorText(), "") << f->lineEdit()->text().toStdString();
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    EXPECT_EQ(rows("SELECT name_ar, name_en FROM categories"), (QList<QVariantList>{{" مخبوزات ", ""}}));
    // The add page gives way to the list only some time after the message, so this waits with a
    // longer limit instead of expecting it at once.
    ASSERT_TRUE(waitFor([&] { return page<View>() != nullptr; }, 2500));
    // The list stands alone on the stack: neither the add page nor a second list is left beneath
    // it.
    EXPECT_EQ(nav->stack(), QStringList{"/localCategoriesView"});
    ASSERT_EQ(page<View>()->list()->table()->rowCount(), 1);

    // Unchanged: nothing written, back to the list with the warning.
    clickAction(page<View>()->list()->table(), 0, View::EditColumn);
    auto* edit = page<LocalCategoriesEdit>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->form()->textFields()[0]->lineEdit()->text(), " مخبوزات ");
    // Without this, the message left by the add could be taken for the answer to the edit.
    dialogs->clear();
    // Calls the controller directly, past the submit button, whose click leads to a confirmation
    // further down.
    Services::find<CategoriesEditController>()->editCategories();
    settle();
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
    EXPECT_EQ(nav->currentRoute(), "/localCategoriesView");  // in place of the edit page
    EXPECT_FALSE(nav->stack().contains("/localCategoriesEdit"));

    // Only the English name changed: saved after the confirmation.
    clickAction(page<View>()->list()->table(), 0, View::EditColumn);
    // The earlier edit page has been replaced, so the old pointer must not be used again.
    edit = page<LocalCategoriesEdit>();
    ASSERT_NE(edit, nullptr);
    type(edit->form(), 1, "Bakery");
    QTest::mouseClick(edit->form()->submitButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(scalar("SELECT name_en FROM categories").toString(), "");  // not before Yes
    // The key goes to whatever has the focus, so the confirmation must already be open; the settle
    // after the click sees to that.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the confirmation's Yes
    settle();
    ASSERT_TRUE(waitFor([&] { return page<View>() != nullptr; }));
    EXPECT_EQ(scalar("SELECT name_en FROM categories").toString(), "Bakery");
    EXPECT_EQ(page<View>()->list()->table()->cellText(0, View::NameEnColumn), "Bakery");
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
}

TEST_F(LocalCategoriesTest, DeleteTakesItsItemsOrKeepsEverythingWhenRefused) {
    const qint64 keep = category("أخرى");
    const qint64 gone = category("مشروبات");
    const qint64 refused = category("أطعمة");
    const qint64 tea = item(gone, "شاي");
    unit(tea, "كيس", "Bag", 1);
    addon(tea, "سكر", "Sugar", 0);
    const qint64 dates = item(refused, "تمر");
    unit(dates, "حبة", "Piece", 1);
    // This line is what makes the second delete fail: the item cannot go, so its category cannot
    // either.
    orderLine(dates);
    item(keep, "ماء");

    View* v = openList();
    ASSERT_NE(v, nullptr);
    CustomDataTable* t = v->list()->table();
    // Narrowing the list to one match makes row 0 surely the category to delete.
    v->list()->searchField()->setText("مشروبات");
    settle();
    ASSERT_EQ(t->rowCount(), 1);
    clickAction(t, 0, View::DeleteColumn);
    // Only the question has been shown so far; nothing is deleted until it is answered.
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("15"));
    dialogs->answer(true);
    settle();
    EXPECT_EQ(count("categories", "id = ?", {gone}), 0);
    EXPECT_EQ(count("items", "id = ?", {tea}), 0);
    EXPECT_EQ(count("items_units", "items_id = ?", {tea}), 0);
    EXPECT_EQ(count("items_addons", "items_id = ?", {tea}), 0);
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    // Three categories less one. With the old search still applied the table would be empty, as
    // neither name left contains it.
    EXPECT_EQ(t->rowCount(), 2);  // the search no longer narrows the table

    dialogs->clear();
    // The row is looked up again because the reload has moved the rows.
    clickAction(t, rowOf(t, refused), View::DeleteColumn);
    dialogs->answer(true);
    settle();
    // The question and then the error, counted from the clear above.
    ASSERT_EQ(dialogs->count(), 2);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_FALSE(dialogs->lastRequest().message.isEmpty());
    // A refused delete must leave everything: both categories, both items and the unit of the
    // refused item. The unit count would drop to 0 if units were removed first and not restored
    // when the item is refused.
    EXPECT_EQ(count("categories"), 2);
    EXPECT_EQ(count("items"), 2);
    EXPECT_EQ(count("items_units", "items_id = ?", {dates}), 1);
    EXPECT_NE(rowOf(t, refused), -1);
}

}  // namespace
