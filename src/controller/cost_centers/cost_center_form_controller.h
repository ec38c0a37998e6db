#pragma once

#include "controller/record_form/one_save_form_controller.h"
#include "core/class/text_editing_controller.h"
#include "data/model/cost_center_model.h"

#include <QList>
#include <QString>

#include <optional>

// The state of the four cost-center forms (add and edit, local and online):
// the five text fields, the chosen parent and the parents offered, the
// active switch of the edit forms, and the rules of a save: the required
// fields, the level a parent gives, and one save at a time.
class CostCenterFormController : public OneSaveFormController {
    Q_OBJECT
public:
    CostCenterFormController(bool edit, bool online, QObject* parent = nullptr);

    TextEditingController code, nameAr, nameEn, managerName, description;

    std::optional<qint64> selectedParentId() const { return m_parentId; }
    const QList<CostCenterModel>& parentCostCenters() const { return m_parents; }
    bool isActive() const { return m_active; }
    bool isLoadingParents() const { return m_loadingParents; }
    // The edited center (edit forms).
    const std::optional<CostCenterModel>& costCenter() const { return m_center; }

    void setSelectedParentId(std::optional<qint64> id);
    void setIsActive(bool on);
    // Edit forms: fills the fields from a center as the route's argument does.
    void setCostCenter(const CostCenterModel& center);

    virtual void loadParentCostCenters() = 0;

    // 0 without a parent; the offered parent's level + 1; 0 when it is not offered.
    qint64 level() const;
    // The typed English name, or the Arabic one when it is empty.
    QString englishName() const;
    // "مطلوب" / "Required" for a blank value.
    static std::optional<QString> requiredRule(const QString& value);
    QString viewRoute() const;

protected:
    // A blank code or Arabic name is refused before anything is sent.
    bool requiredFilled() const override;
    void setParents(QList<CostCenterModel> parents) { m_parents = std::move(parents); }
    void setLoadingParents(bool on) { m_loadingParents = on; }
    void clearSelectedParent() { m_parentId.reset(); }
    // Edit forms read the center from the route's arguments.
    void readRouteCenter();

private:
    std::optional<qint64> m_parentId;
    QList<CostCenterModel> m_parents;
    bool m_active = true;
    bool m_loadingParents = false;
    std::optional<CostCenterModel> m_center;
};
