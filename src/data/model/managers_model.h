#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One user: a row of the local table "myadmin" or a user object of the
// company server's user list (same keys). Every field may be absent in a
// record built by hand; fromJson() sets them all.
class ManagersModel {
public:
    // The five user types, in the order the user-type picker offers them.
    static inline const QString kCashier = QStringLiteral("cashier");
    static inline const QString kAdmin = QStringLiteral("admin");
    static inline const QString kAccountant = QStringLiteral("accountant");
    static inline const QString kStock = QStringLiteral("stock");
    static inline const QString kWarehouse = QStringLiteral("warehouse");

    // The fifteen flag keys in record order (also the order of toJson()).
    static const QStringList& flagKeys();
    // The thirteen flags a local row carries, in the order sign-in stores them.
    static const QStringList& localFlagKeys();

    std::optional<QString> id;
    std::optional<QString> userName;
    std::optional<QString> name;
    std::optional<QString> password;  // the stored hash, never shown
    std::optional<QString> userType;
    std::optional<QString> branchId;
    std::optional<QString> branchNameAr;
    std::optional<QString> branchNameEn;
    std::optional<bool> isActive;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    // A flag by key; absent when never set (screens read absent as false).
    std::optional<bool> flag(const QString& key) const;
    bool can(const QString& key) const { return flag(key).value_or(false); }
    void setFlag(const QString& key, bool value);

    static ManagersModel fromJson(const QVariantMap& json);
    // The 26 keys in record order; flags and is_active as "1"/"0".
    QVariantMap toJson() const;
    QString toString() const;

    // Defaults of a user type; "admin" has all fifteen keys, every other type
    // fourteen (no can_override_credit_limit). Unknown types are cashiers.
    static QMap<QString, bool> getDefaultPermissions(const QString& userType);
    // Sets all fifteen flags to the defaults of the record's own type.
    void applyDefaultPermissions();

    QString getPermissionsSummary() const;
    QString getUserTypeDisplayName() const;

    // Tolerant flag reading: true for true, the integer 1, "1" and "true" in
    // any case; false for everything else (0, 2, 1.0, "yes", null).
    static bool _b(const QVariant& v);

private:
    QMap<QString, bool> m_flags;
};
