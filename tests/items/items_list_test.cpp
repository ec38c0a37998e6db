/*
 * Drives an ItemsViewController over five stored items in two categories and checks which ids it
 * shows after searching, choosing a category, reloading and deleting. Search is delayed by the
 * controller, so the tests wait for its filterChanged signal, while the other steps are checked
 * right after the call. Text and category interact by order: choosing a category drops the text,
 * and the next search applies both. The rights test repeats one delete and two page changes for
 * several users.
 */
#include "items_fixture.h"
#include "data/data_source/local/items/local_items_store.h"

#include "controller/items/items_view_controller.h"
#include "screen/local_screen/items/local_items_view.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

class ItemsListTest : public ItemsTest {
protected:
    // The numbers overlap on purpose. "12" occurs in the ids 12, 112 and 120, and it is also the
    // whole barcode of item 7, so a search that looked at barcodes would show one item too many.
    void SetUp() override {
        ItemsTest::SetUp();
        useTrailNavigator();
        drinks = category("مشروبات", "Drinks");
        sweets = category("حلويات", "Sweets");
        item(drinks, "شاي", "Tea", "7012", 12);
        item(sweets, "كعك", "ABC cake", "5555", 112);
        item(drinks, "قهوة", "Coffee", "1299", 120);
        item(sweets, "حلوى", "Candy", "12", 7);
        item(drinks, "ماء", "Water ab", "0001", 30);
        list = Services::put<ItemsViewController>(new ItemsViewController(std::make_unique<LocalItemsStore>()));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->itemCount(), 5);
    }
    // Types the whole text at once; the list searches once typing pauses.
    void search(const QString& text) {
        // The spy is connected before the search starts, so the signal cannot slip by before
        // anyone listens. Without the wait a test would read the previous result.
        QSignalSpy searched(list, &ItemsViewController::filterChanged);
        list->search(text);
        ASSERT_TRUE(waitFor([&] { return searched.count() > 0; }));
    }
    // Ids come in the order the list shows them. Tests that care only about which items are shown
    // sort them first, as text, so "120" comes before "30".
    QStringList shownIds() const {
        QStringList ids;
        for (const ItemsModel& m : list->filteredItems()) ids.append(m.itemsId.value_or(QString()));
        return ids;
    }

    qint64 drinks = 0;
    qint64 sweets = 0;
    ItemsViewController* list = nullptr;
};

TEST_F(ItemsListTest, SearchMatchesNamesAndNumberOnly) {
    struct Case {
        const char* text;
        QStringList ids;
    };
    // The empty text comes last, after a search that found nothing, and must bring all five items
    // back.
    const QList<Case> cases = {
        {"12", {"12", "112", "120"}},       // the number, never the barcode "12" of item 7
        {"ab", {"112", "30"}},              // "ABC cake" and "Water ab"
        {"AB", {"112", "30"}},
        {"قهوة", {"120"}},
        {"7012", {}},                        // a barcode
        {"Drinks", {}},                      // a category name
        {"", {"7", "12", "30", "112", "120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        search(QString::fromUtf8(c.text));
        QStringList got = shownIds();
        got.sort();
        QStringList want = c.ids;
        want.sort();
        EXPECT_EQ(got, want);
    }
}

// The list outlives its page: a page built again over it (after a switch of
// language) shows the text its rows were searched with, and none once a
// category or a reload shows them without it.
TEST_F(ItemsListTest, APageBuiltAgainShowsTheTextTheListWasSearchedWith) {
    search(QStringLiteral("ab"));
    // Each check builds a new temporary page over the same controller, so the text can only come
    // from the controller.
    EXPECT_EQ(LocalItemsView().searchField()->text(), QStringLiteral("ab"));
    EXPECT_EQ(shownIds().size(), 2);
    list->chooseCategory(QString::number(drinks));
    EXPECT_EQ(LocalItemsView().searchField()->text(), QString());
    // The drinks category is still chosen here; what is checked is that getData drops the text.
    search(QStringLiteral("12"));
    list->getData();
    EXPECT_EQ(LocalItemsView().searchField()->text(), QString());
}

TEST_F(ItemsListTest, CategoryNarrowsAndTheNextKeystrokeCombinesBoth) {
    const auto entries = list->categoryEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].first, "all");
    EXPECT_EQ(entries[0].second, txt("97"));
    // In the order each category first occurs in storage: item 7 is a sweet.
    EXPECT_EQ(entries[1].second, "حلويات");
    EXPECT_EQ(entries[2].first, QString::number(drinks));

    // "12" alone finds 12, 112 and 120. Choosing drinks then shows 12, 30 and 120, and searching
    // "12" again leaves 12 and 120, because 112 is a sweet and 30 does not contain the text.
    search("12");
    list->chooseCategory(QString::number(drinks));
    QStringList ids = shownIds();
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"12", "120", "30"}));  // the category alone, the text ignored
    search("12");
    ids = shownIds();
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"12", "120"}));

    // A reload shows every item; the next keystroke applies the category again.
    list->getData();
    EXPECT_EQ(list->filteredItems().size(), 5);
    search("");
    // Tea, coffee and water are the three drinks, so an empty text narrows by category only.
    EXPECT_EQ(list->filteredItems().size(), 3);

    // A delete shows every item again too.
    signIn("admin");
    // Deleting needs a right, hence the sign-in above. Water is a drink, so four shown items mean
    // that the category filter was lifted too.
    ASSERT_TRUE(list->deleteItem("30"));
    EXPECT_EQ(list->filteredItems().size(), 4);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM items WHERE id = 30").toInt(), 0);

    list->chooseCategory("all");
    EXPECT_EQ(list->filteredItems().size(), 4);
}

TEST_F(ItemsListTest, RightsGuardAddEditAndDelete) {
    struct Case {
        const char* who;
        QStringList rights;
        bool mayDelete;
        bool mayAdd;
    };
    const QList<Case> cases = {
        {"cashier", {}, false, false},
        {"cashier", {"can_delete_items"}, true, false},
        {"cashier", {"can_add_items"}, false, true},
        {"admin", {}, true, true},
    };
    // Counted up before use, so the items get 501, 502 and so on. A refused delete leaves its item
    // stored, and a fixed id would then clash in the next round.
    qint64 next = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.who, c.rights.join(',')).toStdString());
        // signIn only adds rights, so those of the previous case are removed first.
        for (const char* k : {"can_delete_items", "can_add_items"}) prefs().remove(k);
        signIn(c.who, c.rights);
        const QString id = QString::number(item(drinks, "خبز", "Bread", "1", ++next));
        list->getData();
        dialogs->clear();
        nav->trail.clear();
        // The confirm question is answered with yes as soon as it is shown, so confirmDelete runs
        // on to its outcome. The automatic answer is switched off again right after.
        dialogs->setAutoAnswer(true);
        list->confirmDelete(id);
        dialogs->setAutoAnswer(std::nullopt);
        // Guards the two index reads below; the exact count is checked after them.
        ASSERT_GE(dialogs->count(), 2);
        EXPECT_EQ(dialogs->shown()[0].request.kind, DialogPresenter::Kind::Confirm);
        EXPECT_EQ(dialogs->shown()[0].request.message, txt("15"));
        const DialogPresenter::Request after = dialogs->shown()[1].request;
        EXPECT_EQ(after.kind, c.mayDelete ? DialogPresenter::Kind::Success : DialogPresenter::Kind::PermissionDenied);
        EXPECT_EQ(dialogs->count(), 2);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM items WHERE id = ?", {id}).toInt(), c.mayDelete ? 0 : 1);

        dialogs->clear();
        list->goToAddItem();
        // The five seeded items are never deleted here, so there is a first item in every round.
        // Editing is expected to follow can_add_items, just as adding does.
        list->goToEditItem(*list->itemAt(0));
        if (c.mayAdd) {
            EXPECT_EQ(nav->trail, (QStringList{"to /localItemsAdd", "to /localItemsEdit"}));
            EXPECT_EQ(dialogs->count(), 0);
        } else {
            EXPECT_TRUE(nav->trail.isEmpty());
            // Adding and editing are each refused with a dialog of their own.
            ASSERT_EQ(dialogs->count(), 2);
            EXPECT_EQ(dialogs->shown()[1].request.kind, DialogPresenter::Kind::PermissionDenied);
        }
    }
}

// Even an admin cannot delete an item that a purchase order refers to. The refusal must show in
// three places: the return value, the list and the table.
TEST_F(ItemsListTest, AnItemOnAPurchaseOrderStaysListed) {
    signIn("admin");
    orderLine(12);
    EXPECT_FALSE(list->deleteItem("12"));
    EXPECT_EQ(list->itemCount(), 5);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM items WHERE id = 12").toInt(), 1);
}

}  // namespace
