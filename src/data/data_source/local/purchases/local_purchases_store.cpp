/*
 * Connects the purchases store interface to LocalPurchasesInvoiceData: a draft becomes a
 * PurchaseInvoiceInput, is saved in one call, and the result is turned into a store answer.
 * Replies are called before the methods return. The company check sits only in checkBeforeSave and
 * add does not call it, so the caller has to ask first.
 */
#include "data/data_source/local/purchases/local_purchases_store.h"

#include "core/functions/console_print.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

#include <QVariantMap>

namespace {

// Without a services instance the texts are Arabic.
bool purchasesArabic() {
    const MyServices* s = MyServices::instance();
    return !s || s->lang == QLatin1String("ar");
}

}  // namespace

std::optional<double> LocalPurchasesStore::payingBoxBalance() const {
    return LocalPurchasesInvoiceData().payingBoxBalance();
}

// The payment arguments are not used here; a short cash box is found by savePurchase itself.
void LocalPurchasesStore::checkBeforeSave(bool print, const QString& paymentMethod, double finalAmount,
                                          StoreReply<PurchaseNotice> reply) {
    (void)print, (void)paymentMethod, (void)finalAmount;
    if (LocalCompanyInfoData::completeForInvoices(LocalCompanyInfoData::readableCompanyRow())) {
        reply(StoreAnswer<PurchaseNotice>::done());
        return;
    }
    const bool ar = purchasesArabic();
    reply({StoreOutcome::refused, PurchaseNotice{ar ? QStringLiteral("خطأ") : QStringLiteral("Error"), {}},
           ar ? QStringLiteral("يجب إدخال معلومات الشركة (الاسم والرقم الضريبي) قبل إنشاء "
                               "الفواتير. الرجاء إدخالها من إعدادات معلومات الشركة.")
              : QStringLiteral("Please enter company information (name and tax number) before creating invoices.")});
}

void LocalPurchasesStore::add(const PurchaseDraft& draft, StoreReply<PurchaseSaved> reply) {
    PurchaseInvoiceInput input;
    // No supplier, no id and an empty id all leave supplierId null, which means none; an empty
    // text would otherwise be passed on as an id.
    if (draft.supplier && draft.supplier->id && !draft.supplier->id->isEmpty()) input.supplierId = *draft.supplier->id;
    input.paymentMethod = draft.paymentMethod;
    input.takeAmounts(draft);
    input.taxInclusive = draft.taxInclusive;
    input.costCenterId = draft.costCenterId;
    input.cartMark = draft.cartMark;
    for (const PurchaseDraftLine& line : draft.lines) {
        // The keys must be spelled as PurchaseInvoiceInput lists them, since a map lookup under
        // another name finds nothing.
        input.lines.append(QVariantMap{{QStringLiteral("product_id"), line.productId},
                                       {QStringLiteral("product_name"), line.productName},
                                       {QStringLiteral("quantity"), line.quantity},
                                       {QStringLiteral("unit_price"), line.unitPrice},
                                       {QStringLiteral("total_price"), line.totalPrice},
                                       {QStringLiteral("unit"), line.unit}});
    }
    const PurchaseStored result = LocalPurchasesInvoiceData().savePurchase(input, FeaturesHelper::journalAutoPurchases());
    if (result.saved()) {
        reply(StoreAnswer<PurchaseSaved>::done({QString::number(result.invoiceId), {}, {}}));
        return;
    }
    QString message = result.message;
    // The detailed reason goes to the console and the user gets a general text. Other refusals,
    // such as a short cash box, keep their own message.
    if (result.journalFailed) {
        Console::print(QStringLiteral("purchase entry refused: ") + message);
        message = purchasesArabic()
                      ? QStringLiteral("تعذّر إنشاء القيد المحاسبي وتمّ التراجع عن الفاتورة. الرجاء المحاولة مجدداً.")
                      : QStringLiteral("Could not create the accounting entry; the invoice was rolled back. "
                                       "Please try again.");
    }
    reply(StoreAnswer<PurchaseSaved>::refused(message));
}
