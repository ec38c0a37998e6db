#include "fixed_assets_fixture.h"

#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_store.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/domain/posting/local_journal_entry_helper.h"

namespace {

// A cash box or bank linked to no account pays and is paid through the
// chart's account of its kind (1111 main cash, 1112 banks): one reader of
// those codes, which every posting through a box or bank asks.
class CashAccountsFamily : public FixedAssetsTest {};

}  // namespace

TEST_F(CashAccountsFamily, EveryPaymentThroughABoxOrBankWithNoAccountTakesTheChartsAccountOfItsKind) {
    struct Case {
        CashKind kind;
        const char* method;
        const char* code;
    };
    const Case cases[] = {{CashKind::Treasury, "cash", "1111"}, {CashKind::Bank, "bank", "1112"}};
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const QString code = QString::fromLatin1(c.code);
        const QString method = QString::fromLatin1(c.method);
        const qint64 chart = accountId(code);
        ASSERT_GT(chart, 0);
        EXPECT_EQ(ShopCashAccounts::chartCode(c.kind), code);
        EXPECT_TRUE(ShopCashAccounts::markedAsCash(code, {}, {})) << "the cash-flow reports' cash";

        // A new box or bank with an opening balance and no account: its
        // opening entry.
        const QVariantMap added = LocalCashData(c.kind).addData(
            cashBoxForm(c.kind, QStringLiteral("Unlinked"), QStringLiteral("100"), false, QVariant()));
        ASSERT_EQ(added.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
            << added.value(QStringLiteral("message")).toString().toStdString();
        const qint64 box = added.value(QStringLiteral("id")).toLongLong();
        const qint64 opening = scalar(QStringLiteral("SELECT MAX(id) FROM journal_entries")).toLongLong();
        const auto lines = linesOf(opening);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(std::get<0>(lines.first()), code) << "the opening entry of a box or bank";

        run(QStringLiteral("UPDATE %1 SET account_id = NULL WHERE id = ?").arg(CashTables::of(c.kind).table), {box});
        const QString id = QString::number(box);
        const bool bank = c.kind == CashKind::Bank;
        EXPECT_EQ(LocalJournalEntryHelper::_getLiquidAccountId(bank ? id : QString(), method, bank ? QString() : id), chart)
            << "a document paid through it";
        EXPECT_EQ(LocalJournalEntryHelper::liquidAccountOf(c.kind, box), chart) << "a movement through it";

        EXPECT_EQ(LocalFixedAssetsStore::payingAccount(method, bank ? std::nullopt : std::optional<QString>(id),
                                                       bank ? std::optional<QString>(id) : std::nullopt),
                  chart)
            << "an asset bought through it";
    }
}
