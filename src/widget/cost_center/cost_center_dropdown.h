#pragma once

#include "data/services/cost_center_service.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QStackedLayout;
class QStandardItemModel;

// The optional cost-center choice of every form: the active centers as an
// indented tree in which only centers without children can be chosen. It
// loads its list once, when first shown, and keeps it while it lives.
class CostCenterDropdown : public QWidget {
    Q_OBJECT
public:
    using Changed = std::function<void(const std::optional<CostCenterModel>& center)>;

    // No loader: the local database's active centers.
    CostCenterDropdown(std::optional<int> selectedId, Changed onChanged, CostCenterService::Loader loader = {},
                       QWidget* parent = nullptr);

    std::optional<int> selectedId() const { return m_selectedId; }
    bool isLoading() const { return m_isLoading; }
    // Loads the list again from loader (a form whose branch changed); a
    // choice the new list no longer offers is dropped and reported as none.
    void reload(CostCenterService::Loader loader);
    const QList<FlatCostCenter>& flatList() const { return m_flatList; }
    QComboBox* comboBox() const { return m_combo; }

    // Roles of the list's items.
    static constexpr int kDepthRole = Qt::UserRole + 1;
    static constexpr int kParentRole = Qt::UserRole + 2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void loaded(const QList<CostCenterModel>& centers);
    void fill();
    void showSelected();
    void chosen(int index);

    Changed m_onChanged;
    CostCenterService::Loader m_loader;
    std::optional<int> m_selectedId;
    QList<CostCenterModel> m_allCenters;
    QList<FlatCostCenter> m_flatList;
    bool m_isLoading = true;
    bool m_loadStarted = false;
    int m_loadRound = 0;
    QStackedLayout* m_stack = nullptr;
    QComboBox* m_combo = nullptr;
    QStandardItemModel* m_model = nullptr;
};
