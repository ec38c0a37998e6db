/*
 * Drives the fixed assets screens through real clicks and keys and checks what the user sees
 * against what the books hold. The fixture opens the register in local mode, and its helpers find
 * the current page, retype a field, pick from a list or click a part of a painted card. The main
 * test carries one asset through adding, a cost edit, disposal, filters and printing, so its later
 * figures rest on the earlier steps. Pages change after a save, so page pointers have to be
 * fetched again after each move.
 */
#include "fixed_assets/fixed_assets_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_add.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_edit.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_view.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/fixed_assets/fixed_asset_cards.h"
#include "widget/fixed_assets/fixed_asset_disposal_dialog.h"
#include "widget/fixed_assets/fixed_asset_form_page.h"
#include "widget/fixed_assets/fixed_assets_register_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/handling_data_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

class FixedAssetsScreensTest : public FixedAssetsTest {
protected:
    // The screens must go before the base fixture takes down what they stand on; left to the
    // destructor, they would outlive it.
    void TearDown() override {
        screens.reset();
        FixedAssetsTest::TearDown();
    }
    // Can be called again within a test: the register is then built anew and reads the tables as
    // they are now. The mode is set before the screens are built.
    void open() {
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
        screens->nav()->offAllNamed(QStringLiteral("/local-fixed-assets-view"));
        RealScreens::settle();
    }
    // Null when another kind of page is on top, so it also serves as the test of where the user
    // is.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // Null while a form or another screen is on top; the tests wait on this to know that a save
    // has gone back to the register.
    FixedAssetsRegisterPage* registerPage() const {
        auto* v = page<LocalFixedAssetsView>();
        return v ? v->page() : nullptr;
    }
    // Replaces the text by click, select, delete and typing instead of setText, because QLineEdit
    // emits textEdited for a user's edits but not for setText. An empty text just clears the
    // field.
    static void retype(CustomTextForm* f, const QString& text) {
        QLineEdit* e = f->lineEdit();
        WindowInput::click(e);
        e->selectAll();
        WindowInput::key(e, Qt::Key_Delete);
        if (!text.isEmpty()) WindowInput::type(e, text);
    }
    // Opens the list and walks to row `index` with the keys, as a user does.
    static bool choose(DropdownField* f, int index) {
        QComboBox* box = f->comboBox();
        WindowInput::click(box);
        // The keys would go to the closed box if the list had not opened, so that counts as a
        // failure.
        if (!box->view() || !box->view()->isVisible()) return false;
        // With nothing chosen, the walk counts from row 0. From 0 to 3 it is three Downs, from 2
        // to 0 two Ups; for the current row it is Return alone.
        const int from = box->currentIndex() < 0 ? 0 : box->currentIndex();
        const Qt::Key step = index >= from ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < std::abs(index - from); ++i) WindowInput::key(box, step);
        WindowInput::key(box, Qt::Key_Return);
        RealScreens::settle();
        // True only if the choice landed on the wanted row, so callers assert on it.
        return box->currentIndex() == index;
    }
    // Clicks a part of the card in row `row`.
    void clickCard(int row, FixedAssetCardDelegate::Part part) {
        // The buttons on a card are painted by the delegate and are not widgets, so their place is
        // worked out and the viewport is clicked there. The grid scrolls first, because visualRect
        // has to lie in view for the click to hit.
        QListView* grid = registerPage()->grid();
        const QModelIndex index = grid->model()->index(row, 0);
        grid->scrollTo(index);
        // The parts depend on the asset's state: a disposed card has no Dispose part, and its
        // rectangle is empty. Asking for a part the card lacks therefore stops here instead of
        // clicking a stray spot.
        const bool active = index.data(FixedAssetCardsModel::ActiveRole).toBool();
        const QRect r = FixedAssetCardDelegate::partRect(grid->visualRect(index), part, active, grid->layoutDirection());
        ASSERT_FALSE(r.isEmpty());
        WindowInput::click(grid->viewport(), r.center());
        RealScreens::settle();
    }
    // The company with a logo that every printed report shows.
    void addCompany() {
        const QString logo = tempPath() + QStringLiteral("/logo.png");
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(QColor(0x1F, 0x3A, 0x6E));
        ASSERT_TRUE(img.save(logo, "PNG"));
        // Leaves exactly one company row, whatever was there before.
        run(QStringLiteral("DELETE FROM company_info"));
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', ?)"),
            {logo});
    }
    // NAVO_SHOTS=1 keeps pictures of the screens in /tmp/kit_shots/.
    static void shot(QWidget* w, const QString& name) {
        // Just the presence of the variable counts, so NAVO_SHOTS=0 takes pictures too.
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS") || !w) return;
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        w->window()->grab().save(QStringLiteral("/tmp/kit_shots/fixed_assets_%1.png").arg(name));
    }
    // The dialog is not reached through the page, so it is looked up among all widgets. One that
    // is closed but not yet deleted is passed over by the visibility test.
    FixedAssetDisposalDialog* disposalDialog() const {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<FixedAssetDisposalDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    // Empty until open() is called; registerPage() and page() need it set.
    std::unique_ptr<RealScreens> screens;
};

}  // namespace

// Add, edit the cost, dispose from a card, filters and print, through the window.
TEST_F(FixedAssetsScreensTest, AddEditDisposeFilterAndPrint) {
    auto* recorder = recordPrints();
    addCompany();
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("20000"), QStringLiteral("1111"));
    open();
    ASSERT_TRUE(registerPage());
    // With no assets there is nothing to print, so the button is off.
    EXPECT_EQ(registerPage()->statusView()->statusRequest(), StatusRequest::empty);
    EXPECT_FALSE(registerPage()->printButton()->isEnabled());

    // Add a building paid from the box.
    WindowInput::click(registerPage()->addButton());
    RealScreens::settle();
    ASSERT_TRUE(page<LocalFixedAssetsAdd>());
    FixedAssetFormPage* form = page<LocalFixedAssetsAdd>()->page();
    WindowInput::typeInto(form->nameArField()->lineEdit(), QStringLiteral("Store"));
    // Row 1 is Buildings, as the card shows later; choosing it also fills in the asset account
    // 1220.
    ASSERT_TRUE(choose(form->categoryField(), 1));
    EXPECT_EQ(form->assetAccountField()->comboBox()->currentText().left(4), QStringLiteral("1220"));
    retype(form->costField(), QStringLiteral("5000"));
    EXPECT_EQ(form->balanceRow()->text(), QStringLiteral("✔ Balance: 20000.00"));
    // Method 1 works with a rate, so the rate field appears, already filled with 20.00; going back
    // to method 0 hides it again.
    ASSERT_TRUE(choose(form->methodField(), 1));
    EXPECT_FALSE(form->rateField()->isHidden());
    EXPECT_EQ(form->rateField()->lineEdit()->text(), QStringLiteral("20.00"));
    ASSERT_TRUE(choose(form->methodField(), 0));
    EXPECT_TRUE(form->rateField()->isHidden());
    shot(form, QStringLiteral("add_form"));
    WindowInput::click(form->saveButton());
    ASSERT_TRUE(waitFor([&] { return registerPage() != nullptr; }));
    // The form is gone from the stack, not left beneath a second register.
    EXPECT_EQ(screens->nav()->stack(), QStringList{QStringLiteral("/local-fixed-assets-view")});
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Fixed asset added successfully"));
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 15000);
    // The page can be there before its rows are, hence the second wait.
    ASSERT_TRUE(waitFor([&] { return registerPage()->cards()->rowCount() == 1; }));
    const QModelIndex card = registerPage()->cards()->index(0, 0);
    EXPECT_EQ(card.data(FixedAssetCardsModel::NumberRole).toString(), QStringLiteral("FA-2026-001"));
    EXPECT_EQ(card.data(FixedAssetCardsModel::CostTextRole).toString(), QStringLiteral("5000.00"));
    EXPECT_EQ(card.data(FixedAssetCardsModel::CategoryNameRole).toString(), QStringLiteral("Buildings"));

    shot(registerPage(), QStringLiteral("register"));
    // Edit the cost from the card.
    clickCard(0, FixedAssetCardDelegate::Part::Edit);
    ASSERT_TRUE(page<LocalFixedAssetsEdit>());
    form = page<LocalFixedAssetsEdit>()->page();
    // The form shows the bare number, '5000.0', where the card shows two decimals.
    EXPECT_EQ(form->costField()->lineEdit()->text(), QStringLiteral("5000.0"));
    retype(form->costField(), QStringLiteral("6000"));
    WindowInput::click(form->saveButton());
    ASSERT_TRUE(waitFor([&] { return registerPage() != nullptr; }));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Fixed asset updated successfully"));
    // The 5,000 comes back and 6,000 goes out: 15,000 + 5,000 - 6,000 = 14,000.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 14000);

    // Dispose from the card: sold for 6,500 into the box.
    ASSERT_TRUE(waitFor([&] { return registerPage()->cards()->rowCount() == 1; }));
    clickCard(0, FixedAssetCardDelegate::Part::Dispose);
    FixedAssetDisposalDialog* dialog = nullptr;
    // The dialog may open some time after the click, so the pointer is looked for until it turns
    // up.
    ASSERT_TRUE(waitFor([&] { return (dialog = disposalDialog()) != nullptr; }));
    EXPECT_EQ(dialog->choice().date, AppClock::today().toString(Qt::ISODate));
    EXPECT_TRUE(dialog->treasuryField()->isVisibleTo(dialog));
    retype(dialog->amountField(), QStringLiteral("6500"));
    shot(dialog, QStringLiteral("disposal"));
    WindowInput::click(dialog->confirmButton());
    RealScreens::settle();
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == QStringLiteral("Asset disposed successfully"); }));
    // 14,000 + 6,500.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 20500);
    using L = std::tuple<QString, double, double>;
    // Nothing was depreciated, so there is no line for 1221: the box takes 6,500, the asset leaves
    // at 6,000 and the gain of 500 goes to 7100.
    EXPECT_EQ(linesOf(entryOf(QStringLiteral("asset_disposal"), 1)),
              (QList<L>{{"1111", 6500, 0}, {"1220", 0, 6000}, {"7100", 0, 500}}));

    // The register shows active assets: the disposed one only on asking.
    FixedAssetsRegisterPage* reg = registerPage();
    EXPECT_EQ(reg->cards()->rowCount(), 0);
    EXPECT_FALSE(reg->printButton()->isEnabled());
    // Filter row 2 shows the disposed assets; row 0 shows all, which the printout names as "All
    // Statuses".
    ASSERT_TRUE(choose(reg->statusFilter(), 2));
    ASSERT_EQ(reg->cards()->rowCount(), 1);
    const QModelIndex disposed = reg->cards()->index(0, 0);
    EXPECT_EQ(disposed.data(FixedAssetCardsModel::StatusTextRole).toString(), QStringLiteral("Disposed"));
    // An asset can't be disposed of twice from its card: the Dispose part has no area when the
    // asset is not active.
    EXPECT_TRUE(FixedAssetCardDelegate::partRect(reg->grid()->visualRect(disposed), FixedAssetCardDelegate::Part::Dispose, false,
                                                 reg->grid()->layoutDirection())
                    .isEmpty());
    // Both filters apply together: the disposed building is not among the vehicles. The category
    // is put back first, so that the last step tests the status filter alone.
    ASSERT_TRUE(choose(reg->categoryFilter(), 3));  // Vehicles
    EXPECT_EQ(reg->cards()->rowCount(), 0);
    ASSERT_TRUE(choose(reg->categoryFilter(), 0));
    ASSERT_TRUE(choose(reg->statusFilter(), 0));
    EXPECT_EQ(reg->cards()->rowCount(), 1);

    // Print the shown list.
    ASSERT_TRUE(reg->printButton()->isEnabled());
    WindowInput::click(reg->printButton());
    // Making the PDF takes longer than a screen change, so this wait has its own, longer limit.
    ASSERT_TRUE(waitFor([&] { return !recorder->shares.isEmpty(); }, 15000));
    // The printed cost is the edited 6,000, and the filter in force is printed with the list.
    const QString text = PdfText::text(recorder->shares.first().pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("FA-2026-001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("6000.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("All Statuses"))) << text.toStdString();
    // The job counts as over when the print button is back; checking before that would race with
    // it.
    ASSERT_TRUE(waitFor([&] { return !reg->printButton()->isHidden(); }));
    expectBooksBalance();
}

// Saving with letters in the cost names the field; nothing is written and
// the form stays as it was.
TEST_F(FixedAssetsScreensTest, NoNumberCostKeepsTheForm) {
    open();
    WindowInput::click(registerPage()->addButton());
    RealScreens::settle();
    FixedAssetFormPage* form = page<LocalFixedAssetsAdd>()->page();
    WindowInput::typeInto(form->nameArField()->lineEdit(), QStringLiteral("Desk"));
    ASSERT_TRUE(choose(form->categoryField(), 3));
    // The field takes letters, so it is the save that has to refuse them.
    retype(form->costField(), QStringLiteral("abc"));
    WindowInput::click(form->saveButton());
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Not a number in the field: Purchase Cost"));
    // Still on the add page, with the typed text intact for the user to correct.
    EXPECT_TRUE(page<LocalFixedAssetsAdd>());
    EXPECT_EQ(form->costField()->lineEdit()->text(), QStringLiteral("abc"));
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 0);
}

// "Calc. Depreciation" opens its screen on top of the register.
TEST_F(FixedAssetsScreensTest, DepreciationButtonOpensItsScreen) {
    open();
    WindowInput::click(registerPage()->depreciationButton());
    RealScreens::settle();
    // The register stays beneath, so going back returns to it.
    EXPECT_EQ(screens->nav()->stack(),
              (QStringList{QStringLiteral("/local-fixed-assets-view"), QStringLiteral("/local-depreciation-calculate")}));
}

namespace {

// Adds nothing to the fixture; TEST_F takes the suite name from the class, so these tests run and
// filter under a name of their own.
class AfterWeekOne : public FixedAssetsScreensTest {};

// The English register's card names an asset by its Arabic name, as the
// Arabic one does.
TEST_F(AfterWeekOne, TheCardNamesTheAssetByItsArabicName) {
    addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("20000"), QStringLiteral("1111"));
    open();
    ASSERT_TRUE(registerPage());
    WindowInput::click(registerPage()->addButton());
    ASSERT_TRUE(waitFor([&] { return page<LocalFixedAssetsAdd>() != nullptr; }));
    FixedAssetFormPage* form = page<LocalFixedAssetsAdd>()->page();
    // Only the Arabic name is typed here, so the form alone would not give two clearly different
    // names.
    WindowInput::typeInto(form->nameArField()->lineEdit(), QStringLiteral("Store"));
    ASSERT_TRUE(choose(form->categoryField(), 1));
    retype(form->costField(), QStringLiteral("5000"));
    WindowInput::click(form->saveButton());
    ASSERT_TRUE(waitFor([&] { return registerPage() != nullptr; }));
    // An asset whose two names differ, as an import or the server leaves it.
    run(QStringLiteral("UPDATE fixed_assets SET name_ar = 'مستودع', name_en = 'Warehouse'"));
    // Opened again because the row was changed behind the screen's back; the new register reads
    // the changed names.
    open();
    ASSERT_TRUE(waitFor([&] { return registerPage() && registerPage()->cards()->rowCount() == 1; }));
    EXPECT_EQ(registerPage()->cards()->index(0, 0).data(FixedAssetCardsModel::NameRole).toString(), QStringLiteral("مستودع"));
}

}  // namespace
