// The child of the kill harness (tests/support/kill_harness.h): runs one
// store write on the database of LOCALAPPDATA and raises SIGKILL on itself
// when the write passes the named point. Usage:
//   navo_kill_child <operation> <point or ""> <arguments as a JSON object>
// Without a kill it prints the store's reply as JSON and exits 0; an unknown
// operation exits 2.

#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "controller/local_controller/sales/sale_completion.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using Operation = std::function<QVariantMap(const QVariantMap&)>;

const std::map<QString, Operation>& operations() {
    static const std::map<QString, Operation> ops = {
        {QStringLiteral("create_sale"),
         [](const QVariantMap& a) {
             return LocalSalesInvoiceData().createSalesInvoice(
                 a.value("customer_id"), a.value("delivery_number"), a.value("lines").toList(),
                 a.value("notes").toString(), a.value("sub_type", QStringLiteral("cash_payment")).toString(),
                 a.value("discount_amount").toDouble(), a.value("discount_percent").toDouble(),
                 a.value("final_amount").toDouble(), a.value("tax_amount").toDouble(),
                 a.value("tax_percent").toDouble(), a.value("total_amount").toDouble(),
                 a.value("method", QStringLiteral("cash")).toString(), a.value("user_id").toString());
         }},
        {QStringLiteral("void_invoice"),
         [](const QVariantMap& a) { return LocalSalesInvoiceData().voidInvoice(a.value("invoice_id").toString()); }},
        {QStringLiteral("add_line"),
         [](const QVariantMap& a) {
             return LocalSalesInvoiceData().addItemToInvoice(
                 a.value("addons").toList(), a.value("invoice_id").toLongLong(), a.value("item_id").toString(),
                 a.value("item_name").toString(), a.value("unit").toString(), a.value("addons_price").toDouble(),
                 a.value("quantity").toDouble(), a.value("total_price").toDouble(), a.value("unit_price").toDouble());
         }},
        {QStringLiteral("update_line"),
         [](const QVariantMap& a) {
             return LocalSalesInvoiceData().updateInvoiceItem(a.value("line_id").toLongLong(),
                                                              a.value("quantity").toDouble(),
                                                              a.value("unit_price").toDouble());
         }},
        // The point of sale's whole save, from the cart the preferences hold:
        // the answer tells whether the cart is empty afterwards.
        {QStringLiteral("complete_sale"),
         [](const QVariantMap& a) {
             LocalSalesCartController cart;
             cart.onInit();
             cart.paymentMethod = a.value("method", QStringLiteral("cash")).toString();
             cart.paymentKind = a.value("kind", QStringLiteral("cash_payment")).toString();
             cart.receivedAmountController.setText(a.value("received").toString());
             if (a.contains("tax_percent")) cart.taxPercentController.setText(a.value("tax_percent").toString());
             cart.saveInvoice();
             return QVariantMap{{"status", cart.cartItems.isEmpty() ? "success" : "error"},
                                {"invoice_id", cart.lastSavedSale ? cart.lastSavedSale->value("invoice_id") : QVariant()}};
         }},
        {QStringLiteral("delete_line"),
         [](const QVariantMap& a) { return LocalSalesInvoiceData().deleteInvoiceItem(a.value("line_id").toLongLong()); }},
    };
    return ops;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    const auto op = operations().find(args.at(1));
    if (op == operations().end()) return 2;
    const QString point = args.at(2);

    Services::put<MyServices>((new MyServices)->init());
    MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
    const auto killAt = [point](const QString& passed) {
        if (passed != point) return;
        std::fflush(stdout);
        std::raise(SIGKILL);
    };
    LocalSalesInvoiceData::setWritePointHookForTesting(killAt);
    SaleCompletion::setPointHookForTesting(killAt);
    const QVariantMap reply =
        op->second(QJsonDocument::fromJson(args.at(3).toUtf8()).object().toVariantMap());
    std::fputs(QJsonDocument(QJsonObject::fromVariantMap(reply)).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
