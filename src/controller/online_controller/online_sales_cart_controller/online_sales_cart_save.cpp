// The save of OnlineSalesCartController: the checks, the one request to the
// company server, and what follows an accepted sale (printing, e-invoicing,
// the journal summary, the success dialog, the emptied cart, the display).

#include "core/functions/app_clock.h"
#include "controller/online_controller/online_sales_cart_controller/online_sales_cart_controller.h"

#include "core/class/crud_outcome.h"
#include "core/functions/kill_points.h"

#include "documents/sales_print/online_sales_invoice_printer.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/snackbar_service.h"
#include "data/domain/posting/online_journal_entry_helper.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <exception>

namespace {

std::optional<qint64> onlineWholeNumber(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

QString customerField(const QVariantMap& customer, const char* key) {
    return customer.value(QString::fromLatin1(key)).toString();
}

void salePoint(const QString& name) {
    KillPoints::pass(KillPoints::Store::OnlineSales, name);
}

}  // namespace

void OnlineSalesCartController::saveAndPrintInvoice() { _save(true); }
void OnlineSalesCartController::saveInvoice() { _save(false); }

OnlineSaleInput OnlineSalesCartController::saleInput() const {
    OnlineSaleInput in;
    in.branchId = getCurrentBranchId();
    in.userId = prefs().getString(QStringLiteral("id"));
    writeOnlineAmounts(in);
    in.paymentMethod = paymentMethod;
    in.paymentKind = paymentKind;
    in.deliveryNumber = deliveryNumberController.text();
    in.lines.reserve(cartItems.size());
    for (const CartItemsModel& line : cartItems) {
        OnlineSaleLine l;
        l.productId = line.items.itemsId.value_or(QString());
        l.productName = translateDatabase(line.items.itemsNameAr.value_or(QString()), line.items.itemsNameEn.value_or(QString()));
        l.quantity = line.quantity;
        l.unitPrice = line.price;
        l.totalPrice = DocumentTotals::lineAmount(line.total());
        l.unit = line.unit.value_or(QString());
        l.addons = line.selectedAddons;
        l.addonsPrice = line.addonsTotal;
        in.lines.append(l);
    }
    in.exchangeAmount = exchangeAmount();
    in.exchangeInvoiceId = exchangeInvoiceNumberController.text();
    in.allowNegativeStock = prefs().getBool(QStringLiteral("allow_negative_stock"), false);
    if (selectedCustomer) {
        in.customerId = selectedCustomer->id.value_or(QString());
        in.customerName = selectedCustomer->name.value_or(QString());
    }
    return in;
}

void OnlineSalesCartController::_save(bool print) {
    if (isSaving || m_awaitingLimit) return;
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), txt("176"), QStringLiteral("176"));
        return;
    }
    if (getCurrentBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
        return;
    }
    if (_warnIfCashShort()) return;
    m_awaitingLimit = true;
    QPointer<OnlineSalesCartController> self(this);
    _creditLimitPrecheck([self, print](bool go) {
        if (!self) return;
        self->m_awaitingLimit = false;
        if (go) self->_post(print);
    });
}

void OnlineSalesCartController::_creditLimitPrecheck(std::function<void(bool)> decided) {
    if (paymentMethod != QLatin1String("deferred") || !selectedCustomer) {
        decided(true);
        return;
    }
    const double limit = numberOf(selectedCustomer->creditLimit.value_or(QString()));
    if (limit <= 0) {
        decided(true);
        return;
    }
    const double balance = numberOf(selectedCustomer->balance.value_or(QString()));
    if (balance + finalAmount() <= limit) {
        decided(true);
        return;
    }
    _confirmOrBlockCreditLimit(balance, limit, std::move(decided));
}

QVariantMap OnlineSalesCartController::_saleCopy(const OnlineSaleInput& in) {
    // Each line with its category: the kept copy prints department copies.
    return {{QStringLiteral("details"), _detailList(true)},
            {QStringLiteral("customer"), selectedCustomer ? selectedCustomer->toJson() : QVariantMap()},
            {QStringLiteral("payment_method"), in.paymentMethod},
            {QStringLiteral("payment_kind"), in.paymentKind},
            {QStringLiteral("branch_id"), in.branchId},
            {QStringLiteral("user_id"), in.userId},
            {QStringLiteral("total_amount"), in.totalAmount},
            {QStringLiteral("tax_amount"), in.taxAmount},
            {QStringLiteral("tax_percent"), numberOf(in.taxPercentText)},
            {QStringLiteral("tax_inclusive"), taxInclusive},
            {QStringLiteral("tax_enabled"), taxEnabled},
            {QStringLiteral("discount_amount"), in.discountAmount},
            {QStringLiteral("discount_percent"), discountPercent()},
            {QStringLiteral("final_amount"), in.finalAmount},
            {QStringLiteral("received_amount"), receivedAmount()},
            {QStringLiteral("change_amount"), remainingAmount() > 0 ? remainingAmount() : 0.0},
            {QStringLiteral("exchange_amount"), in.exchangeAmount},
            {QStringLiteral("delivery_number"), in.deliveryNumber},
            {QStringLiteral("cost_center_id"), costCenterId ? QVariant(*costCenterId) : QVariant()},
            {QStringLiteral("company"), _companyInfo()}};
}

void OnlineSalesCartController::_post(bool print) {
    isSaving = true;
    Q_EMIT changed();
    const OnlineSaleInput input = saleInput();
    // Everything after an accepted sale works on this copy: the cashier may
    // not change the cart meanwhile, but nothing relies on that.
    const QVariantMap sale = _saleCopy(input);
    QPointer<OnlineSalesCartController> self(this);
    m_guard.submit(input, this, [self, print, sale](const OnlineSaleGuard::Outcome& o) {
        if (!self) return;
        salePoint(QStringLiteral("sale_answered"));
        using K = OnlineSaleGuard::Outcome::Kind;
        if (!print) {
            Console::print(QStringLiteral("📡 Sale status: ") + QString::number(o.httpStatus));
            Console::print(QStringLiteral("📄 Sale body: ") + QString::fromUtf8(o.body));
        }
        switch (o.kind) {
        case K::Saved:
            self->_afterSave(o.invoiceId, print, sale);
            return;
        case K::Cancelled:
            break;
        case K::CreditLimit:
            CustomDefaultDialogs::error(
                translateDatabase("تجاوز حدّ الائتمان", "Credit Limit Exceeded"),
                translateDatabase("العميل تجاوز حدّ الائتمان ولا تملك صلاحية التجاوز.",
                                  "Customer exceeded credit limit and you lack override permission."));
            break;
        case K::Refused:
            CustomDefaultDialogs::error(txt("105"), o.message.isEmpty() ? txt("177") : o.message, QStringLiteral("177"));
            break;
        case K::NoAnswer:
            Console::print(QStringLiteral("⚠️ no answer to a sale: ") + o.message);
            CustomDefaultDialogs::error(txt("105"), OnlineSaleGuard::unreadText(o));
            break;
        }
        self->_endSaving();
    });
}

void OnlineSalesCartController::_afterSave(const QString& invoiceId, bool print, const QVariantMap& saleValues) {
    QVariantMap sale = saleValues;
    sale.insert(QStringLiteral("invoice_id"), invoiceId);
    // The server answers no time of its own: the kept copy holds the moment
    // it accepted the sale.
    sale.insert(QStringLiteral("saved_at"), AppClock::now());
    lastSavedSale = sale;
    _countSavedSale();
    const double final = sale.value(QStringLiteral("final_amount")).toDouble();
    const double received = sale.value(QStringLiteral("received_amount")).toDouble();
    const double change = sale.value(QStringLiteral("change_amount")).toDouble();
    const QString method = sale.value(QStringLiteral("payment_method")).toString();
    const QString kind = sale.value(QStringLiteral("payment_kind")).toString();

    // The sale is on the server now: nothing below may leave it in the cart
    // to be sold a second time.
    QString printFailure;
    bool printed = false;
    if (print) {
        printFailure = printInvoice(invoiceId);
        printed = printFailure.isEmpty();
    }
    if (sale.value(QStringLiteral("tax_enabled")).toBool()) _sendToZatcaIfEnabled(invoiceId, sale);
    if (FeaturesHelper::journalAutoSales() && prefs().getBool(QStringLiteral("journal_on_invoice"), true))
        _postJournalSummary(invoiceId, sale);
    QPointer<OnlineSalesCartController> self(this);
    _showSuccessDialog(invoiceId, printed, method, kind, final,
                       [self, invoiceId] { return self ? self->printInvoice(invoiceId) : QString(); });
    if (!printed && print) {
        const QString text = translateDatabase("تم حفظ الفاتورة رقم %1 ولكن فشلت الطباعة: %2",
                                               "Invoice %1 was saved, but printing failed: %2")
                                 .arg(invoiceId, printFailure);
        CustomDefaultDialogs::error(txt("105"), text);
    }
    m_dropMarkWithCart = true;
    clearCart(false);
    m_dropMarkWithCart = false;
    salePoint(QStringLiteral("sale_cleared"));
    _notifyDisplayPayment(final, received, change);
    _endSaving();
    Q_EMIT saleSaved(invoiceId);
}

void OnlineSalesCartController::_postJournalSummary(const QString& invoiceId, const QVariantMap& sale) {
    const QVariantMap customer = sale.value(QStringLiteral("customer")).toMap();
    const std::optional<qint64> customerId =
        customer.isEmpty() ? std::nullopt : onlineWholeNumber(customerField(customer, "id"));
    const std::optional<qint64> center = sale.value(QStringLiteral("cost_center_id")).isNull()
                                             ? std::nullopt
                                             : std::optional<qint64>(sale.value(QStringLiteral("cost_center_id")).toLongLong());
    const double exchange = sale.value(QStringLiteral("payment_kind")).toString() == QLatin1String("exchange_payment")
                                ? sale.value(QStringLiteral("exchange_amount")).toDouble()
                                : 0.0;
    OnlineJournalEntryHelper::createSalesInvoiceEntry(
        sale.value(QStringLiteral("branch_id")).toString(), center, customerId, invoiceId,
        sale.value(QStringLiteral("payment_method")).toString(), sale.value(QStringLiteral("user_id")).toString(),
        sale.value(QStringLiteral("total_amount")).toDouble(), sale.value(QStringLiteral("tax_amount")).toDouble(),
        sale.value(QStringLiteral("final_amount")).toDouble(), this,
        [invoiceId](const OnlineJournalEntryHelper::Outcome& o) {
            if (o.ok) {
                Console::print(QStringLiteral("✅ journal summary posted for invoice ") + invoiceId);
                return;
            }
            // Told once (the dialog logs it); the sale stands and nothing is retried.
            const QString text = translateDatabase("تم حفظ الفاتورة رقم %1 ولكن لم يُسجَّل قيدها المحاسبي: %2",
                                                   "Invoice %1 was saved, but its journal entry was not posted: %2")
                                     .arg(invoiceId, o.error);
            CustomDefaultDialogs::error(txt("105"), text);
        },
        exchange);
}

void OnlineSalesCartController::_clearCartFromPrefs() const {
    if (!m_dropMarkWithCart) {
        SalesCartBase::_clearCartFromPrefs();
        return;
    }
    // The cart first: a stop in between leaves a mark without its cart, and
    // the next sale then only asks the server first; never a cart without
    // its mark, which a retry could sell twice.
    SalesCartBase::_clearCartFromPrefs();
    m_guard.clearPending();
}

QString OnlineSalesCartController::printInvoice(const QString& invoiceId) {
    if (!lastSavedSale || lastSavedSale->value(QStringLiteral("invoice_id")).toString() != invoiceId) return txt("323");
    OnlineSalesInvoicePrinter* printer = m_printer ? m_printer.data() : Services::find<OnlineSalesInvoicePrinter>();
    if (!printer) return translateDatabase("لا توجد طابعة", "No printer available");
    try {
        return printer->print(*lastSavedSale);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

void OnlineSalesCartController::_sendToZatcaIfEnabled(const QString& invoiceId, const QVariantMap& sale) {
    if (!prefs().getBool(QStringLiteral("link_zatca"), false)) return;
    const QVariantMap customer = sale.value(QStringLiteral("customer")).toMap();
    const QString customerName = customerField(customer, "name");
    ZatcaWebService::SubmitInput in;
    in.invoiceId = invoiceId;
    in.invoiceType = customerName.trimmed().isEmpty() ? QStringLiteral("simplified") : QStringLiteral("standard");
    QJsonArray lines;
    for (const QVariant& v : sale.value(QStringLiteral("details")).toList()) {
        const QVariantMap d = v.toMap();
        QString name = d.value(QStringLiteral("product_name")).toString();
        if (name.isEmpty()) name = QStringLiteral("صنف");
        lines.append(QJsonObject{{QStringLiteral("name"), name},
                                 {QStringLiteral("quantity"), d.value(QStringLiteral("quantity")).toDouble()},
                                 {QStringLiteral("price"), d.value(QStringLiteral("unit_price")).toDouble()},
                                 {QStringLiteral("total"), d.value(QStringLiteral("total_price")).toDouble()}});
    }
    in.itemsJson = QJsonDocument(lines).toJson(QJsonDocument::Compact);
    const double tax = sale.value(QStringLiteral("tax_amount")).toDouble();
    // The amount the invoice was sold for without its tax, as at the till:
    // after the discount.
    in.netAmount = sale.value(QStringLiteral("final_amount")).toDouble() - tax;
    in.vatAmount = tax;
    in.customerName = customerName;
    in.customerVatNumber = customerField(customer, "tax_number");
    in.customerStreet = customerField(customer, "street_name");
    ZatcaWebService::getSettings(this, [this, in](const QVariantMap& settings) {
        const QVariant active = settings.value(QStringLiteral("data")).toMap().value(QStringLiteral("isActive"));
        const bool isNumber = active.typeId() == QMetaType::Double || active.typeId() == QMetaType::Int ||
                              active.typeId() == QMetaType::LongLong;
        if (!CrudOutcome::succeeded(settings) || !isNumber ||
            active.toDouble() != 1.0)
            return;
        ZatcaWebService::signAndSubmit(in, this, [](const QVariantMap& answer) {
            if (CrudOutcome::succeeded(answer)) {
                SnackbarService::success(
                    QStringLiteral("ZATCA"),
                    translateDatabase("تم إرسال الفاتورة لهيئة الزكاة ✓", "Invoice sent to ZATCA ✓"), 2000);
                return;
            }
            const QString message = answer.value(QStringLiteral("message")).toString();
            SnackbarService::failure(translateDatabase("تنبيه ZATCA", "ZATCA Notice"),
                                     message.isEmpty() ? translateDatabase("تعذّر إرسال الفاتورة", "Failed to send") : message,
                                     4000);
        });
    });
}
