/*
 * Presents the controller's budget lines as table rows without keeping a copy of them. Reads go to
 * the controller's list by row number, and edits go to its setters by the same number. The row
 * count is held by the base class and is brought up to date through sync() at each changed signal.
 */
#include "widget/budgets/budget_lines_model.h"

#include "controller/budgets/budget_form_controller.h"
#include "core/localization/my_translation.h"

#include <QColor>
#include "core/constant/kit_palette.h"

// The form may be null; the table then has no rows and nothing is connected.
BudgetLinesModel::BudgetLinesModel(BudgetFormController* form, QObject* parent)
    : FormLinesTableModel(ColumnCount, form ? int(form->lines().size()) : 0, parent), m_form(form) {
    if (form) connect(form, &Controller::changed, this, &BudgetLinesModel::sync);
}

void BudgetLinesModel::sync() { followLines(m_form ? int(m_form->lines().size()) : 0); }

QVariant BudgetLinesModel::data(const QModelIndex& index, int role) const {
    // The row is checked against the controller's list as it is now, since that list can shrink
    // before sync() has adjusted the row count.
    if (!m_form || !index.isValid() || index.row() >= m_form->lines().size()) return {};
    const BudgetLineModel& line = m_form->lines()[index.row()];
    const bool display = role == Qt::DisplayRole;
    switch (index.column()) {
    case Number:
        if (display) return index.row() + 1;
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        break;
    case Account:
        // The edit role gives the raw id, which the delegate looks up among its items, while the
        // display role gives readable text.
        if (role == Qt::EditRole) return line.account_id ? QVariant(*line.account_id) : QVariant();
        if (display) {
            if (!line.account_id) return translateDatabase("الحساب", "Account");
            // The line's id is known to be set here, so an account without an id cannot match. An
            // id found nowhere leaves the cell blank instead of showing the placeholder.
            for (const AccountModel& a : m_form->accounts())
                if (a.id == line.account_id) return a.code.value_or(QString()) + QStringLiteral(" - ") +
                                                         translateName(a.nameAr.value_or(QString()), a.nameEn.value_or(QString()));
            return QString();
        }
        // Grey marks the text as a placeholder, not a chosen account.
        if (role == Qt::ForegroundRole && !line.account_id) return KitPalette::grey;
        break;
    case Center:
        if (role == Qt::EditRole) return line.cost_center_id ? QVariant(*line.cost_center_id) : QVariant();
        if (display) {
            if (!line.cost_center_id) return translateDatabase("بدون", "None");
            for (const CostCenterModel& c : m_form->costCenters())
                if (c.id == line.cost_center_id) return c.name_ar;
            return QString();
        }
        if (role == Qt::ForegroundRole && !line.cost_center_id) return KitPalette::grey;
        break;
    case Period:
        if (display || role == Qt::EditRole) return line.period;
        break;
    case Amount:
        if (display || role == Qt::EditRole) return BudgetVocabulary::amountText(line.budgeted_amount);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        break;
    case Remove: return deleteCellData(role);
    default:
        break;
    }
    return {};
}

QVariant BudgetLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Number: return QStringLiteral("#");
    case Account: return translateDatabase("الحساب", "Account");
    case Center: return translateDatabase("المركز", "Cost Center");
    case Period: return translateDatabase("الفترة", "Period");
    case Amount: return translateDatabase("المبلغ", "Amount");
    // The remove column has no heading.
    default: return QString();
    }
}

// Number and remove cells are enabled but not editable, so clicking remove opens no editor and is
// left to the page's clicked handler.
Qt::ItemFlags BudgetLinesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    switch (index.column()) {
    case Account:
    case Center:
    case Period:
    case Amount: return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    default: return Qt::ItemIsEnabled;
    }
}

// Returns true once the value is handed to the controller. No dataChanged is emitted here, so any
// repaint of other cells has to come from elsewhere.
bool BudgetLinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!m_form || role != Qt::EditRole || !index.isValid() || index.row() >= m_form->lines().size()) return false;
    const int row = index.row();
    // Worked out before the column is known and used just for the two id columns. "None" arrives
    // as an invalid value and becomes nullopt, which clears the center.
    const std::optional<qint64> id = value.isNull() || !value.isValid() ? std::nullopt : std::optional<qint64>(value.toLongLong());
    switch (index.column()) {
    case Account: m_form->setLineAccount(row, id); return true;
    case Center: m_form->setLineCostCenter(row, id); return true;
    // Typing changes only the line, with no redraw of the others.
    case Period: m_form->setLinePeriod(row, value.toString()); return true;
    case Amount: m_form->setLineAmountText(row, value.toString()); return true;
    default: return false;
    }
}
