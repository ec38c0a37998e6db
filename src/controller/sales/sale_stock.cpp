/*
 * Answers how much of an item can still be sold and words the refusal when a line asks for more. A
 * dialog takes the available quantity from local() or online(), and refusal() compares it with the
 * quantity wanted. inLines() adds up what the cart already holds, so that several lines of one
 * item can be counted together.
 */
#include "controller/sales/sale_stock.h"

#include "core/constant/settings_keys.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/sales/invoice_edit_rules.h"
#include "data/domain/stock/local_stock_functions.h"
#include "documents/print/print_format.h"

namespace {

// The stores move stock for a sale only while negative stock is not allowed.
bool stockChecked() { return !prefs().getBool(SettingsKeys::allowNegativeStock, false); }

// A quantity typed to two decimals is within what is there.
constexpr double kSlack = 1e-9;

}  // namespace

std::optional<double> SaleStock::local(const QString& itemId, const std::optional<QString>& unit) {
    if (!stockChecked() || itemId.trimmed().isEmpty()) return std::nullopt;
    return LocalStockFunctions::availableToTake(SqliteService::db(), itemId, unit.value_or(QString()));
}

std::optional<double> SaleStock::online(const QList<ItemUnit>& units, const std::optional<QString>& unit) {
    if (!stockChecked() || units.isEmpty()) return std::nullopt;
    // A unit name that matches neither language falls back to the first unit.
    const ItemUnit* chosen = &units.first();
    if (unit)
        for (const ItemUnit& u : units)
            if (u.unitNameAr == *unit || u.unitNameEn == *unit) {
                chosen = &u;
                break;
            }
    return JsonRead::finiteOrNull(QVariant(chosen->quantity));
}

QString SaleStock::refusal(const QString& itemName, const std::optional<double>& available, double quantity) {
    // With 2.5 available, 2.5 passes and 2.51 is refused. Stock already below zero is shown as 0.
    if (!available || quantity <= *available + kSlack) return {};
    return InvoiceEditRules::stockFailedFor(itemName) + QLatin1Char('\n') + txt("1380") + QStringLiteral(": ") +
           Print::quantity(std::max(0.0, *available));
}

double SaleStock::inLines(const QList<CartItemsModel>& lines, const QString& itemId, const std::optional<QString>& unit,
                          int except) {
    double held = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const CartItemsModel& l = lines.at(i);
        // Units compare as optionals: a line without a unit counts only when none is asked for.
        if (i != except && l.items.itemsId.value_or(QString()) == itemId && l.unit == unit) held += l.quantity;
    }
    return held;
}
