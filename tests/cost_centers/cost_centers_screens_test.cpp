/*
 * Drives the cost-center screens through simulated mouse and keyboard input, once over the local
 * database and twice over the loopback company server. A test first stores the mode and builds the
 * real screens from the app routes, then works with whichever page the navigator holds as current.
 * Outcomes are read back from the tree model and widgets, from the recorded dialogs, and from
 * either the database rows or the requests the server received. After a save has navigated back to
 * the list, the page is looked up again, because the earlier pointers belong to the page that was
 * current before.
 */
#include "online_cost_centers_fixture.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_cost_centers/local_cost_centers_add.h"
#include "screen/local_screen/local_cost_centers/local_cost_centers_edit.h"
#include "screen/local_screen/local_cost_centers/local_cost_centers_view.h"
#include "screen/online_screen/online_cost_centers/online_cost_centers_add.h"
#include "screen/online_screen/online_cost_centers/online_cost_centers_edit.h"
#include "screen/online_screen/online_cost_centers/online_cost_centers_view.h"
#include "widget/branches/branch_selector_widget.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/cost_center/cost_center_form_page.h"
#include "widget/cost_center/cost_center_tree_model.h"
#include "widget/cost_center/cost_centers_tree_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/handling_data_view.h"
#include "support/quiet_wait.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

class CostCentersScreensTest : public OnlineCostCentersTest {
protected:
    // The screens go first, while the server, the preferences and the dialogs of the base fixtures
    // still exist. The base TearDown frees the server, so widgets destroyed after it would outlive
    // what they talk to.
    void TearDown() override {
        screens.reset();
        OnlineCostCentersTest::TearDown();
    }
    // SetUp leaves the mode at online, so the local test depends on this switch. The preference is
    // stored before the screens are built, so no page can be created under the wrong mode.
    void openScreens(bool online) {
        prefs().setString(QStringLiteral("mode"), online ? QStringLiteral("online") : QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    // Gives null when the current page has another type. The tests therefore use it both to check
    // which screen is open and to reach into it, and a wait on it being non-null is a wait for
    // navigation.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    static void type(QLineEdit* e, const QString& text) { WindowInput::typeInto(e, text); }
    // Selects the old text and removes it with a Delete key press, then types only if there is
    // something to type. An empty text therefore just clears the field, which is how the tests
    // drop a search.
    static void retype(QLineEdit* e, const QString& text) {
        WindowInput::click(e);
        e->selectAll();
        WindowInput::key(e, Qt::Key_Delete);
        if (!text.isEmpty()) WindowInput::type(e, text);
    }
    // The scroll comes before the rectangle is read, because it moves the rows. visualRect is in
    // viewport coordinates, so the click goes to the viewport and not to the tree widget itself.
    // The column of the index decides which cell is hit, as with the Edit and Delete cells.
    static void tap(CostCentersTreePage* p, const QModelIndex& index) {
        QTreeView* tree = p->tree();
        tree->scrollTo(index);
        WindowInput::click(tree->viewport(), tree->visualRect(index).center());
    }
    // Searches the direct children of the parent and no deeper. The index returned is in column 0,
    // so callers move to a cell with siblingAtColumn; an unknown code gives an invalid index.
    static QModelIndex child(CostCenterTreeModel* m, const QModelIndex& parent, const QString& code) {
        for (int r = 0; r < m->rowCount(parent); ++r)
            if (m->center(m->index(r, 0, parent))->code == code) return m->index(r, 0, parent);
        return {};
    }
    static QLineEdit* line(CustomTextForm* f) { return f->lineEdit(); }
    std::unique_ptr<RealScreens> screens;
};

// The steps build on one another: the CC-104 added midway is the center edited afterwards, and the
// cashier step runs on the list that the edit returns to.
TEST_F(CostCentersScreensTest, LocalTreeSearchSwitchDeleteAddAndEdit) {
    openScreens(false);
    screens->nav()->offAllNamed(QStringLiteral("/local-cost-centers-view"));
    RealScreens::settle();
    ASSERT_TRUE(page<LocalCostCentersView>());
    CostCentersTreePage* tree = page<LocalCostCentersView>()->page();
    CostCenterTreeModel* model = tree->model();
    // The seed has three roots with three children each. rowCount without a parent counts the
    // roots alone, so 3 is expected here and not 12.
    ASSERT_EQ(model->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        const QModelIndex root = model->index(r, 0);
        // Collapsed is a matter of the view. The model still reports the three children below, so
        // a zero row count cannot stand in for a closed branch.
        EXPECT_FALSE(tree->tree()->isExpanded(root));
        EXPECT_EQ(model->rowCount(root), 3);
        // Delete only where no sub-rows show; the badge green for an active center.
        EXPECT_FALSE(model->data(root.siblingAtColumn(CostCenterTreeModel::Delete), Qt::DecorationRole).isValid());
        EXPECT_TRUE(model->data(model->index(0, CostCenterTreeModel::Delete, root), Qt::DecorationRole).isValid());
        EXPECT_EQ(model->data(root.siblingAtColumn(CostCenterTreeModel::Status)).toString(), QStringLiteral("نشط"));
        EXPECT_EQ(model->data(root.siblingAtColumn(CostCenterTreeModel::Status), Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(0x3D6B2A));
    }

    // A match keeps its ancestor: "sales" finds CC-201, so its root CC-200 stays as the one
    // top-level row, while CC-202, CC-203 and the other two roots drop out.
    type(tree->searchField(), QStringLiteral("sales"));
    ASSERT_EQ(model->rowCount(), 1);
    QModelIndex root = model->index(0, 0);
    EXPECT_EQ(model->center(root)->code, QStringLiteral("CC-200"));
    tap(tree, root);
    ASSERT_TRUE(tree->tree()->isExpanded(root));
    ASSERT_EQ(model->rowCount(root), 1);
    EXPECT_EQ(model->center(model->index(0, 0, root))->code, QStringLiteral("CC-201"));
    retype(tree->searchField(), QString());
    ASSERT_EQ(model->rowCount(), 3);

    // The label names the view that the next click leads to. It reads "show all" while the
    // inactive centers are listed, and "inactive" once the full list is back. Every seeded center
    // is active, hence the empty tree in between.
    WindowInput::click(tree->inactiveSwitch());
    EXPECT_EQ(tree->inactiveSwitch()->text(), QStringLiteral("عرض الكل"));
    EXPECT_EQ(model->rowCount(), 0);
    WindowInput::click(tree->inactiveSwitch());
    EXPECT_EQ(tree->inactiveSwitch()->text(), QStringLiteral("غير النشط"));
    ASSERT_EQ(model->rowCount(), 3);

    // Delete a leaf under CC-300 through its cell.
    dialogs->setAutoAnswer(true);
    // The root is tapped open first so that the row of CC-303 is on show before its Delete cell is
    // clicked. The confirmation is answered with yes by the automatic answer.
    QModelIndex cc300 = model->indexOfCode(QStringLiteral("CC-300"));
    tap(tree, cc300);
    tap(tree, child(model, cc300, QStringLiteral("CC-303")).siblingAtColumn(CostCenterTreeModel::Delete));
    // The success message marks the end of the delete. Then both sides are checked: the row must
    // have left the table, and the model must have dropped it as well.
    ASSERT_TRUE(waitFor([&] { return lastMessage() == QStringLiteral("تم حذف المركز بنجاح"); }))
        << shownMessages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(centerRow(QStringLiteral("CC-303")).isEmpty());
    EXPECT_FALSE(model->indexOfCode(QStringLiteral("CC-303")).isValid());

    // Add: blank fields are marked and nothing is written; then a child of CC-101.
    WindowInput::click(tree->addButton());
    RealScreens::settle();
    ASSERT_TRUE(page<LocalCostCentersAdd>());
    CostCenterFormPage* form = page<LocalCostCentersAdd>()->page();
    // Counted after the delete above, so a difference later can come only from the blank save.
    const int before = centerCount();
    dialogs->clear();
    WindowInput::click(form->saveButton());
    RealScreens::settle();
    EXPECT_EQ(form->codeField()->errorText(), QStringLiteral("مطلوب"));
    EXPECT_EQ(form->nameArField()->errorText(), QStringLiteral("مطلوب"));
    EXPECT_EQ(centerCount(), before);
    // Missing fields are reported beside the fields themselves ("required"), so no dialog may open
    // for them.
    EXPECT_EQ(dialogs->count(), 0);
    type(line(form->codeField()), QStringLiteral("CC-104"));
    type(line(form->nameArField()), QStringLiteral("الصيانة"));
    QComboBox* parents = form->parentField()->comboBox();
    // The add page lists parents by their bare Arabic name, since findText looks for an exact
    // match; the edit page further down puts the code in front. The position of at least 1 shows
    // that another entry stands before it. The pick itself goes by the row id, not by this
    // position.
    const int i = parents->findText(QStringLiteral("الإدارة العامة"));
    ASSERT_GE(i, 1);
    ASSERT_TRUE(WindowInput::pick(parents, centerId(QStringLiteral("CC-101"))));
    WindowInput::click(form->saveButton());
    ASSERT_TRUE(waitFor([&] { return page<LocalCostCentersView>() != nullptr; }));
    // The stack must hold the list alone. A leftover add page or a second copy of the list would
    // show up here as an extra entry.
    EXPECT_EQ(screens->nav()->stack(), QStringList{QStringLiteral("/local-cost-centers-view")});
    EXPECT_EQ(lastMessage(), QStringLiteral("تم إضافة المركز التكاليفي بنجاح"));
    // The level is the parent's plus one: CC-100 is 0, CC-101 is 1, so CC-104 gets 2.
    EXPECT_EQ(centerRow(QStringLiteral("CC-104")).value(QStringLiteral("level")).toInt(), 2);

    // Edit the new center through its cell.
    tree = page<LocalCostCentersView>()->page();
    model = tree->model();
    // The list page can be current before its rows include the new center, so the wait is on the
    // row itself.
    ASSERT_TRUE(waitFor([&] { return model->indexOfCode(QStringLiteral("CC-104")).isValid(); }));
    QModelIndex cc100 = model->indexOfCode(QStringLiteral("CC-100"));
    tap(tree, cc100);
    // Looked up only after CC-100 has been opened. CC-104 lies two levels below the root, so both
    // ancestors are opened in turn before its Edit cell is tapped.
    QModelIndex cc101 = model->indexOfCode(QStringLiteral("CC-101"));
    tap(tree, cc101);
    tap(tree, model->indexOfCode(QStringLiteral("CC-104")).siblingAtColumn(CostCenterTreeModel::Edit));
    RealScreens::settle();
    ASSERT_TRUE(page<LocalCostCentersEdit>());
    CostCenterFormPage* edit = page<LocalCostCentersEdit>()->page();
    EXPECT_EQ(line(edit->codeField())->text(), QStringLiteral("CC-104"));
    EXPECT_EQ(edit->parentField()->comboBox()->currentText(), QStringLiteral("CC-101 - الإدارة العامة"));
    // Neither the center itself is offered as its parent.
    EXPECT_EQ(edit->parentField()->comboBox()->findText(QStringLiteral("CC-104"), Qt::MatchStartsWith), -1);
    // The add left the English name blank and the store filled in the Arabic one, so the field
    // already holds text that must be replaced, not added to.
    retype(line(edit->nameEnField()), QStringLiteral("Maintenance"));
    // The click lands 10 pixels in from the edge where reading starts, halfway down. Left to right
    // x is 10; for a right-to-left switch 200 pixels wide x is 190. This hits the same end of the
    // switch in both layouts.
    WindowInput::click(edit->activeSwitch(), QPoint(edit->activeSwitch()->isRightToLeft() ? edit->activeSwitch()->width() - 10 : 10,
                                                    edit->activeSwitch()->height() / 2));
    WindowInput::click(edit->saveButton());
    ASSERT_TRUE(waitFor([&] { return page<LocalCostCentersView>() != nullptr; }));
    const QVariantMap row = centerRow(QStringLiteral("CC-104"));
    EXPECT_EQ(row.value(QStringLiteral("name_en")).toString(), QStringLiteral("Maintenance"));
    // One click turned the center from active to inactive. The level stays 2, because the parent
    // was not touched.
    EXPECT_EQ(row.value(QStringLiteral("is_active")).toInt(), 0);
    EXPECT_EQ(row.value(QStringLiteral("level")).toInt(), 2);

    // A cashier may add but not edit.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    // The user type changes while the list is already open, and the next tap must obey it.
    // Permission is thus expected to be judged at the moment of the tap, not when the page was
    // built.
    tree = page<LocalCostCentersView>()->page();
    dialogs->clear();
    tap(tree, tree->model()->index(0, CostCenterTreeModel::Edit));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->shown().first().request.kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_TRUE(page<LocalCostCentersView>());
    WindowInput::click(tree->addButton());
    RealScreens::settle();
    EXPECT_TRUE(page<LocalCostCentersAdd>());
}

TEST_F(CostCentersScreensTest, OnlineSearchCountsCaseAndAnUnansweredDeleteLeavesTheTree) {
    openScreens(true);
    screens->nav()->offAllNamed(QStringLiteral("/online-cost-centers-view"));
    RealScreens::settle();
    ASSERT_TRUE(page<OnlineCostCentersView>());
    CostCentersTreePage* tree = page<OnlineCostCentersView>()->page();
    // Of the five centers the server sends, C-1 and C-4 are the roots; the rows arrive later than
    // the page, so the count is waited for.
    ASSERT_TRUE(waitFor([&] { return tree->model()->rowCount() == 2; }));
    EXPECT_TRUE(tree->branchFilter()->isVisibleTo(tree));
    // C-2 is named "Sales" and lies under C-1, yet the online tree is expected to go empty. The
    // local tree, by contrast, finds its match below a root and keeps the root with it.
    type(tree->searchField(), QStringLiteral("sales"));
    EXPECT_EQ(tree->model()->rowCount(), 0);
    retype(tree->searchField(), QString());
    ASSERT_EQ(tree->model()->rowCount(), 2);

    // With a server that stays silent, the delete can end only by the client's timeout. It is cut
    // to 300 ms before the tap, so the failure arrives well within the 5 seconds allowed below.
    Crud::get()->setTimeoutMs(300);
    server->replyNever(QStringLiteral("/cost_centers/delete.php"));
    dialogs->setAutoAnswer(true);
    const QModelIndex c4 = tree->model()->indexOfCode(QStringLiteral("C-4"));
    tap(tree, c4.siblingAtColumn(CostCenterTreeModel::Delete));
    // Two dialogs are the confirmation question and the error that follows it.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }, 5000));
    EXPECT_EQ(dialogs->shown().last().request.kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(lastMessage(), QStringLiteral("فشل حذف المركز"));
    // A failed delete is told in a dialog and must not swap the tree for an error state; both
    // roots stay on show.
    EXPECT_EQ(tree->statusView()->statusRequest(), StatusRequest::success);
    EXPECT_EQ(tree->model()->rowCount(), 2);
}

TEST_F(CostCentersScreensTest, OnlineAddSavesOnceAndOnlyItOffersABranch) {
    openScreens(true);
    screens->nav()->offAllNamed(QStringLiteral("/online-cost-centers-view"));
    RealScreens::settle();
    ASSERT_TRUE(page<OnlineCostCentersView>());
    CostCentersTreePage* tree = page<OnlineCostCentersView>()->page();
    ASSERT_TRUE(waitFor([&] { return tree->model()->rowCount() == 2; }));
    WindowInput::click(tree->addButton());
    RealScreens::settle();
    ASSERT_TRUE(page<OnlineCostCentersAdd>());
    CostCenterFormPage* form = page<OnlineCostCentersAdd>()->page();
    ASSERT_TRUE(form->branchSelector());
    // Branches and parents arrive in separate answers, so both are waited for. The box holds six
    // entries: the five centers and one more for having no parent.
    ASSERT_TRUE(waitFor([&] { return form->branchSelector()->isVisibleTo(form) && form->parentField()->comboBox()->count() == 6; }));
    type(line(form->codeField()), QStringLiteral("C-9"));
    type(line(form->nameArField()), QStringLiteral("الصيانة"));
    const QString path = QStringLiteral("/cost_centers/add.php");
    // Holding the reply keeps the first save in flight while the second click is made. If the form
    // took both clicks, a second request would be recorded.
    server->hold(path);
    WindowInput::click(form->saveButton());
    RealScreens::settle();
    WindowInput::click(form->saveButton());
    ASSERT_TRUE(waitFor([&] { return requestsTo(path).size() == 1; }));
    server->release(path);
    ASSERT_TRUE(waitFor([&] { return lastMessage() == QStringLiteral("تم إضافة المركز التكاليفي بنجاح"); }, 5000));
    // Counted again after the answer, since a second request could have gone out once the first
    // had finished.
    EXPECT_EQ(requestsTo(path).size(), 1);
    EXPECT_EQ(requestsTo(path)[0].form.value(QStringLiteral("branch_id")), QStringLiteral("3"));
    // No parent was picked, so the center is sent as a root with level 0.
    EXPECT_EQ(requestsTo(path)[0].form.value(QStringLiteral("level")), QStringLiteral("0"));
    ASSERT_TRUE(page<OnlineCostCentersView>());
    EXPECT_EQ(screens->nav()->stack(), QStringList{QStringLiteral("/online-cost-centers-view")});

    // The edit page offers no branch: its request carries none.
    tree = page<OnlineCostCentersView>()->page();
    // The tree reloads as the branches and managers arrive: tap Edit once it
    // has stopped asking for rows.
    const QString view = QStringLiteral("/cost_centers/view.php");
    // Starting at -1, the first pass can never count as settled. With counts of 2, 3 and 3, the
    // first two passes record the number and wait 300 ms, and the third finds it unchanged and
    // ends, provided that C-4 is there. Tapping earlier could hit a row that a reload is just
    // replacing.
    qsizetype asked = -1;
    ASSERT_TRUE(waitFor([&] {
        const qsizetype now = requestsTo(view).size();
        const bool still = now == asked;
        asked = now;
        if (!still) waitForNothing(300);
        return still && tree->model()->indexOfCode(QStringLiteral("C-4")).isValid();
    }, 5000));
    tap(tree, tree->model()->indexOfCode(QStringLiteral("C-4")).siblingAtColumn(CostCenterTreeModel::Edit));
    RealScreens::settle();
    ASSERT_TRUE(page<OnlineCostCentersEdit>());
    EXPECT_FALSE(page<OnlineCostCentersEdit>()->page()->branchSelector());
    EXPECT_EQ(line(page<OnlineCostCentersEdit>()->page()->codeField())->text(), QStringLiteral("C-4"));
}

}  // namespace
