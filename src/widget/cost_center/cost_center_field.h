#pragma once

#include "widget/cost_center/cost_center_dropdown.h"

#include <QWidget>

// The labelled cost-center picker: "Cost Center" and "(Optional)" over a
// CostCenterDropdown given the same settings.
class CostCenterField : public QWidget {
    Q_OBJECT
public:
    CostCenterField(std::optional<int> selectedId, CostCenterDropdown::Changed onChanged,
                    CostCenterService::Loader loader = {}, QWidget* parent = nullptr);
    CostCenterDropdown* dropdown() const { return m_dropdown; }

private:
    CostCenterDropdown* m_dropdown;
};
