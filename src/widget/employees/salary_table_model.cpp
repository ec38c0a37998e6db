#include "widget/employees/salary_table_model.h"

#include "controller/employees/salary_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/employees/salary_dialogs.h"
#include "widget/general/kit_palette.h"

#include <cmath>

namespace {

constexpr size_t kSalaryRowCacheLimit = 2000;

TableCell salaryAmountCell(const std::optional<QString>& v, const QColor& colour = QColor(), bool bold = false) {
    TableCell cell(Money::text(SalaryValues::number(v)));
    if (colour.isValid()) cell.foreground = colour;
    cell.bold = bold;
    return cell;
}

}  // namespace

SalaryTableModel::SalaryTableModel(TableAction details, TableAction full, TableAction partial, QObject* parent)
    : KitTableModel(parent), m_details(std::move(details)), m_full(std::move(full)), m_partial(std::move(partial)) {}

void SalaryTableModel::setSalaries(const QList<EmployeeSalaryModel>& salaries) {
    beginResetModel();
    m_salaries = salaries;
    m_cache.clear();
    endResetModel();
}

int SalaryTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_salaries.size()); }

const TableRow* SalaryTableModel::rowAt(int row) const {
    if (row < 0 || row >= m_salaries.size()) return nullptr;
    const auto hit = m_cache.find(row);
    if (hit != m_cache.end()) return &hit->second;
    if (m_cache.size() >= kSalaryRowCacheLimit) m_cache.clear();
    return &m_cache.emplace(row, buildRow(m_salaries.at(row), row, m_details, m_full, m_partial)).first->second;
}

TableRow SalaryTableModel::buildRow(const EmployeeSalaryModel& s, int key, const TableAction& details,
                                    const TableAction& full, const TableAction& partial) {
    const QColor colour = SalaryDialogs::statusColour(s.paymentStatus);
    QList<TableAction> actions{details};
    if (SalaryValues::number(s.remainingBalance) > 0) actions << full << partial;
    return TableRow{key,
                    {s.employeeCode.value_or(QString()),
                     translateDatabase(s.employeeNameAr.value_or(QString()), s.employeeNameEn.value_or(QString())),
                     s.salaryMonth.value_or(QString()) + QStringLiteral("/") + s.salaryYear.value_or(QString()),
                     salaryAmountCell(s.basicSalary), salaryAmountCell(s.allowances, KitPalette::green),
                     salaryAmountCell(s.deductions, KitPalette::red), salaryAmountCell(s.netSalary, QColor(), true),
                     salaryAmountCell(s.paidAmount, KitPalette::green), salaryAmountCell(s.remainingBalance, KitPalette::gold),
                     TableCell::badged(SalaryControllerImp::getPaymentStatusText(s.paymentStatus),
                                       KitPalette::alpha(colour, 0.15), colour),
                     TableCell::withActions(actions)}};
}
