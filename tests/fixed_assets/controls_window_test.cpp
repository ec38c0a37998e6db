/*
 * Clicks through the disposal of a fixed asset in the real local screen and checks both the
 * database and the dialogs shown. The data is prepared first, then the register is opened, the
 * card's dispose part is clicked and the dialog confirmed. Each stage is awaited before the next
 * one uses its widgets.
 */
#include "fixed_assets/fixed_assets_fixture.h"

#include "routes/app_routes.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/fixed_assets/fixed_asset_cards.h"
#include "widget/fixed_assets/fixed_asset_disposal_dialog.h"
#include "widget/fixed_assets/fixed_assets_register_page.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>

namespace {

class ControlsThroughTheWindow : public FixedAssetsTest {
protected:
    // The screens are destroyed before the base fixture takes down what they were built on.
    void TearDown() override {
        screens.reset();
        FixedAssetsTest::TearDown();
    }
    // The mode is stored before the screens are built and the language set before the page is
    // entered. Returns null when the route leads to a page of another type.
    FixedAssetsRegisterPage* openRegister() {
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
        screens->nav()->offAllNamed(QStringLiteral("/local-fixed-assets-view"));
        RealScreens::settle();
        auto* v = qobject_cast<LocalFixedAssetsView*>(screens->nav()->currentPage());
        if (v) WindowInput::ready(v);
        return v ? v->page() : nullptr;
    }
    static FixedAssetDisposalDialog* disposalDialog() {
        // Searches every widget of the application, since the dialog's parent is not known here;
        // the visibility test skips one that exists but is not shown.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<FixedAssetDisposalDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }

    std::unique_ptr<RealScreens> screens;
};

}  // namespace

// A disposal whose entry could not be posted (no gain-or-loss account for
// the loss) is refused whole: one error that says why, never a success, and
// the asset stays as it was.
TEST_F(ControlsThroughTheWindow, ADisposalWhoseEntryCannotBePostedIsRefusedWhole) {
    LocalFixedAssetsData().addData(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 5000));
    // Renames the codes, so 7100 becomes 7100-x. The accounts stay in the table, but a lookup by
    // either code finds nothing.
    run(QStringLiteral("UPDATE accounts SET code = code || '-x' WHERE code IN ('7100', '5800')"));
    FixedAssetsRegisterPage* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ASSERT_TRUE(waitFor([&] { return reg->cards()->rowCount() == 1; }));
    QListView* grid = reg->grid();
    const QModelIndex card = grid->model()->index(0, 0);
    // The dispose button is painted by the delegate and is no widget, so its rectangle is computed
    // from the card's. The layout direction is passed along because it can move the parts.
    const QRect dispose =
        FixedAssetCardDelegate::partRect(grid->visualRect(card), FixedAssetCardDelegate::Part::Dispose, true, grid->layoutDirection());
    ASSERT_FALSE(dispose.isEmpty());
    WindowInput::click(grid->viewport(), dispose.center());
    FixedAssetDisposalDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = disposalDialog()) != nullptr; }));
    // Forgets earlier dialogs, so the count below covers only what confirming brings up.
    dialogs->clear();
    WindowInput::click(dialog->confirmButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    // Gives a second message time to appear; without it the count of one could be read too early.
    RealScreens::settle();

    EXPECT_EQ(scalar(QStringLiteral("SELECT status FROM fixed_assets")).toString(), QStringLiteral("active"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'asset_disposal'")).toInt(), 0);
    ASSERT_EQ(dialogs->count(), 1) << "one message, not a success and then a notice";
    const DialogPresenter::Request r = dialogs->lastRequest();
    EXPECT_EQ(r.kind, DialogPresenter::Kind::Error);
    EXPECT_FALSE(r.message.isEmpty()) << "the reason is told";
}
