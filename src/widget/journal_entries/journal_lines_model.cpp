/*
 * Presents the form's lines as table cells without keeping a copy of them. data and flags read the
 * line at the index's row on each call, while setData hands the edit to one of the form's handlers
 * and stores nothing itself. The form's changed signal then runs sync, which passes the current
 * line count to followLines so that the rows keep up.
 */
#include "widget/journal_entries/journal_lines_model.h"

#include "controller/journal/journal_entry_form.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/journal_entries/journal_picker_options.h"

#include <QColor>
#include "core/constant/kit_palette.h"

JournalLinesModel::JournalLinesModel(JournalEntryForm* form, QObject* parent)
    : FormLinesTableModel(ColumnCount, form ? int(form->lines.size()) : 0, parent), m_form(form) {
    if (form) connect(form, &Controller::changed, this, &JournalLinesModel::sync);
}

void JournalLinesModel::sync() { followLines(m_form ? int(m_form->lines.size()) : 0); }

// A value of 0 gives an empty text, so the unused side of a line shows blank and not as a zero.
QString JournalLinesModel::amountText(double value) { return value == 0 ? QString() : JsonRead::realText(value); }

QVariant JournalLinesModel::data(const QModelIndex& index, int role) const {
    // The form can drop a line before sync has run, so the row is checked against the lines
    // themselves and not the model's row count.
    if (!m_form || !index.isValid() || index.row() >= m_form->lines.size()) return {};
    const JournalEntryLineModel& line = m_form->lines[index.row()];
    const bool display = role == Qt::DisplayRole || role == Qt::EditRole;
    switch (index.column()) {
    case Number:
        if (display) return index.row() + 1;
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        break;
    case Account: {
        if (!display) break;
        // The label is looked up in the form's current accounts on each call; an unset id, or one
        // not in the list, shows an empty cell.
        QList<PickerRecord> records;
        for (const AccountModel& a : m_form->accounts) records.append(PickerRecord::of(a));
        return JournalPickerOptions::labelOf(records, line.accountId);
    }
    case Debit:
    case Credit: {
        const double value = index.column() == Debit ? line.debit : line.credit;
        if (display) return amountText(value);
        // Only a side that holds an amount is tinted: debit 50 and credit 0 colours the debit cell
        // alone.
        if (role == Qt::BackgroundRole && value > 0)
            return QColor(index.column() == Debit ? KitPalette::paleGreen : KitPalette::ivory);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        break;
    }
    case CostCenter: {
        if (!display) break;
        QList<PickerRecord> records;
        for (const CostCenterModel& c : m_form->costCenters) records.append(PickerRecord::of(c));
        return JournalPickerOptions::labelOf(records, line.costCenterId);
    }
    case Description:
        if (display) return line.description.value_or(QString());
        break;
    case Action:
        // The delete mark needs more than two lines: with three each row has one, with two none
        // has.
        if (m_form->lines.size() <= 2) break;
        return deleteCellData(role);
    default:
        break;
    }
    return {};
}

QVariant JournalLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Number: return QStringLiteral("#");
    case Account: return translateDatabase("الحساب", "Account");
    case Debit: return translateDatabase("مدين", "Debit");
    case Credit: return translateDatabase("دائن", "Credit");
    case CostCenter: return translateDatabase("مركز التكلفة", "Cost Center");
    case Description: return translateDatabase("البيان", "Description");
    case Action: return QStringLiteral("🗑");
    default: return {};
    }
}

Qt::ItemFlags JournalLinesModel::flags(const QModelIndex& index) const {
    if (!m_form || !index.isValid() || index.row() >= m_form->lines.size()) return Qt::NoItemFlags;
    const JournalEntryLineModel& line = m_form->lines[index.row()];
    const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    switch (index.column()) {
    // A line carries one side at a time: with a debit of 50 the credit cell loses its enabled and
    // editable flags until the debit is 0 again.
    case Debit: return line.credit == 0 ? editable : Qt::ItemFlags(Qt::ItemIsSelectable);
    case Credit: return line.debit == 0 ? editable : Qt::ItemFlags(Qt::ItemIsSelectable);
    case Account:
    case CostCenter:
    case Description: return editable;
    default: return Qt::ItemIsEnabled;
    }
}

// True means the form was told of the edit, not that it accepted the value. No dataChanged is
// emitted here; the update comes back through sync.
bool JournalLinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!m_form || role != Qt::EditRole || !index.isValid() || index.row() >= m_form->lines.size()) return false;
    const int row = index.row();
    switch (index.column()) {
    case Account:
        // A null value becomes nullopt, so "no account" stays distinct from an id of 0.
        m_form->onAccountChanged(row, value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong()));
        return true;
    case Debit: m_form->onDebitChanged(row, value.toString()); return true;
    case Credit: m_form->onCreditChanged(row, value.toString()); return true;
    case CostCenter:
        // The form takes the whole record, so the id is looked up first; an unknown id returns
        // false and leaves the line as it was.
        for (const CostCenterModel& c : m_form->costCenters)
            if (c.id && *c.id == value.toLongLong()) {
                m_form->onCostCenterChanged(row, c);
                return true;
            }
        return false;
    case Description: m_form->onDescriptionChanged(row, value.toString()); return true;
    default: return false;
    }
}
