#include "data/model/cost_center_model.h"

#include "data/model/id_subtree.h"

#include "core/functions/json_read.h"

#include <QStringList>

const QStringList& CostCenterModel::keys() {
    static const QStringList k{"id",         "branch_id", "code",      "name_ar",     "name_en",
                               "parent_id",  "level",     "manager_name", "manager_id", "is_active",
                               "description", "created_at", "updated_at"};
    return k;
}

CostCenterModel CostCenterModel::fromJson(const QVariantMap& m) {
    CostCenterModel c;
    c.id = JsonRead::integer(m, "id");
    c.branch_id = JsonRead::textOrNull(m, "branch_id");
    c.code = JsonRead::string(m, "code").value_or(QString());
    c.name_ar = JsonRead::string(m, "name_ar").value_or(QString());
    c.name_en = JsonRead::string(m, "name_en");
    c.parent_id = JsonRead::integer(m, "parent_id");
    c.level = JsonRead::integer(m, "level");
    c.manager_name = JsonRead::string(m, "manager_name");
    c.manager_id = JsonRead::integer(m, "manager_id");
    c.is_active = JsonRead::integer(m, "is_active");
    c.description = JsonRead::string(m, "description");
    c.created_at = JsonRead::string(m, "created_at");
    c.updated_at = JsonRead::string(m, "updated_at");
    return c;
}

QVariantMap CostCenterModel::toJson() const {
    // QVariantMap sorts its keys; the fixed order is keys().
    return {{"id", JsonRead::value(id)},
            {"branch_id", JsonRead::value(branch_id)},
            {"code", code},
            {"name_ar", name_ar},
            {"name_en", JsonRead::value(name_en)},
            {"parent_id", JsonRead::value(parent_id)},
            {"level", JsonRead::value(level)},
            {"manager_name", JsonRead::value(manager_name)},
            {"manager_id", JsonRead::value(manager_id)},
            {"is_active", JsonRead::value(is_active)},
            {"description", JsonRead::value(description)},
            {"created_at", JsonRead::value(created_at)},
            {"updated_at", JsonRead::value(updated_at)}};
}

QSet<qint64> CostCenterModel::subtreeOf(const QList<CostCenterModel>& all, qint64 id) {
    QHash<qint64, QList<qint64>> children;
    for (const CostCenterModel& c : all)
        if (c.parent_id && c.id) children[*c.parent_id].append(*c.id);
    return IdSubtree::reach(children, id);
}
