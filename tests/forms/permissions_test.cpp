/*
 * Checks permission flags and automatic journal switches by writing preferences and reading them
 * back through static getters. Two tables pair a stored key with the getter expected to read it,
 * and loops over them show up a getter that reads another row's key. The two groups have opposite
 * defaults: an unwritten permission is off, an unwritten journal switch is on. Refusals are seen
 * in the return value and in the fixture's dialog count. Values stay stored within a test, so the
 * order of writes and removals matters.
 */
#include "core/services/features_helper.h"
#include "core/services/permission_service.h"
#include "support/navo_test.h"

namespace {

const struct {
    const char* key;
    bool (*getter)();
} kFlags[] = {
    {"can_edit_invoice", &PermissionService::canEditInvoice},
    {"can_delete_invoice", &PermissionService::canDeleteInvoice},
    {"can_approve_invoice", &PermissionService::canApproveInvoice},
    {"can_manage_customers", &PermissionService::canManageCustomers},
    {"can_manage_suppliers", &PermissionService::canManageSuppliers},
    {"can_export_data", &PermissionService::canExportData},
    {"can_add_items", &PermissionService::canAddItems},
    {"can_delete_items", &PermissionService::canDeleteItems},
    {"can_update_stock", &PermissionService::canUpdateStock},
    {"can_view_reports", &PermissionService::canViewReports},
    {"can_override_credit_limit", &PermissionService::canOverrideCreditLimit},
};

// The master switch has no row here: the loop below turns off one row at a time and expects the
// others to stay on, which the master would break.
const struct {
    const char* key;
    bool (*getter)();
} kKinds[] = {
    {"journal_auto_sales", &FeaturesHelper::journalAutoSales},
    {"journal_auto_purchases", &FeaturesHelper::journalAutoPurchases},
    {"journal_auto_returns", &FeaturesHelper::journalAutoReturns},
    {"journal_auto_expenses", &FeaturesHelper::journalAutoExpenses},
    {"journal_auto_vouchers", &FeaturesHelper::journalAutoVouchers},
    {"journal_auto_opening_balance", &FeaturesHelper::journalAutoOpeningBalance},
    {"journal_auto_assets", &FeaturesHelper::journalAutoAssets},
    {"journal_auto_depreciation", &FeaturesHelper::journalAutoDepreciation},
    {"journal_auto_salary", &FeaturesHelper::journalAutoSalary},
    {"journal_auto_transfer", &FeaturesHelper::journalAutoTransfer},
    {"journal_auto_bad_debt", &FeaturesHelper::journalAutoBadDebt},
};

}  // namespace

// guard receives the flag already evaluated and weighs it against the stored userType. The test
// needs to start with neither userType nor can_add_items stored.
TEST_F(NavoTest, GuardPassesAnAdminWhateverItsFlagsAndRefusesOthersWithOneDialog) {
    setLanguage(QStringLiteral("en"));
    // Before anybody signed in everything is refused.
    EXPECT_TRUE(PermissionService::userType().isEmpty());
    EXPECT_FALSE(PermissionService::guard(PermissionService::canAddItems()));
    EXPECT_EQ(dialogs->count(), 1);

    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    prefs().setBool(QStringLiteral("can_delete_items"), false);
    EXPECT_FALSE(PermissionService::canDeleteItems());
    // The flag handed over is false, as just checked, so the pass comes from the admin type. The
    // count stays at 1 because a pass raises no dialog.
    EXPECT_TRUE(PermissionService::guard(PermissionService::canDeleteItems()));
    EXPECT_TRUE(PermissionService::guardAdmin());
    EXPECT_EQ(dialogs->count(), 1);

    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    // Drops the dialog of the first refusal, so the 1 expected next belongs to the cashier.
    dialogs->clear();
    EXPECT_FALSE(PermissionService::guard(PermissionService::canAddItems()));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Access Denied"));
    prefs().setBool(QStringLiteral("can_add_items"), true);
    EXPECT_TRUE(PermissionService::guard(PermissionService::canAddItems()));
    EXPECT_EQ(dialogs->count(), 1);
}

TEST_F(NavoTest, EveryFlagReadsItsOwnKeyAndGuardAdminRefusesAFullyFlaggedAccountant) {
    prefs().setString(QStringLiteral("userType"), QStringLiteral("accountant"));
    for (const auto& f : kFlags) {
        SCOPED_TRACE(f.key);
        // Flags from earlier rounds stay true, which exposes a wrong key: a getter reading an
        // earlier row's key is already true here, and one reading a later row's key is still false
        // after its own is set.
        EXPECT_FALSE(f.getter());
        prefs().setBool(QString::fromLatin1(f.key), true);
        EXPECT_TRUE(f.getter());
        EXPECT_TRUE(PermissionService::can(QString::fromLatin1(f.key)));
    }
    for (const auto& f : kFlags) EXPECT_TRUE(PermissionService::guard(f.getter()));
    EXPECT_EQ(dialogs->count(), 0);
    // With each flag of the table true the accountant is still refused, since guardAdmin goes by
    // userType.
    EXPECT_FALSE(PermissionService::guardAdmin());
    EXPECT_EQ(dialogs->count(), 1);
    EXPECT_FALSE(PermissionService::isAdmin());
    EXPECT_FALSE(PermissionService::isWarehouse());
    prefs().setString(QStringLiteral("userType"), QStringLiteral("warehouse"));
    EXPECT_TRUE(PermissionService::isWarehouse());
}

TEST_F(NavoTest, JournalSwitchesAreOnUnlessOffAndEveryKindFollowsTheMaster) {
    // master, kind: "" = never written.
    const struct {
        const char* master;
        const char* kind;
        bool expected;
    } cases[] = {
        {"", "", true},
        {"", "true", true},
        {"", "false", false},
        {"true", "", true},
        {"true", "false", false},
        {"false", "", false},
        {"false", "true", false},
    };
    const QString masterKey = QStringLiteral("journal_auto_enabled");
    const QString salesKey = QStringLiteral("journal_auto_sales");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("master=") + c.master + " kind=" + c.kind);
        // The rows share one store, so removing matters as much as writing. The third row leaves
        // the sales switch "false"; the fourth expects true and would fail if that were still
        // stored.
        if (*c.master) prefs().setString(masterKey, QLatin1String(c.master)); else prefs().remove(masterKey);
        if (*c.kind) prefs().setString(salesKey, QLatin1String(c.kind)); else prefs().remove(salesKey);
        EXPECT_EQ(FeaturesHelper::journalAutoSales(), c.expected);
        EXPECT_EQ(FeaturesHelper::journalAuto(), std::string(c.master) != "false");
    }
    // The last row left this key "true"; without the removal the loop would test sales with a
    // written value instead of its default.
    prefs().remove(salesKey);

    // Every kind reads its own key, and the master switch turns each off.
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.key);
        // In the first round the master is still "false" from the last row above, which would turn
        // the kind off.
        prefs().remove(masterKey);
        EXPECT_TRUE(k.getter());
        prefs().setBool(masterKey, false);
        EXPECT_FALSE(k.getter());
        // The master is unset first, so the false expected below has to come from the kind's own
        // key.
        prefs().remove(masterKey);
        prefs().setBool(QString::fromLatin1(k.key), false);
        EXPECT_FALSE(k.getter());
        for (const auto& other : kKinds) {
            if (other.getter != k.getter) {
                EXPECT_TRUE(other.getter()) << other.key;
            }
        }
        // Otherwise the next round fails: with journal_auto_sales still false, journalAutoSales
        // would be off while journal_auto_purchases is the one under test.
        prefs().remove(QString::fromLatin1(k.key));
    }
    // A kind's own switch never affects another kind.
    prefs().remove(masterKey);
    prefs().setBool(QStringLiteral("journal_auto_sales"), false);
    EXPECT_FALSE(FeaturesHelper::journalAutoSales());
    EXPECT_TRUE(FeaturesHelper::journalAutoPurchases());
    EXPECT_TRUE(FeaturesHelper::journalAutoDepreciation());
}
