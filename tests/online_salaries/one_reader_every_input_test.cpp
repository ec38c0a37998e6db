/*
 * Checks that the accounts offered for paying an online salary are exactly those the shop's cash
 * rule marks. The same list goes through ShopCashAccounts directly and, by way of the fake server,
 * through the salary controller, and the two results are compared by code and order.
 */
#include "online_salaries_fixture.h"

#include "data/domain/cash/shop_cash_accounts.h"

namespace {

// The shop's cash is read by one rule, ShopCashAccounts: of the asset
// accounts the server lists, the online salary is paid only from those the
// rule marks as cash.
class OneReaderEveryInput : public OnlineSalariesTest {};

TEST_F(OneReaderEveryInput, AnOnlineSalaryIsPaidOnlyFromTheShopsCash) {
    const auto named = [](int id, const char* code, const QString& ar, const char* en) {
        return QJsonObject{{"id", id}, {"code", code}, {"name_ar", ar}, {"name_en", en}, {"current_balance", 100}};
    };
    const QJsonArray listed{named(31, "1120", QStringLiteral("العملاء"), "Customers"),
                            named(32, "1130", QStringLiteral("المخزون"), "Inventory"),
                            named(33, "1111", QStringLiteral("الصندوق الرئيسي"), "Main cash"),
                            named(34, "1112", QStringLiteral("البنوك"), "Banks"),
                            named(35, "1115", QStringLiteral("خزينة الفرع"), "Branch safe"),
                            named(36, "1116", QStringLiteral("عهدة"), "Petty Cash"),
                            named(37, "1150", QStringLiteral("مصروفات مقدمة"), "Prepaid expenses")};
    // Replaces the fixture's two accounts and must come before onInit, which loads them.
    accounts(listed);
    QStringList wanted;
    for (const QJsonValue& v : listed) {
        const QJsonObject a = v.toObject();
        if (ShopCashAccounts::markedAsCash(a.value("code").toString(), a.value("name_ar").toString(),
                                           a.value("name_en").toString()))
            wanted << a.value("code").toString();
    }
    // The rule's own result is pinned first. Without this, two empty or equally wrong lists would
    // agree: 1120, 1130 and 1150 are assets too, but not cash.
    ASSERT_EQ(wanted, (QStringList{"1111", "1112", "1115", "1116"}));
    SalaryControllerImp c(std::make_unique<OnlineEmployeesStore>());
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return !c.paymentAccounts.isEmpty(); }));
    QStringList offered;
    for (const QVariantMap& a : c.paymentAccounts) offered << a.value("code").toString();
    EXPECT_EQ(offered, wanted) << "the salary's paying accounts";
    // Id 33 is account 1111, the first of the four offered.
    EXPECT_EQ(c.selectedAccountId, 33);
}

}  // namespace
