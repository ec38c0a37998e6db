/*
 * Presents the controller's filtered quotations to a list view without keeping rows of its own.
 * Each count and cell is read from the controller when asked for, so reload must follow every
 * change of that list or of the selection.
 */
#include "widget/quote_register/quote_list_model.h"

#include "controller/quote_register/quote_register_controller.h"
#include "core/functions/money.h"
#include "documents/quote_print/quote_document.h"

QuoteListModel::QuoteListModel(QuoteRegisterController* controller, QObject* parent)
    : QAbstractListModel(parent), m_c(controller) {}

// With the controller gone the model is simply empty.
int QuoteListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_c) return 0;
    return int(m_c->filteredQuotes.size());
}

QVariant QuoteListModel::data(const QModelIndex& index, int role) const {
    if (!m_c || !index.isValid() || index.row() >= m_c->filteredQuotes.size()) return {};
    const QuoteRegisterRow& r = m_c->filteredQuotes.at(index.row());
    const QString name = r.hasCustomerName ? r.customerName
                                           : QuoteRegisterController::arEn("عميل غير محدد", "Unknown customer");
    switch (role) {
    case IdRole:
        return r.id;
    case NameRole:
        return name;
    case DateRole:
        return QuoteDocument::displayDate(r.createdAt.isEmpty() ? std::nullopt : std::optional<QString>(r.createdAt));
    case AmountRole:
        return Money::text(r.finalAmount);
    case ConvertedRole:
        return r.converted;
    case SelectedRole:
        return index.row() == m_c->selectedIndex;
    case Qt::DisplayRole:
        // The id is filled in first, then name and amount in one call, so a "%3" inside a
        // customer's name is not taken for a placeholder.
        return QStringLiteral("#%1 %2 %3").arg(r.id).arg(name, Money::text(r.finalAmount));
    default:
        return {};
    }
}

// The rows have already changed in the controller; the empty reset makes the views ask for them
// again.
void QuoteListModel::reload() {
    beginResetModel();
    endResetModel();
}
