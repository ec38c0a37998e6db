/*
 * Runs the register of stored quotations: it loads and filters the list, shows, reprints and
 * deletes a quotation, and converts one into a sales invoice. The list gives headers, kept by id
 * in m_records, and the lines are fetched when a quotation is shown, printed or converted. A
 * conversion runs convertToSalesInvoice, postSale and afterSale in that order, with isConverting
 * raised from the first step until the end or a failure. A pending mark for each quotation lets a
 * repeated conversion find the invoice of an earlier attempt. Callbacks test a guarded pointer
 * first, since the controller may be destroyed before a reply arrives.
 */
#include "controller/online_controller/online_quote_controller/online_quote_invoice_view_controller.h"

#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "data/services/branch_manager.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "documents/quote_print/quote_document.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <exception>

namespace {

// Turns an unreadable record into an empty result, so a bad reply does not throw out of a network
// callback.
std::optional<QuoteInvoiceModel> onlineQuoteOf(const QVariant& data) {
    try {
        return QuoteInvoiceModel::fromJson(data.toMap());
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

bool replyOk(const QVariantMap& reply) { return CrudOutcome::succeeded(reply); }

}  // namespace

OnlineQuoteInvoiceViewControllerImp::OnlineQuoteInvoiceViewControllerImp(QObject* parent)
    : QuoteRegisterController(parent) {
    // One shot, started anew by each applyFilters: several quick changes end in a single pass,
    // which reads branchFilter when it fires and so uses the last choice.
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(kBranchFilterDelayMs);
    connect(&m_filterTimer, &QTimer::timeout, this, [this] {
        QList<QuoteRegisterRow> out;
        for (const QuoteRegisterRow& r : allQuotes)
            if (branchFilter == BranchesMixin::kAll || r.branchId == branchFilter) out.append(r);
        // Only the filtered rows are replaced; allQuotes stays whole, so a wider filter can bring
        // rows back without another request.
        filteredQuotes.setRows(std::move(out));
        Q_EMIT changed();
    });
}

void OnlineQuoteInvoiceViewControllerImp::onInit() {
    statusRequest = StatusRequest::loading;
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    // The list request reads the user's branch rights and selected branch, so it must wait until
    // the branches are ready.
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        self->getData();
        self->_loadCompanyInfo();
    });
}

void OnlineQuoteInvoiceViewControllerImp::getData() {
    // A register that already shows a list keeps its success status during a reload, so only a
    // first load turns to loading.
    if (statusRequest == StatusRequest::none) statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    const QString stored = prefs().getString(QStringLiteral("userType"));
    const QString userType = stored.isEmpty() ? QStringLiteral("user") : stored;
    // No value means that the request is not limited to a branch.
    const std::optional<QString> branch =
        m_branches.canViewAllBranches() ? std::nullopt : m_branches.selectedBranchId();
    // Each load takes a number and its reply counts only while that number is the newest. If two
    // loads run and the first one answers last, its older list is dropped.
    const quint64 load = m_loads.start();
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    m_data.getAllQuotes(branch, userType, this, [self, load](const QVariantMap& reply) {
        if (!self || !self->m_loads.isNewest(load)) return;
        // "empty" is a list read too: the register then shows its empty state.
        bool read = CrudOutcome::isList(CrudOutcome::ofListReply(reply));
        QList<QuoteInvoiceModel> quotes;
        if (read) {
            try {
                for (const QVariant& v : reply.value(QStringLiteral("data")).toList()) {
                    // toMap on something that is not a map would quietly give an empty one, and an
                    // empty quotation might enter the list. Throwing makes the whole list count as
                    // unreadable.
                    if (v.typeId() != QMetaType::QVariantMap) throw JsonRead::RecordReadError(QStringLiteral("not an object"));
                    quotes.append(QuoteInvoiceModel::fromJson(v.toMap()));
                }
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ quotation list unreadable: ") + QString::fromUtf8(e.what()));
                // One bad record rejects the whole list. Nothing has been stored yet, so the rows
                // and records from the last good load stay in place.
                read = false;
            }
        }
        if (!read) {
            // A reload that fails keeps what the register showed.
            if (self->statusRequest != StatusRequest::success) self->statusRequest = StatusRequest::serverFailure;
            Q_EMIT self->changed();
            return;
        }
        self->m_records.clear();
        QList<QuoteRegisterRow> rows;
        rows.reserve(quotes.size());
        for (const QuoteInvoiceModel& q : quotes) {
            rows.append(QuoteRegisterRow::of(q));
            // Keeps the full header for selectQuote, which finds it by the row's id. A quotation
            // without an id is kept under 0.
            self->m_records.insert(q.id.value_or(0), q);
        }
        const bool any = self->takeRows(std::move(rows));
        if (any) {
            self->selectedIndex = 0;
            self->selectedQuote = quotes.first();
        }
        // The list carries headers only: a quotation's lines are fetched when
        // its tile is tapped, and the newest's at once, as it shows selected.
        self->statusRequest = StatusRequest::success;
        Q_EMIT self->changed();
        // The status and the header are announced before this request, so the page shows the first
        // quotation at once and its lines when they arrive.
        if (any && quotes.first().id) self->loadQuoteDetails(*quotes.first().id);
    });
}

// A failure is silent here, because printWith asks for the company again when it is still missing.
void OnlineQuoteInvoiceViewControllerImp::_loadCompanyInfo() {
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (self && info) self->companyInfo = info;
    });
}

void OnlineQuoteInvoiceViewControllerImp::selectQuote(int position) {
    // The position counts in the filtered list, not in allQuotes, so it is checked against the
    // filtered size. A position outside it changes nothing.
    if (position < 0 || position >= filteredQuotes.size()) return;
    selectedIndex = position;
    const qint64 id = filteredQuotes.at(position).id;
    // This shows what the list gave, which carries no lines; they come through loadQuoteDetails.
    if (m_records.contains(id)) selectedQuote = m_records.value(id);
    Q_EMIT changed();
}

// A refused or unreadable reply is dropped without a message, and the header that was already
// shown stays.
void OnlineQuoteInvoiceViewControllerImp::loadQuoteDetails(qint64 id) {
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    m_data.getQuoteDetails(id, this, [self, id](const QVariantMap& reply) {
        if (!self || !replyOk(reply)) return;
        // A reply that comes after another row was chosen is not shown.
        if (!self->selectedQuote || self->selectedQuote->id != id) return;
        const std::optional<QuoteInvoiceModel> quote = onlineQuoteOf(reply.value(QStringLiteral("data")));
        // The reply's own id is compared as well, so a record for another quotation is not shown
        // under the chosen row.
        if (!quote || quote->id != id) return;
        self->selectedQuote = quote;
        Q_EMIT self->changed();
    });
}

void OnlineQuoteInvoiceViewControllerImp::applyBranchFilter(const QString& value) {
    branchFilter = value;
    applyFilters();
}

void OnlineQuoteInvoiceViewControllerImp::applyFilters() {
    // Announced before the pause, so the page can show the chosen filter at once while the rows
    // follow when the timer fires.
    Q_EMIT changed();
    m_filterTimer.start();
}

// isLoading acts as the lock: a second request during a reprint is ignored. It is raised before
// the lines are fetched, so the wait for the server is covered too.
void OnlineQuoteInvoiceViewControllerImp::reprintQuote(const QuoteInvoiceModel& given) {
    if (isLoading) return;
    isLoading = true;
    Q_EMIT changed();
    // A quotation that has its lines is printed as given. One without an id cannot be looked up,
    // so it is printed with what it has.
    if (!given.lines().isEmpty() || !given.id) {
        printWith(given);
        return;
    }
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    m_data.getQuoteDetails(*given.id, this, [self, given](const QVariantMap& reply) {
        if (!self) return;
        std::optional<QuoteInvoiceModel> full;
        if (replyOk(reply)) full = onlineQuoteOf(reply.value(QStringLiteral("data")));
        // If the lines cannot be fetched, the quotation goes to print as it was given, without
        // them.
        self->printWith(full.value_or(given));
    });
}

void OnlineQuoteInvoiceViewControllerImp::printWith(const QuoteInvoiceModel& quote) {
    if (!companyInfo) {
        // A reprint asked for before the page's company request answered:
        // the printed quotation still carries the company, read here.
        QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
        CompanyInfoRemote::viewCompanyInfo(this, [self, quote](const std::optional<CompanyInfoModel>& info, const QString&) {
            if (!self) return;
            // If this second request brings no company either, printing still goes on without it.
            if (info) self->companyInfo = info;
            self->printWithCompany(quote);
        });
        return;
    }
    printWithCompany(quote);
}

void OnlineQuoteInvoiceViewControllerImp::printWithCompany(const QuoteInvoiceModel& quote) {
    // Copied now because the logo may take a while: the document then uses the company whose logo
    // was asked for, even if companyInfo changes in between.
    const std::optional<CompanyInfoModel> company = companyInfo;
    const QString logo = companyInfo ? companyInfo->logo.value_or(QString()) : QString();
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    const auto print = [self, quote, company](const QByteArray& bytes) {
        if (!self) return;
        self->printQuoteDocument(QuoteDocument::data(quote, company, false, QuoteDocument::onlineDate(quote.createdAt),
                                                     bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(bytes)));
    };
    // An empty byte array stands for no logo, and the document is then built without one.
    if (logo.isEmpty()) {
        print({});
        return;
    }
    CompanyInfoRemote::loadLogo(logo, this, [print](const QByteArray& bytes, const QString&) { print(bytes); });
}

void OnlineQuoteInvoiceViewControllerImp::deleteQuote(qint64 id) {
    // The permission is tested before the request, so a refused user causes no call to the server.
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) return;
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    m_data.deleteQuote(id, this, [self](bool ok) {
        // A delete that did not succeed ends here, with the list and the selection untouched.
        if (!self || !ok) return;
        // The list is read again instead of removing one row, so the rows, records and selection
        // are rebuilt together from the server's answer.
        self->getData();
        CustomDefaultDialogs::success(txt("113"), arEn("تم حذف عرض السعر بنجاح", "Quote deleted successfully"));
    });
}

// Gives each quotation its own mark, so an unanswered conversion of one does not affect another.
// Quotation 57 gets "online_quote_conversion_pending_57".
QString OnlineQuoteInvoiceViewControllerImp::pendingKey(qint64 quoteId) {
    return QStringLiteral("online_quote_conversion_pending_") + QString::number(quoteId);
}

// Builds the sale from two sources: amounts, customer and delivery number come from q, while the
// lines are passed separately because the caller may have read newer ones from the server.
OnlineSaleInput OnlineQuoteInvoiceViewControllerImp::saleOf(const QuoteInvoiceModel& q,
                                                           const QList<QuoteInvoiceDetailModel>& lines,
                                                           const QString& paymentType, const QString& paymentMethod) {
    OnlineSaleInput in;
    // Two steps, so that a branch that is missing and one stored as empty text both end as "1".
    in.branchId = BranchManager::getSelectedBranchId().value_or(QString());
    if (in.branchId.isEmpty()) in.branchId = QStringLiteral("1");
    in.userId = prefs().getString(QStringLiteral("id"));
    in.totalAmount = q.totalAmount;
    in.taxPercentText = JsonRead::realText(q.taxPercent);
    in.discountPercentText = JsonRead::realText(q.discountPercent);
    in.taxAmount = q.taxAmount;
    in.discountAmount = q.discountAmount;
    in.finalAmount = q.finalAmount;
    in.paymentMethod = paymentMethod;
    in.paymentKind = paymentType;
    in.deliveryNumber = q.deliveryNumber.value_or(QString());
    // Links the invoice to its origin in words: quotation 57 gives "Converted from quote #57" in
    // English.
    in.notes = arEn("محول من عرض سعر رقم #", "Converted from quote #") + QString::number(q.id.value_or(0));
    for (const QuoteInvoiceDetailModel& d : soldLines(q, lines)) {
        OnlineSaleLine l;
        l.productId = d.productId.value_or(QString());
        l.productName = d.productName.value_or(QString());
        l.quantity = d.quantity;
        l.unitPrice = d.unitPrice;
        l.totalPrice = d.totalPrice;
        l.unit = d.unit;
        l.addonsPrice = d.addonsPrice;
        in.lines.append(l);
    }
    in.exchangeAmount = 0;
    in.allowNegativeStock = prefs().getBool(QStringLiteral("allow_negative_stock"), false);
    // The customer id is set only when there is one; otherwise the sale keeps the field's default
    // and carries just the name.
    if (q.customerId && !q.customerId->isEmpty()) in.customerId = *q.customerId;
    in.customerName = q.customerName.value_or(QString());
    return in;
}

void OnlineQuoteInvoiceViewControllerImp::convertToSalesInvoice(std::function<void()> closeDialog,
                                                                const QuoteInvoiceModel& quote,
                                                                const QString& paymentType,
                                                                const QString& paymentMethod) {
    // isConverting stops a second press while a conversion is running. Every way out of the steps
    // that follow must lower it again, or later conversions would be turned away here.
    if (isConverting || !mayConvert(quote)) return;
    setConverting(true);
    // The server's copy decides: another till may have converted it, and its
    // lines are the ones to sell.
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    m_data.getQuoteDetails(quote.id.value_or(0), this,
                           [self, closeDialog, quote, paymentType, paymentMethod](const QVariantMap& reply) {
        if (!self) return;
        // The given lines are the fallback. They are used when the request fails or the server's
        // copy cannot be read, and a readable copy replaces them.
        QList<QuoteInvoiceDetailModel> lines = quote.lines();
        if (replyOk(reply)) {
            const std::optional<QuoteInvoiceModel> fresh = onlineQuoteOf(reply.value(QStringLiteral("data")));
            if (fresh && fresh->isConverted()) {
                warnConverted(fresh->salesInvoiceId);
                self->setConverting(false);
                // The register still showed this quotation as convertible, so it is read again to
                // show its present state.
                self->getData();
                return;
            }
            // Only the lines are taken from the server's copy; the amounts and the customer stay
            // those of the given quotation.
            if (fresh) lines = fresh->lines();
        } else if (lines.isEmpty()) {
            const QString why = reply.value(QStringLiteral("message")).toString();
            CustomDefaultDialogs::error(txt("105"), why.isEmpty() ? txt("177") : why);
            self->setConverting(false);
            return;
        }
        // Catches a server copy without lines, and an unreadable copy when the given quotation was
        // just a header.
        if (lines.isEmpty()) {
            CustomDefaultDialogs::error(txt("105"), arEn("عرض السعر لا يحتوي على أصناف", "This quote has no items"));
            self->setConverting(false);
            return;
        }
        self->postSale(closeDialog, quote, lines, paymentType, paymentMethod);
    });
}

void OnlineQuoteInvoiceViewControllerImp::postSale(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                                                   const QList<QuoteInvoiceDetailModel>& lines,
                                                   const QString& paymentType, const QString& paymentMethod) {
    // Built once and kept for the callback, so the journal entry uses the branch the sale was sent
    // with even if the selected branch changes meanwhile.
    const OnlineSaleInput sale = saleOf(quote, lines, paymentType, paymentMethod);
    const OnlineSaleGuard guard(&m_sales, pendingKey(quote.id.value_or(0)));
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    guard.submit(sale, this, [self, closeDialog, quote, lines, paymentMethod, sale](const OnlineSaleGuard::Outcome& o) {
        if (!self) return;
        using K = OnlineSaleGuard::Outcome::Kind;
        switch (o.kind) {
        case K::Saved: {
            // The invoice number must come as text; anything else is a reply
            // this conversion cannot trust (the mark stays for a retry).
            if (!o.matchedEarlier) {
                // The body is decoded again to see the type of the number, which o.invoiceId no
                // longer shows. "1045" in quotes passes, while a bare 1045 or empty text is
                // refused.
                const QVariant id = OnlineQuoteInvoiceData::decode(o.body, "application/json").value(QStringLiteral("invoice_id"));
                if (id.typeId() != QMetaType::QString || id.toString().isEmpty()) {
                    const QString why = QStringLiteral("invoice_id is not text: ") + QString::fromUtf8(o.body);
                    ErrorLogService::logError(QStringLiteral("OnlineQuoteInvoiceView.convert"), why);
                    CustomDefaultDialogs::error(txt("105"), why);
                    break;
                }
            }
            // Returns instead of breaking: afterSale still has work to do and lowers isConverting
            // itself. The break paths reach the call below the switch.
            self->afterSale(closeDialog, quote, lines, o.invoiceId, paymentMethod, sale.branchId);
            return;
        }
        case K::Cancelled:
            break;
        case K::CreditLimit:
        case K::Refused:
            // A refusal without a reason shows the general text instead of an empty dialog.
            CustomDefaultDialogs::error(txt("105"), o.message.isEmpty() ? txt("177") : o.message, QStringLiteral("177"));
            break;
        case K::NoAnswer:
            Console::print(QStringLiteral("⚠️ no answer to a quotation's sale: ") + o.message);
            // notSent separates two cases: nothing reached the server, or the answer was lost and
            // the invoice may exist. The user needs to know which before trying again.
            CustomDefaultDialogs::error(txt("105"), o.notSent ? OnlineSaleGuard::unreadText(o)
                                                              : arEn("لم يصل رد الخادم؛ قد تكون الفاتورة محفوظة: ",
                                                                     "The server did not answer; the invoice may already be saved: ") +
                                                                    o.message);
            break;
        }
        self->setConverting(false);
    });
}

// The invoice exists by now, so the remaining steps run even if the quotation could not be marked
// as converted; that failure ends in a warning instead of an error. Refreshing the list and
// closing the dialog come before the final message.
void OnlineQuoteInvoiceViewControllerImp::afterSale(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                                                    const QList<QuoteInvoiceDetailModel>& lines,
                                                    const QString& invoiceId, const QString& paymentMethod,
                                                    const QString& branchId) {
    const qint64 quoteId = quote.id.value_or(0);
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    m_data.convertQuoteToInvoice(QString::number(quoteId), invoiceId, this,
                                 [self, closeDialog, quote, lines, invoiceId, paymentMethod, branchId,
                                  quoteId](const QVariantMap& reply) {
        if (!self) return;
        const bool marked = replyOk(reply);
        // The mark of the sale goes only with the quotation's: until then a
        // second Convert finds this invoice instead of making another.
        const OnlineSaleGuard guard(&self->m_sales, pendingKey(quoteId));
        if (marked) guard.clearPending();
        // bookOnce stands last on purpose: with the journal switched off it is not called, so the
        // invoice is not noted as booked. A repeated conversion that finds the same invoice comes
        // through here again, and bookOnce decides whether an entry is still due.
        if (FeaturesHelper::journalAutoSales() && prefs().getBool(QStringLiteral("journal_on_invoice"), true) &&
            guard.bookOnce(invoiceId)) {
            bool whole = false;
            // The id is text, and the journal takes a number or nothing. "12" gives 12, while an
            // empty id or "C-12" leaves whole false and the entry goes out without a customer.
            const qint64 customer = quote.customerId.value_or(QString()).trimmed().toLongLong(&whole);
            OnlineJournalEntryHelper::createSalesInvoiceEntry(
                branchId, self->defaultCostCenterId, whole ? std::optional<qint64>(customer) : std::nullopt, invoiceId,
                paymentMethod, prefs().getString(QStringLiteral("id")), quote.totalAmount, quote.taxAmount,
                quote.finalAmount, self, [invoiceId](const OnlineJournalEntryHelper::Outcome& o) {
                    // The journal runs on its own: its failure is printed and does not disturb the
                    // conversion.
                    if (!o.ok) Console::print(QStringLiteral("⚠️ journal summary of invoice ") + invoiceId + QStringLiteral(": ") + o.error);
                });
        }
        self->_sendConvertedInvoiceToZatca(lines, invoiceId, quote);
        self->getData();
        if (closeDialog) closeDialog();
        // The branches differ in the message alone; the user is given the invoice number in both
        // cases, as a sale was made.
        if (marked) {
            showConverted(quoteId, invoiceId);
        } else {
            const QString why = reply.value(QStringLiteral("message")).toString();
            // Both values go into one arg call, which replaces the marks in a single pass. A "%1"
            // inside the server's message is therefore left as it is and not filled.
            const QString text = arEn("تم إنشاء فاتورة المبيعات رقم #%1 ولكن لم يُعلَّم عرض السعر كمحوَّل: %2",
                                      "Sales invoice #%1 was created, but the quote was not marked as converted: %2")
                                     .arg(invoiceId, why);
            ErrorLogService::logError(QStringLiteral("OnlineQuoteInvoiceView.mark"), text);
            CustomDefaultDialogs::warning(arEn("تنبيه", "Notice"), text);
        }
        self->setConverting(false);
    });
}

// Sends the new invoice to ZATCA if the link is switched on and the stored settings are active.
// The input is prepared first and captured by value, so it is complete when the settings arrive.
void OnlineQuoteInvoiceViewControllerImp::_sendConvertedInvoiceToZatca(const QList<QuoteInvoiceDetailModel>& lines,
                                                                       const QString& invoiceId,
                                                                       const QuoteInvoiceModel& quote) {
    if (!prefs().getBool(QStringLiteral("link_zatca"), false)) return;
    ZatcaWebService::SubmitInput in;
    in.invoiceId = invoiceId;
    // The customer id decides the type: with one the invoice is "standard" and carries the
    // customer's name, without one it is "simplified" and the name is left unset.
    const bool standard = quote.customerId && !quote.customerId->isEmpty();
    in.invoiceType = standard ? QStringLiteral("standard") : QStringLiteral("simplified");
    if (standard) in.customerName = quote.customerName.value_or(QString());
    QJsonArray items;
    for (const QuoteInvoiceDetailModel& d : lines) {
        const QString name = d.productName.value_or(QString());
        // A line without a product name gets a general word for an item, so no entry goes out with
        // an empty name.
        items.append(QJsonObject{{QStringLiteral("name"), name.isEmpty() ? QStringLiteral("صنف") : name},
                                 {QStringLiteral("quantity"), d.quantity},
                                 {QStringLiteral("price"), d.unitPrice},
                                 {QStringLiteral("total"), d.totalPrice}});
    }
    in.itemsJson = QJsonDocument(items).toJson(QJsonDocument::Compact);
    // As at the till: what the invoice was sold for without its tax.
    in.netAmount = quote.finalAmount - quote.taxAmount;
    // For a final amount of 115 with 15 tax, the net is 100 and the VAT 15, which add up to the
    // final amount again.
    in.vatAmount = quote.taxAmount;
    QPointer<OnlineQuoteInvoiceViewControllerImp> self(this);
    ZatcaWebService::getSettings(this, [self, in](const QVariantMap& settings) {
        if (!self) return;
        const QVariant active = settings.value(QStringLiteral("data")).toMap().value(QStringLiteral("isActive"));
        // The flag counts only as a number. A JSON true or the text "1" has another type and stops
        // the submission at the test below.
        const bool isNumber = active.typeId() == QMetaType::Double || active.typeId() == QMetaType::Int ||
                              active.typeId() == QMetaType::LongLong;
        // Passes for exactly 1; a refused settings reply, a missing flag or any other number ends
        // here without a message.
        if (!replyOk(settings) || !isNumber || JsonRead::safeDouble(active) != 1.0) return;
        // The answer is not used here, so the outcome of the submission does not change what the
        // register shows.
        ZatcaWebService::signAndSubmit(in, self, [](const QVariantMap&) {});
    });
}
