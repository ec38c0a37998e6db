#pragma once

#include "data/model/purchase_invoice_snapshot.h"

#include <QObject>
#include <QString>

#include <functional>

// The printed copy of a purchase just saved at the entry page: A4 or roll,
// standard or detailed, shared or printed by the printing preferences. Every
// failure is shown in a dialog; nothing here can undo the save. Registered
// once at start-up; the purchase cart finds it there.
class PurchaseInvoicePrinter : public QObject {
    Q_OBJECT
public:
    explicit PurchaseInvoicePrinter(QObject* parent = nullptr) : QObject(parent) {}

    // Empty when the document was handed over (or waits in the print
    // dialog), else the message that was shown. ended (optional) runs once
    // the print is over: the output answered, or the failure dialog closed.
    QString print(const PurchaseInvoiceSnapshot& saved, std::function<void()> ended = {});

    // A print step: the purchase, and ended once the print is over.
    using Then = std::function<void(const PurchaseInvoiceSnapshot&, std::function<void()> ended)>;
    // The cart's print step through the registered printer; empty when none is registered.
    static Then registered();

Q_SIGNALS:
    // A print has ended; failure is empty when the document went out.
    void finished(const QString& failure);
};
