#pragma once

#include "core/class/custom_default_dialogs.h"
#include "core/functions/document_totals.h"
#include "core/localization/my_translation.h"

#include <QString>
#include <QVariantList>

#include <optional>

// What a sales register adds to its system's register (Register, local store
// or company server): the customer filter, the lock a cashier closure puts
// on an invoice's lines, and the checks before a line is changed or added.
// Where the change goes is the system's.
template <class Register>
class SalesRegisterOf : public Register {
public:
    // The party filter under the name the page and its callers know.
    std::optional<QString>& customerFilter = this->partyFilter;

    // Whether the shown invoice refuses line changes on the page: past its
    // window when loaded, or counted by a closed cashier shift.
    bool currentLinesLocked() const {
        if (this->isInvoiceLocked) return true;
        return this->currentInvoice && this->currentInvoice->closureId && !this->currentInvoice->closureId->isEmpty();
    }

    // The edit dialog leaves the bounds to us: nothing is sent below 0.
    void updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) override {
        if (!this->lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
        if (!(quantity > 0) || !(unitPrice > 0)) {
            CustomDefaultDialogs::error(txt("105"), txt("106"));
            return;
        }
        sendLineUpdate(lineId, quantity, keptPrice(lineId, quantity, unitPrice));
    }

    void addNewItemToInvoice(const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& itemName,
                             const QString& unit, double addonsTotal, double quantity, double lineTotal,
                             double unitPrice) {
        if (!this->lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
        sendNewLine(addons, invoiceId, itemId, itemName, unit, addonsTotal, quantity, lineTotal, unitPrice);
    }

protected:
    using Register::Register;

    // The edit dialog gives the price back as it shows it, to the halala: a
    // line kept at a finer price (a sale from a quotation kept at its divided
    // prices, 33.695652...) whose shown price was not changed goes at its kept
    // one, so the store or the server values it as kept.
    double keptPrice(qint64 lineId, double quantity, double unitPrice) const {
        if (!this->currentInvoice) return unitPrice;
        for (const auto& line : this->currentInvoice->details)
            if (line.id && *line.id == lineId && line.unitPrice)
                return DocumentTotals::editedLine(line.totalPrice.value_or(0), line.quantity.value_or(0), *line.unitPrice,
                                                  quantity, unitPrice, 0)
                    .unitPrice;
        return unitPrice;
    }

    // A checked line change, and a line to add, on their way to the store or the server.
    virtual void sendLineUpdate(qint64 lineId, double quantity, double unitPrice) = 0;
    virtual void sendNewLine(const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& itemName,
                             const QString& unit, double addonsTotal, double quantity, double lineTotal,
                             double unitPrice) = 0;
};
