/*
 * Works the add page, the edit page and the quick-add branch field through their widgets, with
 * typed keys, clicks and dropped files, and compares the requests that reach the loopback server.
 * The two page tests open their page over the real route tables and use screens->nav() for the
 * current page and the stack, not the base fixture's recording navigator. The helpers deliver
 * their events directly and then let the screens settle, so a test can look at the result on its
 * next line. Whatever depends on a server reply is waited for instead.
 */
#include "online_item_forms_fixture.h"

#include "app/app_navigator.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "controller/items/item_add_controller.h"
#include "screen/online_screen/online_items/online_items_add.h"
#include "screen/online_screen/online_items/online_items_edit.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/online_items/custom_online_add_items_branches.h"
#include "widget/online_items/online_item_image_dialog.h"
#include "support/real_screens.h"
#include "support/route_binding.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"
#include "widget/items/item_image_section.h"
#include "widget/items/item_rows_section.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

// The add form as the program opens it, over the real route tables.
class OnlineItemFormsScreenTest : public OnlineItemFormsTest {
protected:
    void SetUp() override {
        OnlineItemFormsTest::SetUp();
        prefs().setString("mode", "online");
        signIn("admin", 3);
        // A finished save opens the item list, which asks for its rows, so that reply is ready
        // from the start.
        server->replyJson("/items/viewitems.php", {{"status", "empty"}});
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        // The pages go first, while the server and the services they use still exist.
        screens.reset();
        OnlineItemFormsTest::TearDown();
    }
    // Typed one sign at a time as a keyboard would, Arabic included.
    static void type(CustomTextForm* field, const QString& text) {
        QWidget* editor = field->editor();
        editor->setFocus();
        // Selecting the old text makes the first key replace it. Editors that are not a line edit
        // keep their text and receive the keys at the cursor.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
        for (const QChar ch : text) {
            // The key code is 0 and the text carries the sign: Qt's editors insert the event's
            // text, so Arabic works whatever the keyboard layout.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor, &release);
        }
        RealScreens::settle();
    }
    static void click(QAbstractButton* b) {
        // On null this records a failure and leaves the helper, not the test that called it, so
        // the test's next steps still run.
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        RealScreens::settle();
    }
    static void dropFile(QWidget* area, const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = area->rect().center();
        // The enter event has to come first, because Qt hands a drop to the widget that accepted
        // the drag. Both events are delivered before the function returns, so the data may live on
        // the stack.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &drop);
        RealScreens::settle();
    }
    static QList<CustomTextForm*> rowFields(QWidget* section) {
        QList<CustomTextForm*> out;
        // Visibility is asked relative to the section, so hidden fields are left out even if the
        // page itself is not on the screen.
        for (CustomTextForm* f : section->findChildren<CustomTextForm*>())
            if (f->isVisibleTo(section)) out.append(f);
        return out;
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineItemFormsScreenTest, AnAdministratorAddsAnItemThroughTheAddItemPage) {
    server->replyJson("/items/additems.php", {{"status", "success"}});
    screens->nav()->offAllNamed("/onlineItemsAdd");
    RealScreens::settle();
    auto* add = qobject_cast<OnlineItemsAdd*>(screens->nav()->currentPage());
    ASSERT_NE(add, nullptr);
    bool titled = false;
    for (const QLabel* l : add->findChildren<QLabel*>()) titled = titled || l->text() == txt("48");
    EXPECT_TRUE(titled);

    const QList<CustomTextForm*> fields = add->form()->textFields();
    // The size is checked before the list is indexed; the first two fields are the Arabic and the
    // English name.
    ASSERT_GE(fields.size(), 4);
    type(fields[0], QStringLiteral("قهوة"));
    type(fields[1], QStringLiteral("Coffee"));

    auto* combo = add->findChild<QComboBox*>("categoryCombo");
    ASSERT_NE(combo, nullptr);
    // The categories come from the server, so the list is empty until the reply has been handled.
    ASSERT_TRUE(waitFor([&] { return combo->count() == 2; }));
    combo->setCurrentIndex(0);
    // Qt raises activated for a user's choice but not for setCurrentIndex, so the test raises it
    // itself. Row 0 is the category with id 4, which the request must carry.
    Q_EMIT combo->activated(0);

    auto* units = add->findChild<ItemRowsSection*>("unitsSection");
    ASSERT_NE(units, nullptr);
    click(units->addButton());
    ASSERT_EQ(units->cardCount(), 1);
    RealScreens::settle();
    const QList<CustomTextForm*> unitFields = rowFields(units);
    // The fields are taken by position: Arabic name, English name, price.
    ASSERT_EQ(unitFields.size(), 3);
    type(unitFields[0], QStringLiteral("كوب"));
    type(unitFields[1], QStringLiteral("Cup"));
    type(unitFields[2], QStringLiteral("12"));

    auto* image = add->findChild<ItemImageSection*>("imageSection");
    ASSERT_NE(image, nullptr);
    dropFile(image->dropArea(), pngFile("coffee.png"));
    EXPECT_TRUE(image->showsPreview());

    click(add->form()->submitButton());
    ASSERT_TRUE(waitFor([&] { return server->count("/items/additems.php") == 1; }));
    const auto sent = requestsTo("/items/additems.php").first();
    EXPECT_EQ(sent.form.value("namear"), QString("قهوة"));
    EXPECT_EQ(sent.form.value("categoriesid"), QString("4"));
    EXPECT_EQ(sent.form.value("branch_id"), QString("3"));
    // The typed "12" goes out as the decimal 12.0.
    EXPECT_EQ(sent.form.value("units"), QString(R"([{"unit_name_ar":"كوب","unit_name_en":"Cup","unit_price":12.0}])"));
    ASSERT_NE(partNamed(sent, "files"), nullptr);
    // The page changes about a second after the success, so the limit is set well above that.
    ASSERT_TRUE(waitFor([&] { return screens->nav()->currentRoute() == "/onlineItemsView"; }, 4000));
    // The list replaces the form, so there is no page left to go back to.
    EXPECT_EQ(screens->nav()->stack(), QStringList{"/onlineItemsView"});
    ASSERT_TRUE(waitFor([&] { return server->count("/items/viewitems.php") >= 1; }));
}

TEST_F(OnlineItemFormsScreenTest, TheEditPageOffersTheBranchAndTheStoredPictureAndSendsThePickedBranch) {
    server->replyJson("/items/edititems.php", {{"status", "success"}});
    // The reply claims to be a PNG with status 200, so it is the decoding that fails and not the
    // request.
    server->replyRaw("/upload/items/tea_1.png", QByteArray("not a picture"), 200, "image/png");
    // This item has a text id and no units or addons entries, unlike a fully stored one, and the
    // page must open with it all the same.
    const QVariantMap item{{"items_id", "7"},          {"items_name_ar", "شاي"}, {"items_name_en", "Tea"},
                           {"items_image", "tea_1.png"}, {"items_categories_id", 4}, {"branch_id", 3},
                           {"items_barcode", "6281000000017"}};
    screens->nav()->to("/onlineItemsEdit", QVariantMap{{"itemsModel", item}});
    RealScreens::settle();
    auto* edit = qobject_cast<OnlineItemsEdit*>(screens->nav()->currentPage());
    ASSERT_NE(edit, nullptr);
    auto* picker = edit->findChild<BranchSelectorWidget*>("itemBranchSelector");
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waitFor([&] { return picker->comboBox() && picker->comboBox()->count() == 2; }));
    EXPECT_EQ(picker->comboBox()->currentData().toString(), QString("3"));
    // The heading is the key's text, never the key.
    QStringList captions;
    for (QLabel* l : picker->findChildren<QLabel*>()) captions << l->text();
    EXPECT_TRUE(captions.contains(txt("95"))) << captions.join('|').toStdString();
    EXPECT_FALSE(captions.contains("95")) << captions.join('|').toStdString();

    // The stored picture comes from the server; bytes that are no picture show the placeholder.
    click(edit->findChild<QPushButton*>("oldImageButton"));
    OnlineItemImageDialog* shown = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            for (auto* d : w->findChildren<OnlineItemImageDialog*>())
                if (d->isVisible() && !d->isLoading()) shown = d;
        return shown != nullptr;
    }));
    EXPECT_FALSE(shown->showsPicture());
    EXPECT_EQ(server->count("/upload/items/tea_1.png"), 1);
    shown->close();
    RealScreens::settle();

    // The ids are kept as text in the list's data, so the search uses a text as well. A branch
    // that is not listed gives -1.
    const int second = picker->comboBox()->findData(QString("8"));
    ASSERT_GE(second, 0);
    picker->comboBox()->setCurrentIndex(second);
    Q_EMIT picker->comboBox()->activated(second);
    click(edit->form()->submitButton());
    // An edit is sent after the user agrees. The dialog does not block, since the click on the
    // submit button has already returned.
    auto* confirm = CustomConfirmationDialog::current();
    ASSERT_NE(confirm, nullptr);
    click(confirm->yesButton());
    ASSERT_TRUE(waitFor([&] { return server->count("/items/edititems.php") == 1; }));
    const auto sent = requestsTo("/items/edititems.php").first();
    EXPECT_EQ(sent.form.value("branch_id"), QString("8"));
    EXPECT_EQ(sent.form.value("imageold"), QString("tea_1.png"));
    EXPECT_EQ(sent.form.value("id"), QString("7"));
    ASSERT_TRUE(waitFor([&] { return screens->nav()->stack() == QStringList{"/onlineItemsView"}; }));
    // The success message may come after the page change, so it gets a wait of its own.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 1 && dialogs->lastRequest().message == txt("25"); }));
}

TEST_F(OnlineItemFormsScreenTest, TheQuickAddBranchFieldListsTheControllersBranchesAndPicksTheBranchSent) {
    // The quick add lies over the till, whose route holds the item form.
    bindAsRoute(QStringLiteral("/onlineSalesInvoiceAdd"), {QStringLiteral("ItemAddController")});
    // Built after the route is bound, so the controller whose branches it lists is already
    // registered.
    CustomOnlineAddItemsBranches field;
    auto* c = Services::find<ItemAddController>();
    ASSERT_TRUE(waitFor([&] { return field.comboBox()->count() == 2; }));
    EXPECT_EQ(field.comboBox()->currentData().toString(), QString("3"));
    // Branch 8 has no English name in the scripted reply, so its Arabic name is the text expected
    // here.
    EXPECT_EQ(field.comboBox()->itemText(1), QStringLiteral("ثاني"));
    field.comboBox()->setCurrentIndex(1);
    Q_EMIT field.comboBox()->activated(1);
    EXPECT_EQ(c->branches().selectedBranchId().value_or(""), QString("8"));
    // The add page itself still sends the installation's branch.
    prefs().setBool("show_images", false);
    server->replyJson("/items/additems.php", {{"status", "success"}});
    c->nameAr.setText("كعك");
    c->setSelectedCategoryId("4");
    // With true the branch picked in the field is passed over: 8 is selected, yet the request
    // carries the installation's 3.
    c->addItems(true);
    ASSERT_TRUE(waitFor([&] { return server->count("/items/additems.php") == 1; }));
    EXPECT_EQ(requestsTo("/items/additems.php").first().form.value("branch_id"), QString("3"));
}

}  // namespace
