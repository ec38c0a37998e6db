/*
 * Checks the fixed assets store without any screen: numbering, book value and lists on the data
 * class, then the saves that join an asset change to its journal entry and its money. A purchase,
 * a correction or a disposal goes through LocalFixedAssetSaving, which must write the asset, the
 * entry and the cash or supplier movement together or not at all. Corrections never alter a posted
 * entry: they reverse the purchase in force and post a new one. The tests read the tables
 * directly, so the texts, line order and signs they expect are part of what must be kept.
 */
#include "fixed_assets/fixed_assets_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/error_log_service.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/domain/posting/posting_error.h"

// Suggested numbers: the newest row's middle part and serial + 1, past
// numbers already taken.
TEST_F(FixedAssetsTest, SuggestedNumbers) {
    LocalFixedAssetsData data;
    // An empty table has no newest row to follow, so numbering starts at 001.
    EXPECT_EQ(data.generateAssetNumber(), QStringLiteral("FA-2026-001"));
    // The numbers are added in the order listed, so the last one is the newest. With 010 then 003
    // the answer is 004, not 011: it follows the newest row, not the highest serial. Three digits
    // are a minimum width: 999 goes on to 1000. The middle part is copied from the newest row, as
    // 2025 and 2027 show.
    const QList<std::pair<QStringList, QString>> cases = {
        {{"FA-2026-009"}, "FA-2026-010"},
        {{"FA-2025-999"}, "FA-2025-1000"},
        {{"FA-2027-004"}, "FA-2027-005"},
        {{"FA-2026-010", "FA-2026-003"}, "FA-2026-004"},
        // The suggestion is taken already: the next free serial.
        {{"FA-2026-004", "FA-2026-005", "FA-2026-003"}, "FA-2026-006"},
    };
    for (const auto& [numbers, expected] : cases) {
        // Emptied for each case, or the rows of the case before would take part in the numbering.
        run(QStringLiteral("DELETE FROM fixed_assets"));
        for (const QString& n : numbers) data.addData(assetRow(n, n, 100));
        EXPECT_EQ(data.generateAssetNumber(), expected) << numbers.join(",").toStdString();
    }
    run(QStringLiteral("DELETE FROM fixed_assets"));
    // A serial that is not a number can't be counted on from; this is an error, not a silent start
    // at 001.
    data.addData(assetRow(QStringLiteral("FA-2026-X"), QStringLiteral("x"), 1));
    EXPECT_THROW(data.generateAssetNumber(), FixedAssetError);
}

TEST_F(FixedAssetsTest, TakenNumberIsRefusedWithNothingWritten) {
    LocalFixedAssetsData data;
    const qint64 first = data.addData(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1000));
    const qint64 second = data.addData(assetRow(QStringLiteral("FA-2026-002"), QStringLiteral("Car"), 1000));
    try {
        LocalFixedAssetSaving::add(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Other"), 500),
                                   purchase(QStringLiteral("cash"), 500, QStringLiteral("1")));
        // FAIL() returns from the test and throws nothing, so the catch below can't swallow it.
        FAIL() << "a taken number was saved";
    } catch (const FixedAssetError& e) {
        EXPECT_EQ(e.displayText(), QStringLiteral("رقم الأصل موجود مسبقاً"));
    }
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 2);
    // The refusal comes with a purchase attached, and that must not have been posted either.
    EXPECT_EQ(assetEntries(), 0);
    // An asset keeps its own number; another's is refused.
    QVariantMap own = assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van 2"), 1000);
    own.insert(QStringLiteral("id"), first);
    // editData returns the number of rows changed. The check for a taken number has to leave out
    // the row being edited, or no asset could be saved under its own number.
    EXPECT_EQ(data.editData(own), 1);
    QVariantMap other = own;
    other.insert(QStringLiteral("id"), second);
    EXPECT_THROW(data.editData(other), FixedAssetError);
}

TEST_F(FixedAssetsTest, EditRecomputesBookValueDownToSalvage) {
    LocalFixedAssetsData data;
    const qint64 id = data.addData(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 10000));
    // Set straight in the table, as if depreciation had already been posted.
    run(QStringLiteral("UPDATE fixed_assets SET accumulated_depreciation = 9500 WHERE id = ?"), {id});
    // Book value is cost less accumulated depreciation, but not below the salvage value of 1,000.
    // For 10,000 - 9,500 = 500 the floor applies and gives 1,000; 12,000 - 9,500 = 2,500 stands as
    // it is.
    const QList<std::pair<double, double>> cases = {{10000, 1000}, {12000, 2500}};
    for (const auto& [cost, book] : cases) {
        QVariantMap row = editRow(id, QStringLiteral("FA-2026-001"), QStringLiteral("Van"), cost);
        row.insert(QStringLiteral("salvage_value"), 1000.0);
        data.editData(row);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT net_book_value FROM fixed_assets WHERE id = ?"), {id}).toDouble(), book);
    }
}

TEST_F(FixedAssetsTest, ActiveAssetsLeaveOutDisposedAndInactive) {
    LocalFixedAssetsData data;
    // Added out of number order on purpose, so that the lists below show their own sorting and not
    // the order of insertion.
    data.addData(assetRow(QStringLiteral("FA-2026-002"), QStringLiteral("B"), 1));
    const qint64 disposed = data.addData(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("A"), 1));
    const qint64 inactive = data.addData(assetRow(QStringLiteral("FA-2026-003"), QStringLiteral("C"), 1));
    data.addData(assetRow(QStringLiteral("FA-2026-000"), QStringLiteral("Z"), 1));
    data.disposeAsset(disposed, QStringLiteral("2026-03-01"), QStringLiteral("sold"), 0);
    // Inactive is a flag apart from the status; an asset with either mark is left out of the
    // active list.
    run(QStringLiteral("UPDATE fixed_assets SET is_active = 0 WHERE id = ?"), {inactive});
    QStringList active;
    for (const QVariantMap& r : data.getActiveAssets()) active.append(r.value("asset_number").toString());
    // Sorted by number, lowest first: 000 was added last and still leads.
    EXPECT_EQ(active, QStringList({"FA-2026-000", "FA-2026-002"}));
    // The full list keeps the inactive asset and begins with the highest number.
    EXPECT_EQ(data.getData().first().value("asset_number").toString(), QStringLiteral("FA-2026-003"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT status FROM fixed_assets WHERE id = ?"), {disposed}).toString(),
              QStringLiteral("disposed"));
}

// A cash purchase: the entry's text and lines, the box's movement.
TEST_F(FixedAssetsTest, CashPurchaseEntryAndMoney) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("3000"), QStringLiteral("1111"));
    // More than the 3,000 in the box, so the test also shows that a purchase may take the box
    // below zero.
    AssetPurchase p = purchase(QStringLiteral("cash"), 5000, QString::number(box));
    p.costCenterId = scalar(QStringLiteral("SELECT id FROM cost_centers WHERE code = 'CC-101'")).toLongLong();
    const AssetSaveOutcome o = LocalFixedAssetSaving::add(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 5000), p);
    const qint64 entry = entryOf(QStringLiteral("asset_purchase"), o.assetId);
    ASSERT_GT(entry, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT description || '|' || entry_date FROM journal_entries WHERE id = ?"), {entry}).toString(),
              QStringLiteral("شراء أصل ثابت: Van (FA-2026-001)|2026-01-31"));
    using L = std::tuple<QString, double, double>;
    // The asset is debited first and the payer credited second; the line_number lookups below rely
    // on this order.
    EXPECT_EQ(linesOf(entry), (QList<L>{{"1220", 5000, 0}, {"1111", 0, 5000}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT description FROM journal_entry_lines WHERE journal_entry_id = ? AND line_number = 1"),
                     {entry}).toString(),
              QStringLiteral("تكلفة اقتناء: Van"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cost_center_id FROM journal_entry_lines WHERE journal_entry_id = ? AND line_number = 1"),
                     {entry}).toLongLong(),
              *p.costCenterId);
    EXPECT_EQ(scalar(QStringLiteral("SELECT description FROM journal_entry_lines WHERE journal_entry_id = ? AND line_number = 2"),
                     {entry}).toString(),
              QStringLiteral("دفع ثمن: Van"));
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), -2000);
    // The movement keeps the balance on both sides of it, 3,000 before and -2,000 after, and
    // points to the asset by id, not to the journal entry.
    QSqlQuery m = run(QStringLiteral("SELECT transaction_type, amount, balance_before, balance_after, reference_type, reference_id "
                                     "FROM treasury_transactions WHERE reference_type = 'asset_purchase'"));
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.value(0).toString(), QStringLiteral("out"));
    EXPECT_DOUBLE_EQ(m.value(1).toDouble(), 5000);
    EXPECT_DOUBLE_EQ(m.value(2).toDouble(), 3000);
    EXPECT_DOUBLE_EQ(m.value(3).toDouble(), -2000);
    EXPECT_EQ(m.value(5).toLongLong(), o.assetId);
    // A purchase of zero is no error: there is simply no entry, and nullopt says so.
    EXPECT_EQ(LocalAssetJournalHelper::createPurchaseEntry(purchase(QStringLiteral("cash"), 0, QString::number(box))), std::nullopt);
    expectBooksBalance();
}

// Cost edits reverse the purchase in force with exactly its payment and
// post the new one: the box ends lower by the last cost only.
TEST_F(FixedAssetsTest, CashCostEditsReturnEachPaymentOnce) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("5000"), QStringLiteral("1111"));
    const QString boxId = QString::number(box);
    const AssetSaveOutcome o = LocalFixedAssetSaving::add(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1000),
                                                          purchase(QStringLiteral("cash"), 1000, boxId));
    double previous = 1000;
    // edit() is told the cost being replaced, so it has to follow along: 1,000 to 1,200, then
    // 1,200 to 1,500.
    for (const double cost : {1200.0, 1500.0}) {
        QVariantMap row = assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), cost);
        row.insert(QStringLiteral("id"), o.assetId);
        LocalFixedAssetSaving::edit(row, previous, purchase(QStringLiteral("cash"), cost, boxId), true);
        previous = cost;
    }
    // 5,000 - 1,000 + 1,000 - 1,200 + 1,200 - 1,500 = 3,500. A refund left out or made twice would
    // show here.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 3500);
    // Index 0 picks the first entry of its kind; two edits leave three purchases and two
    // reversals.
    const qint64 first = entryOf(QStringLiteral("asset_purchase"), o.assetId, 0);
    const qint64 firstReversal = entryOf(QStringLiteral("reversal"), o.assetId, 0);
    // The reversed entry stays, marked and pointing to the entry that reversed it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT is_reversed || '|' || reversed_by FROM journal_entries WHERE id = ?"), {first}).toString(),
              QStringLiteral("1|") + QString::number(firstReversal));
    // A reversal carries today's date, not that of the purchase it undoes, and is marked as a
    // reversing entry.
    EXPECT_EQ(scalar(QStringLiteral("SELECT description || '|' || entry_date || '|' || is_reversing_entry FROM journal_entries "
                                    "WHERE id = ?"),
                     {firstReversal})
                  .toString(),
              QStringLiteral("عكس قيد شراء أصل محذوف: Van (تعديل)|") + AppClock::today().toString(Qt::ISODate) +
                  QStringLiteral("|1"));
    using L = std::tuple<QString, double, double>;
    // Same accounts in the same order, with debit and credit swapped.
    EXPECT_EQ(linesOf(firstReversal), (QList<L>{{"1220", 0, 1000}, {"1111", 1000, 0}}));
    // The rule behind all corrections: an asset has at most one purchase that is not reversed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'asset_purchase' AND "
                                    "reference_id = ? AND is_reversed = 0"),
                     {o.assetId}).toInt(),
              1);
    // The inner SELECT puts the movements in id order before they are joined. Each refund equals
    // the payment just before it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT GROUP_CONCAT(transaction_type || ':' || amount, ' ') FROM (SELECT * FROM "
                                    "treasury_transactions WHERE reference_id = ? ORDER BY id)"),
                     {o.assetId}).toString(),
              QStringLiteral("out:1000.0 in:1000.0 out:1200.0 in:1200.0 out:1500.0"));
    // A name-only edit posts nothing.
    const int entries = assetEntries();
    QVariantMap renamed = assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van B"), 1500);
    renamed.insert(QStringLiteral("id"), o.assetId);
    // With the cost unchanged and no purchase given, the 1,500 purchase stays in force, even
    // though the switch is on.
    LocalFixedAssetSaving::edit(renamed, 1500, std::nullopt, true);
    EXPECT_EQ(assetEntries(), entries);
    expectBooksBalance();
}

// On credit: the supplier owes by the exact amounts, down below zero too.
TEST_F(FixedAssetsTest, CreditPurchaseAndCorrectionsMoveTheSupplierExactly) {
    const qint64 supplier = addSupplier(QStringLiteral("Builder"));
    const QString sid = QString::number(supplier);
    const AssetSaveOutcome o = LocalFixedAssetSaving::add(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 2000),
                                                          purchase(QStringLiteral("credit"), 2000, sid));
    // On credit no cash moves: account 2100 takes the credit and the supplier's own balance rises
    // by the same amount.
    EXPECT_DOUBLE_EQ(supplierBalance(supplier), 2000);
    using L = std::tuple<QString, double, double>;
    EXPECT_EQ(linesOf(entryOf(QStringLiteral("asset_purchase"), o.assetId)), (QList<L>{{"1220", 2000, 0}, {"2100", 0, 2000}}));
    QVariantMap row = assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 2500);
    row.insert(QStringLiteral("id"), o.assetId);
    LocalFixedAssetSaving::edit(row, 2000, purchase(QStringLiteral("credit"), 2500, sid), true);
    // 2,000 - 2,000 + 2,500.
    EXPECT_DOUBLE_EQ(supplierBalance(supplier), 2500);

    // The supplier paid down to 300 meanwhile: a reversal of 2,500 lowers it
    // by exactly that much.
    run(QStringLiteral("UPDATE supplier SET balance = 300 WHERE id = ?"), {supplier});
    ASSERT_TRUE(LocalAssetJournalHelper::reverseOnDelete(o.assetId, QStringLiteral("Van"), QStringLiteral("1")).has_value());
    // 300 - 2,500 = -2,200. Stopping at zero would lose 2,200 that the supplier now owes back.
    EXPECT_DOUBLE_EQ(supplierBalance(supplier), -2200);
    // Nothing left in force: a second reversal writes nothing.
    const int entries = assetEntries();
    // The first reversal left no purchase in force, so nullopt comes back and neither the entries
    // nor the supplier move again.
    EXPECT_FALSE(LocalAssetJournalHelper::reverseOnDelete(o.assetId, QStringLiteral("Van"), QStringLiteral("1")).has_value());
    EXPECT_EQ(assetEntries(), entries);
    EXPECT_DOUBLE_EQ(supplierBalance(supplier), -2200);
    expectBooksBalance();
}

// A purchase paid by the bank, corrected to be paid from a box: the refund
// goes back to the bank that paid, the new payment comes from the box.
TEST_F(FixedAssetsTest, CorrectionRefundsThePayerOfTheReversedPurchase) {
    const qint64 bank = addLinkedCash(CashKind::Bank, QStringLiteral("Bank"), QStringLiteral("9000"), QStringLiteral("1112"));
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("9000"), QStringLiteral("1111"));
    const AssetSaveOutcome o = LocalFixedAssetSaving::add(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 4000),
                                                          purchase(QStringLiteral("bank"), 4000, QString::number(bank)));
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bank), 5000);
    QVariantMap row = assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 3000);
    row.insert(QStringLiteral("id"), o.assetId);
    // Both the amount and the payer change here. Refunding by the new payment details would leave
    // the bank at 5,000 and the box at 10,000.
    LocalFixedAssetSaving::edit(row, 4000, purchase(QStringLiteral("cash"), 3000, QString::number(box)), true);
    // 5,000 + 4,000: the bank is back where it began, and the box pays 3,000 of its 9,000.
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bank), 9000);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 6000);
    const auto inForce = LocalAssetJournalHelper::purchaseInForce(o.assetId);
    ASSERT_TRUE(inForce.has_value());
    // The purchase in force is now the corrected one, so a further correction would refund the
    // box.
    EXPECT_EQ(inForce->paymentMethod, QStringLiteral("cash"));
    EXPECT_EQ(inForce->treasuryId, QString::number(box));
    expectBooksBalance();
}

// With no purchase in force a cost edit posts the new one only when asked.
TEST_F(FixedAssetsTest, CostEditWithoutPurchaseInForceFollowsTheSwitch) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("5000"), QStringLiteral("1111"));
    // Saved without a purchase, as for an asset whose cost was never posted.
    const AssetSaveOutcome o =
        LocalFixedAssetSaving::add(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1000), std::nullopt);
    QVariantMap row = assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1200);
    row.insert(QStringLiteral("id"), o.assetId);
    // The last argument is the switch. With it off the asset's cost may change while the books
    // stay untouched.
    LocalFixedAssetSaving::edit(row, 1000, purchase(QStringLiteral("cash"), 1200, QString::number(box)), false);
    EXPECT_EQ(assetEntries(), 0);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 5000);
    row.insert(QStringLiteral("purchase_cost"), 1300.0);
    // With it on the whole new cost is posted, 5,000 - 1,300 = 3,700, and not just the 100 by
    // which it rose, since nothing was posted before.
    LocalFixedAssetSaving::edit(row, 1200, purchase(QStringLiteral("cash"), 1300, QString::number(box)), true);
    EXPECT_EQ(assetEntries(), 1);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 3700);
    expectBooksBalance();
}

// A refused entry refuses the asset change with it: nothing of the save is
// kept, and the old purchase stays in force.
TEST_F(FixedAssetsTest, RefusedEntryRefusesTheAssetChangeWhole) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("5000"), QStringLiteral("1111"));
    const QString boxId = QString::number(box);
    // Runs a save and gives back the refusal's text, or "(saved)" if there was none. Posting and
    // SQL errors are the two refusals expected; another exception would fail the test.
    const auto refusal = [](const std::function<void()>& save) {
        try {
            save();
        } catch (const PostingError& e) {
            return e.message();
        } catch (const SqlRunner::Error& e) {
            return e.message();
        }
        return QStringLiteral("(saved)");
    };
    // The money is written after the asset row and the entry, so blocking it makes the save fail
    // when both are already in the transaction and have to be undone.
    refuseInserts(QStringLiteral("treasury_transactions"));
    // The text shows that the blocked insert caused the refusal, and not some earlier check that
    // would prove nothing about undoing.
    EXPECT_TRUE(refusal([&] {
                    LocalFixedAssetSaving::add(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1000),
                                               purchase(QStringLiteral("cash"), 1000, boxId));
                }).contains(QStringLiteral("refused treasury_transactions")));
    EXPECT_EQ(count(QStringLiteral("fixed_assets")), 0);
    EXPECT_EQ(assetEntries(), 0);
    allowInserts(QStringLiteral("treasury_transactions"));

    const AssetSaveOutcome added = LocalFixedAssetSaving::add(
        assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1200), purchase(QStringLiteral("cash"), 1200, boxId));
    ASSERT_EQ(assetEntries(), 1);
    // Now the edit fails at the refund, with the asset row already changed and the reversal entry
    // already written.
    refuseInserts(QStringLiteral("treasury_transactions"));
    QVariantMap row = assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1500);
    row.insert(QStringLiteral("id"), added.assetId);
    EXPECT_NE(refusal([&] { LocalFixedAssetSaving::edit(row, 1200, purchase(QStringLiteral("cash"), 1500, boxId), true); }),
              QStringLiteral("(saved)"));
    // Back to the old cost: the row's change is undone together with the entry.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT purchase_cost FROM fixed_assets")).toDouble(), 1200);
    // No reversal stands alone: the 1,200 purchase is still in force.
    EXPECT_EQ(assetEntries(), 1);
    EXPECT_EQ(LocalAssetJournalHelper::purchaseInForce(added.assetId)->total, 1200);
    // 5,000 - 1,200, with neither the refund nor the new payment kept.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 3800);
    allowInserts(QStringLiteral("treasury_transactions"));
    expectBooksBalance();
}

namespace {

// One disposal with the entry and the box balance it must lead to.
struct DisposalCase {
    // Names the case in failure messages and makes its asset number unique, which the store
    // insists on.
    const char* name;
    double cost;
    double accumulated;
    double proceeds;
    const char* type;
    // False leaves the receiving method, box and account unset.
    bool intoBox;
    // Account, debit and credit, in the order the lines are posted.
    QList<std::tuple<QString, double, double>> lines;
    // The box opens at 1,000 for each case, so this is 1,000 plus the proceeds that go into it.
    double boxAfter;
};

}  // namespace

// The worked disposals: lines in order, the money into the box.
TEST_F(FixedAssetsTest, DisposalEntriesAndMoney) {
    using L = std::tuple<QString, double, double>;
    // Gain or loss is proceeds less book value. At cost 10,000 and accumulated 6,000 the book
    // value is 4,000: selling for 5,000 credits 7100 with 1,000, selling for 3,000 debits it with
    // 1,000. A loss stands before the asset's credit and a gain after it. Lines of zero are left
    // out: the fully depreciated asset has none for 7100, the undepreciated one none for 1221.
    const QList<DisposalCase> cases = {
        {"sold above book", 10000, 6000, 5000, "sold", true,
         {L{"1221", 6000, 0}, L{"1111", 5000, 0}, L{"1220", 0, 10000}, L{"7100", 0, 1000}}, 6000},
        {"sold below book", 10000, 6000, 3000, "sold", true,
         {L{"1221", 6000, 0}, L{"1111", 3000, 0}, L{"7100", 1000, 0}, L{"1220", 0, 10000}}, 4000},
        {"fully depreciated, scrapped", 8000, 8000, 0, "scrapped", false, {L{"1221", 8000, 0}, L{"1220", 0, 8000}}, 1000},
        {"no depreciation, scrapped", 4000, 0, 0, "scrapped", false, {L{"7100", 4000, 0}, L{"1220", 0, 4000}}, 1000},
    };
    for (const DisposalCase& c : cases) {
        SCOPED_TRACE(c.name);
        run(QStringLiteral("DELETE FROM treasury_transactions"));
        // The earlier case's box stays on the account, emptied and set aside,
        // so the new one starts from its own opening balance alone.
        run(QStringLiteral("UPDATE treasuries SET current_balance = 0, is_active = 0, is_default = 0"));
        const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("1000"), QStringLiteral("1111"));
        // The row's number differs from the FA-1 given to the disposal; the entry's text is
        // expected to use the disposal's.
        QVariantMap row = assetRow(QStringLiteral("FA-") + QString::fromLatin1(c.name), QStringLiteral("Van"), c.cost);
        const qint64 id = LocalFixedAssetsData().addData(row);
        AssetDisposal d;
        d.accumulatedAccountId = accountId(QStringLiteral("1221"));
        d.assetAccountId = accountId(QStringLiteral("1220"));
        d.assetName = QStringLiteral("Van");
        d.assetNumber = QStringLiteral("FA-1");
        d.accumulated = c.accumulated;
        d.proceeds = c.proceeds;
        d.cost = c.cost;
        d.entryDate = QStringLiteral("2026-06-30");
        d.disposalType = QString::fromLatin1(c.type);
        d.userId = QStringLiteral("1");
        // Proceeds need all three: the account for the entry's debit, and the method and box for
        // the movement.
        if (c.intoBox) {
            d.receivingMethod = QStringLiteral("cash");
            d.treasuryId = QString::number(box);
            d.proceedsAccountId = accountId(QStringLiteral("1111"));
        }
        LocalFixedAssetSaving::dispose(id, d.entryDate, d.disposalType, c.proceeds, d);
        const qint64 entry = entryOf(QStringLiteral("asset_disposal"), id);
        EXPECT_EQ(linesOf(entry), c.lines);
        EXPECT_EQ(scalar(QStringLiteral("SELECT description || '|' || entry_date FROM journal_entries WHERE id = ?"), {entry}).toString(),
                  QStringLiteral("استبعاد أصل ثابت: Van (FA-1)|2026-06-30"));
        EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), c.boxAfter);
        if (c.intoBox) {
            EXPECT_EQ(scalar(QStringLiteral("SELECT transaction_type || ':' || reference_type FROM treasury_transactions WHERE "
                                            "reference_id = ?"),
                             {id}).toString(),
                      QStringLiteral("in:asset_disposal"));
        }
    }
    // Checked once after all four cases, so it covers the entries of them all and the boxes set
    // aside.
    expectBooksBalance();
}

// Proceeds with no account to receive them: refused as unbalanced, and the
// disposal with it: the asset stays active, nothing posted, no money.
TEST_F(FixedAssetsTest, ScrappingWithProceedsIsRefusedWhole) {
    const qint64 id = LocalFixedAssetsData().addData(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 4000));
    AssetDisposal d;
    d.accumulatedAccountId = accountId(QStringLiteral("1221"));
    d.assetAccountId = accountId(QStringLiteral("1220"));
    d.assetName = QStringLiteral("Van");
    d.assetNumber = QStringLiteral("FA-2026-001");
    // No receiving account is set, so these 500 have no line to go to. The loss is still 4,000 -
    // 500 = 3,500, which leaves debits of 3,500 against the asset's credit of 4,000.
    d.proceeds = 500;
    d.cost = 4000;
    d.entryDate = QStringLiteral("2026-06-30");
    d.disposalType = QStringLiteral("scrapped");
    QString refusal;
    try {
        LocalFixedAssetSaving::dispose(id, d.entryDate, d.disposalType, 500, d);
    } catch (const PostingError& e) {
        refusal = e.message();
    }
    // Compared by its beginning, which names the asset and both totals; whatever follows is left
    // open.
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("قيد استبعاد أصل غير متوازن (Van / FA-2026-001): مدين=3500.00 دائن=4000.00")))
        << refusal.toStdString();
    EXPECT_EQ(assetEntries(), 0);
    // The status would already read disposed if the asset row were kept when its entry is refused.
    EXPECT_EQ(scalar(QStringLiteral("SELECT status FROM fixed_assets")).toString(), QStringLiteral("active"));
}

TEST_F(FixedAssetsTest, UnbalancedPurchaseNamesItsEntry) {
    // The guard throws nothing itself: it returns the message, or nullopt when the sides agree,
    // and leaves the refusal to its caller.
    const auto message = LocalAssetJournalHelper::_guardBalance(QStringLiteral("JE-000001 / Van"), 100, 90,
                                                                QStringLiteral("createPurchaseEntry"));
    ASSERT_TRUE(message.has_value());
    // Totals are shown with two decimals and the difference with four, so that a gap smaller than
    // a cent can still be read. The name passed last ends the message.
    EXPECT_EQ(*message, QStringLiteral("قيد غير متوازن (JE-000001 / Van): مدين=100.00 دائن=90.00 فرق=10.0000 | "
                                       "local_asset_journal_helper.createPurchaseEntry"));
    // A gap of 0.005 is within the tolerance, so rounding in the amounts does not block an entry.
    EXPECT_FALSE(LocalAssetJournalHelper::_guardBalance(QStringLiteral("x"), 100, 99.995, QStringLiteral("x")).has_value());
}

// The register's records read straight from the query equal the rows read
// through the record's own reader, and refuse what it refuses.
TEST_F(FixedAssetsTest, RecordsMatchTheRowsReader) {
    LocalFixedAssetsData data;
    data.addData(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1500));
    // A fractional cost, another category, a disposal and the NULLs set below give the two readers
    // something to disagree on.
    const qint64 disposed = data.addData(assetRow(QStringLiteral("FA-2026-002"), QStringLiteral("Car"), 2500.5, "vehicle"));
    data.disposeAsset(disposed, QStringLiteral("2026-05-01"), QStringLiteral("scrapped"), 0);
    run(QStringLiteral("UPDATE fixed_assets SET depreciation_rate = NULL, location = NULL WHERE id = ?"), {disposed});
    const QList<FixedAssetModel> records = data.getRecords();
    const QList<QVariantMap> rows = data.getData();
    // The loop indexes both lists by the same position, so the sizes have to match first; it also
    // needs both queries to return the same order.
    ASSERT_EQ(records.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(records[i].toJson(), FixedAssetModel::fromJson(rows[i]).toJson()) << i;
    // SQLite stores text in a numeric column when it can't convert it, so such a row can exist.
    // Reading it has to throw: a cost taken as 0 would pass unnoticed into the register.
    run(QStringLiteral("UPDATE fixed_assets SET purchase_cost = 'abc' WHERE id = ?"), {disposed});
    EXPECT_THROW(data.getRecords(), JsonRead::RecordReadError);
}
