#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <optional>

// One cost center, a node of the tree of organisational units that journal
// lines and documents may carry. Keys are the column and reply names.
class CostCenterModel {
public:
    std::optional<qint64> id;
    std::optional<QString> branch_id;
    QString code;
    QString name_ar;
    std::optional<QString> name_en;
    std::optional<qint64> parent_id;
    std::optional<qint64> level;
    std::optional<QString> manager_name;
    std::optional<qint64> manager_id;
    std::optional<qint64> is_active;
    std::optional<QString> description;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;
    // Filled only by the tree builder; never read from or written to a row.
    std::optional<QList<CostCenterModel>> children;

    // Integers must be integers (a number sent as text is refused with
    // JsonRead::RecordReadError); branch_id takes the text of whatever it is.
    static CostCenterModel fromJson(const QVariantMap& map);
    // The thirteen keys in their fixed order, absent values as null.
    QVariantMap toJson() const;
    static const QStringList& keys();
    // The center and every center below it among `all`.
    static QSet<qint64> subtreeOf(const QList<CostCenterModel>& all, qint64 id);
};
