#include "items_fixture.h"

#include "controller/items/items_view_controller.h"
#include "core/services/service_registry.h"
#include "core/services/worker_threads.h"
#include "screen/local_screen/items/local_items_view.h"
#include "support/held_search.h"
#include "support/quiet_wait.h"
#include "support/real_screens.h"
#include "support/window_input.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

class LastControls : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        signIn("admin");
        const qint64 drinks = category("مشروبات", "Drinks");
        item(drinks, "صنف", "Item", "7012", 12);
        item(drinks, "شاي", "Tea", "7013", 13);
        screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->to(QStringLiteral("/localItemsView"));
        ASSERT_TRUE(waitFor([this] { return qobject_cast<LocalItemsView*>(screens->nav()->currentPage()) != nullptr; }));
        view = qobject_cast<LocalItemsView*>(screens->nav()->currentPage());
        list = Services::find<ItemsViewController>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(WindowInput::ready(view->searchField()));
    }
    void TearDown() override {
        screens.reset();
        ItemsTest::TearDown();
    }
    std::unique_ptr<RealScreens> screens;
    LocalItemsView* view = nullptr;
    ItemsViewController* list = nullptr;
};

}  // namespace

// Keys typed quickly into the items search run the search once typing
// pauses, not once a key; the window takes other work while it is pending.
TEST_F(LastControls, TypingQuicklyIntoTheItemsSearchRunsFarFewerSearchesThanKeys) {
    QSignalSpy searches(list, &ItemsViewController::filterChanged);
    const QString typed = QStringLiteral("itemitemitemitemitemitemitemitem").left(30);
    WindowInput::typeInto(view->searchField(), typed);
    EXPECT_EQ(view->searchField()->text(), typed);
    // Work posted now runs while the search still waits for the pause.
    bool answered = false;
    int searchedWhenAnswered = -1;
    QTimer::singleShot(0, view, [&] {
        answered = true;
        searchedWhenAnswered = int(searches.count());
    });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    EXPECT_LT(searchedWhenAnswered, int(typed.size()) / 4);
    ASSERT_TRUE(waitFor([&] { return list->shownSearch() == typed; }));
    EXPECT_LT(int(searches.count()), int(typed.size()) / 4);
    EXPECT_EQ(list->shownCount(), 0);
}

// Arabic marks are folded: "صَنْفٌ" finds "صنف".
TEST_F(LastControls, AnArabicWordTypedWithItsMarksFindsTheItemWrittenWithout) {
    WindowInput::typeInto(view->searchField(), QStringLiteral("صَنْفٌ"));
    ASSERT_TRUE(waitFor([this] { return list->shownSearch() == QStringLiteral("صَنْفٌ"); }));
    ASSERT_EQ(list->shownCount(), 1);
    EXPECT_EQ(list->shownRow(0).itemsNameAr.value_or(QString()), QStringLiteral("صنف"));
}

// While a search is still reading on the worker, the window answers: keys
// typed meanwhile land in the field, and the newer search they make shows.
// The older one, let go afterwards, never puts its rows over the newer's.
TEST_F(LastControls, TheWindowAnswersWhileASearchReadsAndAnOlderSearchNeverReplacesANewer) {
    // "e" finds both items (Item, Tea); "ea" only Tea.
    HeldSearch first(QStringLiteral("e"));
    list->setSearchGateForTesting(first.gate());
    WindowInput::typeInto(view->searchField(), QStringLiteral("e"));
    ASSERT_TRUE(waitFor([&] { return first.held(); }));

    WindowInput::typeInto(view->searchField(), QStringLiteral("a"));
    EXPECT_EQ(view->searchField()->text(), QStringLiteral("ea"));
    ASSERT_TRUE(waitFor([this] { return list->shownSearch() == QStringLiteral("ea"); }));
    ASSERT_EQ(list->shownCount(), 1);
    EXPECT_TRUE(first.held()) << "the first search still reads";

    first.release();
    WorkerThreads::waitForAll();
    runQueuedWork();
    EXPECT_EQ(list->shownSearch(), QStringLiteral("ea"));
    ASSERT_EQ(list->shownCount(), 1);
    EXPECT_EQ(list->shownRow(0).itemsNameEn.value_or(QString()), QStringLiteral("Tea"));
}
