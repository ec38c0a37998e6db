/*
 * Turns the reason key of a stock movement into a display text and a colour. Both come from one
 * static table through stockReasonLook, so format and color agree on which keys are known and when
 * transfers count.
 */
#include "controller/local_controller/stock/stock_adjustment_reasons.h"

#include "core/localization/my_translation.h"

#include <QHash>

namespace {

// textKey is the key handed to txt(), not the text itself. transfer defaults to false, so only the
// two transfer rows need to set it.
struct StockReasonLook {
    const char* textKey;
    QColor color;
    bool transfer = false;
};

// Built on the first call and never changed afterwards, which keeps pointers to its entries valid
// until the program ends.
const QHash<QString, StockReasonLook>& stockReasonTable() {
    static const QHash<QString, StockReasonLook> table = {
        {QStringLiteral("purchase"), {"912", QColor(0x3D6B2A)}},
        {QStringLiteral("sale"), {"1429", QColor(0x1F3A6E)}},
        {QStringLiteral("return_purchase"), {"1432", QColor(0xC9A84C)}},
        {QStringLiteral("return_sale"), {"1433", QColor(0x9C27B0)}},
        {QStringLiteral("purchase_delete"), {"1436", QColor(0xC0392B)}},
        {QStringLiteral("sale_delete"), {"1437", QColor(0xC0392B)}},
        {QStringLiteral("sale_edit"), {"1438", QColor(0xC9A84C)}},
        {QStringLiteral("purchase_edit"), {"1439", QColor(0xC9A84C)}},
        {QStringLiteral("transfer_in"), {"1393", QColor(0x2D5AA0), true}},
        {QStringLiteral("transfer_out"), {"1400", QColor(0x2D5AA0), true}},
        {QStringLiteral("manual_adjustment"), {"1388", QColor(0x8E8E8E)}},
        {QStringLiteral("found"), {"1389", QColor(0x8BC34A)}},
        {QStringLiteral("correction"), {"1390", QColor(0x1F3A6E)}},
        {QStringLiteral("inventory_count"), {"1391", QColor(0x795548)}},
        {QStringLiteral("production"), {"1392", QColor(0xFF5722)}},
        {QStringLiteral("damage"), {"1394", QColor(0xC0392B)}},
        {QStringLiteral("expired"), {"1395", QColor(0x673AB7)}},
        {QStringLiteral("lost"), {"1396", QColor(0x607D8B)}},
        {QStringLiteral("theft"), {"1397", QColor(Qt::black)}},
        {QStringLiteral("sample"), {"1398", QColor(0xE91E63)}},
        {QStringLiteral("internal_use"), {"1399", QColor(0x7C4DFF)}},
        {QStringLiteral("waste"), {"1401", QColor(0xCDDC39)}},
        {QStringLiteral("quality_issue"), {"1402", QColor(0xFF5722)}},
    };
    return table;
}

// Returns nullptr for an unknown reason, and also for "transfer_in" and "transfer_out" when
// withTransfers is false, so callers need only one fallback.
const StockReasonLook* stockReasonLook(const QString& reason, bool withTransfers) {
    const auto it = stockReasonTable().constFind(reason);
    if (it == stockReasonTable().constEnd() || (it->transfer && !withTransfers)) return nullptr;
    return &*it;
}

}  // namespace

namespace StockAdjustmentReasons {

// "damage" gives the text of key "1394"; a reason without an entry is shown as its raw key rather
// than as a blank.
QString format(const QString& reason, bool withTransfers) {
    const StockReasonLook* look = stockReasonLook(reason, withTransfers);
    return look ? txt(look->textKey) : reason;
}

// The fallback is the same grey as manual_adjustment. "transfer_in" is 0x2D5AA0 with transfers and
// this grey without them.
QColor color(const QString& reason, bool withTransfers) {
    const StockReasonLook* look = stockReasonLook(reason, withTransfers);
    return look ? look->color : QColor(0x8E8E8E);
}

}  // namespace StockAdjustmentReasons
