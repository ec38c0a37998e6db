/*
 * Serves the quotation register from the server's replies and turns a quotation into a sales
 * invoice. A conversion is a chain: convert reads the server's copy, postSale sends the sale under
 * a pending mark named after the quotation, and afterSale marks the quotation as converted and
 * books the journal entry. The pending mark is cleared only once the quotation's own mark
 * succeeded, so that order has to stay. Reprints share m_company, filled by the page's company
 * request or by the first reprint that finds it empty.
 */
#include "data/data_source/remote/online_quote_invoice_data/online_quote_register_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_paper.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "data/domain/sales/quote_sale.h"
#include "data/services/branch_manager.h"


#include <exception>

namespace {

// Turns the exception of an unreadable record into nullopt, so it does not leave the network
// callback that called this. Data that is not a map reaches fromJson as an empty map, and fromJson
// decides whether that will do.
std::optional<QuoteInvoiceModel> onlineQuoteOf(const QVariant& data) {
    try {
        return QuoteInvoiceModel::fromJson(data.toMap());
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

bool replyOk(const QVariantMap& reply) { return CrudOutcome::succeeded(reply); }

using QuoteSale::arEn;

// A refusal that also carries a key inside its value; the key stays empty when the text alone says
// enough.
StoreAnswer<QuoteConversion> refusedAs(const QString& why, const QString& key = {}) {
    StoreAnswer<QuoteConversion> a = StoreAnswer<QuoteConversion>::refused(why);
    a.value.errorKey = key;
    return a;
}

}  // namespace

void OnlineQuoteRegisterStore::list(const std::optional<QString>& branch, SqlPagedRows<QuoteRegisterRow>&,
                                    StoreReply<QList<QuoteInvoiceModel>> reply) {
    // An installation with no stored user type asks as "user".
    const QString stored = prefs().getString(QStringLiteral("userType"));
    const QString userType = stored.isEmpty() ? QStringLiteral("user") : stored;
    // Each load takes a number before its request leaves. If load 1 for one branch answers after
    // load 2 for another has started, load 1 is dropped without any reply, so the older rows
    // cannot replace the newer ones.
    const quint64 load = m_loads.start();
    const NewestLoad* loads = &m_loads;
    m_data.getAllQuotes(branch, userType, reply.receiver(), [loads, load, reply](const QVariantMap& answer) {
        // The receiver is tested first: loads points into this store, and the short-circuit keeps
        // it from being read once the receiver is gone.
        if (!reply.receiver() || !loads->isNewest(load)) return;
        // "empty" is a list read too: the register then shows its empty state.
        bool read = CrudOutcome::isList(CrudOutcome::ofListReply(answer));
        QList<QuoteInvoiceModel> quotes;
        if (read) {
            try {
                for (const QVariant& v : answer.value(QStringLiteral("data")).toList()) {
                    // toMap() on a text or a number would quietly give an empty map, so the type
                    // is checked before the record is read.
                    if (v.typeId() != QMetaType::QVariantMap) throw JsonRead::RecordReadError(QStringLiteral("not an object"));
                    quotes.append(QuoteInvoiceModel::fromJson(v.toMap()));
                }
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ quotation list unreadable: ") + QString::fromUtf8(e.what()));
                // One bad record fails the whole list: with 50 rows and one unreadable, the page
                // gets a failure and not 49 rows that look complete.
                read = false;
            }
        }
        if (!read) {
            reply(StoreAnswer<QList<QuoteInvoiceModel>>::unreachable(StatusRequest::serverFailure));
            return;
        }
        reply(StoreAnswer<QList<QuoteInvoiceModel>>::done(std::move(quotes)));
    });
}

void OnlineQuoteRegisterStore::details(qint64 id, StoreReply<QuoteInvoiceModel> reply) {
    m_data.getQuoteDetails(id, reply.receiver(), [reply](const QVariantMap& answer) {
        if (!reply.receiver()) return;
        std::optional<QuoteInvoiceModel> quote;
        if (replyOk(answer)) quote = onlineQuoteOf(answer.value(QStringLiteral("data")));
        // Reached by a refusal and also by a successful reply whose record could not be read; in
        // the second case the message may well be empty.
        if (!quote) {
            reply(StoreAnswer<QuoteInvoiceModel>::refused(answer.value(QStringLiteral("message")).toString()));
            return;
        }
        reply(StoreAnswer<QuoteInvoiceModel>::done(*quote));
    });
}

void OnlineQuoteRegisterStore::company(StoreReply<CompanyInfoModel> reply) { OnlineQuotePaper::company(&m_company, reply); }

// A quotation that has its lines, or has no id to ask by, is printed as given. Otherwise its
// details are fetched first, and if that fails the given quotation is printed without them, so a
// reprint is not stopped by the details request.
void OnlineQuoteRegisterStore::reprinted(const QuoteInvoiceModel& given, StoreReply<QuoteToPrint> reply) {
    if (!given.lines().isEmpty() || !given.id) {
        printWith(given, reply);
        return;
    }
    m_data.getQuoteDetails(*given.id, reply.receiver(), [this, given, reply](const QVariantMap& answer) {
        if (!reply.receiver()) return;
        std::optional<QuoteInvoiceModel> full;
        if (replyOk(answer)) full = onlineQuoteOf(answer.value(QStringLiteral("data")));
        printWith(full.value_or(given), reply);
    });
}

void OnlineQuoteRegisterStore::printWith(const QuoteInvoiceModel& quote, StoreReply<QuoteToPrint> reply) {
    if (!m_company) {
        // A reprint asked for before the page's company request answered:
        // the printed quotation still carries the company, read here.
        CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [this, quote, reply](const std::optional<CompanyInfoModel>& info,
                                                                                 const QString&) {
            if (!reply.receiver()) return;
            // A failed read leaves m_company as it is: a company stored meanwhile by another
            // request still reaches the paper, and with none the paper goes on without a company.
            if (info) m_company = info;
            OnlineQuotePaper::withLogo({quote, m_company, std::nullopt}, reply);
        });
        return;
    }
    OnlineQuotePaper::withLogo({quote, m_company, std::nullopt}, reply);
}

void OnlineQuoteRegisterStore::remove(qint64 id, StoreReply<> reply) {
    m_data.deleteQuote(id, reply.receiver(), [reply](bool ok) {
        // The refusal has no text, since deleteQuote passes on only a bool and has already printed
        // the reason.
        reply(ok ? StoreAnswer<>::done() : StoreAnswer<>::refused({}));
    });
}

// One key for each quotation, so an unanswered sale of one does not hold up another: quotation 42
// uses "online_quote_conversion_pending_42". Changing the prefix would orphan the marks already
// stored.
QString OnlineQuoteRegisterStore::pendingKey(qint64 quoteId) {
    return QStringLiteral("online_quote_conversion_pending_") + QString::number(quoteId);
}

OnlineSaleInput OnlineQuoteRegisterStore::saleOf(const QuoteInvoiceModel& q, const QList<QuoteInvoiceDetailModel>& lines,
                                                 const QString& paymentType, const QString& paymentMethod) {
    OnlineSaleInput in;
    // The sale belongs to the branch selected on this installation, not to one read from the
    // quotation; "1" stands in when none is selected.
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
    // Quotation 42 gives the note "Converted from quote #42" in English, which ties the invoice
    // back to its quotation.
    in.notes = arEn("محول من عرض سعر رقم #", "Converted from quote #") + QString::number(q.id.value_or(0));
    // The lines pass through soldLines first, so what is posted is its result and not necessarily
    // the list as given. Absent product ids and names become empty texts.
    for (const QuoteInvoiceDetailModel& d : QuoteSale::soldLines(q, lines)) {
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
    // An absent or empty customer id leaves the input's field at its default, while the customer's
    // name is still sent.
    if (q.customerId && !q.customerId->isEmpty()) in.customerId = *q.customerId;
    in.customerName = q.customerName.value_or(QString());
    return in;
}

void OnlineQuoteRegisterStore::convert(const QuoteInvoiceModel& quote, const QuoteConversionTerms& terms,
                                       StoreReply<QuoteConversion> reply) {
    // The server's copy decides: another till may have converted it, and its
    // lines are the ones to sell.
    m_data.getQuoteDetails(quote.id.value_or(0), reply.receiver(), [this, quote, terms, reply](const QVariantMap& answer) {
        if (!reply.receiver()) return;
        // The lines already held are the fallback when the request fails or its record is
        // unreadable. A readable fresh copy replaces them even when it has no lines, and the check
        // further down then refuses the conversion.
        QList<QuoteInvoiceDetailModel> lines = quote.lines();
        if (replyOk(answer)) {
            const std::optional<QuoteInvoiceModel> fresh = onlineQuoteOf(answer.value(QStringLiteral("data")));
            // A quotation converted earlier is answered as done, with the earlier invoice's
            // number, and no second sale is posted.
            if (fresh && fresh->isConverted()) {
                QuoteConversion earlier;
                earlier.alreadyConverted = true;
                earlier.salesInvoiceId = fresh->salesInvoiceId;
                reply(StoreAnswer<QuoteConversion>::done(earlier));
                return;
            }
            if (fresh) lines = fresh->lines();
        } else if (lines.isEmpty()) {
            const QString why = answer.value(QStringLiteral("message")).toString();
            reply(refusedAs(why.isEmpty() ? txt("177") : why));
            return;
        }
        if (lines.isEmpty()) {
            reply(refusedAs(arEn("عرض السعر لا يحتوي على أصناف", "This quote has no items")));
            return;
        }
        postSale(quote, lines, terms, reply);
    });
}

void OnlineQuoteRegisterStore::postSale(const QuoteInvoiceModel& quote, const QList<QuoteInvoiceDetailModel>& lines,
                                        const QuoteConversionTerms& terms, StoreReply<QuoteConversion> reply) {
    const OnlineSaleInput sale = saleOf(quote, lines, terms.paymentType, terms.paymentMethod);
    const OnlineSaleGuard guard(&m_sales, pendingKey(quote.id.value_or(0)));
    // The callback keeps its own copies of the quotation, lines and terms, because the references
    // given to postSale may be gone when the server answers. The sale is kept too, so that the
    // journal entry uses the branch the sale was posted with.
    guard.submit(sale, reply.receiver(), [this, quote, lines, terms, sale, reply](const OnlineSaleGuard::Outcome& o) {
        if (!reply.receiver()) return;
        using K = OnlineSaleGuard::Outcome::Kind;
        switch (o.kind) {
        case K::Saved: {
            // The invoice number must come as text; anything else is a reply
            // this conversion cannot trust (the mark stays for a retry).
            if (!o.matchedEarlier) {
                // The body {"invoice_id": "57"} passes, while {"invoice_id": 57} decodes to a
                // number and is refused. An invoice matched to an earlier attempt skips this test
                // and goes on with o.invoiceId.
                const QVariant id = OnlineQuoteInvoiceData::decode(o.body, "application/json").value(QStringLiteral("invoice_id"));
                if (id.typeId() != QMetaType::QString || id.toString().isEmpty()) {
                    const QString why = QStringLiteral("invoice_id is not text: ") + QString::fromUtf8(o.body);
                    ErrorLogService::logError(QStringLiteral("OnlineQuoteInvoiceView.convert"), why);
                    reply(refusedAs(why));
                    return;
                }
            }
            afterSale(quote, lines, o.invoiceId, terms, sale.branchId, reply);
            return;
        }
        // A cancelled sale ends with an empty answer, which carries no error text.
        case K::Cancelled:
            reply(StoreAnswer<QuoteConversion>::empty());
            return;
        // Both are answers from the sale that leave no invoice to mark, so they end alike: the
        // message if there is one, otherwise the general text, with "177" as the key.
        case K::CreditLimit:
        case K::Refused:
            reply(refusedAs(o.message.isEmpty() ? txt("177") : o.message, QStringLiteral("177")));
            return;
        case K::NoAnswer:
            Console::print(QStringLiteral("⚠️ no answer to a quotation's sale: ") + o.message);
            // The two cases need different words: a request that was not sent gets the guard's own
            // text, while one whose answer was lost warns that the invoice may already exist.
            reply(refusedAs(o.notSent ? OnlineSaleGuard::unreadText(o)
                                      : arEn("لم يصل رد الخادم؛ قد تكون الفاتورة محفوظة: ",
                                             "The server did not answer; the invoice may already be saved: ") +
                                            o.message));
            return;
        }
    });
}

// The invoice exists by the time this runs, so the conversion is answered as done whatever the
// marking brings; a failed mark travels as a warning beside the result.
void OnlineQuoteRegisterStore::afterSale(const QuoteInvoiceModel& quote, const QList<QuoteInvoiceDetailModel>& lines,
                                         const QString& invoiceId, const QuoteConversionTerms& terms,
                                         const QString& branchId, StoreReply<QuoteConversion> reply) {
    const qint64 quoteId = quote.id.value_or(0);
    OnlineSalesInvoiceData* sales = &m_sales;
    m_data.convertQuoteToInvoice(
        QString::number(quoteId), invoiceId, reply.receiver(),
        [sales, quote, lines, invoiceId, terms, branchId, quoteId, reply](const QVariantMap& answer) {
            if (!reply.receiver()) return;
            const bool marked = replyOk(answer);
            // The mark of the sale goes only with the quotation's: until then a
            // second Convert finds this invoice instead of making another.
            const OnlineSaleGuard guard(sales, pendingKey(quoteId));
            if (marked) guard.clearPending();
            // The entry is booked whether or not the quotation could be marked. bookOnce stands
            // last so that it is not called when either setting is off, and its answer decides
            // whether this invoice gets an entry from here.
            if (FeaturesHelper::journalAutoSales() && prefs().getBool(QStringLiteral("journal_on_invoice"), true) &&
                guard.bookOnce(invoiceId)) {
                bool whole = false;
                // Only a whole number counts as a customer for the entry: " 12 " is trimmed to 12,
                // while an empty text or "C-7" leaves whole false and the entry gets no customer.
                const qint64 customer = quote.customerId.value_or(QString()).trimmed().toLongLong(&whole);
                OnlineJournalEntryHelper::createSalesInvoiceEntry(
                    branchId, terms.costCenterId, whole ? std::optional<qint64>(customer) : std::nullopt, invoiceId,
                    terms.paymentMethod, prefs().getString(QStringLiteral("id")), quote.totalAmount, quote.taxAmount,
                    quote.finalAmount, reply.receiver(), [invoiceId](const OnlineJournalEntryHelper::Outcome& o) {
                        // The conversion's reply does not wait for the entry; a failure here is
                        // only printed and does not undo the invoice.
                        if (!o.ok) Console::print(QStringLiteral("⚠️ journal summary of invoice ") + invoiceId + QStringLiteral(": ") + o.error);
                    });
            }
            QuoteConversion made;
            made.invoiceId = invoiceId;
            made.quote = quote;
            made.lines = lines;
            if (!marked) {
                const QString why = answer.value(QStringLiteral("message")).toString();
                // Both values go into one arg call, which fills the places in a single pass, so a
                // "%1" inside the server's message is not replaced by mistake.
                made.markWarning = arEn("تم إنشاء فاتورة المبيعات رقم #%1 ولكن لم يُعلَّم عرض السعر كمحوَّل: %2",
                                        "Sales invoice #%1 was created, but the quote was not marked as converted: %2")
                                       .arg(invoiceId, why);
                ErrorLogService::logError(QStringLiteral("OnlineQuoteInvoiceView.mark"), made.markWarning);
            }
            reply(StoreAnswer<QuoteConversion>::done(made));
        });
}
