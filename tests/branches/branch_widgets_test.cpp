/*
 * Checks the two branch widgets, the filter and the form picker, against a controller that carries
 * BranchesMixin. The mixin loads users and branches from the loopback server after
 * ensureBranchesInitialized(), and the widgets follow its state from busy to choosing or hidden.
 * The user type decides which: an administrator gets the choices, a cashier gets nothing. Replies
 * and the signed-in user must therefore be in place before the mixin is initialized.
 */
#include "branches_fixture.h"

#include "app/app_navigator.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/session_manager.h"
#include "controller/branches/branches_mixin.h"
#include "core/shared/zoom_controller.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/custom_online_form_screen.h"
#include "widget/general/local_custom_form_field_builder.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// An online screen's controller with its branch behaviour.
class FormHost : public Controller {
public:
    BranchesMixin branches{this};
    FormKey key;
    // Counts how often the form let a submit through.
    int saved = 0;
};

class BranchWidgetsTest : public BranchesTest {
protected:
    void SetUp() override {
        BranchesTest::SetUp();
        stack = std::make_unique<QStackedWidget>();
        // The navigator gets a raw pointer to the stack, so the stack is created first, and
        // TearDown() frees it after the base class has finished.
        Services::replaceNamed(Services::nameOf<Navigator>(), new AppNavigator(stack.get()), true);
        Services::put<ZoomController>(new ZoomController, true);
        Services::put<LocaleController>(new LocaleController, true);
        Services::put<SessionManager>(new SessionManager(60), true);
        // One id is a number and the other is text; both must work as branches.
        branchesReply({branch(7, "الشمال", "North"), branch("8", "الجنوب", "South")});
    }
    void TearDown() override {
        BranchesTest::TearDown();
        stack.reset();
    }
    // Holds the user list back until release(), so the busy state can be seen.
    void holdUsers() { server->replyNever("/managers/viewmanagers.php"); }
    // Stores the user locally and scripts the same id and type in the server's user list, so that
    // the two sources agree. The user belongs to branch 8.
    void signInAs(const QString& type) {
        signIn("4", type);
        usersReply({user(4, type, 8)});
    }
    static QStringList items(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // Several rounds, because handling one event can post further ones.
    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    std::unique_ptr<QStackedWidget> stack;
};

TEST_F(BranchWidgetsTest, FilterIsBusyUntilLoadedThenOnlyAdministratorsSeeIt) {
    for (const QString type : {"cashier", "admin"}) {
        SCOPED_TRACE(type.toStdString());
        // With the user list unanswered, loading cannot finish and the busy state lasts long
        // enough to be checked.
        holdUsers();
        FormHost host;
        std::optional<QString> picked;
        BranchFilterWidget filter(&host.branches, {.selectedBranchId = [&] { return host.branches.selectedBranchId(); },
                                                   .onChanged = [&](const QString& id) { picked = id; }});
        filter.show();
        host.branches.ensureBranchesInitialized();
        ASSERT_TRUE(waitFor([&] { return host.branches.isLoadingBranches(); }));
        EXPECT_EQ(filter.state(), BranchFilterWidget::State::Busy);
        EXPECT_TRUE(filter.isVisible());
        EXPECT_EQ(filter.height(), BranchFilterWidget::kHeight);

        // Scripts a user list that does answer, so the second host can finish while the first one
        // was left waiting.
        signInAs(type);
        FormHost ready;
        BranchFilterWidget shown(&ready.branches, {.selectedBranchId = [&] { return ready.branches.selectedBranchId(); },
                                                   .onChanged = [&](const QString& id) { picked = id; }});
        shown.show();
        ready.branches.ensureBranchesInitialized();
        ASSERT_TRUE(waitFor([&] { return ready.branches.isBranchesLoaded(); }));
        if (type == "cashier") {
            EXPECT_EQ(shown.state(), BranchFilterWidget::State::Hidden);
            EXPECT_FALSE(shown.isVisible());
            continue;
        }
        EXPECT_EQ(shown.state(), BranchFilterWidget::State::Choosing);
        EXPECT_EQ(shown.width(), BranchFilterWidget::kDefaultWidth);
        // The filter puts an entry for all branches before the real ones, so the first branch sits
        // at index 1.
        EXPECT_EQ(items(shown.comboBox()), (QStringList{txt("1349"), "الشمال", "الجنوب"}));
        // Not the user's own branch: the user record says 8, while the selection is 7.
        EXPECT_EQ(shown.comboBox()->currentText(), "الشمال");  // the first branch, chosen for an administrator
        ready.branches.onBranchChanged(std::nullopt);
        EXPECT_EQ(shown.comboBox()->currentIndex(), -1);
        EXPECT_EQ(shown.comboBox()->placeholderText(), txt("1453"));
        // Emits the signal that a user's choice would send. Index 0 is the entry for all branches
        // and is reported as "all" instead of an id.
        shown.comboBox()->activated(0);
        EXPECT_EQ(picked, QString("all"));
    }
}

TEST_F(BranchWidgetsTest, CompactFilterTakesTheWidthItIsGiven) {
    signInAs("admin");
    FormHost host;
    host.branches.ensureBranchesInitialized();
    ASSERT_TRUE(waitFor([&] { return host.branches.isBranchesLoaded(); }));
    QWidget box;
    auto* compact = new BranchFilterWidget(&host.branches, {.isCompact = true}, &box);
    auto* fixed = new BranchFilterWidget(&host.branches, {.width = 300}, &box);
    EXPECT_EQ(fixed->width(), 300);
    // The compact filter has no fixed width: its policy lets the layout stretch it, while the
    // other one keeps the 300 it was given.
    EXPECT_EQ(compact->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(compact->comboBox()->font().pixelSize(), 13);
    EXPECT_EQ(fixed->comboBox()->font().pixelSize(), 14);
}

TEST_F(BranchWidgetsTest, PickerBlocksTheOnlineFormUntilABranchIsPicked) {
    signInAs("admin");
    server->replyJson("/branches/viewbranches.php", {{"status", "success"}, {"data", QJsonArray{branch(7, "الشمال", "North"), branch(8, "الجنوب", "South")}}});
    FormHost host;
    // Set before loading, so a value is already present and the first branch is not chosen for the
    // administrator.
    host.branches.setSelectedBranchId(QString("all"));  // not a branch: the picker shows nothing picked
    auto* picker = new BranchSelectorWidget(&host.branches,
                                            {.selectedBranchId = [&] {
                                                 // Turns "all" into no selection, because a form
                                                 // needs one real branch.
                                                 const auto id = host.branches.selectedBranchId();
                                                 return id == QString("all") ? std::nullopt : id;
                                             },
                                             .onChanged = [&](const std::optional<QString>& id) { host.branches.onBranchChanged(id); },
                                             .label = txt("95")});
    CustomOnlineFormScreen page("30", "15", "14", &host.key, {FormRowModel{{LocalCustomFormFieldBuilder::custom(picker)}}},
                                [&] { ++host.saved; }, "12", StatusRequest::success,
                                FormScreenOptions{.useConfirmationDialog = false});
    page.resize(1100, 800);
    page.show();
    // The picker is busy even before loading has been started.
    EXPECT_EQ(picker->state(), BranchSelectorWidget::State::Busy);
    host.branches.ensureBranchesInitialized();
    ASSERT_TRUE(waitFor([&] { return picker->state() == BranchSelectorWidget::State::Choosing; }));
    EXPECT_EQ(items(picker->comboBox()), (QStringList{"الشمال", "الجنوب"}));
    EXPECT_EQ(picker->comboBox()->currentIndex(), -1);

    QTest::mouseClick(page.submitButton(), Qt::LeftButton);
    settle();
    // The submit stopped at the picker: the save callback did not run and the picker shows its own
    // error.
    EXPECT_EQ(host.saved, 0);
    EXPECT_EQ(picker->errorText(), txt("1355"));

    // Unlike the filter, the picker has no entry for all branches. Index 1 is therefore the second
    // branch, id 8.
    picker->comboBox()->activated(1);
    EXPECT_EQ(host.branches.selectedBranchId(), QString("8"));
    EXPECT_EQ(picker->comboBox()->currentText(), "الجنوب");
    QTest::mouseClick(page.submitButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(waitFor([&] { return host.saved == 1; }));
    EXPECT_EQ(picker->errorText(), "");
}

TEST_F(BranchWidgetsTest, PickerIsNothingForOthersAndLetsTheirFormsPass) {
    signInAs("cashier");
    FormHost host;
    // No callbacks are given, so the hidden picker has to manage without them.
    BranchSelectorWidget picker(&host.branches, {});
    picker.show();
    host.branches.ensureBranchesInitialized();
    ASSERT_TRUE(waitFor([&] { return host.branches.isBranchesLoaded(); }));
    EXPECT_EQ(picker.state(), BranchSelectorWidget::State::Hidden);
    EXPECT_FALSE(picker.isVisible());
    // Nothing is picked, but a field the user cannot see must not block the form.
    EXPECT_TRUE(picker.validateField());
}

}  // namespace

