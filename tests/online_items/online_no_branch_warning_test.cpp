/*
 * Checks that three online add forms raise the same warning when no branch is selected and stay
 * silent when one is. Each case builds a controller, starts its branch check and hands the
 * controller back; the test holds it while the dialog appears and is answered. Help and
 * confirmation are then followed through the recorded navigation calls.
 */
#include "online_items_fixture.h"
#include "data/data_source/remote/items_data/online_items_store.h"

#include "controller/categories/category_form_controller.h"
#include "data/data_source/remote/categories_data/online_categories_store.h"
#include "controller/items/item_add_controller.h"
#include "controller/parties/party_form_controller.h"
#include "data/data_source/remote/parties/online_parties_store.h"
#include "core/constant/help_topic.h"
#include "core/localization/my_translation.h"

#include <QCoreApplication>

#include <functional>

namespace {

// The online add forms that need the installation's branch share one
// warning: each case starts a form's check and names the dialog it shows.
struct NoBranchCase {
    const char* form;
    const char* dialogId;
    // Returned as QObject so that unrelated controllers fit one list. The caller must keep the
    // pointer: it is the sole owner, and dropping it would destroy the controller before a delayed
    // check has run.
    std::function<std::shared_ptr<QObject>()> check;
};

const QList<NoBranchCase>& noBranchCases() {
    // The list is built once, but each call of a check makes a new controller and store, so the
    // two tests share no form state.
    static const QList<NoBranchCase> cases{
        {"item add", "itemsAddNoBranch",
         [] {
             auto c = std::make_shared<ItemAddController>(std::make_unique<OnlineItemsStore>());
             c->checkBranchAvailability();
             return std::static_pointer_cast<QObject>(c);
         }},
        {"category add", "categoriesNoBranch",
         [] {
             auto c = std::make_shared<CategoriesAddController>(std::make_unique<OnlineCategoriesStore>());
             c->checkBranchAvailability();
             return std::static_pointer_cast<QObject>(c);
         }},
        {"customer add", "partyNoBranch",
         [] {
             auto c = std::make_shared<CustomersAddController>(std::make_unique<OnlineCustomersStore>());
             c->checkBranchAvailability();
             return std::static_pointer_cast<QObject>(c);
         }},
    };
    return cases;
}

// Adds nothing to the base fixture; the first test depends on no branch being selected, and the
// second selects its own.
class OnlineNoBranchWarningTest : public OnlineItemsTest {};

TEST_F(OnlineNoBranchWarningTest, WithoutABranchEachFormWarnsOffersHelpAndLeadsHome) {
    for (const NoBranchCase& k : noBranchCases()) {
        SCOPED_TRACE(k.form);
        // The checks below expect exactly one dialog and one navigation call, so what the previous
        // form left is dropped.
        dialogs->clear();
        nav->calls.clear();
        const std::shared_ptr<QObject> form = k.check();
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
        const DialogPresenter::Request r = dialogs->lastRequest();
        EXPECT_EQ(r.kind, DialogPresenter::Kind::Warning);
        EXPECT_EQ(r.id, QString(k.dialogId));
        EXPECT_EQ(r.title, txt("483"));
        EXPECT_EQ(r.message, txt("1352"));
        EXPECT_EQ(r.confirmText, txt("1353"));
        EXPECT_EQ(r.helpTopic, helpTopicName(HelpTopic::branchSetup));
        ASSERT_TRUE(r.onHelp);
        // Help runs through its own callback and does not answer the dialog, so the warning can
        // still be confirmed afterwards.
        r.onHelp();
        ASSERT_EQ(nav->calls.size(), 1);
        EXPECT_EQ(nav->calls.last().route, QString("/helpCenter"));
        EXPECT_EQ(nav->calls.last().args.toMap().value("topic").value<HelpTopic>(), HelpTopic::branchSetup);
        ASSERT_TRUE(dialogs->answer(true));
        EXPECT_EQ(nav->calls.last().how, QString("offAll"));
        EXPECT_EQ(nav->calls.last().route, QString("/onlineHome"));
    }
}

TEST_F(OnlineNoBranchWarningTest, WithABranchNoFormWarns) {
    BranchesModel b;
    b.id = "5";
    b.nameAr = "فرع";
    b.nameEn = "Branch";
    BranchManager::setSelectedBranch(b);
    for (const NoBranchCase& k : noBranchCases()) {
        SCOPED_TRACE(k.form);
        const std::shared_ptr<QObject> form = k.check();
        // The item form checks after a turn of the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // That nothing appears cannot be waited for, so the loop is turned twice before looking.
        // The counts are not cleared between forms, so a late warning from an earlier one would
        // show here too.
        EXPECT_EQ(dialogs->count(), 0);
        EXPECT_TRUE(nav->calls.isEmpty());
    }
}

}  // namespace
