// The online fixed-asset pages driven through the program's window.
#include "online_fixed_assets/online_assets_fixture.h"

#include "routes/app_routes.h"
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_add.h"
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"
#include "widget/fixed_assets/fixed_assets_register_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The screens are built by openAddForm from the app's own routes, not during set-up, so a test can
// script the server's replies before a page asks for them.
class ControlsThroughTheWindow : public OnlineAssetsTest {
protected:
    // The screens go first: as a member of this class they would otherwise live on until the
    // destructor, after the base TearDown has already run.
    void TearDown() override {
        screens.reset();
        OnlineAssetsTest::TearDown();
    }
    // The register, then its Add button clicked through the window.
    FixedAssetFormPage* openAddForm() {
        server->replyJson("/fixed_assets/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
        screens->nav()->offAllNamed(QStringLiteral("/online-fixed-assets-view"));
        RealScreens::settle();
        // The cast gives null when navigation ended on another page, so a caller must check the
        // returned form before using it.
        auto* view = qobject_cast<OnlineFixedAssetsView*>(screens->nav()->currentPage());
        if (!view || !WindowInput::ready(view)) return nullptr;
        WindowInput::click(view->page()->addButton());
        RealScreens::settle();
        auto* add = qobject_cast<OnlineFixedAssetsAdd*>(screens->nav()->currentPage());
        return add ? add->page() : nullptr;
    }
    std::unique_ptr<RealScreens> screens;
};

// One chart row whose parent flag came as text is left out on its own: the
// three account lists keep every other row, and the asset is saved.
TEST_F(ControlsThroughTheWindow, OnlineAddAssetKeepsTheAccountsBesideAnOddChartRow) {
    QJsonObject odd = account(26, "1260", "asset", "الأجهزة");
    // The flag is what sets this row apart: its type is asset, as for 1220, so its absence from
    // the list can be put down to the text value.
    odd["is_parent"] = "0";
    server->replyJson("/accounts/view_final.php",
                      {{"status", "success"},
                       {"data", QJsonArray{account(21, "1220", "asset", "المباني"), odd,
                                           account(22, "1221", "asset", "مجمع إهلاك المباني"),
                                           account(23, "5700", "expense", "مصروف الإهلاك"),
                                           account(24, "2100", "liability", "الموردون")}}});
    FixedAssetFormPage* form = openAddForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(waitFor([&] { return form->assetAccountField()->comboBox()->count() > 0; }))
        << "the asset account list is empty";
    // The treasuries come by a request of their own, so filled account lists don't show that this
    // one has arrived.
    ASSERT_TRUE(waitFor([&] { return form->treasuryField()->comboBox()->count() > 0; }));
    QComboBox* assets = form->assetAccountField()->comboBox();
    // findText gives -1 for no match, so 0 or more means offered and below 0 means left out.
    EXPECT_GE(assets->findText(QStringLiteral("1220"), Qt::MatchStartsWith), 0);
    EXPECT_LT(assets->findText(QStringLiteral("1260"), Qt::MatchStartsWith), 0) << "the odd row is not offered";
    EXPECT_GT(form->expenseAccountField()->comboBox()->count(), 0);
    EXPECT_GT(form->accumulatedAccountField()->comboBox()->count(), 0);

    WindowInput::typeInto(form->nameArField()->lineEdit(), QStringLiteral("Store"));
    // The second category, "building", through its list.
    QComboBox* category = form->categoryField()->comboBox();
    WindowInput::click(category);
    ASSERT_TRUE(waitFor([category] { return category->view() && category->view()->isVisible(); }, 2000));
    // No selection (-1) and the first row both start the loop at 0, which sends one Down; with row
    // 1 already current no key is sent.
    for (int i = category->currentIndex() < 0 ? 0 : category->currentIndex(); i < 1; ++i) WindowInput::key(category, Qt::Key_Down);
    WindowInput::key(category, Qt::Key_Return);
    RealScreens::settle();
    ASSERT_EQ(category->currentIndex(), 1);
    WindowInput::click(form->saveButton());
    // If the form refuses to save, the post never arrives, and the last dialog's message in the
    // failure text tells why.
    ASSERT_TRUE(waitFor([&] { return to("/fixed_assets/add.php").size() == 1; }, 8000)) << dialogs->lastRequest().message.toStdString();
    const auto sent = to("/fixed_assets/add.php").first();
    // The test picks no account by hand, so these ids are the form's own choices: 21 for 1220, 22
    // for 1221 and 23 for 5700.
    EXPECT_EQ(sent.form.value("asset_account_id"), "21");
    EXPECT_EQ(sent.form.value("accumulated_depreciation_account_id"), "22");
    EXPECT_EQ(sent.form.value("depreciation_expense_account_id"), "23");
}
