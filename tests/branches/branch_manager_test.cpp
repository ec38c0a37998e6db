/*
 * Checks the stored default branch and the plain branch list request. Two tests write through
 * BranchManager or straight into prefs() and read back through the other, so the stored keys are
 * pinned along with the accessors. The last one sends the list request to the loopback server and
 * waits for the callback.
 */
#include "branches_fixture.h"

#include "data/services/branch_manager.h"
#include "data/data_source/remote/branches_data/online_branches_data.h"

namespace {

class BranchManagerTest : public BranchesTest {};

TEST_F(BranchManagerTest, NothingStoredMeansNoBranchAndNoMadeUpId) {
    EXPECT_FALSE(BranchManager::getSelectedBranchId().has_value());
    EXPECT_FALSE(BranchManager::hasSelectedBranch());
    EXPECT_FALSE(BranchManager::getSelectedBranchName().has_value());
    // Presence of the key decides, not its text: once something is stored, there is a selection
    // and the id comes back as stored.
    prefs().setString("selected_branch_id", "");
    EXPECT_TRUE(BranchManager::hasSelectedBranch());
    EXPECT_EQ(BranchManager::getSelectedBranchId(), QString(""));
}

TEST_F(BranchManagerTest, StoresTheNameOfTheLanguageOfThatMoment) {
    BranchesModel b;
    b.id = "12";
    b.nameAr = "الرئيسي";
    b.nameEn = "Main";
    b.locationAr = "الرياض";
    // No English location: stored as empty text.
    setLanguage("en");
    BranchManager::setSelectedBranch(b);
    EXPECT_EQ(BranchManager::getSelectedBranchId(), QString("12"));
    EXPECT_EQ(BranchManager::getSelectedBranchName(), QString("Main"));
    EXPECT_EQ(prefs().getString("selected_branch_location"), "");
    EXPECT_TRUE(prefs().contains("selected_branch_location"));
    // A later switch of language leaves the stored name as it was.
    setLanguage("ar");
    EXPECT_EQ(BranchManager::getSelectedBranchName(), QString("Main"));
    // Storing again is what refreshes both texts: the name and the location now come from the
    // Arabic fields.
    BranchManager::setSelectedBranch(b);
    EXPECT_EQ(BranchManager::getSelectedBranchName(), QString("الرئيسي"));
    EXPECT_EQ(prefs().getString("selected_branch_location"), "الرياض");
}

TEST_F(BranchManagerTest, BranchListIsOnePostWithoutFieldsAndTheAnswerAsItCame) {
    // A reply with status "empty" still counts as success at this layer; the body is passed on for
    // the caller to interpret.
    server->replyJson("/branches/viewbranches.php", {{"status", "empty"}});
    OnlineBranchesData data(Crud::get());
    QObject receiver;
    std::optional<CrudResult> got;
    data.getData(&receiver, [&](const CrudResult& r) { got = r; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_TRUE(got->isSuccess());
    EXPECT_EQ(got->data.value("status").toString(), "empty");
    ASSERT_EQ(server->requests().size(), 1);
    EXPECT_TRUE(server->last().form.isEmpty());

    server->replyStatus("/branches/viewbranches.php", 500);
    // Without the reset the next wait would end at once on the first answer.
    got.reset();
    data.getData(&receiver, [&](const CrudResult& r) { got = r; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, StatusRequest::serverFailure);
}

}  // namespace
