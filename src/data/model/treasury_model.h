#pragma once

#include "data/model/cash_holder_fields.h"

// One cash box (treasury): the holder's fields and its two names.
class TreasuryModel : public CashHolderFields {
public:
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;

    static TreasuryModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
