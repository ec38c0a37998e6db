#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/record_form/one_save_form_controller.h"
#include "core/class/text_editing_controller.h"
#include "data/model/cost_center_model.h"
#include "data/store/cost_centers_store.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The state of the cost-center add and edit forms of either system: the
// five text fields, the chosen parent and the parents offered, the active
// switch of the edit form, and the rules of a save: the required fields,
// the level a parent gives, and one save at a time. The save goes through
// the store and, once done, opens the reloaded tree alone.
class CostCenterFormController : public OneSaveFormController {
    Q_OBJECT
public:
    CostCenterFormController(bool edit, std::unique_ptr<CostCentersStore> store, QObject* parent = nullptr);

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

    void onInit() override;
    // The parents offered: the store's active centers, the edit leaving out
    // the center and everything below it.
    void loadParentCostCenters();

    // The store's centers belong to branches; the add form offers one.
    bool hasBranches() const { return m_store->branches(); }
    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }
    const BranchesMixin& branches() const { return *m_branches; }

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
    void runSave() override;

private:
    // Edit forms read the center from the route's arguments.
    void readRouteCenter();
    // The center the save sends, from the fields.
    CostCenterModel formCenter() const;

    std::unique_ptr<CostCentersStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    std::optional<qint64> m_parentId;
    QList<CostCenterModel> m_parents;
    bool m_active = true;
    bool m_loadingParents = false;
    std::optional<CostCenterModel> m_center;
};

// "/local-cost-centers-add", "/online-cost-centers-add": a new active center
// (online with the selected branch).
class CostCentersAddControllerImp : public CostCenterFormController {
    Q_OBJECT
public:
    explicit CostCentersAddControllerImp(std::unique_ptr<CostCentersStore> store, QObject* parent = nullptr)
        : CostCenterFormController(false, std::move(store), parent) {}
    void addCostCenter() { save(); }
};

// "/local-cost-centers-edit", "/online-cost-centers-edit" with {"costCenter": center}.
class CostCentersEditControllerImp : public CostCenterFormController {
    Q_OBJECT
public:
    explicit CostCentersEditControllerImp(std::unique_ptr<CostCentersStore> store, QObject* parent = nullptr)
        : CostCenterFormController(true, std::move(store), parent) {}
    void editCostCenter() { save(); }
};

using CostCentersAddController = CostCentersAddControllerImp;
using CostCentersEditController = CostCentersEditControllerImp;
