// The e-invoice of a sale SalesCartController saved: signed and submitted
// by the company server, or by this device's own e-invoicing service. The
// sale is complete already: the cashier goes on while the invoice is
// signed, and its outcome shows when it comes.

#include "controller/sales/sales_cart_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/snackbar_service.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace {

// The pointer to member picks which party text to read, so one helper serves each customer field
// below. A sale without a customer and a customer without that text both give a null QString, so
// callers cannot tell the two apart from the result.
QString customerText(const std::optional<CustomersModel>& c, std::optional<QString> PartyModel::*field) {
    return c ? ((*c).*field).value_or(QString()) : QString();
}

}  // namespace

void SalesCartController::_sendEInvoice(const SavedSale& sale) {
    // The store alone decides who signs, and one sale takes exactly one of the two paths. Each
    // path then makes its own check that e-invoicing is linked and active, and returns without a
    // message when it is not.
    if (m_store->signsOnServer())
        _sendEInvoiceToServer(sale);
    else
        _signEInvoiceHere(sale);
}

void SalesCartController::_signEInvoiceHere(const SavedSale& sale) {
    // The try covers what is thrown while the input is built and handed over. An exception ends as
    // a console line, so it does not reach the after-save steps of a sale that is already stored.
    try {
        ZatcaMainService* service = ZatcaMainService::linkedAndActive();
        if (!service) return;
        const std::optional<CustomersModel>& c = sale.customer;
        ZatcaSendInput input;
        input.customerName = customerText(c, &PartyModel::name);
        input.invoiceId = sale.invoiceNumber();
        // The type follows the presence of a customer record alone: any customer makes the invoice
        // standard, none makes it simplified.
        input.invoiceType = c ? QStringLiteral("standard") : QStringLiteral("simplified");
        input.items = sale.lines;
        // The final amount includes the tax, so the net is what remains: a sale of 115 with 15 tax
        // is sent as net 100 and VAT 15.
        input.netAmount = sale.finalAmount - sale.taxAmount;
        input.vatAmount = sale.taxAmount;
        input.customerVatNumber = customerText(c, &PartyModel::taxNumber);
        input.customerStreet = customerText(c, &PartyModel::streetName);
        input.customerDistrict = customerText(c, &PartyModel::district);
        input.customerCity = customerText(c, &PartyModel::city);
        input.customerBuilding = customerText(c, &PartyModel::buildingNumber);
        input.customerPostal = customerText(c, &PartyModel::postalCode);
        // The cashier reads the outcome in the interface's language, not the
        // service's own (Arabic) message.
        service->sendInvoice(input, this, [](const ZatcaSendResult& r) {
            // A result that is neither a success nor queued shows nothing here.
            if (r.success)
                CustomDefaultDialogs::success(translateDatabase("نجح الإرسال", "Sent Successfully"),
                                              translateDatabase("تم إرسال الفاتورة للهيئة بنجاح ✓", "Invoice sent to ZATCA successfully ✓"));
            else if (r.addedToQueue)
                CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                              translateDatabase("تعذّر الإرسال - أُضيفت الفاتورة لقائمة الانتظار", "Not sent - added to queue"));
        });
    } catch (const std::exception& e) {
        // E-invoicing queues its own failures; the sale never waits on it.
        Console::print(QStringLiteral("⚠️ ZATCA: ") + QString::fromUtf8(e.what()));
    }
}

void SalesCartController::_sendEInvoiceToServer(const SavedSale& sale) {
    // The preference reads false when it was never set, so an unlinked till returns here before
    // asking the server for its settings.
    if (!prefs().getBool(QStringLiteral("link_zatca"), false)) return;
    const QString customerName = customerText(sale.customer, &PartyModel::name);
    ZatcaWebService::SubmitInput in;
    in.invoiceId = sale.invoiceNumber();
    // The type depends on the customer's name, not on the record: a name of spaces only counts as
    // none and gives a simplified invoice.
    in.invoiceType = customerName.trimmed().isEmpty() ? QStringLiteral("simplified") : QStringLiteral("standard");
    QJsonArray lines;
    for (const SaleLine& l : sale.lines) {
        // A line without a product name is sent under a general word for an item, so that the name
        // is not empty.
        const QString name = l.productName.isEmpty() ? QStringLiteral("صنف") : l.productName;
        lines.append(QJsonObject{{QStringLiteral("name"), name},
                                 {QStringLiteral("quantity"), l.quantity},
                                 {QStringLiteral("price"), l.unitPrice},
                                 {QStringLiteral("total"), l.totalPrice}});
    }
    // The lines travel as one JSON text inside the input, for example two pieces at 5 as an object
    // with price 5, quantity 2 and total 10.
    in.itemsJson = QJsonDocument(lines).toJson(QJsonDocument::Compact);
    // The amount the invoice was sold for without its tax, as at the till:
    // after the discount.
    in.netAmount = sale.finalAmount - sale.taxAmount;
    in.vatAmount = sale.taxAmount;
    in.customerName = customerName;
    in.customerVatNumber = customerText(sale.customer, &PartyModel::taxNumber);
    in.customerStreet = customerText(sale.customer, &PartyModel::streetName);
    // The input is captured by value because sale is only a reference, which may be gone by the
    // time the answer comes. Signing is nested in this callback so that it starts only after the
    // settings are known.
    ZatcaWebService::getSettings(this, [this, in](const QVariantMap& settings) {
        // Active only when the server says 1 as a number.
        const QVariant active = settings.value(QStringLiteral("data")).toMap().value(QStringLiteral("isActive"));
        // A failed settings request, a missing isActive and an inactive link all end here without
        // telling the cashier, and nothing is submitted.
        if (!CrudOutcome::succeeded(settings) || !JsonRead::isNumber(active) || JsonRead::safeDouble(active) != 1.0)
            return;
        ZatcaWebService::signAndSubmit(in, this, [](const QVariantMap& answer) {
            if (CrudOutcome::succeeded(answer)) {
                SnackbarService::success(
                    QStringLiteral("ZATCA"),
                    translateDatabase("تم إرسال الفاتورة لهيئة الزكاة ✓", "Invoice sent to ZATCA ✓"), 2000);
                return;
            }
            // The server's own message is preferred; the general text stands in only when the
            // answer carries none.
            const QString message = answer.value(QStringLiteral("message")).toString();
            SnackbarService::failure(translateDatabase("تنبيه ZATCA", "ZATCA Notice"),
                                     message.isEmpty() ? translateDatabase("تعذّر إرسال الفاتورة", "Failed to send") : message,
                                     4000);
        });
    });
}
