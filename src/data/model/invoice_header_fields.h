#pragma once

#include "data/model/invoice_amounts_fields.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// What a sales and a purchase invoice header both carry beside their
// party: the number, the branch, when it was made, how it was paid and the
// six amounts, under their column names.
class InvoiceHeaderFields : public InvoiceAmountsFields {
public:
    std::optional<qint64> id;
    std::optional<QString> branchId;  // "null" when the reply has no branch
    std::optional<QString> createdAt;
    std::optional<QString> selectedPaymentMethod;

protected:
    // The id an integer or null, the two texts text or null (a failure
    // throws JsonRead::RecordReadError); the amounts tolerantly.
    void readHeader(const JsonRead::Record& json);
    void writeHeader(QVariantMap& m) const;
};
