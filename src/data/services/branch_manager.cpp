#include "data/services/branch_manager.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

// The preferences are looked up at every call rather than kept: the store
// behind MyServices can be replaced (tests, a restore) during a run.
std::optional<QString> BranchManager::stored(const QString& key) {
    MyServices* s = MyServices::instance();
    if (!s || !s->sharedPreferences().contains(key)) return std::nullopt;
    return s->sharedPreferences().getString(key);
}

void BranchManager::setSelectedBranch(const BranchesModel& branch) {
    MyServices* s = MyServices::instance();
    if (!s) return;
    Preferences& p = s->sharedPreferences();
    p.setString(kIdKey, branch.id.value_or(QString()));
    p.setString(kNameKey, translateDatabase(branch.nameAr.value_or(QString()), branch.nameEn.value_or(QString())));
    p.setString(kLocationKey,
                translateDatabase(branch.locationAr.value_or(QString()), branch.locationEn.value_or(QString())));
}

std::optional<QString> BranchManager::getSelectedBranchName() { return stored(kNameKey); }

std::optional<QString> BranchManager::getSelectedBranchId() { return stored(kIdKey); }

bool BranchManager::hasSelectedBranch() { return getSelectedBranchId().has_value(); }
