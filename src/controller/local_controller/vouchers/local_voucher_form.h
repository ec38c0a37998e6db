#pragma once

#include "controller/vouchers/voucher_form_controller.h"

#include <QDebug>

#include <exception>

// A local voucher form over its store (numbers and saves) and its party
// store (the party list and a party's unpaid invoices). partiesError gives
// the diagnostic line's start for a failed party load.
template <class Store, class Parties>
class LocalVoucherForm : public VoucherFormController {
public:
    LocalVoucherForm(bool receipt, QString (*partiesError)(), QObject* parent)
        : VoucherFormController(receipt, parent), m_partiesError(partiesError) {}

protected:
    void loadParties() override {
        try {
            m_parties = Parties().getData();
        } catch (const std::exception& e) {
            qWarning().noquote() << m_partiesError() << e.what();
        }
        Q_EMIT changed();
    }
    QString nextNumber() const override { return m_data.generateVoucherNumber(); }
    QVariantList unpaidFor(const QString& partyId) const override { return Parties().getUnpaidInvoices(partyId); }
    QVariantMap save(const QVariantMap& values) const override { return m_data.addData(values); }

    Store m_data;

private:
    QString (*m_partiesError)();
};
