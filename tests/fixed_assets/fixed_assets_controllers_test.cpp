/*
 * Drives the add form, the edit form and the asset register through their controllers against the
 * test database, then checks the dialogs shown, the stored rows, the journal lines and the cash
 * balances. A typical test opens a cash box or bank, fills a form or a disposal choice, triggers
 * the save and reads the result back with SQL. Boxes and preferences are set up before the
 * controller they concern is used. The tests share the fixture's recorded dialogs, and many end by
 * summing the books again.
 */
#include "fixed_assets/fixed_assets_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_store.h"
#include "controller/fixed_assets/fixed_assets_view_controller.h"

#include "widget/fixed_assets/fixed_asset_cards.h"

#include <memory>
#include <utility>

namespace {

// The add form as its page leaves it after the user filled it.
std::unique_ptr<FixedAssetsAddControllerImp> filledAddForm(const QString& cost, const QString& category = "building") {
    auto c = std::make_unique<FixedAssetsAddControllerImp>(std::make_unique<LocalFixedAssetsStore>());
    c->onInit();
    c->nameAr.setText(QStringLiteral("سيارة"));
    c->purchaseCost.setText(cost);
    // The category is what fills the three accounts, so a form from this helper gets past the
    // account check without choosing them one by one.
    c->onCategoryChanged(category);
    return c;
}

}  // namespace

// Adds readers for the form tests: the text of the last dialog, and a form's three chosen accounts
// as one string of codes. The string runs asset/accumulated depreciation/expense, for example
// 1220/1221/5700, so one comparison covers all three.
class FixedAssetFormsTest : public FixedAssetsTest {
protected:
    QString lastMessage() const { return dialogs->lastRequest().message; }
    QString codeOf(std::optional<qint64> id) const {
        // An unset account shows as a dash, which keeps its place in the joined string visible
        // when a comparison fails.
        if (!id) return QStringLiteral("-");
        return scalar(QStringLiteral("SELECT code FROM accounts WHERE id = ?"), {*id}).toString();
    }
    QString accountsOf(const FixedAssetFormController& c) const {
        return codeOf(c.assetAccountId) + u'/' + codeOf(c.accumulatedDepreciationAccountId) + u'/' +
               codeOf(c.depreciationExpenseAccountId);
    }
};

TEST_F(FixedAssetFormsTest, CategoryPresetsFillTheAccounts) {
    auto c = std::make_unique<FixedAssetsAddControllerImp>(std::make_unique<LocalFixedAssetsStore>());
    c->onInit();
    EXPECT_EQ(c->assetNumber.text(), QStringLiteral("FA-2026-001"));
    c->onCategoryChanged(QStringLiteral("building"));
    EXPECT_EQ(accountsOf(*c), QStringLiteral("1220/1221/5700"));
    // Land names its asset account only: it is not depreciated.
    c->onCategoryChanged(QStringLiteral("land"));
    // A preset replaces just the accounts it names. 1221 and 5700 are still those of the building
    // chosen before, which is why the order of these category changes matters.
    EXPECT_EQ(accountsOf(*c), QStringLiteral("1210/1221/5700"));
    // Without accounts of their own, equipment and computers go to the
    // chart's "Furniture and Equipment".
    c->onCategoryChanged(QStringLiteral("equipment"));
    EXPECT_EQ(accountsOf(*c), QStringLiteral("1240/1241/5700"));
    c->onCategoryChanged(QStringLiteral("computer"));
    EXPECT_EQ(accountsOf(*c), QStringLiteral("1240/1241/5700"));

    // A new form is needed here: on the one above, the accounts of the earlier categories would
    // remain and the save would not stop at the missing accounts.
    auto fresh = std::make_unique<FixedAssetsAddControllerImp>(std::make_unique<LocalFixedAssetsStore>());
    fresh->onInit();
    fresh->onCategoryChanged(QStringLiteral("other"));
    fresh->addAsset();
    EXPECT_EQ(lastMessage(), QStringLiteral("يرجى اختيار جميع الحسابات المحاسبية"));
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 0);

    // Once 1250 and 1251 exist, equipment takes them instead of falling back to 1240 and 1241. The
    // controller is built after the insert so that its onInit runs against the extended chart.
    addEquipmentAccounts();
    auto withEquipment = std::make_unique<FixedAssetsAddControllerImp>(std::make_unique<LocalFixedAssetsStore>());
    withEquipment->onInit();
    withEquipment->onCategoryChanged(QStringLiteral("equipment"));
    EXPECT_EQ(accountsOf(*withEquipment), QStringLiteral("1250/1251/5700"));

    // This form has neither a category nor accounts, and the message names the category, so that
    // check comes before the one on the accounts.
    auto noCategory = std::make_unique<FixedAssetsAddControllerImp>(std::make_unique<LocalFixedAssetsStore>());
    noCategory->onInit();
    noCategory->addAsset();
    EXPECT_EQ(lastMessage(), QStringLiteral("يرجى اختيار فئة الأصل"));
}

TEST_F(FixedAssetFormsTest, DecliningRateFollowsTheYears) {
    // The rate is 100 divided by the years: 4 gives 25.00 and 3 gives 33.33. Years that cannot be
    // read give 20.00, the rate of a 5 year life. Zero years leave the field as it was, and
    // straight line sets it to 0.
    const QList<std::tuple<QString, QString, QString>> cases = {
        {"4", "declining_balance", "25.00"}, {"3", "declining_balance", "33.33"}, {"x", "declining_balance", "20.00"},
        {"0", "declining_balance", "7"},     {"4", "straight_line", "0"}};
    for (const auto& [years, method, rate] : cases) {
        FixedAssetsAddControllerImp c{std::make_unique<LocalFixedAssetsStore>()};
        // The 7 is a marker: it shows whether the method change wrote to the field or left it
        // alone. The years are set before the method because the change of method is what triggers
        // the calculation.
        c.depreciationRate.setText(QStringLiteral("7"));
        c.usefulLifeYears.setText(years);
        c.onDepreciationMethodChanged(method);
        EXPECT_EQ(c.depreciationRate.text(), rate) << years.toStdString() << " " << method.toStdString();
    }
}

// The box must hold the cost while negative balances are off.
TEST_F(FixedAssetFormsTest, BalanceCheckOfTheAdd) {
    setLanguage(QStringLiteral("en"));
    // The box has to exist before the form is built, since the form preselects it as the payer
    // during its setup.
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("3000"), QStringLiteral("1111"));
    auto c = filledAddForm(QStringLiteral("5000"));
    EXPECT_EQ(c->selectedTreasuryId.value_or(""), QString::number(box));
    c->addAsset();
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Insufficient Balance"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Current treasury balance: 3000.00\nRequired amount: 5000.00"));
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 0);

    // The same form can be saved again after the refusal. A cost equal to the balance passes, 3000
    // - 3000 = 0, so just a cost above the balance is refused.
    c->purchaseCost.setText(QStringLiteral("3000"));
    c->addAsset();
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Fixed asset added successfully"));
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 0);

    // The box is at 0 now, so with negative balances allowed a purchase of 5000 takes it to -5000.
    // The books must still agree below zero.
    prefs().setBool(QStringLiteral("allow_negative_balance"), true);
    auto more = filledAddForm(QStringLiteral("5000"));
    more->addAsset();
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 2);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), -5000);
    expectBooksBalance();
}

// A field that is no number fails the save naming the field; nothing is saved.
TEST_F(FixedAssetFormsTest, FieldsThatAreNoNumberFailTheSave) {
    // Pointers to members let one loop spoil a different field each round. The paired label is the
    // text the message must contain.
    const QList<std::pair<TextEditingController FixedAssetFormController::*, QString>> cases = {
        {&FixedAssetFormController::purchaseCost, "تكلفة الشراء"},
        {&FixedAssetFormController::salvageValue, "القيمة الإنقاذية"},
        {&FixedAssetFormController::usefulLifeYears, "العمر الإنتاجي (سنوات)"},
        {&FixedAssetFormController::usefulLifeMonths, "أشهر إضافية"}};
    for (const auto& [field, label] : cases) {
        // The form is built anew each round so that one bad field is tested at a time and the
        // message cannot come from an earlier one.
        auto c = filledAddForm(QStringLiteral("100"));
        ((*c).*field).setText(field == &FixedAssetFormController::salvageValue ? QString() : QStringLiteral("abc"));
        c->addAsset();
        EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("خطأ"));
        EXPECT_TRUE(lastMessage().contains(label)) << lastMessage().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 0);
}

TEST_F(FixedAssetFormsTest, SwitchOffSavesTheAssetWithoutEntryOrMoney) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("3000"), QStringLiteral("1111"));
    // With the switch off the asset row is still written, but the whole posting is skipped: no
    // journal entry, and the box stays at 3000 although the asset cost 1000.
    prefs().setBool(QStringLiteral("journal_auto_assets"), false);
    auto c = filledAddForm(QStringLiteral("1000"));
    c->addAsset();
    EXPECT_EQ(lastMessage(), QStringLiteral("تم إضافة الأصل الثابت بنجاح"));
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 1);
    EXPECT_EQ(assetEntries(), 0);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 3000);
}

// A refused purchase is named in a warning after the success; the asset stays.
TEST_F(FixedAssetFormsTest, RefusedPurchaseIsNamedToTheUser) {
    addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("3000"), QStringLiteral("1111"));
    // The trigger makes the box movement fail in the middle of the save. The checks then expect a
    // single error dialog and neither an asset row nor an entry, so the asset and its purchase are
    // stored together or not at all.
    refuseInserts(QStringLiteral("treasury_transactions"));
    auto c = filledAddForm(QStringLiteral("1000"));
    c->addAsset();
    ASSERT_EQ(dialogs->count(), 1) << "a refusal, never a success";
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    // The database's own refusal text has to reach the user inside the message; it is the string
    // raised by the trigger.
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("refused treasury_transactions"))) << lastMessage().toStdString();
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 0);
    EXPECT_EQ(assetEntries(), 0);
}

// The edit form starts from the purchase in force: a cost edit refunds and
// pays the same bank, with the same cost center.
TEST_F(FixedAssetFormsTest, EditStartsFromThePurchaseInForce) {
    addLinkedCash(CashKind::Treasury, QStringLiteral("Box A"), QStringLiteral("9000"), QStringLiteral("1111"));
    // Both banks sit on the same account 1112, so the account balance could not show which one
    // paid. Their own balances can, and paying from the second one catches a form that falls back
    // to the first.
    const qint64 bankA = addLinkedCash(CashKind::Bank, QStringLiteral("Bank A"), QStringLiteral("9000"), QStringLiteral("1112"));
    const qint64 bankB = addLinkedCash(CashKind::Bank, QStringLiteral("Bank B"), QStringLiteral("9000"), QStringLiteral("1112"));
    const qint64 center = scalar(QStringLiteral("SELECT id FROM cost_centers WHERE code = 'CC-201'")).toLongLong();
    auto add = filledAddForm(QStringLiteral("1000"));
    add->onPaymentMethodChanged(QStringLiteral("bank"));
    add->onBankChanged(QString::number(bankB));
    add->setCostCenterId(center);
    add->addAsset();
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bankB), 8000);

    const FixedAssetModel stored = FixedAssetModel::fromJson(LocalFixedAssetsData().getData().first());
    auto edit = std::make_unique<FixedAssetsEditControllerImp>(std::make_unique<LocalFixedAssetsStore>());
    // startWith comes before onInit in each edit test, so the asset to edit is already in place
    // when the form sets itself up.
    edit->startWith(stored);
    edit->onInit();
    EXPECT_EQ(edit->paymentMethod, QStringLiteral("bank"));
    EXPECT_EQ(edit->selectedBankId.value_or(""), QString::number(bankB));
    EXPECT_EQ(edit->costCenterId.value_or(0), center);
    EXPECT_EQ(edit->purchaseCost.text(), QStringLiteral("1000.0"));
    edit->purchaseCost.setText(QStringLiteral("1500"));
    edit->editAsset();
    EXPECT_EQ(lastMessage(), QStringLiteral("تم تعديل الأصل الثابت بنجاح"));
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bankA), 9000);
    // Bank B stood at 8000 after the purchase: the refund of 1000 brings it to 9000 and the new
    // payment of 1500 leaves 7500. Bank A must not move.
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bankB), 7500);
    // The edit posts a new purchase entry, so the highest id is the one that has to carry the cost
    // center over.
    const qint64 newest = scalar(QStringLiteral("SELECT MAX(id) FROM journal_entries WHERE reference_type = 'asset_purchase'")).toLongLong();
    EXPECT_EQ(scalar(QStringLiteral("SELECT cost_center_id FROM journal_entry_lines WHERE journal_entry_id = ? AND line_number = 1"),
                     {newest}).toLongLong(),
              center);
    expectBooksBalance();
}

// A cost edit that takes more than the box holds after its refund is refused.
TEST_F(FixedAssetFormsTest, EditBalanceCheckCountsTheRefund) {
    setLanguage(QStringLiteral("en"));
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("1500"), QStringLiteral("1111"));
    filledAddForm(QStringLiteral("1000"))->addAsset();
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 500);
    const FixedAssetModel stored = FixedAssetModel::fromJson(LocalFixedAssetsData().getData().first());
    {
        auto edit = std::make_unique<FixedAssetsEditControllerImp>(std::make_unique<LocalFixedAssetsStore>());
        edit->startWith(stored);
        edit->onInit();
        edit->purchaseCost.setText(QStringLiteral("1600"));
        edit->editAsset();
        // The box holds 500, but the edit first gives back the 1000 paid, so 1500 is available and
        // 1600 is too much. The message shows the 1500, not the 500 in the box.
        EXPECT_EQ(lastMessage(), QStringLiteral("Current treasury balance: 1500.00\nRequired amount: 1600.00"));
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT purchase_cost FROM fixed_assets")).toDouble(), 1000);
    }
    // The same stored model can start a second edit because the refused one changed nothing. At
    // 1500 the cost uses up exactly what is available: 500 + 1000 - 1500 = 0.
    auto edit = std::make_unique<FixedAssetsEditControllerImp>(std::make_unique<LocalFixedAssetsStore>());
    edit->startWith(stored);
    edit->onInit();
    edit->purchaseCost.setText(QStringLiteral("1500"));
    edit->editAsset();
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 0);
    expectBooksBalance();
}

// Without a purchase in force a cost edit posts only while the switch is on.
TEST_F(FixedAssetFormsTest, EditWithoutPurchaseInForceFollowsTheSwitch) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("9000"), QStringLiteral("1111"));
    // The switch goes off before the asset is added, so no purchase entry exists for the later
    // edit to reverse or replace.
    prefs().setBool(QStringLiteral("journal_auto_assets"), false);
    filledAddForm(QStringLiteral("1000"))->addAsset();
    const FixedAssetModel stored = FixedAssetModel::fromJson(LocalFixedAssetsData().getData().first());
    auto edit = std::make_unique<FixedAssetsEditControllerImp>(std::make_unique<LocalFixedAssetsStore>());
    edit->startWith(stored);
    edit->onInit();
    edit->purchaseCost.setText(QStringLiteral("1200"));
    edit->editAsset();
    EXPECT_EQ(assetEntries(), 0);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 9000);
    // The edit form stores no account choice.
    edit->setAssetAccountId(accountId(QStringLiteral("1230")));
    edit->editAsset();
    // The account is still 1220, the one the building preset gave when the asset was added,
    // although the form was told 1230 before saving.
    EXPECT_EQ(scalar(QStringLiteral("SELECT asset_account_id FROM fixed_assets")).toLongLong(), accountId(QStringLiteral("1220")));
}

class FixedAssetRegisterTest : public FixedAssetsTest {};

TEST_F(FixedAssetRegisterTest, FiltersAndDisposal) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("1000"), QStringLiteral("1111"));
    FixedAssetsViewControllerImp empty{std::make_unique<LocalFixedAssetsStore>()};
    empty.onInit();
    EXPECT_EQ(empty.statusRequest, StatusRequest::empty);

    LocalFixedAssetsData data;
    QVariantMap first = assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 10000);
    const qint64 van = data.addData(first);
    // Sets the depreciation directly in the row, with no journal entry behind it. The van's book
    // value becomes 10000 - 6000 = 4000.
    run(QStringLiteral("UPDATE fixed_assets SET accumulated_depreciation = 6000 WHERE id = ?"), {van});
    data.addData(assetRow(QStringLiteral("FA-2026-002"), QStringLiteral("Desk"), 800, QStringLiteral("furniture")));

    FixedAssetsViewControllerImp c{std::make_unique<LocalFixedAssetsStore>()};
    c.onInit();
    EXPECT_EQ(c.statusFilter, QStringLiteral("active"));
    EXPECT_EQ(c.shownAssets.size(), 2);
    c.filterByCategory(QStringLiteral("furniture"));
    ASSERT_EQ(c.shownAssets.size(), 1);
    EXPECT_EQ(c.shownAssets.first().nameAr.value_or(""), QStringLiteral("Desk"));
    // The filter has to go back to all categories, or the search for the van below would run over
    // the furniture alone.
    c.filterByCategory(QStringLiteral("all"));

    // Keeps a copy of the van, because the disposal changes the list that the loop reads from.
    FixedAssetModel asset;
    for (const FixedAssetModel& a : c.shownAssets)
        if (a.id == van) asset = a;
    DisposalChoice sale;
    sale.date = QStringLiteral("2026-06-30");
    sale.amountText = QStringLiteral("5000");
    sale.treasuryId = c.treasuries.first().id;
    c.confirmDisposal(asset, sale);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم استبعاد الأصل بنجاح"));
    EXPECT_EQ(c.statusRequest, StatusRequest::success);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 6000);
    // The status filter is still on active, so the disposed van drops out and the desk alone
    // remains. The box went from 1000 to 6000 with the sale.
    EXPECT_EQ(c.shownAssets.size(), 1);
    c.filterByStatus(QStringLiteral("disposed"));
    ASSERT_EQ(c.shownAssets.size(), 1);
    EXPECT_EQ(c.shownAssets.first().id, van);
    c.filterByStatus(QStringLiteral("all"));
    EXPECT_EQ(c.shownAssets.size(), 2);
    // A category the controller does not know gets a fallback colour but an empty name.
    EXPECT_EQ(FixedAssetsViewController::getCategoryColor(QStringLiteral("ship")), QStringLiteral("#8A9BB5"));
    EXPECT_EQ(FixedAssetsViewController::getCategoryName(QStringLiteral("ship")), QString());
    expectBooksBalance();
}

// The untouched dialog: sold today for 0, the book value as a loss, no money;
// a bank with no account receives on 1112.
TEST_F(FixedAssetRegisterTest, UntouchedDialogAndBankWithoutAccount) {
    // cashBox is used instead of addLinkedCash because this bank must have no account of its own.
    const qint64 bank = cashBox(CashKind::Bank, QStringLiteral("Plain"), QStringLiteral("100"));
    LocalFixedAssetsData data;
    const qint64 first = data.addData(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 4000));
    const qint64 second = data.addData(assetRow(QStringLiteral("FA-2026-002"), QStringLiteral("Car"), 4000));
    FixedAssetsViewControllerImp c{std::make_unique<LocalFixedAssetsStore>()};
    c.onInit();
    // Looks the asset up by id in the controller's current list at each call, so the second
    // disposal does not depend on positions in the list after the first. An id that is not found
    // gives an empty model.
    const auto assetOf = [&](qint64 id) {
        for (const FixedAssetModel& a : c.loadedAssets)
            if (a.id == id) return a;
        return FixedAssetModel();
    };
    DisposalChoice untouched;
    untouched.date = AppClock::today().toString(Qt::ISODate);
    c.confirmDisposal(assetOf(first), untouched);
    using L = std::tuple<QString, double, double>;
    // With an amount of 0 the full book value of 4000 is the loss, debited to 7100. No line of 0
    // is written for cash or for accumulated depreciation.
    EXPECT_EQ(linesOf(entryOf(QStringLiteral("asset_disposal"), first)), (QList<L>{{"7100", 4000, 0}, {"1220", 0, 4000}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT disposal_type || '|' || disposal_date FROM fixed_assets WHERE id = ?"), {first}).toString(),
              QStringLiteral("sold|") + untouched.date);

    DisposalChoice byBank;
    byBank.date = QStringLiteral("2026-06-30");
    byBank.amountText = QStringLiteral("4500");
    byBank.method = QStringLiteral("bank");
    byBank.bankId = QString::number(bank);
    c.confirmDisposal(assetOf(second), byBank);
    // The sale brings 4500 for a book value of 4000, so the gain of 500 is credited to 7100, the
    // same account that takes a loss. The bank goes from 100 to 4600.
    EXPECT_EQ(linesOf(entryOf(QStringLiteral("asset_disposal"), second)),
              (QList<L>{{"1112", 4500, 0}, {"1220", 0, 4000}, {"7100", 0, 500}}));
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bank), 4600);
    expectBooksBalance();
}

namespace {

// Presses save again from inside the first save's message, as a second
// click while a save runs would.
class PressingAgainDialogs : public RecordingDialogs {
public:
    std::function<void()> again;
    void show(const Request& request, Answer answer = {}) override {
        RecordingDialogs::show(request, std::move(answer));
        // The callback is taken out and cleared before it runs. If the inner press showed a dialog
        // of its own, show would be entered again and would find nothing left to press, so the
        // calls cannot go on without end.
        if (auto press = std::exchange(again, {})) press();
    }
};

}  // namespace

TEST_F(FixedAssetFormsTest, SecondPressWhileSavingDoesNothing) {
    addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("3000"), QStringLiteral("1111"));
    auto* mine = new PressingAgainDialogs;
    // The replacement is registered before the form is built and used, and the fixture's pointer
    // follows it so that helpers reading the last dialog look at the same object.
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), mine, true);
    dialogs = mine;
    auto c = filledAddForm(QStringLiteral("1000"));
    // The callback holds the form by reference, so the form must outlive each show; it does, since
    // it lives to the end of the test.
    mine->again = [&c] { c->addAsset(); };
    c->addAsset();
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 1);
    EXPECT_EQ(assetEntries(), 1);
    // One message in total means the inner press was dropped silently, neither saving nor
    // reporting an error.
    EXPECT_EQ(mine->count(), 1);
    // Once the save has ended the button works again.
    c->assetNumber.setText(QStringLiteral("FA-2026-002"));
    c->addAsset();
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 2);
}

TEST(FixedAssetCardsTest, AmountsShowTwoDecimalsOrZero) {
    // A present amount gets two decimals, while a missing one is a bare 0. An unknown category
    // borrows the glyph of the category "other".
    EXPECT_EQ(FixedAssetCardsModel::amountText(1500.0), QStringLiteral("1500.00"));
    EXPECT_EQ(FixedAssetCardsModel::amountText(std::nullopt), QStringLiteral("0"));
    EXPECT_EQ(FixedAssetCardsModel::glyphOf(QStringLiteral("ship")), FixedAssetCardsModel::glyphOf(QStringLiteral("other")));
}

// With the automatic journal for assets off a sale disposes the asset and
// moves no money.
TEST_F(FixedAssetRegisterTest, DisposalWithTheSwitchOffMovesNoMoney) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("1000"), QStringLiteral("1111"));
    const qint64 id = LocalFixedAssetsData().addData(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 4000));
    // The switch goes off after the asset is stored. The zero entries expected below therefore
    // also show that adding a bare row through addData posts nothing by itself.
    prefs().setBool(QStringLiteral("journal_auto_assets"), false);
    FixedAssetsViewControllerImp c{std::make_unique<LocalFixedAssetsStore>()};
    c.onInit();
    DisposalChoice sale;
    sale.date = QStringLiteral("2026-06-30");
    sale.amountText = QStringLiteral("3000");
    sale.treasuryId = QString::number(box);
    c.confirmDisposal(c.loadedAssets.first(), sale);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم استبعاد الأصل بنجاح"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT status FROM fixed_assets WHERE id = ?"), {id}).toString(), QStringLiteral("disposed"));
    EXPECT_EQ(assetEntries(), 0);
    // The sale named the box and an amount of 3000, yet the box keeps its 1000: the switch holds
    // back the money as well as the entry.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 1000);
}
