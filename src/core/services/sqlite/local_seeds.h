#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows a new local database starts with. Texts are UTF-8.
namespace LocalSeeds {

struct Permission {
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* module;
};

// The six action flags of a role grant, in the order `_rp` names them:
// approve, create, delete, post, read, update (1 = granted).
struct RoleFlags {
    int a = 0;
    int c = 0;
    int d = 0;
    int p = 0;
    int r = 0;
    int u = 0;
};

struct RoleGrant {
    int role;
    const char* permissionCode;
    RoleFlags flags;
};

struct AccountType {
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* nature;
    int sortOrder;
};

struct Account {
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* parentCode;  // nullptr for a root
    int level;
    const char* type;
    const char* nature;
    int isParent;
    int isSystem;
    // The later accounts are written with is_active, allow_manual_entry,
    // is_system and description spelled out.
    bool explicitFlags;
    const char* description;  // nullptr for none
};

struct CostCenter {
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* parentCode;  // nullptr for a root
    int level;
};

// Written as one batch when the catalogue is empty; every role grant refers to them.
const QList<Permission>& basePermissions();
// Written one by one after the chart, without grants.
const QList<Permission>& accountingPermissions();
// Role 1 holds every base permission with all flags; these are the grants of roles 2 to 5.
const QList<RoleGrant>& roleGrants();
const QList<AccountType>& accountTypes();
// In insertion order; a parent always comes before its children.
const QList<Account>& accounts();
const QList<CostCenter>& costCenters();

// The monthly periods are those of a fixed year, whatever the clock says.
inline constexpr int kPeriodsYear = 2026;
const QStringList& periodMonthNames();
// A stored period name ("يناير 2026") in the interface's language ("January
// 2026" in English); a name of another form is shown as stored.
QString shownPeriodName(const QString& stored);

// The seeded chart's codes: marked as system accounts again at every open.
const QStringList& systemAccountCodes();

}  // namespace LocalSeeds

// The seeded accounts the program posts to or reads by their code, named:
// the only place outside the chart's rows above that writes a code out, so
// a code is changed here and nowhere else.
namespace SeedCode {
inline QString mainCash() { return QStringLiteral("1111"); }
inline QString banks() { return QStringLiteral("1112"); }
inline QString receivables() { return QStringLiteral("1120"); }
inline QString inventory() { return QStringLiteral("1131"); }
inline QString land() { return QStringLiteral("1210"); }
inline QString buildings() { return QStringLiteral("1220"); }
inline QString buildingsDepreciation() { return QStringLiteral("1221"); }
inline QString vehicles() { return QStringLiteral("1230"); }
inline QString vehiclesDepreciation() { return QStringLiteral("1231"); }
inline QString furniture() { return QStringLiteral("1240"); }
inline QString furnitureDepreciation() { return QStringLiteral("1241"); }
inline QString currentLiabilities() { return QStringLiteral("2100"); }
inline QString payables() { return QStringLiteral("2110"); }
inline QString vat() { return QStringLiteral("2120"); }
inline QString salariesPayable() { return QStringLiteral("2130"); }
inline QString capital() { return QStringLiteral("3100"); }
inline QString retainedEarnings() { return QStringLiteral("3200"); }
inline QString drawings() { return QStringLiteral("3300"); }
inline QString salesRevenue() { return QStringLiteral("4100"); }
inline QString salesReturns() { return QStringLiteral("4110"); }
inline QString salesDiscounts() { return QStringLiteral("4150"); }
inline QString purchaseDiscounts() { return QStringLiteral("4160"); }
inline QString rounding() { return QStringLiteral("4170"); }
inline QString otherRevenue() { return QStringLiteral("4200"); }
inline QString expenses() { return QStringLiteral("5000"); }
inline QString costOfGoods() { return QStringLiteral("5100"); }
inline QString purchaseReturns() { return QStringLiteral("5110"); }
inline QString salaries() { return QStringLiteral("5200"); }
inline QString generalExpenses() { return QStringLiteral("5600"); }
inline QString depreciationExpense() { return QStringLiteral("5700"); }
inline QString lossOnAssetSale() { return QStringLiteral("5800"); }
inline QString badDebts() { return QStringLiteral("5900"); }
inline QString gainOnAssetSale() { return QStringLiteral("7100"); }
}  // namespace SeedCode
