/*
 * Builds a second cash drawer on its own account, works out which asset leaves count as cash, and
 * checks that the salary controller offers exactly those accounts for payment. The expected set
 * comes from ShopCashAccounts and the actual one from paymentAccounts after onInit(), so both
 * sides are read from the same database.
 */
#include "salaries_fixture.h"
#include "data/data_source/local/local_employee_data/local_employees_store.h"

#include "controller/employees/salary_controller.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/domain/cash/shop_cash_accounts.h"

#include <QSet>

namespace {

// Which accounts are the shop's cash has one reader, ShopCashAccounts: a
// salary is paid from those alone (a second drawer on an account of its
// own included), never from receivables, stock or another asset.
class OneReaderEveryInput : public SalariesTest {};

TEST_F(OneReaderEveryInput, ASalaryIsPaidOnlyFromTheShopsCash) {
    const qint64 drawer = LocalAccountsData().addData({{"code", "1119"},
                                                       {"name_ar", "درج ثان"},
                                                       {"name_en", "Second drawer"},
                                                       {"parent_id", accountId("1100")},
                                                       {"level", 3},
                                                       {"account_type", "asset"},
                                                       {"account_nature", "debit"},
                                                       {"is_parent", 0},
                                                       {"is_active", 1}});
    ASSERT_GT(drawer, 0);
    // The drawer is linked with no money in it, and it must still be offered: an empty box is not
    // left out of the paying accounts.
    addLinkedCash(CashKind::Treasury, QStringLiteral("Drawer two"), QStringLiteral("0"), QStringLiteral("1119"));

    QSet<qint64> leaves, cash;
    for (const QVariant& r : LocalAccountsData().getFinalAccountsOfType(QStringLiteral("asset")))
        leaves.insert(r.toMap().value(QStringLiteral("id")).toLongLong());
    for (const qint64 id : ShopCashAccounts::read(SqliteService::db()).ids)
        if (leaves.contains(id)) cash.insert(id);
    ASSERT_TRUE(cash.contains(drawer));
    // Keeps the comparison below meaningful. If every asset leaf were cash, a controller offering
    // all assets would pass too.
    ASSERT_GT(leaves.size(), cash.size()) << "the chart holds asset leaves that are no cash";

    SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    QSet<qint64> offered;
    for (const QVariantMap& a : c.paymentAccounts) offered.insert(a.value(QStringLiteral("id")).toLongLong());
    EXPECT_EQ(offered, cash) << "the salary's paying accounts";
    // With two drawers to choose from, 1111 is still preselected; -1 stands for no selection and
    // matches no account.
    EXPECT_EQ(c.selectedAccountId.value_or(-1), accountId("1111"));
}

}  // namespace
