/*
 * Answers, from the preferences, whether a kind of document gets its automatic journal entry. Each
 * kind's method passes its own key to _typeOn(), which asks the master switch first. Nothing is
 * cached here, so a changed preference counts from the next call.
 */
#include "core/services/features_helper.h"

#include "core/services/my_services.h"
#include "core/services/service_registry.h"

MyServices* FeaturesHelper::_s() { return Services::find<MyServices>(); }

bool FeaturesHelper::journalAuto() {
    MyServices* s = _s();
    // Without registered services the answer is on, the same as for a switch never written.
    return !s || s->sharedPreferences().getBool(QStringLiteral("journal_auto_enabled"), true);
}

bool FeaturesHelper::_typeOn(const QString& key) {
    // The master switch wins: with it off, a kind stored as on still answers false.
    if (!journalAuto()) return false;
    MyServices* s = _s();
    return !s || s->sharedPreferences().getBool(key, true);
}

// These keys name stored settings; under a renamed key, a switch the user turned off would read as
// on again.
bool FeaturesHelper::journalAutoSales() { return _typeOn(QStringLiteral("journal_auto_sales")); }
bool FeaturesHelper::journalAutoPurchases() { return _typeOn(QStringLiteral("journal_auto_purchases")); }
bool FeaturesHelper::journalAutoReturns() { return _typeOn(QStringLiteral("journal_auto_returns")); }
bool FeaturesHelper::journalAutoExpenses() { return _typeOn(QStringLiteral("journal_auto_expenses")); }
bool FeaturesHelper::journalAutoVouchers() { return _typeOn(QStringLiteral("journal_auto_vouchers")); }
bool FeaturesHelper::journalAutoOpeningBalance() { return _typeOn(QStringLiteral("journal_auto_opening_balance")); }
bool FeaturesHelper::journalAutoAssets() { return _typeOn(QStringLiteral("journal_auto_assets")); }
bool FeaturesHelper::journalAutoDepreciation() { return _typeOn(QStringLiteral("journal_auto_depreciation")); }
bool FeaturesHelper::journalAutoSalary() { return _typeOn(QStringLiteral("journal_auto_salary")); }
bool FeaturesHelper::journalAutoTransfer() { return _typeOn(QStringLiteral("journal_auto_transfer")); }
bool FeaturesHelper::journalAutoBadDebt() { return _typeOn(QStringLiteral("journal_auto_bad_debt")); }
