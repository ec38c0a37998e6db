/*
 * Keeps the stored sale cart in step with a mark that tells whether it has already become an
 * invoice, and supplies the company row and the exchange credit from the local store. The mark is
 * looked up before the base class starts, travels with each write of the cart, and is dropped
 * together with the cart, its customer and its terms.
 */
#include "controller/local_controller/sales/local_sales_cart_controller.h"

#include "data/domain/sales/sale_completion.h"
#include "controller/sales/sales_cart_json.h"
#include "data/data_source/local/cart_marks/stored_cart_mark.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "core/functions/json_read.h"

#include <exception>

LocalSalesCartController::LocalSalesCartController(QObject* parent)
    : SalesCartBase(parent), m_cartMark(kCartKey, kCartMarkKey, CartMarks::Document::Sale) {}

LocalSalesCartController::~LocalSalesCartController() = default;

void LocalSalesCartController::onInit() {
    // Must come before the base onInit, so that the sold cart's customer and terms are gone by the
    // time it runs.
    const std::optional<QString> sold = m_cartMark.takeStored();
    // A cart that became an invoice already takes its customer with it.
    if (sold) SalesCartJson::dropKeys({kCustomerKey, kTermsKey}, QStringLiteral("السلة"));
    SalesCartBase::onInit();
    if (sold) StoredCartMark::tellSavedAlready(CartMarks::Document::Sale, *sold);
}

void LocalSalesCartController::_storeCart() const {
    SalesCartJson::store(kCartKey, cartItems, QStringLiteral("السلة"), m_cartMark.alongside() + _storedFields());
}

QString LocalSalesCartController::_markForSale() { return m_cartMark.forDocument(); }

void LocalSalesCartController::_dropStoredCart() const {
    // The next cart is another document: it gets a mark of its own.
    m_cartMark.dropStored(QStringLiteral("خطأ في مسح السلة"));
    SalesCartJson::dropKeys({kCustomerKey, kTermsKey}, QStringLiteral("السلة"));
}

QVariantMap LocalSalesCartController::_companyInfo() {
    // The optional tells "not read yet" from "read and empty": an empty row is kept too and is not
    // read again.
    if (m_companyInfoCache) return *m_companyInfoCache;
    const QVariantMap row = LocalCompanyInfoData::readableCompanyRow();
    m_companyInfoCache = row;
    return row;
}

void LocalSalesCartController::fetchExchangeInvoiceAmount(const QString& returnNumber) {
    const QVariantMap found = LocalSalesInvoiceData().getExchangeReturnAmount(returnNumber);
    // Tested ahead of the general failure so that an unknown return number gets its own message.
    // Either refusal leaves the exchange amount as it was.
    if (found.value(QStringLiteral("not_found")).toBool()) {
        CustomDefaultDialogs::error(txt("105"), txt("606"), QStringLiteral("606"));
        return;
    }
    if (!CrudOutcome::succeeded(found)) {
        CustomDefaultDialogs::error(txt("105"), txt("607"));
        return;
    }
    exchangeAmountController.setText(JsonRead::realText(JsonRead::safeDouble(found.value(QStringLiteral("data")))));
    Q_EMIT changed();
}
