/*
 * Runs the register and add pages as a user would, with real mouse clicks and key presses, against
 * the scripted server. open() builds the screens and goes to the register; page() and
 * registerPage() then look up the current page anew at every call, because moving between pages
 * replaces it. Tests wait until lists and branch pickers are filled before they click, since a
 * choice in an empty list would fail. Each result is checked twice where possible: on the widgets
 * and in the form the server received.
 */
#include "online_fixed_assets/online_assets_fixture.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"
#include "core/services/service_registry.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "documents/print/print_output.h"
#include "routes/app_routes.h"
#include "support/pdf_text.h"
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_add.h"
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/fixed_assets/fixed_asset_cards.h"
#include "widget/fixed_assets/fixed_asset_disposal_dialog.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"
#include "widget/fixed_assets/fixed_assets_register_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QImage>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

// Keeps the documents the print step shares ("auto_print" is off).
class AssetShareRecorder : public PrintOutput {
public:
    // Keeps the PDF bytes and reports back at once, so the print step can finish and the test can
    // read the text later.
    void share(const QByteArray& pdf, const QString&, Done done) override {
        shares.append(pdf);
        if (done) done({});
    }
    // Answers as a user who closes the print dialog, so this path ends without a document in the
    // list.
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return {}; }
    // Reports failure, in line with printers() offering none.
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override {
        if (done) done(PrintOutcome::failure(QStringLiteral("no printer")));
    }
    // One entry per shared document, in the order they came.
    QList<QByteArray> shares;
};

class OnlineAssetScreensTest : public OnlineAssetsTest {
protected:
    // Two vehicles that differ in branch, 1 on branch 3 and 2 on branch 4, so a branch filter
    // leaves exactly one of them.
    void SetUp() override {
        OnlineAssetsTest::SetUp();
        server->replyJson("/fixed_assets/view.php",
                          {{"status", "success"},
                           {"data", QJsonArray{asset(1, 3), asset(2, 4)}}});
    }
    // The screens go first, while the server and services their pages use still exist; the base
    // class clears up last.
    void TearDown() override {
        screens.reset();
        OnlineAdvancedPrintHelper::reset();
        OnlineAssetsTest::TearDown();
    }
    static QJsonObject asset(int id, int branch) {
        return {{"id", id}, {"asset_number", QStringLiteral("FA-%1").arg(id)}, {"name_ar", "أصل"}, {"asset_category", "vehicle"},
                {"status", "active"}, {"purchase_cost", "100"}, {"branch_id", branch}, {"asset_account_id", 21}};
    }
    // The language is set before the route is opened, so the page is built with the English texts
    // the tests compare.
    void open() {
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
        screens->nav()->offAllNamed(QStringLiteral("/online-fixed-assets-view"));
        RealScreens::settle();
    }
    // Gives null when the current page is of another type, which is how a test can tell that a
    // page has been left.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // Null as long as another page is in front; tests check it before they use the page.
    FixedAssetsRegisterPage* registerPage() const {
        auto* v = page<OnlineFixedAssetsView>();
        return v ? v->page() : nullptr;
    }
    // Picks a row the way a user does: opens the list with a click, moves with the arrow keys and
    // confirms with Return. It returns false if the window is not ready, the list does not open
    // within 2 seconds, or the box ends on another row.
    static bool choose(QComboBox* box, int index) {
        // A list closed before may have left the window without the focus.
        if (!WindowInput::ready(box)) return false;
        WindowInput::click(box);
        if (!waitFor([box] { return box->view() && box->view()->isVisible(); }, 2000)) return false;
        // With nothing chosen yet, currentIndex() is -1 and counting starts at row 0. From row 0
        // to row 2 this gives two presses of Down; from 2 to 0, two of Up.
        const int from = box->currentIndex() < 0 ? 0 : box->currentIndex();
        const Qt::Key step = index >= from ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < std::abs(index - from); ++i) WindowInput::key(box, step);
        WindowInput::key(box, Qt::Key_Return);
        RealScreens::settle();
        return box->currentIndex() == index;
    }
    // Cards are painted by a delegate and have no button widgets, so the click goes to the
    // rectangle the delegate gives for that part. A failed ASSERT here leaves this method only,
    // not the calling test.
    void clickCard(int row, FixedAssetCardDelegate::Part part) {
        QListView* grid = registerPage()->grid();
        const QModelIndex index = grid->model()->index(row, 0);
        // Has to come before visualRect(), whose result depends on the scroll position.
        grid->scrollTo(index);
        const QRect r = FixedAssetCardDelegate::partRect(grid->visualRect(index), part, true, grid->layoutDirection());
        ASSERT_FALSE(r.isEmpty());
        WindowInput::click(grid->viewport(), r.center());
        RealScreens::settle();
    }
    // Searches all widgets of the application because the dialog is a window of its own. The
    // visibility test skips a closed dialog that has not been deleted yet.
    static FixedAssetDisposalDialog* disposalDialog() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<FixedAssetDisposalDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    // Built in open() rather than SetUp, so a test can sign in or change replies first.
    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineAssetScreensTest, AdministratorFiltersAddsAndDisposes) {
    open();
    ASSERT_TRUE(registerPage());
    ASSERT_TRUE(waitFor([&] { return registerPage()->cards()->rowCount() == 2; }));
    auto* filter = registerPage()->findChild<BranchFilterWidget*>();
    ASSERT_TRUE(filter);
    // The filter offers its rows only once the branches have arrived; before that there is nothing
    // to choose.
    ASSERT_TRUE(waitFor([&] { return filter->state() == BranchPickerState::Choosing; }));
    auto* c = Services::find<FixedAssetsViewControllerImp>();
    ASSERT_TRUE(c);
    // The disposal dialog offers a bank and a treasury, so their lists must be there before it
    // opens.
    ASSERT_TRUE(waitFor([&] { return !c->banks.isEmpty(); }));
    RealScreens::settle();
    // "All Branches", A, B: B keeps its own asset.
    ASSERT_TRUE(choose(filter->comboBox(), 2));
    EXPECT_EQ(registerPage()->cards()->rowCount(), 1);
    // Still the first request: the page narrows by branch without asking the server.
    EXPECT_EQ(to("/fixed_assets/view.php").size(), 1);

    // Dispose the shown asset from its card: the English online wording.
    clickCard(0, FixedAssetCardDelegate::Part::Dispose);
    FixedAssetDisposalDialog* dialog = nullptr;
    // The dialog found is kept from inside the wait, so it need not be searched for again.
    ASSERT_TRUE(waitFor([&] { return (dialog = disposalDialog()) != nullptr; }));
    EXPECT_EQ(dialog->typeField()->comboBox()->itemText(0), QStringLiteral("Sale"));
    EXPECT_EQ(dialog->amountField()->lineEdit()->placeholderText(), QStringLiteral("Amount Received (0 for scrapping/donation)"));
    WindowInput::click(dialog->confirmButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == QStringLiteral("Asset disposed successfully"); }));
    // Nothing was typed in the dialog, so the form holds the starting values: amount 0.0, treasury
    // 1, and the asset's own branch 4.
    const auto sent = to("/fixed_assets/dispose.php").value(0);
    EXPECT_EQ(sent.form.value("asset_id"), "2");
    EXPECT_EQ(sent.form.value("branch_id"), "4");
    EXPECT_EQ(sent.form.value("disposal_amount"), "0.0");
    EXPECT_EQ(sent.form.value("treasury_id"), "1");

    // Add: the administrator sees the branch picker.
    WindowInput::click(registerPage()->addButton());
    RealScreens::settle();
    ASSERT_TRUE(page<OnlineFixedAssetsAdd>());
    FixedAssetFormPage* form = page<OnlineFixedAssetsAdd>()->page();
    auto* picker = form->findChild<BranchSelectorWidget*>();
    ASSERT_TRUE(picker);
    // The chart of accounts must be loaded before the category is chosen, since that choice picks
    // an account from it.
    ASSERT_TRUE(waitFor([&] { return picker->state() == BranchPickerState::Choosing && form->assetAccountField()->comboBox()->count() > 0; }));
    // The save pays from a box or a bank: their lists are read beside the chart.
    auto* adding = Services::find<FixedAssetsAddControllerImp>();
    ASSERT_TRUE(adding);
    ASSERT_TRUE(waitFor([&] { return !adding->treasuries.isEmpty() && !adding->banks.isEmpty(); }));
    WindowInput::typeInto(form->nameArField()->lineEdit(), QStringLiteral("Store"));
    ASSERT_TRUE(choose(form->categoryField()->comboBox(), 1));
    // Choosing the category also chose the matching account; the first four characters of the row
    // are its code.
    EXPECT_EQ(form->assetAccountField()->comboBox()->currentText().left(4), QStringLiteral("1220"));
    WindowInput::click(form->saveButton());
    // Both conditions are needed: the message shows that the save succeeded, and a register page
    // that is found again shows that the add page has closed.
    ASSERT_TRUE(waitFor([&] { return registerPage() != nullptr && dialogs->lastRequest().message == "Fixed asset added successfully"; }, 8000));
    // The add page has been taken off the stack, so going back does not return to the saved form.
    EXPECT_EQ(screens->nav()->stack(), QStringList{QStringLiteral("/online-fixed-assets-view")});
    EXPECT_EQ(to("/fixed_assets/add.php").value(0).form.value("name_ar"), "Store");
    EXPECT_EQ(to(kSummary).size(), 0);  // cost 0: no summary
}

TEST_F(OnlineAssetScreensTest, CashierOfOneBranchSeesNoBranchChoice) {
    // Before open(), because the first list request already carries the user type and the branch.
    signIn("user", "4");
    open();
    ASSERT_TRUE(registerPage());
    // Asset 1 belongs to branch 3 and is shown all the same: for this user the page shows what the
    // server answers and does not narrow it by the user's branch 4.
    ASSERT_TRUE(waitFor([&] { return registerPage()->cards()->rowCount() == 2; }));
    auto* filter = registerPage()->findChild<BranchFilterWidget*>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->state(), BranchPickerState::Hidden);
    EXPECT_EQ(to("/fixed_assets/view.php").value(0).form.value("branch_id"), "4");
    EXPECT_EQ(to("/fixed_assets/view.php").value(0).form.value("user_type"), "user");
    WindowInput::click(registerPage()->addButton());
    RealScreens::settle();
    ASSERT_TRUE(page<OnlineFixedAssetsAdd>());
    FixedAssetFormPage* form = page<OnlineFixedAssetsAdd>()->page();
    auto* picker = form->findChild<BranchSelectorWidget*>();
    ASSERT_TRUE(picker);
    // This picker is waited for, as the add page has just been opened and may still be settling
    // its state.
    ASSERT_TRUE(waitFor([&] { return picker->state() == BranchPickerState::Hidden; }));
    ASSERT_TRUE(waitFor([&] { return to("/fixed_assets/generate_number.php").size() == 1; }));
    // Without a picker the number is asked for with the user's own branch.
    EXPECT_EQ(to("/fixed_assets/generate_number.php")[0].form.value("branch_id"), "4");
}

// The administrator's branch change brings the other branch's lists, number
// and cost centers; the box chosen for branch A does not pay for branch B.
TEST_F(OnlineAssetScreensTest, BranchChangeOnTheAddPageReloadsItsLists) {
    open();
    ASSERT_TRUE(registerPage());
    WindowInput::click(registerPage()->addButton());
    RealScreens::settle();
    ASSERT_TRUE(page<OnlineFixedAssetsAdd>());
    FixedAssetFormPage* form = page<OnlineFixedAssetsAdd>()->page();
    auto* picker = form->findChild<BranchSelectorWidget*>();
    // Two boxes for branch A; the count drops to one after the change, which is how the reload is
    // recognised.
    ASSERT_TRUE(waitFor([&] { return picker->state() == BranchPickerState::Choosing && form->treasuryField()->comboBox()->count() == 2; }));
    // A box without its English name shows the Arabic one.
    EXPECT_EQ(form->treasuryField()->comboBox()->itemText(1), QStringLiteral("خ2"));
    ASSERT_TRUE(waitFor([&] { return to("/cost_centers/view.php").size() == 1; }));
    EXPECT_EQ(to("/cost_centers/view.php")[0].form.value("branch_id"), "3");
    // Sets the new reply before the branch changes, so the reload it causes already gets branch
    // B's single box.
    boxes(QJsonArray{QJsonObject{{"id", 30}, {"name_ar", "خ30"}, {"name_en", "B30"}, {"current_balance", 70}}});
    RealScreens::settle();
    // Looks the row up by its name, so the test does not depend on the order of branches;
    // findText() gives -1 when it is absent, which the next check catches.
    const int south = picker->comboBox()->findText(QStringLiteral("South"));
    ASSERT_GE(south, 0);
    ASSERT_TRUE(choose(picker->comboBox(), south));
    ASSERT_TRUE(waitFor([&] { return form->treasuryField()->comboBox()->count() == 1; }));
    // The box chosen for branch A is not in the new list, so the field has moved to the one box
    // branch B has.
    EXPECT_EQ(form->treasuryField()->comboBox()->currentText(), QStringLiteral("B30"));
    ASSERT_TRUE(waitFor([&] { return to("/cost_centers/view.php").size() == 2; }));
    EXPECT_EQ(to("/cost_centers/view.php")[1].form.value("branch_id"), "4");
    // The last request counts here, since the page already asked for a number when it opened with
    // branch 3.
    EXPECT_EQ(to("/fixed_assets/generate_number.php").last().form.value("branch_id"), "4");
}

TEST_F(OnlineAssetScreensTest, PrintsTheShownAssetsWithTheBranch) {
    // Put in place before the page opens. The pointer is kept so that the test can read the shared
    // documents afterwards.
    auto* recorder = static_cast<AssetShareRecorder*>(Services::put<PrintOutput>(new AssetShareRecorder, true));
    OnlineAdvancedPrintHelper::reset();
    // A real PNG made in memory, so the logo the company data names can be downloaded and decoded
    // like any other picture.
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(QColor(0x1F, 0x3A, 0x6E));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"},
                                                       {"logo", "l.png"}}}}});
    server->replyRaw(QStringLiteral("/upload/logo/l.png"), png, 200, "image/png");
    open();
    ASSERT_TRUE(registerPage());
    ASSERT_TRUE(waitFor([&] { return registerPage()->cards()->rowCount() == 2; }));
    auto* c = Services::find<FixedAssetsViewControllerImp>();
    ASSERT_TRUE(waitFor([&] { return !c->banks.isEmpty(); }));
    auto* filter = registerPage()->findChild<BranchFilterWidget*>();
    ASSERT_TRUE(waitFor([&] { return filter->state() == BranchPickerState::Choosing; }));
    RealScreens::settle();
    // Row 2 is branch B, named South, which leaves FA-2 as the only card.
    ASSERT_TRUE(choose(filter->comboBox(), 2));
    ASSERT_EQ(registerPage()->cards()->rowCount(), 1);
    WindowInput::click(registerPage()->printButton());
    // The wait is longer than elsewhere because the company data, the logo and the PDF all have to
    // be finished first.
    ASSERT_TRUE(waitFor([&] { return !recorder->shares.isEmpty(); }, 15000));
    const QString text = PdfText::text(recorder->shares.first());
    EXPECT_TRUE(text.contains(QStringLiteral("FA-2"))) << text.toStdString();
    // The document follows the branch filter rather than the loaded list, which still holds both
    // assets.
    EXPECT_FALSE(text.contains(QStringLiteral("FA-1"))) << "only the shown list";
    EXPECT_TRUE(text.contains(QStringLiteral("South"))) << text.toStdString();
    // The server sent the cost as "100"; the document prints it with two decimals.
    EXPECT_TRUE(text.contains(QStringLiteral("100.00"))) << text.toStdString();
}

}  // namespace
