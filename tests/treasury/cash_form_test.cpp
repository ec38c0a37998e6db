/*
 * Drives the add and edit form controllers of cash boxes and banks, with the account dropdown,
 * against the fixture's database. Accounts and boxes are planted through SQL or LocalTreasuryData,
 * then a controller loads the accounts or takes a record, and the checks read the dropdown,
 * unchanged() or the map that LocalCashStore builds from the controller's kind and draft. Two
 * tests pass that map on to LocalTreasuryData and read the stored row back, which ties form, map
 * and table together. An edit controller gets its record first, because unchanged() compares the
 * form with it.
 */
#include "controller/treasury/cash_form_controller.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/treasury/local_treasury_data.h"
#include "data/model/bank_model.h"
#include "data/model/treasury_model.h"
#include "treasury_fixture.h"
#include "widget/treasury/cash_account_selector.h"
#include "data/data_source/local/treasury/local_cash_store.h"

#include <QComboBox>
#include <QLabel>

namespace {

class CashFormTest : public TreasuryTest {
protected:
    // The id is found again by code alone, so a code should be planted once per test. The two
    // flags are plain ints, active before parent: (1, 1) is an active main account, (1) an active
    // one that takes entries.
    static qint64 account(const QString& code, const QString& type, int active, int parent = 0) {
        run(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, account_type, account_nature, is_active, is_parent, level) "
                           "VALUES (?, ?, ?, ?, 'debit', ?, ?, 3)"),
            {code, QStringLiteral("ح ") + code, QStringLiteral("A ") + code, type, active, parent});
        return scalar(QStringLiteral("SELECT id FROM accounts WHERE code = ?"), {code}).toLongLong();
    }
};

TEST_F(CashFormTest, SelectorOffersActivePostableAssetAccountsByCodeText) {
    // Three of the four accounts fail on one point each: 11150 is a parent, 1119 is inactive, 2199
    // is a liability. Only 11151 passes them all. Account 1111 is not planted here, so the test
    // relies on the database already holding it.
    account(QStringLiteral("11150"), QStringLiteral("asset"), 1, 1);
    account(QStringLiteral("11151"), QStringLiteral("asset"), 1);
    account(QStringLiteral("1119"), QStringLiteral("asset"), 0);
    account(QStringLiteral("2199"), QStringLiteral("liability"), 1);
    TreasuryAddControllerImp c(std::make_unique<LocalCashStore>());
    c._loadAccounts();
    QStringList codes;
    for (const QVariant& v : c.accounts()) codes.append(v.toMap().value(QStringLiteral("code")).toString());
    // A main account only adds up its sub-accounts: it takes no entries.
    EXPECT_FALSE(codes.contains(QStringLiteral("1000"))) << "a main account";
    EXPECT_FALSE(codes.contains(QStringLiteral("11150"))) << "a main account";
    EXPECT_TRUE(codes.contains(QStringLiteral("11151")));
    EXPECT_TRUE(codes.contains(QStringLiteral("1111")));
    EXPECT_FALSE(codes.contains(QStringLiteral("1119"))) << "inactive";
    EXPECT_FALSE(codes.contains(QStringLiteral("2199"))) << "not an asset";
    // Sorting a copy checks the order of the whole list without naming the accounts the database
    // starts with.
    QStringList sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(codes, sorted) << "code in text order: 11150 before 1120";

    CashAccountSelector selector(&c);
    // The extra entry at index 0 carries null data and stands for "no account". That is a choice
    // the user can make, unlike -1, which means nothing is selected.
    EXPECT_EQ(selector.dropdown()->count(), codes.size() + 1);
    EXPECT_TRUE(selector.dropdown()->itemData(0).isNull());
    EXPECT_EQ(selector.dropdown()->currentIndex(), -1);
}

TEST_F(CashFormTest, LinkToAnInactiveAccountShowsNothingAndSurvivesTheSave) {
    // The account is active while the box is linked and is switched off afterwards, so the box
    // keeps a link that the form's list no longer offers.
    const qint64 old = account(QStringLiteral("1199"), QStringLiteral("asset"), 1);
    LocalTreasuryData data;
    QVariantMap values = cashBoxForm(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("0"), false, QString::number(old));
    const qint64 id = data.addData(values).value(QStringLiteral("id")).toLongLong();
    run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE id = ?"), {old});
    const QVariantMap record = TreasuryModel::fromJson(data.getData().first().toMap()).toJson();

    TreasuryEditControllerImp c(std::make_unique<LocalCashStore>());
    c.setRecordForTest(record);
    c._loadAccounts();
    CashAccountSelector selector(&c);
    // The index must be -1 and not 0, since 0 would present the box as unlinked while its link
    // still stands.
    EXPECT_EQ(selector.dropdown()->currentIndex(), -1);
    // The selector itself is never shown, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the label would appear along with it.
    EXPECT_FALSE(selector.info()->isVisibleTo(&selector));
    EXPECT_FALSE(selector.warning()->isVisibleTo(&selector));
    EXPECT_TRUE(c.unchanged());

    // Only the name changes. The edit map leaves out both balance keys, so the save cannot carry
    // the form's figures over the stored balance.
    c.nameEn.setText(QStringLiteral("Main 2"));
    const QVariantMap edit = LocalCashStore::editValues(c.kind(), c.draft());
    EXPECT_FALSE(edit.contains(QStringLiteral("current_balance")));
    EXPECT_FALSE(edit.contains(QStringLiteral("initial_balance")));
    ASSERT_EQ(data.editData(edit).value(QStringLiteral("status")).toString(), QStringLiteral("success"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT account_id FROM treasuries WHERE id = ?"), {id}).toLongLong(), old);

    // Choosing an active account shows its facts and, on an edit form, the caution.
    const QString cash = scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1111'")).toString();
    c.selectAccount(cash);
    EXPECT_GT(selector.dropdown()->currentIndex(), 0);
    EXPECT_TRUE(selector.info()->isVisibleTo(&selector));
    EXPECT_TRUE(selector.warning()->isVisibleTo(&selector));
    c.selectAccount(std::nullopt);
    EXPECT_TRUE(LocalCashStore::editValues(c.kind(), c.draft()).value(QStringLiteral("account_id")).isNull()) << "the unlinked entry removes the link";
}

TEST_F(CashFormTest, UnchangedEditWritesNothingAndBankTypeDefaultsToCurrent) {
    BankEditControllerImp c(std::make_unique<LocalCashStore>());
    // The record has no account_type key, which the first checks depend on.
    QVariantMap record = BankModel::fromJson({{QStringLiteral("id"), 3},
                                               {QStringLiteral("bank_name_ar"), QStringLiteral("ب")},
                                               {QStringLiteral("bank_name_en"), QStringLiteral("B")},
                                               {QStringLiteral("account_number"), QStringLiteral("N1")},
                                               {QStringLiteral("iban"), QStringLiteral("")},
                                               {QStringLiteral("swift_code"), QStringLiteral("")},
                                               {QStringLiteral("branch_name"), QStringLiteral("")},
                                               {QStringLiteral("description"), QStringLiteral("")},
                                               {QStringLiteral("is_active"), 1},
                                               {QStringLiteral("is_default"), 0}})
                             .toJson();
    c.setRecordForTest(record);
    EXPECT_EQ(c.accountType(), QStringLiteral("current"));
    EXPECT_TRUE(c.isActive());
    EXPECT_FALSE(c.isDefault());
    // An absent account type never equals the form's choice, so the form counts as changed.
    EXPECT_FALSE(c.unchanged());
    // With the type now in the record, the same form choice matches it; the record is set again so
    // that the comparison starts from the new values.
    record.insert(QStringLiteral("account_type"), QStringLiteral("current"));
    c.setRecordForTest(record);
    EXPECT_TRUE(c.unchanged());
    c.save();
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
    // The record holds is_default 0, so this one switch is enough to make the form differ.
    c.toggleDefault(true);
    EXPECT_FALSE(c.unchanged());
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the test below a suite name of its own.
class BooksAddUp : public CashFormTest {};

// An opening balance typed beyond the halala is kept as the halalas the list
// shows, in the box and in the movement that brings it there.
TEST_F(BooksAddUp, ANewBoxKeepsItsOpeningBalanceInWholeHalalas) {
    TreasuryAddControllerImp c(std::make_unique<LocalCashStore>());
    c.nameAr.setText(QStringLiteral("خزينة"));
    c.nameEn.setText(QStringLiteral("Box"));
    c.openingBalance.setText(QStringLiteral("150.555"));
    c.selectAccount(scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1111'")).toString());
    const QVariantMap values = LocalCashStore::addValues(c.kind(), c.draft());
    // The third decimal is rounded, not cut: 150.555 becomes 150.56, where cutting would leave
    // 150.55. Both balances must carry the same text.
    EXPECT_EQ(values.value(QStringLiteral("initial_balance")).toString(), QStringLiteral("150.56"));
    EXPECT_EQ(values.value(QStringLiteral("current_balance")).toString(), QStringLiteral("150.56"));
    const qint64 id = LocalTreasuryData().addData(values).value(QStringLiteral("id")).toLongLong();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT current_balance FROM treasuries WHERE id = ?"), {id}).toDouble(), 150.56);
}

}  // namespace
