/*
 * Converts user records between maps and typed fields, and keeps the permission flags with their
 * defaults for each user type. The flags live in one map under the keys of flagKeys(), which
 * fromJson(), toJson() and applyDefaultPermissions() walk, so a new flag has to be added to that
 * list and to kDefaults. Values are read tolerantly through _b() and written back as "1" or "0".
 * The display texts at the end are derived from the flags and the user type on each call.
 */
#include "data/model/managers_model.h"

#include "core/functions/json_read.h"

#include "core/localization/my_translation.h"

namespace {

std::optional<QString> text(const QVariantMap& json, const QString& key) {
    const QVariant v = json.value(key);
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

// Tries the formats in turn and takes the first that gives a valid date. A text that none of them
// reads counts as absent, so a bad date does not stop the record from loading.
std::optional<QDateTime> dateTime(const QVariantMap& json, const QString& key) {
    const QVariant v = json.value(key);
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    const QString s = v.toString().trimmed();
    QDateTime d = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(s, Qt::ISODate);
    // The database writes "yyyy-MM-dd HH:mm:ss".
    if (!d.isValid()) d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid()) d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

// An absent text becomes an invalid QVariant, so toJson() still writes its key.
QVariant textOrNull(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
QString bit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Default flags by user type: admin, accountant, stock, warehouse, cashier.
struct DefaultRow {
    const char* key;
    bool admin, accountant, stock, warehouse, cashier;
};
// The columns follow the member order of DefaultRow, and swapping two would compile without
// complaint. A flag key with no row here ends up false in applyDefaultPermissions().
constexpr DefaultRow kDefaults[] = {
    {"can_view_all_branches", true, false, true, false, false},
    {"can_transfer_stock", true, false, true, false, false},
    {"can_update_stock", true, false, true, true, false},
    {"can_add_items", true, false, false, false, false},
    {"can_delete_items", true, false, false, false, false},
    {"can_view_reports", true, true, false, false, false},
    {"can_edit_invoice", true, true, false, false, false},
    {"can_delete_invoice", true, false, false, false, false},
    {"can_approve_invoice", true, true, false, false, false},
    {"can_manage_customers", true, true, false, false, false},
    {"can_manage_suppliers", true, true, false, false, false},
    {"can_view_prices", true, true, true, false, true},
    {"can_apply_discount", true, true, false, false, false},
    {"can_export_data", true, true, false, false, false},
    {"can_override_credit_limit", true, false, false, false, false},
};

const QString kOverride = QStringLiteral("can_override_credit_limit");

}  // namespace

// Two keys plus the thirteen of localFlagKeys(). Both lists are built on first use, so neither
// depends on the order in which static objects are initialised.
const QStringList& ManagersModel::flagKeys() {
    static const QStringList k = [] {
        QStringList l = {QStringLiteral("can_view_all_branches"), QStringLiteral("can_transfer_stock")};
        l += localFlagKeys();
        return l;
    }();
    return k;
}

const QStringList& ManagersModel::localFlagKeys() {
    static const QStringList k = {
        QStringLiteral("can_update_stock"),     QStringLiteral("can_add_items"),
        QStringLiteral("can_delete_items"),     QStringLiteral("can_view_reports"),
        QStringLiteral("can_edit_invoice"),     QStringLiteral("can_delete_invoice"),
        QStringLiteral("can_approve_invoice"),  QStringLiteral("can_manage_customers"),
        QStringLiteral("can_manage_suppliers"), QStringLiteral("can_view_prices"),
        QStringLiteral("can_apply_discount"),   QStringLiteral("can_export_data"),
        QStringLiteral("can_override_credit_limit"),
    };
    return k;
}

std::optional<bool> ManagersModel::flag(const QString& key) const {
    const auto it = m_flags.constFind(key);
    if (it == m_flags.constEnd()) return std::nullopt;
    return *it;
}

// An unknown key is ignored without a sign to the caller, which keeps m_flags to the keys that
// toJson() writes.
void ManagersModel::setFlag(const QString& key, bool value) {
    if (flagKeys().contains(key)) m_flags.insert(key, value);
}

bool ManagersModel::_b(const QVariant& v) {
    if (JsonRead::isNull(v)) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (JsonRead::isInteger(v)) return v.toLongLong() == 1;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        // The text is compared untrimmed, so "TRUE" counts as true but " 1" does not.
        const QString s = v.toString();
        return s == QLatin1String("1") || s.toLower() == QLatin1String("true");
    }
    return false;
}

ManagersModel ManagersModel::fromJson(const QVariantMap& json) {
    ManagersModel m;
    m.id = text(json, QStringLiteral("id"));
    m.userName = text(json, QStringLiteral("user_name"));
    m.name = text(json, QStringLiteral("name"));
    m.password = text(json, QStringLiteral("password"));
    m.userType = text(json, QStringLiteral("user_type"));
    m.branchId = text(json, QStringLiteral("branch_id"));
    m.branchNameAr = text(json, QStringLiteral("branch_name_ar"));
    m.branchNameEn = text(json, QStringLiteral("branch_name_en"));
    // Each flag is stored even when the map lacks its key, so after fromJson() flag() answers
    // false for a missing one, not absent. is_active is treated the same way.
    for (const QString& k : flagKeys()) m.m_flags.insert(k, _b(json.value(k)));
    m.isActive = _b(json.value(QStringLiteral("is_active")));
    m.createdAt = dateTime(json, QStringLiteral("created_at"));
    m.updatedAt = dateTime(json, QStringLiteral("updated_at"));
    return m;
}

QVariantMap ManagersModel::toJson() const {
    // QVariantMap sorts its keys; the record order is flagKeys() and the
    // fixed keys around them, which callers that care read in that order.
    QVariantMap j;
    j.insert(QStringLiteral("id"), textOrNull(id));
    j.insert(QStringLiteral("user_name"), textOrNull(userName));
    j.insert(QStringLiteral("name"), textOrNull(name));
    j.insert(QStringLiteral("password"), textOrNull(password));
    j.insert(QStringLiteral("user_type"), textOrNull(userType));
    j.insert(QStringLiteral("branch_id"), textOrNull(branchId));
    j.insert(QStringLiteral("branch_name_ar"), textOrNull(branchNameAr));
    j.insert(QStringLiteral("branch_name_en"), textOrNull(branchNameEn));
    // can() reads an unset flag as false, so it is written as "0" and the difference between unset
    // and false is lost when the map is read back.
    for (const QString& k : flagKeys()) j.insert(k, bit(can(k)));
    j.insert(QStringLiteral("is_active"), bit(isActive.value_or(false)));
    // Qt::ISODate writes whole seconds, so milliseconds read by dateTime() are not carried over.
    j.insert(QStringLiteral("created_at"), createdAt ? QVariant(createdAt->toString(Qt::ISODate)) : QVariant());
    j.insert(QStringLiteral("updated_at"), updatedAt ? QVariant(updatedAt->toString(Qt::ISODate)) : QVariant());
    return j;
}

QString ManagersModel::toString() const {
    return QStringLiteral("ManagersModel{id: ") + id.value_or(QStringLiteral("null")) + QStringLiteral(", userName: ") +
           userName.value_or(QStringLiteral("null")) + QStringLiteral(", userType: ") +
           userType.value_or(QStringLiteral("null")) + QLatin1Char('}');
}

// The cashier column is the starting value and a known type replaces it. For "stock",
// can_view_prices comes out true and can_add_items false. The comparison minds case, so "Admin"
// gets the cashier's defaults.
QMap<QString, bool> ManagersModel::getDefaultPermissions(const QString& userType) {
    QMap<QString, bool> out;
    for (const DefaultRow& r : kDefaults) {
        const QString key = QString::fromLatin1(r.key);
        bool on = r.cashier;
        if (userType == kAdmin) on = r.admin;
        else if (userType == kAccountant) on = r.accountant;
        else if (userType == kStock) on = r.stock;
        else if (userType == kWarehouse) on = r.warehouse;
        // Left out rather than set to false, so a caller can tell that the type has no such flag.
        if (key == kOverride && userType != kAdmin) continue;
        out.insert(key, on);
    }
    return out;
}

// Overwrites flags set earlier. The override key, missing from the defaults of other types, falls
// back to false here. A record without a user type gets the cashier's set, where only
// can_view_prices is true.
void ManagersModel::applyDefaultPermissions() {
    const QMap<QString, bool> d = getDefaultPermissions(userType.value_or(kCashier));
    for (const QString& k : flagKeys()) m_flags.insert(k, d.value(k, false));
}

// Only the seven flags in kWords are named. A cashier with the default flags can view prices,
// which is not among them, so the summary reads "No Permissions".
QString ManagersModel::getPermissionsSummary() const {
    struct Word {
        const char* key;
        const char* ar;
        const char* en;
    };
    static constexpr Word kWords[] = {
        {"can_view_reports", "تقارير", "Reports"},
        {"can_edit_invoice", "تعديل فواتير", "Edit Invoices"},
        {"can_approve_invoice", "اعتماد", "Approve"},
        {"can_update_stock", "تحديث مخزون", "Update Stock"},
        {"can_add_items", "إضافة أصناف", "Add Items"},
        {"can_delete_items", "حذف أصناف", "Delete Items"},
        {"can_export_data", "تصدير", "Export"},
    };
    QStringList words;
    for (const Word& w : kWords)
        if (can(QString::fromLatin1(w.key)))
            words.append(translateDatabase(QString::fromUtf8(w.ar), QString::fromUtf8(w.en)));
    if (words.isEmpty()) return translateDatabase(QStringLiteral("بدون صلاحيات"), QStringLiteral("No Permissions"));
    // The separator follows the current language, because Arabic text uses its own comma.
    const bool ar = MyTranslation::currentLanguage() == QLatin1String("ar");
    return words.join(ar ? QStringLiteral("، ") : QStringLiteral(", "));
}

QString ManagersModel::getUserTypeDisplayName() const {
    const QString t = userType.value_or(QString());
    if (t == kAdmin) return txt("2");
    if (t == kAccountant) return translateDatabase(QStringLiteral("محاسب"), QStringLiteral("Accountant"));
    if (t == kStock) return txt("381");
    if (t == kWarehouse) return txt("1546");
    // Reached for a cashier, for an absent type and for a type not known here, in line with
    // getDefaultPermissions().
    return txt("1");
}
