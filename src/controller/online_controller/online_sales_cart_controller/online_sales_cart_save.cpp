// The save of OnlineSalesCartController: the checks, the one request to the
// company server, and what follows an accepted sale (printing, e-invoicing,
// the journal summary, the success dialog, the emptied cart, the display).

#include "core/functions/app_clock.h"
#include "controller/online_controller/online_sales_cart_controller/online_sales_cart_controller.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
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
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "zatca_settings/services/zatca_web_service.h"
#include "core/functions/latin_digits.h"
#include "controller/sales/typed_percents.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <exception>
#include <memory>

namespace {

std::optional<qint64> onlineWholeNumber(const QString& text) { return typedWholeNumber(text); }

// Reads one optional text of the sale's customer through a member pointer. A sale without a
// customer and a customer without that text both give an empty string.
QString customerField(const SavedSale& sale, std::optional<QString> CustomersModel::*field) {
    return sale.customer ? ((*sale.customer).*field).value_or(QString()) : QString();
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
    // The amounts and the tax percent text, which _savedSale later copies from this input, are set
    // by this call and by no other line here.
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
    // Without a customer the id and name keep the defaults of OnlineSaleInput, which is how a
    // walk-in sale goes out.
    if (selectedCustomer) {
        in.customerId = selectedCustomer->id.value_or(QString());
        in.customerName = selectedCustomer->name.value_or(QString());
    }
    return in;
}

// Runs the checks in order; the first that fails ends the save with the cart unchanged, and only a
// cart that passes them reaches _post. Two flags keep a second save out: m_awaitingLimit while the
// credit question is open, isSaving from the request to its end.
void OnlineSalesCartController::_save(bool print) {
    if (isSaving || m_awaitingLimit) return;
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), txt("176"), QStringLiteral("176"));
        return;
    }
    if (TypedPercents::refuseUnread({discountPercentController.text(), taxPercentController.text()})) return;
    if (_warnIfCreditWithoutCustomer()) return;
    // getCurrentBranchId gives "1" both for a chosen branch 1 and for no choice at all;
    // hasSelectedBranch tells them apart, so a device really set to branch 1 may sell.
    if (getCurrentBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
        return;
    }
    if (_warnIfCashShort()) return;
    // Raised before the precheck is called, because the precheck may decide before it returns.
    // Raised afterwards, the flag would stay up and block every later save.
    m_awaitingLimit = true;
    QPointer<OnlineSalesCartController> self(this);
    _creditLimitPrecheck([self, print](bool go) {
        if (!self) return;
        self->m_awaitingLimit = false;
        // A "no" posts nothing and leaves the lines in the cart, and since the flag is already
        // down the cashier can change the sale and save again.
        if (go) self->_post(print);
    });
}

// Calls decided at once on each path that needs no question, so the caller must be ready for an
// answer before this method returns. Only a deferred sale with a customer selected is measured
// against a limit.
void OnlineSalesCartController::_creditLimitPrecheck(std::function<void(bool)> decided) {
    if (paymentMethod != QLatin1String("deferred") || !selectedCustomer) {
        decided(true);
        return;
    }
    const double limit = numberOf(selectedCustomer->creditLimit.value_or(QString()));
    // A limit of zero or less counts as no limit, not as no credit.
    if (limit <= 0) {
        decided(true);
        return;
    }
    const double balance = numberOf(selectedCustomer->balance.value_or(QString()));
    // Reaching the limit exactly is allowed: with a limit of 500 and a balance of 450, a sale of
    // 50 passes and one of 51 goes on to the question or the refusal.
    if (balance + finalAmount() <= limit) {
        decided(true);
        return;
    }
    _confirmOrBlockCreditLimit(balance, limit, std::move(decided));
}

// Takes what the request carries from the input, and the lines, customer, discount percent, tax
// switches and received money from the cart. It must therefore run in the same turn as saleInput,
// or the record could describe a different cart from the one sent.
SavedSale OnlineSalesCartController::_savedSale(const OnlineSaleInput& in) const {
    SavedSale sale;
    sale.totalAmount = in.totalAmount;
    sale.taxPercent = numberOf(in.taxPercentText);
    sale.discountPercent = discountPercent();
    sale.taxAmount = in.taxAmount;
    sale.discountAmount = in.discountAmount;
    sale.finalAmount = in.finalAmount;
    // Each line with its category: the kept record prints department copies.
    sale.lines = _saleLines(true);
    sale.customer = selectedCustomer;
    sale.paymentMethod = in.paymentMethod;
    sale.paymentKind = in.paymentKind;
    sale.deliveryNumber = in.deliveryNumber;
    sale.taxEnabled = taxEnabled;
    sale.taxInclusive = taxInclusive;
    sale.receivedAmount = receivedAmount();
    // A remainder of 20 is kept as change of 20; one of -5 is kept as 0, so the record never holds
    // negative change.
    sale.changeAmount = remainingAmount() > 0 ? remainingAmount() : 0.0;
    sale.exchangeAmount = in.exchangeAmount;
    sale.company = companyInfo;
    // The record is kept in lastSavedSale and handed to the printer, neither of which needs the
    // mail password. Only the sale's copy loses it; companyInfo is unchanged.
    if (sale.company) sale.company->emailPassword.reset();
    return sale;
}

// Freezes the sale into an input and a record, then hands the input to the guard. isSaving goes up
// before the request and each outcome ends in _endSaving, either below or in _afterSave; a new
// outcome kind must do the same or the cart stays in its saving state.
void OnlineSalesCartController::_post(bool print) {
    isSaving = true;
    Q_EMIT changed();
    const OnlineSaleInput input = saleInput();
    // Everything after an accepted sale works on this record: the cashier
    // may not change the cart meanwhile, but nothing relies on that.
    const SavedSale sale = _savedSale(input);
    // Taken now because costCenterId may have changed by the time the answer comes; the journal
    // summary has to use the one that was set when the sale was posted.
    const std::optional<qint64> center = costCenterId;
    QPointer<OnlineSalesCartController> self(this);
    m_guard.submit(input, this, [self, print, sale, input, center](const OnlineSaleGuard::Outcome& o) {
        if (!self) return;
        salePoint(QStringLiteral("sale_answered"));
        using K = OnlineSaleGuard::Outcome::Kind;
        if (!print) {
            Console::print(QStringLiteral("📡 Sale status: ") + QString::number(o.httpStatus));
            Console::print(QStringLiteral("📄 Sale body: ") + QString::fromUtf8(o.body));
        }
        // Only Saved empties the cart. The other kinds leave the lines where they are, so the
        // cashier can correct the sale or try it again.
        switch (o.kind) {
        case K::Saved:
            // Returns instead of breaking because _afterSave calls _endSaving itself, after it has
            // cleared the cart.
            self->_afterSave(o.invoiceId, print, sale, input, center);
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
        // Here it is not known whether the server recorded the sale, so the message is the guard's
        // own text and not a refusal. The cart is kept, and a retry goes through the guard again.
        case K::NoAnswer:
            Console::print(QStringLiteral("⚠️ no answer to a sale: ") + o.message);
            CustomDefaultDialogs::error(txt("105"), OnlineSaleGuard::unreadText(o));
            break;
        }
        self->_endSaving();
    });
}

// Takes the sale by value because the number and time are filled in here. The order matters: the
// record is kept first, printing, e-invoicing and the journal work from it, and only then is the
// cart emptied. Saving ends last, just before saleSaved is emitted.
void OnlineSalesCartController::_afterSave(const QString& answeredId, bool print, SavedSale sale,
                                           const OnlineSaleInput& sent, std::optional<qint64> costCenter) {
    // An answered id that does not read as a whole number gives 0.
    sale.invoiceId = onlineWholeNumber(answeredId).value_or(0);
    // The server answers no time of its own: the record holds the moment it
    // accepted the sale.
    sale.createdAt = AppClock::now().toString(Qt::ISODateWithMs);
    // Must come before printInvoice, which prints only from lastSavedSale and refuses a number
    // that differs from it.
    lastSavedSale = sale;
    _countSavedSale();
    const QString invoiceId = sale.invoiceNumber();

    // The sale is on the server now: nothing below may leave it in the cart
    // to be sold a second time.
    QString printFailure;
    bool printed = false;
    if (print) {
        printFailure = printInvoice(sale.invoiceId);
        printed = printFailure.isEmpty();
    }
    // Only a sale with tax enabled is offered to e-invoicing; the preference and the server's own
    // setting are checked further on.
    if (sale.taxEnabled) _sendToZatcaIfEnabled(sale);
    // A number this till booked already (a retry's answer that takes the
    // server's invoice as this sale) gets no second summary.
    if (FeaturesHelper::journalAutoSales() && prefs().getBool(QStringLiteral("journal_on_invoice"), true) &&
        m_guard.bookOnce(invoiceId))
        _postJournalSummary(sale, sent, costCenter);
    QPointer<OnlineSalesCartController> self(this);
    // The dialog's print button keeps only the invoice number. If the dialog of sale 41 is used
    // after sale 42 was saved, printInvoice finds another number in lastSavedSale and returns text
    // 323 instead of printing the wrong invoice.
    const auto tell = [self, sale](bool done) {
        if (self)
            self->_showSuccessDialog(sale, done, [self, id = sale.invoiceId] { return self ? self->printInvoice(id) : QString(); });
    };
    // A print that gathers its papers first is not printed yet: the message
    // waits for its end, and says printed only when it went out (a save
    // dialog closed without saving is no print).
    OnlineSalesInvoicePrinter* printer = _printer();
    if (printed && printer && printer->underWay()) {
        // The slot has to disconnect itself, but its connection exists only after connect returns,
        // so both share the handle through a pointer. Without the disconnect, each later print by
        // the same printer would show this sale's dialog again.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(printer, &OnlineSalesInvoicePrinter::ended, this, [once, tell](bool done) {
            QObject::disconnect(*once);
            tell(done);
        });
    } else {
        tell(printed);
    }
    // printed is also false when no print was asked for, so print is tested too; otherwise a plain
    // save would be reported as a failed print.
    if (!printed && print) {
        const QString text = translateDatabase("تم حفظ الفاتورة رقم %1 ولكن فشلت الطباعة: %2",
                                               "Invoice %1 was saved, but printing failed: %2")
                                 .arg(invoiceId, printFailure);
        CustomDefaultDialogs::error(txt("105"), text);
    }
    // Clearing the cart reaches _dropStoredCart, which takes no arguments, so this flag tells it
    // that the clearing follows an accepted sale. It must be up for this one call only: any other
    // clearing has to leave the mark of an unanswered sale in place.
    m_dropMarkWithCart = true;
    clearCart(false);
    m_dropMarkWithCart = false;
    salePoint(QStringLiteral("sale_cleared"));
    // The cart is empty by now, so the display is given the amounts from the record.
    _notifyDisplayPayment(sale);
    _endSaving();
    Q_EMIT saleSaved(invoiceId);
}

// Branch and user come from the input that was sent, not from the preferences, which may have
// changed since. The callback captures only the invoice number and never touches the cart, which
// may already hold the next sale.
void OnlineSalesCartController::_postJournalSummary(const SavedSale& sale, const OnlineSaleInput& sent,
                                                    std::optional<qint64> costCenter) {
    const QString invoiceId = sale.invoiceNumber();
    // Stays empty both without a customer and when the customer's id is not a whole number.
    const std::optional<qint64> customerId =
        sale.customer ? onlineWholeNumber(customerField(sale, &CustomersModel::id)) : std::nullopt;
    // Only an exchange payment passes its credit on: a cash sale with 30 left in the exchange
    // field is posted with 0.
    const double exchange =
        sale.paymentKind == QLatin1String("exchange_payment") ? sale.exchangeAmount : 0.0;
    OnlineJournalEntryHelper::createSalesInvoiceEntry(
        sent.branchId, costCenter, customerId, invoiceId, sale.paymentMethod, sent.userId, sale.totalAmount,
        sale.taxAmount, sale.finalAmount, this,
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

// Called whenever the stored lines are to go. With the flag down only the lines are dropped, so
// emptying the cart by hand does not forget a sale whose answer never came.
void OnlineSalesCartController::_dropStoredCart() const {
    if (!m_dropMarkWithCart) {
        SalesCartBase::_dropStoredCart();
        return;
    }
    // The cart first: a stop in between leaves a mark without its cart, and
    // the next sale then only asks the server first; never a cart without
    // its mark, which a retry could sell twice.
    SalesCartBase::_dropStoredCart();
    m_guard.clearPending();
}

// m_printer is a QPointer, so a printer that was set and later destroyed reads as null and the
// registered one is used. The result can still be null, and both callers test it.
OnlineSalesInvoicePrinter* OnlineSalesCartController::_printer() const {
    return m_printer ? m_printer.data() : Services::find<OnlineSalesInvoicePrinter>();
}

// Reports each failure as text, and an empty string means printed. The number must be that of the
// sale saved last, since no other record is kept here.
QString OnlineSalesCartController::printInvoice(qint64 invoiceId) {
    if (!lastSavedSale || lastSavedSale->invoiceId != invoiceId) return txt("323");
    OnlineSalesInvoicePrinter* printer = _printer();
    if (!printer) return translateDatabase("لا توجد طابعة", "No printer available");
    // _afterSave calls this before it clears the cart. An exception let through would skip the
    // clearing and leave a sale the server already holds ready to be sold again.
    try {
        return printer->print(*lastSavedSale);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// Builds the whole submission from the record first, then asks for the settings, and submits only
// if they say active. The callbacks work on a copy of that input, so a cart cleared meanwhile
// changes nothing. A failure is only shown; the sale stands.
void OnlineSalesCartController::_sendToZatcaIfEnabled(const SavedSale& sale) {
    if (!prefs().getBool(QStringLiteral("link_zatca"), false)) return;
    const QString customerName = customerField(sale, &CustomersModel::name);
    ZatcaWebService::SubmitInput in;
    in.invoiceId = sale.invoiceNumber();
    // The customer's name alone decides: a blank one, or one of spaces only, makes the invoice
    // simplified.
    in.invoiceType = customerName.trimmed().isEmpty() ? QStringLiteral("simplified") : QStringLiteral("standard");
    QJsonArray lines;
    for (const SaleLine& l : sale.lines) {
        const QString name = l.productName.isEmpty() ? QStringLiteral("صنف") : l.productName;
        lines.append(QJsonObject{{QStringLiteral("name"), name},
                                 {QStringLiteral("quantity"), l.quantity},
                                 {QStringLiteral("price"), l.unitPrice},
                                 {QStringLiteral("total"), l.totalPrice}});
    }
    in.itemsJson = QJsonDocument(lines).toJson(QJsonDocument::Compact);
    // The amount the invoice was sold for without its tax, as at the till:
    // after the discount.
    in.netAmount = sale.finalAmount - sale.taxAmount;
    // With a final amount of 115 and tax of 15, the net amount is 100 and this is 15, so the two
    // always add up to what the customer was charged.
    in.vatAmount = sale.taxAmount;
    in.customerName = customerName;
    in.customerVatNumber = customerField(sale, &CustomersModel::taxNumber);
    in.customerStreet = customerField(sale, &CustomersModel::streetName);
    ZatcaWebService::getSettings(this, [this, in](const QVariantMap& settings) {
        // Active only when the server says 1 as a number.
        const QVariant active = settings.value(QStringLiteral("data")).toMap().value(QStringLiteral("isActive"));
        if (!CrudOutcome::succeeded(settings) || !JsonRead::isNumber(active) || JsonRead::safeDouble(active) != 1.0)
            return;
        ZatcaWebService::signAndSubmit(in, this, [](const QVariantMap& answer) {
            if (CrudOutcome::succeeded(answer)) {
                SnackbarService::success(
                    QStringLiteral("ZATCA"),
                    translateDatabase("تم إرسال الفاتورة لهيئة الزكاة ✓", "Invoice sent to ZATCA ✓"), 2000);
                return;
            }
            // The server's reason is shown when it gives one, else a general text.
            const QString message = answer.value(QStringLiteral("message")).toString();
            SnackbarService::failure(translateDatabase("تنبيه ZATCA", "ZATCA Notice"),
                                     message.isEmpty() ? translateDatabase("تعذّر إرسال الفاتورة", "Failed to send") : message,
                                     4000);
        });
    });
}
