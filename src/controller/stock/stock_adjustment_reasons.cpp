/*
 * Finds the text and the colour of a stock change's reason in one constant table. format() and
 * color() both ask stockReasonLook() and supply their own fallback when it returns null, so the
 * two agree on which reasons are known.
 */
#include "controller/stock/stock_adjustment_reasons.h"

#include "core/localization/my_translation.h"

#include <QHash>
#include "core/constant/kit_palette.h"

namespace {

struct StockReasonLook {
    // A translation key, not the text itself: format() passes it to txt() at each call, so the
    // table holds nothing that depends on the language.
    const char* textKey;
    QColor color;
    // Marks the reasons that count as known only when the caller asks for transfers; rows that
    // leave it out get false.
    bool transfer = false;
};

const QHash<QString, StockReasonLook>& stockReasonTable() {
    // Built once, on the first lookup, and constant from then on. That is what lets
    // stockReasonLook() hand out pointers into it.
    static const QHash<QString, StockReasonLook> table = {
        {QStringLiteral("purchase"), {"912", KitPalette::green}},
        {QStringLiteral("sale"), {"1429", KitPalette::navy}},
        {QStringLiteral("return_purchase"), {"1432", KitPalette::gold}},
        {QStringLiteral("return_sale"), {"1433", KitPalette::Material::purple500}},
        {QStringLiteral("purchase_delete"), {"1436", KitPalette::red}},
        {QStringLiteral("sale_delete"), {"1437", KitPalette::red}},
        {QStringLiteral("sale_edit"), {"1438", KitPalette::gold}},
        {QStringLiteral("purchase_edit"), {"1439", KitPalette::gold}},
        {QStringLiteral("transfer_in"), {"1393", KitPalette::blue, true}},
        {QStringLiteral("transfer_out"), {"1400", KitPalette::blue, true}},
        {QStringLiteral("manual_adjustment"), {"1388", KitPalette::midGrey}},
        {QStringLiteral("found"), {"1389", KitPalette::Material::lightGreen500}},
        {QStringLiteral("correction"), {"1390", KitPalette::navy}},
        {QStringLiteral("inventory_count"), {"1391", KitPalette::Material::brown500}},
        {QStringLiteral("production"), {"1392", KitPalette::Material::deepOrange500}},
        {QStringLiteral("damage"), {"1394", KitPalette::red}},
        {QStringLiteral("expired"), {"1395", KitPalette::Material::deepPurple500}},
        {QStringLiteral("lost"), {"1396", KitPalette::Material::blueGrey500}},
        {QStringLiteral("theft"), {"1397", QColor(Qt::black)}},
        {QStringLiteral("sample"), {"1398", KitPalette::Material::pink500}},
        {QStringLiteral("internal_use"), {"1399", KitPalette::Material::deepPurpleA200}},
        {QStringLiteral("waste"), {"1401", KitPalette::Material::lime500}},
        {QStringLiteral("quality_issue"), {"1402", KitPalette::Material::deepOrange500}},
    };
    return table;
}

const StockReasonLook* stockReasonLook(const QString& reason, bool withTransfers) {
    const auto it = stockReasonTable().constFind(reason);
    // A transfer the caller did not ask for is treated like an unknown key. "transfer_in" without
    // transfers therefore reads as "transfer_in" in mid grey; with them it gets the text of key
    // 1393 in blue.
    if (it == stockReasonTable().constEnd() || (it->transfer && !withTransfers)) return nullptr;
    return &*it;
}

}  // namespace

namespace StockAdjustmentReasons {

QString format(const QString& reason, bool withTransfers) {
    const StockReasonLook* look = stockReasonLook(reason, withTransfers);
    return look ? txt(look->textKey) : reason;
}

QColor color(const QString& reason, bool withTransfers) {
    const StockReasonLook* look = stockReasonLook(reason, withTransfers);
    // "manual_adjustment" has this same grey in the table, so the colour alone does not tell an
    // unknown reason from a manual one.
    return look ? look->color : KitPalette::midGrey;
}

}  // namespace StockAdjustmentReasons
