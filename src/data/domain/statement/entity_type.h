#pragma once

#include <QString>
#include <QMetaType>
#include <QVariant>

#include <optional>

// The kind of party a statement is about. It chooses the party's tables or
// requests, the labels of its movements and the wording of its balance.
enum class EntityType { customer, supplier };
Q_DECLARE_METATYPE(EntityType)

namespace EntityTypes {

// "customer" or "supplier", as requests carry it.
inline QString name(EntityType t) {
    return t == EntityType::customer ? QStringLiteral("customer") : QStringLiteral("supplier");
}
// "EntityType.customer" / "EntityType.supplier".
inline QString text(EntityType t) { return QStringLiteral("EntityType.") + name(t); }

// A route argument: an EntityType, or its name ("customer", "supplier",
// "EntityType.customer" ...); nullopt for anything else.
inline std::optional<EntityType> from(const QVariant& v) {
    if (v.canConvert<EntityType>() && v.metaType() == QMetaType::fromType<EntityType>()) return v.value<EntityType>();
    QString s = v.toString().trimmed();
    if (s.startsWith(QLatin1String("EntityType."))) s = s.mid(11);
    if (s == QLatin1String("customer")) return EntityType::customer;
    if (s == QLatin1String("supplier")) return EntityType::supplier;
    return std::nullopt;
}

}  // namespace EntityTypes

