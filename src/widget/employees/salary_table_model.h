#pragma once

#include "core/table/kit_table_model.h"
#include "data/model/employee_salary_model.h"

#include <QList>

#include <unordered_map>

// The salary page's table: the rows the page shows (an implicitly shared
// copy of the controller's list), made into cells only when the view asks
// for them, so 100,000 loaded salaries or a filter change cost no more than
// the rows painted. A row's key is its position in the list.
class SalaryTableModel : public KitTableModel {
    Q_OBJECT
public:
    SalaryTableModel(TableAction details, TableAction full, TableAction partial, QObject* parent = nullptr);

    void setSalaries(const QList<EmployeeSalaryModel>& salaries);
    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;

    // One row's eleven cells: details always, both payments while something
    // remains; an amount that is no number shows 0.
    static TableRow buildRow(const EmployeeSalaryModel& salary, int key, const TableAction& details,
                             const TableAction& full, const TableAction& partial);

private:
    QList<EmployeeSalaryModel> m_salaries;
    TableAction m_details, m_full, m_partial;
    mutable std::unordered_map<int, TableRow> m_cache;
};
