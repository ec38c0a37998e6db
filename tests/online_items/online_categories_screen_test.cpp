/*
 * Walks the online category list through showing, deleting, adding and editing, with real pages
 * and scripted server replies. Each reply is set before the action that needs it, and a later
 * reply for the same path takes over from the earlier one. The tests then compare the fields the
 * server received with what the table and the navigation stack show. Requests and dialogs arrive
 * through the event loop, so most checks follow a wait or a settle.
 */
#include "online_items_fixture.h"

#include "app/app_navigator.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_categories/online_categories_add.h"
#include "screen/online_screen/online_categories/online_categories_edit.h"
#include "screen/online_screen/online_categories/online_categories_view.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"
#include "support/real_screens.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// The category list as the program opens it, over the real route tables.
class OnlineCategoriesScreenTest : public OnlineItemsTest {
protected:
    // Sign-in and branch are set before the screens exist, because the list asks for its
    // categories by branch as soon as it opens. The branch id "3" is the one expected in the
    // requests.
    void SetUp() override {
        OnlineItemsTest::SetUp();
        prefs().setString("mode", "online");
        signIn("1", "admin", 3);
        BranchesModel b;
        b.id = "3";
        b.nameAr = "أول";
        b.nameEn = "First";
        BranchManager::setSelectedBranch(b);
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        screens.reset();
        OnlineItemsTest::TearDown();
    }
    // Null whenever a form or another page is on top, so the waits use it to tell that the list is
    // back.
    OnlineCategoriesView* page() const {
        return qobject_cast<OnlineCategoriesView*>(screens->nav()->currentPage());
    }
    template <class W> W* current() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // The field is a position in the form: 0 is the Arabic name and 1 the English one. The old
    // text is cleared first, as insert() would otherwise add to it.
    static void type(FormScreen* form, int field, const QString& text) {
        QLineEdit* e = form->textFields().at(field)->lineEdit();
        e->clear();
        e->insert(text);  // as an input method types it
    }
    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineCategoriesScreenTest, RowsShowTheirPrinterAndLeaveOnlyWhenTheServerDeletes) {
    server->replyJson("/categories/viewcategories.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"},
                                                       {"printer_type", "bluetooth"},
                                                       {"printer_mac_address", "00:11:22:33:44:55"},
                                                       {"enable_printing", 1}},
                                           QJsonObject{{"id", "9"}, {"name_ar", "حلويات"}, {"name_en", "Sweets"}}}}});
    screens->nav()->to("/onlineCategoriesView");
    ASSERT_TRUE(waitFor([&] { return page() && page()->list()->table()->rowCount() == 2; }));
    CustomDataTable* t = page()->list()->table();
    EXPECT_EQ(requestsTo("/categories/viewcategories.php").first().form.value("branch_id"), QString("3"));
    // Without a printer name the badge shows the fallback text, followed by the address cut to 15
    // of its 17 characters.
    EXPECT_EQ(t->rowAt(0)->cells[OnlineCategoriesView::PrinterColumn].actions[0].text,
              txt("457") + " · 00:11:22:33:44:...");

    server->replyJson("/categories/deletecategories.php", {{"status", "failure"}, {"message", "Has items"}});
    RealScreens::clickAction(t, 0, OnlineCategoriesView::DeleteColumn);
    ASSERT_EQ(dialogs->count(), 1);
    // The first dialog asks for confirmation, and only this answer lets the request go out. The
    // second one then carries the server's own message.
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(dialogs->lastRequest().message, QString("Has items"));
    // The refused row must still be there, which also keeps row 0 the right target for the second
    // attempt.
    EXPECT_EQ(t->rowCount(), 2);
    dialogs->answer(true);  // closes the error

    server->replyJson("/categories/deletecategories.php", {{"status", "success"}});
    RealScreens::clickAction(t, 0, OnlineCategoriesView::DeleteColumn);
    dialogs->answer(true);
    // The key shows that category 4 left and 9 stayed. The scripted list reply still holds both,
    // so a reload could not produce this: the table has to drop the row itself.
    ASSERT_TRUE(waitFor([&] { return t->rowCount() == 1 && t->rowAt(0)->key.toString() == "9"; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
}

TEST_F(OnlineCategoriesScreenTest, AddAndEditThroughThePagesSendTheirFieldsAndReturnToTheList) {
    // A reply of "empty" brings up the status view in place of rows, and the wait looks for that.
    server->replyJson("/categories/viewcategories.php", {{"status", "empty"}});
    screens->nav()->to("/onlineCategoriesView");
    ASSERT_TRUE(waitFor([&] { return page() && page()->statusView(); }));
    QTest::mouseClick(page()->list()->addButton(), Qt::LeftButton);
    RealScreens::settle();
    auto* add = current<OnlineCategoriesAdd>();
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_TRUE(requestsTo("/categories/addcategories.php").isEmpty()) << "an empty Arabic name is refused on screen";

    server->replyJson("/categories/addcategories.php", {{"status", "success"}});
    // Replaces the "empty" reply before the form is sent, so the reload after saving finds the new
    // category.
    server->replyJson("/categories/viewcategories.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 6}, {"name_ar", " مخبوزات "}, {"name_en", ""}}}}});
    type(add->form(), 0, " مخبوزات ");
    QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/categories/addcategories.php").isEmpty(); }));
    // The blanks around the Arabic name are sent as typed, unlike the printer name, which is
    // trimmed. The empty English name is sent too, not left out.
    EXPECT_EQ(requestsTo("/categories/addcategories.php").first().form,
              (QMap<QString, QString>{{"namear", " مخبوزات "}, {"nameen", ""}, {"branch_id", "3"}}));
    // One request belongs to the first opening of the list; the second shows that it was loaded
    // again after saving.
    ASSERT_TRUE(waitFor([&] { return page() && requestsTo("/categories/viewcategories.php").size() >= 2; }, 4000));
    RealScreens::settle();
    // The list's own load and the form's reload overlap: each category once.
    ASSERT_TRUE(waitFor([&] { return page()->list()->table()->rowCount() == 1; }));
    // Here the wait is meant to run out: it watches for half a second for a late second reply that
    // would add the category twice.
    EXPECT_FALSE(waitFor([&] { return page()->list()->table()->rowCount() > 1; }, 500));
    // The form must be gone from the stack, not merely covered by a second list page.
    EXPECT_EQ(screens->nav()->stack(), QStringList{"/onlineCategoriesView"});

    server->replyJson("/categories/editcategories.php", {{"status", "success"}});
    RealScreens::clickAction(page()->list()->table(), 0, OnlineCategoriesView::EditColumn);
    auto* edit = current<OnlineCategoriesEdit>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->form()->textFields()[0]->lineEdit()->text(), " مخبوزات ");
    type(edit->form(), 1, "Bakery");
    QTest::mouseClick(edit->form()->submitButton(), Qt::LeftButton);
    RealScreens::settle();
    // The form was submitted, but the request is held back until the question is answered.
    EXPECT_TRUE(requestsTo("/categories/editcategories.php").isEmpty()) << "not before the confirmation";
    // The key goes to whichever widget has the focus, so the settle above is needed for the
    // confirmation to open and take it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the confirmation's Yes
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/categories/editcategories.php").isEmpty(); }));
    // An edit names the category by id and sends no branch, whereas adding sends the branch and
    // has no id yet. The Arabic name goes along although only the English one was changed.
    EXPECT_EQ(requestsTo("/categories/editcategories.php").first().form,
              (QMap<QString, QString>{{"namear", " مخبوزات "}, {"nameen", "Bakery"}, {"id", "6"}}));
    // Both conditions are needed: the list is the current page again and the success message has
    // been shown.
    ASSERT_TRUE(waitFor([&] { return page() != nullptr && dialogs->lastRequest().message == txt("25"); }, 4000));
}

}  // namespace
