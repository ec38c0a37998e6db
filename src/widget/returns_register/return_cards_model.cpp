/*
 * Serves the register controller's filteredReturns to the view, one row per return, with each role
 * worked out when asked for. No copy is kept, so reload() has to run after the controller replaces
 * its list; it compares list versions and resets the view only when they differ.
 */
#include "widget/returns_register/return_cards_model.h"

#include "controller/returns/returns_register_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "data/model/returns/return_choices.h"
#include "widget/returns_register/refund_method_look.h"

ReturnCardsModel::ReturnCardsModel(ReturnsRegisterController* controller, QObject* parent)
    : QAbstractListModel(parent), m_c(controller) {}

int ReturnCardsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_c) return 0;
    return int(m_c->filteredReturns.size());
}

QString ReturnCardsModel::dateChip(const QString& createdAt) {
    // "2024-03-05T10:20" and "2024-03-05 10:20" both give "2024-03-05"; a text with neither
    // separator comes back whole.
    for (qsizetype i = 0; i < createdAt.size(); ++i)
        if (createdAt.at(i) == QLatin1Char(' ') || createdAt.at(i) == QLatin1Char('T')) return createdAt.left(i);
    return createdAt;
}

void ReturnCardsModel::reload() {
    // Skipping the reset for an unchanged list spares the view a new layout and keeps its scroll
    // position. m_version starts at the largest value, so the first call does not pass for already
    // read.
    if (m_c && m_c->listVersion() == m_version) return;
    beginResetModel();
    m_version = m_c ? m_c->listVersion() : 0;
    endResetModel();
}

QVariant ReturnCardsModel::data(const QModelIndex& index, int role) const {
    if (!m_c || !index.isValid() || index.row() >= m_c->filteredReturns.size()) return {};
    const ReturnRegisterRow& r = m_c->filteredReturns.at(index.row());
    switch (role) {
    case IdRole: return r.id;
    case DateChipRole: return dateChip(r.createdAt);
    case InvoiceNumberRole: return r.originalInvoiceNumber ? QString::number(*r.originalInvoiceNumber) : QString();
    // In Qt 6 a QVariant holding a null QString is not itself null, so an empty QVariant is
    // returned for the delegate's isNull() test to find.
    case PartyRole: return r.partyName.isNull() ? QVariant() : QVariant(r.partyName);
    case ItemsCountRole: return r.itemsCount;
    // A reason from the list in the interface's language; one typed freely as stored.
    case ReasonRole: return ReturnChoices::reasonName(r.returnReason, MyTranslation::currentLanguage() == QLatin1String("ar"));
    case AmountRole: return Money::text(r.finalReturnAmount);
    case RefundTextRole:
    // Text and colour come from the same look, so the pill's two roles cannot disagree.
    case RefundColorRole: {
        const RefundMethodLook look = RefundMethodLook::of(m_c->side(), r.refundMethod,
                                                           MyTranslation::currentLanguage() == QLatin1String("ar"));
        return role == RefundTextRole ? QVariant(look.text) : QVariant(look.color);
    }
    case Qt::AccessibleTextRole:
    case Qt::DisplayRole: return txt("582") + QLatin1Char(' ') + QString::number(r.id) + QLatin1Char('#');
    default: return {};
    }
}
