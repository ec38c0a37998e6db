#pragma once

#include "data/model/invoice_addons_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace JsonRead {
class Record;
}

// One line of a sales invoice. Amounts must come as numbers: a number sent as
// text fails the reading.
class SalesInvoiceDetailModel {
public:
    std::optional<qint64> id;
    std::optional<qint64> invoiceId;
    std::optional<QString> productName;
    std::optional<double> quantity;
    std::optional<double> unitPrice;
    std::optional<double> addonsPrice;
    std::optional<double> totalPrice;
    std::optional<QString> unit;  // name of the unit sold
    // Absent (not empty) when the line came without add-ons.
    std::optional<QList<InvoiceAddonsModel>> addons;

    static SalesInvoiceDetailModel fromJson(const QVariantMap& json);
    static SalesInvoiceDetailModel fromJson(const JsonRead::Record& json);
    // "addons" is null when the list is absent.
    QVariantMap toJson() const;
};
