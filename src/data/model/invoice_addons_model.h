#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace JsonRead {
class Record;
}

// One add-on chosen for a sales line or a cart line. Name, price and quantity
// must be present when read.
class InvoiceAddonsModel {
public:
    std::optional<qint64> id;
    std::optional<qint64> invoiceDetailId;  // the sales line it belongs to
    QString addonsName;
    double addonsPrice = 0.0;
    double addonsQuantity = 0.0;

    static InvoiceAddonsModel fromJson(const QVariantMap& json);
    static InvoiceAddonsModel fromJson(const JsonRead::Record& json);
    QVariantMap toJson() const;
};
