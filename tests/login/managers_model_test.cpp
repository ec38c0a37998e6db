/*
 * Checks how a user record turns types, database rows and server objects into permission flags,
 * and how it writes and describes them. The flags are optional values, so the tests separate "off"
 * from "never set" wherever the model does. Most cases fill a ManagersModel through
 * applyDefaultPermissions, setFlag or fromJson and read it back through can, flag or toJson. The
 * last test covers the password hashes that local users are stored with.
 */
#include "data/model/managers_model.h"
#include "login/login_fixture.h"

#include <QSet>

namespace {

// Collects the keys for which can answers true. A flag that is off and one that was never set look
// alike here, so tests that care about the difference ask flag as well.
QSet<QString> trueFlags(const ManagersModel& m) {
    QSet<QString> on;
    for (const QString& k : ManagersModel::flagKeys())
        if (m.can(k)) on << k;
    return on;
}

struct DefaultsCase {
    const char* type;
    QSet<QString> on;
};

class ManagersModelTest : public LoginTest {};

// Starts each case with all flags on, so the comparison catches both a missing right and a
// leftover one. For "warehouse", for instance, just can_update_stock may remain.
TEST_F(ManagersModelTest, ApplyDefaultPermissionsTurnsOnExactlyTheTypesFlags) {
    const QSet<QString> everything(ManagersModel::flagKeys().begin(), ManagersModel::flagKeys().end());
    const QSet<QString> cashier{"can_view_prices"};
    const DefaultsCase cases[] = {
        {"stock", {"can_view_all_branches", "can_transfer_stock", "can_update_stock", "can_view_prices"}},
        {"admin", everything},
        {"accountant",
         {"can_edit_invoice", "can_approve_invoice", "can_view_reports", "can_export_data", "can_manage_customers",
          "can_manage_suppliers", "can_view_prices", "can_apply_discount"}},
        {"warehouse", {"can_update_stock"}},
        {"cashier", cashier},
        {"Admin", cashier},  // types compare exactly: a capital A is no administrator
        {"", cashier},
    };
    for (const DefaultsCase& c : cases) {
        SCOPED_TRACE(c.type);
        ManagersModel m;
        m.userType = QString::fromLatin1(c.type);
        // Flags that were on before must not survive.
        for (const QString& k : ManagersModel::flagKeys()) m.setFlag(k, true);
        m.isActive = false;
        m.applyDefaultPermissions();
        EXPECT_EQ(trueFlags(m), c.on);
        EXPECT_EQ(m.isActive, std::optional<bool>(false)) << "only the flags change";
        // Flags outside the type's set must be stored as off, not left unset; trueFlags could not
        // show the difference.
        for (const QString& k : ManagersModel::flagKeys()) EXPECT_TRUE(m.flag(k).has_value()) << k.toStdString();
    }
    // Here the type is not set at all, unlike the empty text in the table above.
    ManagersModel none;
    none.applyDefaultPermissions();
    EXPECT_EQ(trueFlags(none), cashier) << "a record without a type is a cashier";
}

// Other types get 14 entries instead of 15: the override is absent, not listed as false. Code that
// reads this map must take a missing key as "no".
TEST_F(ManagersModelTest, OnlyAdministratorsDefaultsNameTheCreditLimitOverride) {
    EXPECT_EQ(ManagersModel::getDefaultPermissions("admin").size(), 15);
    EXPECT_TRUE(ManagersModel::getDefaultPermissions("admin").value("can_override_credit_limit"));
    for (const char* type : {"cashier", "accountant", "stock", "warehouse", "whatever"}) {
        const auto d = ManagersModel::getDefaultPermissions(QString::fromLatin1(type));
        EXPECT_EQ(d.size(), 14) << type;
        EXPECT_FALSE(d.contains("can_override_credit_limit")) << type;
    }
}

TEST_F(ManagersModelTest, FlagsAreReadTolerantly) {
    struct Case {
        QVariant value;
        bool expected;
    };
    // Only a boolean true, an integer 1 and the texts "1" and "true" in any case turn a flag on.
    // The number 2 and the floating-point 1.0 do not, so this is stricter than a test for nonzero.
    const Case cases[] = {
        {QVariant(true), true},         {QVariant(1), true},
        {QVariant(qlonglong(1)), true}, {QVariant(QStringLiteral("1")), true},
        {QVariant(QStringLiteral("true")), true}, {QVariant(QStringLiteral("TrUe")), true},
        {QVariant(false), false},       {QVariant(0), false},
        {QVariant(2), false},           {QVariant(1.0), false},
        {QVariant(QStringLiteral("0")), false}, {QVariant(QStringLiteral("false")), false},
        {QVariant(QStringLiteral("yes")), false}, {QVariant(), false},
    };
    for (const Case& c : cases) {
        // The type name is part of the trace because 1 as int, as qlonglong and as text would
        // print the same.
        SCOPED_TRACE(c.value.toString().toStdString() + " " + (c.value.isValid() ? c.value.typeName() : "invalid"));
        EXPECT_EQ(ManagersModel::_b(c.value), c.expected);
        // The same value goes through is_active and a permission flag, so that both are shown to
        // follow the rule of _b.
        const ManagersModel m = ManagersModel::fromJson({{QStringLiteral("is_active"), c.value},
                                                         {QStringLiteral("can_add_items"), c.value}});
        EXPECT_EQ(m.isActive, std::optional<bool>(c.expected));
        EXPECT_EQ(m.flag("can_add_items"), std::optional<bool>(c.expected));
    }
    // An absent is_active becomes a definite false, while an absent id stays unset.
    const ManagersModel missing = ManagersModel::fromJson({});
    EXPECT_EQ(missing.isActive, std::optional<bool>(false)) << "a server object without is_active is inactive";
    EXPECT_EQ(missing.id, std::nullopt);
}

TEST_F(ManagersModelTest, ALocalRowReadsWithoutBranchesAndWithItsDates) {
    const QString id = addUser(QStringLiteral("sara"), QStringLiteral("pw"), QStringLiteral("stock"));
    const QVariantMap row = rows(QStringLiteral("SELECT * FROM myadmin")).value(0);
    const ManagersModel m = ManagersModel::fromJson(row);
    EXPECT_EQ(m.id, std::optional<QString>(id));
    EXPECT_EQ(m.userName, std::optional<QString>(QStringLiteral("sara")));
    EXPECT_EQ(m.userType, std::optional<QString>(QStringLiteral("stock")));
    // The defaults for "stock" would turn these two on. Reading a row does not apply defaults;
    // can_update_stock is on because addUser wrote 1 for it.
    EXPECT_FALSE(m.can("can_view_all_branches"));
    EXPECT_FALSE(m.can("can_transfer_stock"));
    EXPECT_TRUE(m.can("can_update_stock"));
    EXPECT_EQ(m.branchId, std::nullopt);
    EXPECT_EQ(m.isActive, std::optional<bool>(true));
    ASSERT_TRUE(m.createdAt.has_value()) << "the database's \"yyyy-MM-dd HH:mm:ss\" parses";
    EXPECT_TRUE(m.createdAt->isValid());
    // A date that cannot be parsed leaves the field empty instead of holding an invalid QDateTime.
    EXPECT_EQ(ManagersModel::fromJson({{QStringLiteral("created_at"), QStringLiteral("not a date")}}).createdAt, std::nullopt);
    // Ids are kept as text, so a numeric 7 from a server compares equal to "7" from the local
    // database.
    EXPECT_EQ(ManagersModel::fromJson({{QStringLiteral("id"), 7}}).id, std::optional<QString>(QStringLiteral("7")));
}

TEST_F(ManagersModelTest, ToJsonWritesZeroForFlagsNeverSet) {
    const QVariantMap j = ManagersModel().toJson();
    // All 26 keys are written even for an empty record. Unset flags come out as the text "0", so
    // after a round trip through fromJson "never set" has become "off".
    EXPECT_EQ(j.size(), 26);
    for (const QString& k : ManagersModel::flagKeys()) EXPECT_EQ(j.value(k), QVariant(QStringLiteral("0"))) << k.toStdString();
    EXPECT_EQ(j.value("is_active"), QVariant(QStringLiteral("0")));
    EXPECT_TRUE(j.value("user_name").isNull());
}

TEST_F(ManagersModelTest, SummaryNamesTheMainRightsInTheInterfaceLanguage) {
    ManagersModel accountant;
    accountant.userType = QStringLiteral("accountant");
    accountant.applyDefaultPermissions();
    setLanguage("en");
    // The accountant has eight rights, but the summary names four of them. The text is made at the
    // time of the call, so the same record answers in Arabic after the switch below.
    EXPECT_EQ(accountant.getPermissionsSummary(), QStringLiteral("Reports, Edit Invoices, Approve, Export"));
    EXPECT_EQ(accountant.getUserTypeDisplayName(), QStringLiteral("Accountant"));
    setLanguage("ar");
    EXPECT_EQ(accountant.getPermissionsSummary(), QStringLiteral("تقارير، تعديل فواتير، اعتماد، تصدير"));

    ManagersModel quiet;
    // These eight rights are not mentioned in the summary. A user who holds only them is described
    // as having no permissions, so the text must not be used to decide what someone may do.
    for (const char* k : {"can_delete_invoice", "can_manage_customers", "can_manage_suppliers", "can_view_prices",
                          "can_apply_discount", "can_override_credit_limit", "can_view_all_branches", "can_transfer_stock"})
        quiet.setFlag(QString::fromLatin1(k), true);
    setLanguage("en");
    EXPECT_EQ(quiet.getPermissionsSummary(), QStringLiteral("No Permissions"));
    quiet.userType = QStringLiteral("Admin");
    // The display name compares types exactly too: "Admin" falls back to the cashier's name.
    EXPECT_EQ(quiet.getUserTypeDisplayName(), QStringLiteral("Cashier"));
}

TEST_F(ManagersModelTest, PasswordHashesAreArgon2idSaltedAndSelfDescribing) {
    // The full cost is needed for the prefix below: m=65536 is memory in KiB, 64 MiB, with two
    // passes and one lane. The cost is lowered again before verify runs, which shows that verify
    // takes the parameters from the stored text and not from the current setting.
    PasswordHash::setCost(PasswordHash::interactiveCost());
    const QString h = PasswordHash::hash(QStringLiteral("كلمة سر 1"));
    PasswordHash::setCost(PasswordHash::minimumCost());
    EXPECT_TRUE(h.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$"))) << h.left(40).toStdString();
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("كلمة سر 1"), h));
    EXPECT_FALSE(PasswordHash::verify(QStringLiteral("كلمة سر 1 "), h));

    const QString a = PasswordHash::hash(QStringLiteral("same"));
    const QString b = PasswordHash::hash(QStringLiteral("same"));
    // Equal passwords give different texts, so a password can be checked only through verify,
    // never by hashing it again and comparing.
    EXPECT_NE(a, b) << "every hash has its own salt";
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("same"), a) && PasswordHash::verify(QStringLiteral("same"), b));
    // A stored value that is no Argon2id hash never matches, not even itself.
    EXPECT_FALSE(PasswordHash::verify(QStringLiteral("same"), QStringLiteral("same")));
    // An empty stored value must not match an empty password, or an account without a hash would
    // open with no password.
    EXPECT_FALSE(PasswordHash::verify(QString(), QString()));
}

}  // namespace
