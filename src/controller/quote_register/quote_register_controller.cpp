/*
 * Runs a register of stored quotations: lists, searches, selects, reprints, deletes and turns them
 * into sales invoices. Rows sit in two lists, allQuotes as loaded and filteredQuotes as shown, and
 * positions on screen refer to the second. The store decides how a list arrives: when it reads as
 * shown it fills allQuotes itself and answers searches, otherwise full records come back and are
 * kept by id in m_records. Replies hold a QPointer and do nothing once the controller is gone.
 * After a conversion the invoice goes on to ZATCA by the local or the online path.
 */
#include "controller/quote_register/quote_register_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "data/domain/sales/quote_sale.h"
#include "data/model/saved_sale.h"
#include "documents/print/document_print_helper.h"
#include "documents/quote_print/quote_document.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QPointer>

#include <exception>

// The parameter is empty once moved from, so the body asks m_store. An m_branches left null is how
// the other methods know that this register has no branches.
QuoteRegisterController::QuoteRegisterController(std::unique_ptr<QuoteRegisterStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    if (m_store->branches()) m_branches = std::make_unique<BranchesMixin>(this);
    bool ok = false;
    const qint64 center = prefs().getString(QStringLiteral("default_sales_cost_center")).trimmed().toLongLong(&ok);
    // An empty or non-numeric preference leaves defaultCostCenterId as it was, so a conversion
    // then carries no centre taken from the preference.
    if (ok) defaultCostCenterId = center;
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(kBranchFilterDelayMs);
    // Runs once the timer has been left alone for its whole interval, as each applyFilters() call
    // starts it again. It filters from allQuotes, so its result replaces that of a number search
    // and does not narrow it.
    connect(&m_filterTimer, &QTimer::timeout, this, [this] {
        QList<QuoteRegisterRow> out;
        for (const QuoteRegisterRow& r : allQuotes)
            if (branchFilter == BranchesMixin::kAll || r.branchId == branchFilter) out.append(r);
        filteredQuotes.setRows(std::move(out));
        Q_EMIT changed();
    });
}

QuoteRegisterController::~QuoteRegisterController() = default;

QString QuoteRegisterController::arEn(const char* ar, const char* en) { return QuoteSale::arEn(ar, en); }

QString QuoteRegisterController::addRoute() const {
    return isOnline() ? QStringLiteral("/online_quote-invoice-add") : QStringLiteral("/local_quote-invoice-add");
}

// With branches the first load has to wait until they are initialized, because getData() reads the
// selected branch and the right to view all of them. Until then the status is set to loading here,
// as getData() has not run yet.
void QuoteRegisterController::onInit() {
    if (!m_branches) {
        getData();
        _loadCompanyInfo();
        return;
    }
    statusRequest = StatusRequest::loading;
    QPointer<QuoteRegisterController> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (!self) return;
        self->getData();
        self->_loadCompanyInfo();
    });
}

// While the branches are still loading nothing is asked for: the callback given in onInit() will
// call getData() itself, and a call now would read a branch not yet settled.
void QuoteRegisterController::onRevisit() {
    if (!m_branches || !m_branches->isLoadingBranches()) getData();
}

void QuoteRegisterController::_loadCompanyInfo() {
    QPointer<QuoteRegisterController> self(this);
    m_store->company(StoreReply<CompanyInfoModel>(this, [self](StoreAnswer<CompanyInfoModel> a) {
        if (self && a.ok()) self->companyInfo = a.value;
    }));
}

// Loads the register, at the start and again after a deletion or a conversion. The status turns to
// loading from none alone, so a reload over a shown list keeps success and its rows stay up while
// the reply is awaited.
void QuoteRegisterController::getData() {
    if (statusRequest == StatusRequest::none) statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    // No branch is passed when the register has none or when the user may view all; otherwise the
    // list is asked for with the selected one.
    const std::optional<QString> branch =
        !m_branches || m_branches->canViewAllBranches() ? std::nullopt : m_branches->selectedBranchId();
    QPointer<QuoteRegisterController> self(this);
    m_store->list(branch, allQuotes, StoreReply<QList<QuoteInvoiceModel>>(this, [self](StoreAnswer<QList<QuoteInvoiceModel>> a) {
        if (!self) return;
        if (!a.ok()) {
            // A reload that fails keeps what the register showed.
            if (self->statusRequest != StatusRequest::success) self->statusRequest = a.status();
            Q_EMIT self->changed();
            return;
        }
        // Here the rows are already in allQuotes, which was handed to list(), so the reply's own
        // value is not read.
        if (self->m_store->readsAsShown()) {
            if (self->takeLists()) {
                // The newest is selected with its lines: a pane that shows its
                // header and totals shows what they add up, before any tap.
                self->selectedIndex = 0;
                // Cleared before the details are asked for: if they cannot be read, the quotation
                // selected earlier does not stay beside index 0.
                self->selectedQuote.reset();
                self->m_store->details(self->allQuotes.first().id,
                                       StoreReply<QuoteInvoiceModel>(self, [self](StoreAnswer<QuoteInvoiceModel> d) {
                                           if (self && d.ok()) self->selectedQuote = d.value;
                                       }));
            }
            self->statusRequest = StatusRequest::success;
            Q_EMIT self->changed();
            return;
        }
        const QList<QuoteInvoiceModel>& quotes = a.value;
        // Emptied at each load, so that selectQuote() cannot bring back a record that the new list
        // no longer has. Quotations without an id share key 0, where the last one stays.
        self->m_records.clear();
        QList<QuoteRegisterRow> rows;
        rows.reserve(quotes.size());
        for (const QuoteInvoiceModel& q : quotes) {
            rows.append(QuoteRegisterRow::of(q));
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
        // Comes after selectedQuote was set to the same quotation, because loadQuoteDetails()
        // drops a reply whose id is not the selected one. The header shows first and the lines
        // follow with a second changed().
        if (any && quotes.first().id) self->loadQuoteDetails(*quotes.first().id);
    }));
}

// Matches any part of the number or of the customer's name: "12" finds 12, 112 and 120. The text
// is not trimmed, and an empty one brings back the whole list. Each search starts from allQuotes,
// so deleting a character can widen the result again.
void QuoteRegisterController::filterByInvoiceNumber(const QString& text) {
    if (m_store->readsAsShown()) {
        m_store->search(text, filteredQuotes);
    } else if (text.isEmpty()) {
        filteredQuotes = allQuotes;
    } else {
        const QString lowered = text.toLower();
        QList<QuoteRegisterRow> out;
        QString number;
        // One string is reused for the digits of each row, which spares an allocation per row on a
        // long list.
        for (const QuoteRegisterRow& r : allQuotes) {
            number.setNum(r.id);
            if (number.contains(text) ||
                (r.hasCustomerName && r.customerName.contains(lowered, Qt::CaseInsensitive)))
                out.append(r);
        }
        filteredQuotes.setRows(std::move(out));
    }
    Q_EMIT changed();
}

void QuoteRegisterController::applyBranchFilter(const QString& value) {
    branchFilter = value;
    applyFilters();
}

// Repaints at once so that the chosen filter shows, and leaves the rows to the timer; the rows
// change with the second changed() sent from there.
void QuoteRegisterController::applyFilters() {
    Q_EMIT changed();
    m_filterTimer.start();
}

// The position counts in filteredQuotes. With a search showing quotations 9 and 4, position 1 is
// 4, wherever that stands in allQuotes. Outside the list nothing changes. This takes the header;
// the lines come through loadQuoteDetails().
void QuoteRegisterController::selectQuote(int position) {
    if (position < 0 || position >= filteredQuotes.size()) return;
    selectedIndex = position;
    const qint64 id = filteredQuotes.at(position).id;
    if (m_store->readsAsShown()) selectedQuote = m_store->header(id);
    else if (m_records.contains(id)) selectedQuote = m_records.value(id);
    Q_EMIT changed();
}

// Call it after the quotation is selected. If 7 is tapped and then 9, the late reply for 7 finds 9
// selected and is dropped, so the pane never shows one quotation under another's row. A failed
// read leaves the header as it is.
void QuoteRegisterController::loadQuoteDetails(qint64 id) {
    QPointer<QuoteRegisterController> self(this);
    m_store->details(id, StoreReply<QuoteInvoiceModel>(this, [self, id](StoreAnswer<QuoteInvoiceModel> a) {
        if (!self || !a.ok()) return;
        // A reply that comes after another row was chosen is not shown (a
        // list read as shown reads the quotation asked for as it is asked).
        if (!self->m_store->readsAsShown() &&
            (!self->selectedQuote || self->selectedQuote->id != id || a.value.id != id))
            return;
        self->selectedQuote = std::move(a.value);
        Q_EMIT self->changed();
    }));
}

// isLoading keeps a second press from starting another print. It stays set through both the
// store's reply and the printing, and printQuoteDocument() clears it when the print ends.
void QuoteRegisterController::reprintQuote(const QuoteInvoiceModel& given) {
    if (isLoading) return;
    isLoading = true;
    Q_EMIT changed();
    // Read once before the request, so that the layout flag and the date format handed to the
    // document agree with each other.
    const bool online = m_store->online();
    QPointer<QuoteRegisterController> self(this);
    m_store->reprinted(given, StoreReply<QuoteToPrint>(this, [self, online](StoreAnswer<QuoteToPrint> a) {
        if (!self) return;
        const QuoteInvoiceModel& quote = a.value.quote;
        self->printQuoteDocument(QuoteDocument::data(quote, a.value.company, !online,
                                                     online ? QuoteDocument::onlineDate(quote.createdAt)
                                                            : QuoteDocument::localDate(quote.createdAt),
                                                     a.value.logo));
    }));
}

// The list is loaded again instead of the row being taken out here, so the selection moves to the
// newest quotation, or to none when the last one was deleted.
void QuoteRegisterController::deleteQuote(qint64 id) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) return;
    QPointer<QuoteRegisterController> self(this);
    m_store->remove(id, StoreReply<>(this, [self](StoreAnswer<> a) {
        if (!self || !a.ok()) return;
        self->getData();
        CustomDefaultDialogs::success(txt("113"), arEn("تم حذف عرض السعر بنجاح", "Quote deleted successfully"));
    }));
}

// isConverting is tested first, so a second press during a conversion asks for no permission and
// shows no warning. closeDialog runs after a new conversion alone; a refusal or a quotation
// converted earlier leaves the dialog open. It may be empty.
void QuoteRegisterController::convertToSalesInvoice(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                                                    const QString& paymentType, const QString& paymentMethod) {
    if (isConverting || !mayConvert(quote)) return;
    setConverting(true);
    const qint64 quoteId = quote.id.value_or(0);
    QPointer<QuoteRegisterController> self(this);
    m_store->convert(
        quote, {paymentType, paymentMethod, defaultCostCenterId},
        StoreReply<QuoteConversion>(this, [self, closeDialog, quoteId](StoreAnswer<QuoteConversion> a) {
            if (!self) return;
            const QuoteConversion& c = a.value;
            // A refusal still carries a value: its title and key come from there and its text from
            // the answer.
            if (a.outcome == StoreOutcome::refused) {
                CustomDefaultDialogs::error(c.errorTitle.isEmpty() ? txt("105") : c.errorTitle, a.message, c.errorKey);
            } else if (a.ok() && c.alreadyConverted) {
                warnConverted(c.salesInvoiceId);
                self->getData();
            } else if (a.ok()) {
                // The invoice exists by now, so sending it comes before the reload and the
                // messages; a sending that fails does not undo the conversion.
                self->_sendConvertedInvoiceToZatca(c);
                self->getData();
                if (closeDialog) closeDialog();
                // A warning that came with the conversion is shown in place of the success
                // message, not after it.
                if (c.markWarning.isEmpty()) showConverted(quoteId, c.invoiceId);
                else CustomDefaultDialogs::warning(arEn("تنبيه", "Notice"), c.markWarning);
            }
            // Tested again because the dialogs and the reload above may have outlived the
            // controller. It is reached on every outcome, failures without a message included, so
            // that the button does not stay blocked.
            if (self) self->setConverting(false);
        }));
}

// Permission comes before the state of the quotation, so a user without it is not told which
// invoice the quotation became. This looks at the record on screen; convert() can still answer
// that it was already converted, which its caller handles.
bool QuoteRegisterController::mayConvert(const QuoteInvoiceModel& quote) const {
    if (!PermissionService::guard(PermissionService::canApproveInvoice())) return false;
    if (quote.isConverted()) {
        warnConverted(quote.salesInvoiceId);
        return false;
    }
    return true;
}

// Without an invoice number the sentence ends at its "#".
void QuoteRegisterController::warnConverted(std::optional<qint64> salesInvoiceId) {
    CustomDefaultDialogs::warning(arEn("تنبيه", "Notice"),
                                  arEn("عرض السعر هذا تم تحويله مسبقاً إلى فاتورة رقم ",
                                       "This quote was already converted to invoice #") +
                                      (salesInvoiceId ? QString::number(*salesInvoiceId) : QString()));
}

// Each language has its whole sentence, since both numbers stand inside it and cannot simply be
// added at the end.
void QuoteRegisterController::showConverted(qint64 quoteId, const QString& invoiceId) {
    const QString id = QString::number(quoteId);
    CustomDefaultDialogs::success(
        arEn("تم التحويل", "Converted"),
        MyTranslation::currentLanguage() == QLatin1String("ar")
            ? QStringLiteral("تم تحويل عرض السعر #") + id + QStringLiteral(" إلى فاتورة مبيعات رقم #") + invoiceId +
                  QStringLiteral(" بنجاح")
            : QStringLiteral("Quote #") + id + QStringLiteral(" converted to sales invoice #") + invoiceId +
                  QStringLiteral(" successfully"));
}

void QuoteRegisterController::setConverting(bool on) {
    isConverting = on;
    Q_EMIT changed();
}

bool QuoteRegisterController::takeRows(QList<QuoteRegisterRow> rows) {
    allQuotes.setRows(std::move(rows));
    return takeLists();
}

// Shared by both ways of loading, once allQuotes is filled. The shown list becomes the full one,
// so a reload drops a search or branch filter from the rows. Returns whether there is anything to
// select; choosing the first row is left to the caller.
bool QuoteRegisterController::takeLists() {
    filteredQuotes = allQuotes;
    // With nothing left (the last one deleted) nothing stays selected: a
    // quotation that is gone must not keep offering Delete and Convert.
    if (allQuotes.isEmpty()) {
        selectedQuote.reset();
        selectedIndex = 0;
    }
    return !allQuotes.isEmpty();
}

// The end of the print frees reprintQuote() whatever the outcome. A print cancelled by the user is
// no error and shows no message.
void QuoteRegisterController::printQuoteDocument(const DocumentPrintData& data) {
    QPointer<QuoteRegisterController> self(this);
    DocumentPrintHelper::printDocument(data, [self](const PrintOutcome& outcome) {
        if (!self) return;
        self->isLoading = false;
        Q_EMIT self->changed();
        if (!outcome.ok && !outcome.cancelled)
            CustomDefaultDialogs::error(txt("105"), outcome.error, QStringLiteral("105"));
    });
}

void QuoteRegisterController::_sendConvertedInvoiceToZatca(const QuoteConversion& c) {
    if (m_store->online()) _sendOnlineEInvoice(c);
    else _sendLocalEInvoice(c);
}

// A customer id that is present and not empty makes the invoice standard; a name alone leaves it
// simplified, though the name is still passed on.
ZatcaSendInput QuoteRegisterController::eInvoiceOf(const QString& invoiceId, const QVariantList& lines,
                                                   const QuoteInvoiceModel& quote) {
    ZatcaSendInput input;
    input.customerName = quote.customerName.value_or(QString());
    input.invoiceId = invoiceId;
    input.invoiceType = quote.customerId && !quote.customerId->isEmpty() ? QStringLiteral("standard")
                                                                         : QStringLiteral("simplified");
    input.items = SaleLine::listFromJson(lines);
    // What the invoice was sold for without its tax, as at the till: after
    // the discount.
    input.netAmount = quote.finalAmount - quote.taxAmount;
    input.vatAmount = quote.taxAmount;
    return input;
}

// Exceptions stop here, because the conversion's reply still has to reload the list, show its
// message and clear isConverting.
void QuoteRegisterController::_sendLocalEInvoice(const QuoteConversion& c) {
    try {
        ZatcaMainService* service = ZatcaMainService::linkedAndActive();
        if (!service) return;
        // The service records a failed sending and queues it for retry.
        service->sendInvoice(eInvoiceOf(c.invoiceId, QuoteSale::invoiceLines(c.lines), c.quote), this,
                             [](const ZatcaSendResult&) {});
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ ZATCA: ") + QString::fromUtf8(e.what()));
    }
}

void QuoteRegisterController::_sendOnlineEInvoice(const QuoteConversion& c) {
    const QList<QuoteInvoiceDetailModel>& lines = c.lines;
    const QString& invoiceId = c.invoiceId;
    const QuoteInvoiceModel& quote = c.quote;
    // Tested before anything is built, so an unlinked register does not ask for the settings at
    // all.
    if (!prefs().getBool(QStringLiteral("link_zatca"), false)) return;
    ZatcaWebService::SubmitInput in;
    in.invoiceId = invoiceId;
    const bool standard = quote.customerId && !quote.customerId->isEmpty();
    in.invoiceType = standard ? QStringLiteral("standard") : QStringLiteral("simplified");
    // Unlike the local path, the name is given for a standard invoice alone.
    if (standard) in.customerName = quote.customerName.value_or(QString());
    QJsonArray items;
    for (const QuoteInvoiceDetailModel& d : lines) {
        const QString name = d.productName.value_or(QString());
        // A line without a product name is sent under a general word for "item", so the name is
        // never empty.
        items.append(QJsonObject{{QStringLiteral("name"), name.isEmpty() ? QStringLiteral("صنف") : name},
                                 {QStringLiteral("quantity"), d.quantity},
                                 {QStringLiteral("price"), d.unitPrice},
                                 {QStringLiteral("total"), d.totalPrice}});
    }
    in.itemsJson = QJsonDocument(items).toJson(QJsonDocument::Compact);
    // As at the till: what the invoice was sold for without its tax.
    in.netAmount = quote.finalAmount - quote.taxAmount;
    in.vatAmount = quote.taxAmount;
    QPointer<QuoteRegisterController> self(this);
    // The input is captured by copy, since the settings may arrive after the conversion it was
    // built from is gone.
    ZatcaWebService::getSettings(this, [self, in](const QVariantMap& settings) {
        if (!self) return;
        const QVariant active = settings.value(QStringLiteral("data")).toMap().value(QStringLiteral("isActive"));
        // isActive must be a number equal to 1: a boolean true or the text "1" does not count. The
        // reply must also have succeeded; otherwise nothing is submitted.
        const bool isNumber = active.typeId() == QMetaType::Double || active.typeId() == QMetaType::Int ||
                              active.typeId() == QMetaType::LongLong;
        if (!CrudOutcome::succeeded(settings) || !isNumber || JsonRead::safeDouble(active) != 1.0) return;
        ZatcaWebService::signAndSubmit(in, self, [](const QVariantMap&) {});
    });
}
