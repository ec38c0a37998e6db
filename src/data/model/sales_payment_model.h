#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace JsonRead {
class Record;
}

// One payment recorded against a sales invoice.
class SalesPaymentModel {
public:
    std::optional<qint64> id;
    std::optional<double> paidAmount;  // absent when not a number
    std::optional<QString> paymentDate;
    std::optional<QString> paymentMethod;
    std::optional<QString> notes;

    static SalesPaymentModel fromJson(const QVariantMap& json);
    static SalesPaymentModel fromJson(const JsonRead::Record& json);
    QVariantMap toJson() const;
};
