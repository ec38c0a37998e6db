#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One line of a quotation. Its add-ons are not part of the record: the local
// read attaches them under "addons", which is ignored here.
class QuoteInvoiceDetailModel {
public:
    std::optional<qint64> id;
    std::optional<qint64> quoteId;
    std::optional<QString> productId;
    std::optional<QString> productName;
    double quantity = 1;
    double unitPrice = 0;
    double totalPrice = 0;  // as stored; never recomputed
    QString unit;
    double addonsPrice = 0;

    // Throws JsonRead::RecordReadError for an id that is no integer or a
    // name that is no text; numbers never fail (quantity 1, the rest 0).
    static QuoteInvoiceDetailModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;

    // A value under a key read as a whole id: an integer, or a real without
    // fraction (a server's JSON numbers); null stays absent; anything else fails.
    static std::optional<qint64> readId(const QVariantMap& json, const QString& key);
    // The text form of an id-like value (a whole real is written without its
    // ".0"); null stays absent.
    static std::optional<QString> readIdText(const QVariantMap& json, const QString& key);
};
