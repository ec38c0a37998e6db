#pragma once

#include "data/model/warehouse_item_model.h"
#include "data/model/warehouse_transaction_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// What the add-voucher dialog gathers and the rules it is checked by, apart
// from any screen or data source so both systems share them.
class WarehouseVoucherForm {
public:
    struct Line {
        std::optional<QString> itemId;
        QString quantity;  // as typed
    };

    // Why a voucher cannot be saved yet; the dialog stays open for each.
    struct Refusal {
        QString titleKey;
        QString message;
        bool insufficient = false;  // the amber stock alert rather than an error
    };

    // "IN-0001" style: the highest number of the same type among the loaded
    // vouchers plus one, at least four digits.
    static QString nextInvoiceNumber(const QString& type, const QList<WarehouseTransactionModel>& transactions);
    // Keeps a fraction (2.5), drops the decimals of a whole number (3).
    static QString formatQuantity(double value);
    // A quantity the data layer accepts: a number above zero.
    static std::optional<double> readQuantity(const QString& text);

    void reset(const QString& type, const QList<WarehouseTransactionModel>& transactions);
    void addLine() { lines.append(Line{}); }
    void removeLine(int index);
    // The last line stays: a voucher always has one to fill in.
    bool canRemoveLines() const { return lines.size() > 1; }

    // Number, lines, quantities, then (out only) the loaded stock with each
    // item's lines added up, as the data layer adds them.
    std::optional<Refusal> check(const QString& type, const QList<WarehouseItemModel>& items) const;
    // The saved lines; branchId (online) becomes each line's sixth member.
    QVariantList savedLines(const QList<WarehouseItemModel>& items, const std::optional<QString>& branchId) const;
    // The voucher for the data layer, members in the order they are sent.
    QVariantMap voucher(const QString& type, const QDateTime& date, const QList<WarehouseItemModel>& items,
                        const std::optional<QString>& lineBranchId = std::nullopt,
                        const std::optional<QString>& voucherBranchId = std::nullopt) const;

    static const WarehouseItemModel* findItem(const QList<WarehouseItemModel>& items, const std::optional<QString>& id);

    QString invoiceNumber;
    QString notes;
    QList<Line> lines;
};
