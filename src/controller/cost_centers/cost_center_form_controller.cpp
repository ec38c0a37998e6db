#include "controller/cost_centers/cost_center_form_controller.h"

#include "core/class/controller_field.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

#include <QDebug>

#include <exception>

CostCenterFormController::CostCenterFormController(bool edit, bool online, QObject* parent)
    : OneSaveFormController(edit, online, parent), m_loadingParents(edit) {}

void CostCenterFormController::setSelectedParentId(std::optional<qint64> id) { setAndRepaint(*this, m_parentId, id); }

void CostCenterFormController::setIsActive(bool on) { setAndRepaint(*this, m_active, on); }

void CostCenterFormController::setCostCenter(const CostCenterModel& center) {
    m_center = center;
    code.setText(center.code);
    nameAr.setText(center.name_ar);
    nameEn.setText(center.name_en.value_or(QString()));
    managerName.setText(center.manager_name.value_or(QString()));
    description.setText(center.description.value_or(QString()));
    m_parentId = center.parent_id;
    m_active = center.is_active.value_or(0) == 1;
    Q_EMIT changed();
}

void CostCenterFormController::readRouteCenter() {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    const QVariant arg = nav->arguments().toMap().value(QStringLiteral("costCenter"));
    if (!arg.isValid()) return;
    try {
        setCostCenter(CostCenterModel::fromJson(arg.toMap()));
    } catch (const std::exception& e) {
        qWarning().noquote() << "cost center form: unreadable center:" << QString::fromUtf8(e.what());
    }
}

qint64 CostCenterFormController::level() const {
    if (!m_parentId) return 0;
    for (const CostCenterModel& c : m_parents)
        if (c.id == m_parentId) return c.level.value_or(0) + 1;
    return 0;
}

QString CostCenterFormController::englishName() const {
    const QString en = nameEn.text();
    return en.isEmpty() ? nameAr.text() : en;
}

std::optional<QString> CostCenterFormController::requiredRule(const QString& value) {
    if (value.trimmed().isEmpty()) return requiredText();
    return std::nullopt;
}

QString CostCenterFormController::viewRoute() const {
    return isOnline() ? QStringLiteral("/online-cost-centers-view") : QStringLiteral("/local-cost-centers-view");
}

bool CostCenterFormController::requiredFilled() const {
    return !requiredRule(code.text()) && !requiredRule(nameAr.text());
}
