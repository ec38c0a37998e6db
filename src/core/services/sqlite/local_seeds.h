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

