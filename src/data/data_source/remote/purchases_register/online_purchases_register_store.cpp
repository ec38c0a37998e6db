/*
 * Answers the purchases register from the company server and keeps the last list in memory. A load
 * sends the request, turns the reply into m_rows and hands back a display copy. Number search and
 * filters then narrow m_rows without another request, so they depend on a load having come first.
 * Opening one invoice and changing its lines go straight to the server and leave m_rows as it is,
 * so the list shows new amounts after the next load. The company record is read separately by
 * prepare().
 */
#include "data/data_source/remote/purchases_register/online_purchases_register_store.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/sales_invoice_data/register_list_answer.h"
#include "data/services/branch_manager.h"

#include <QDebug>

#include <exception>

void OnlinePurchasesRegisterStore::prepare(StoreReply<> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [this, reply](const std::optional<CompanyInfoModel>& info,
                                                                       const QString& error) {
        // A failed read leaves m_company untouched, so a record from an earlier prepare() stays in
        // use.
        if (info) m_company = info;
        else qDebug().noquote() << QStringLiteral("Company information not loaded: ") + error;
        // Done is answered on failure too, so the register opens without the company record;
        // companyKnown() tells the two cases apart.
        reply(StoreAnswer<>::done());
    });
}

void OnlinePurchasesRegisterStore::load(const std::optional<QString>& branch, StoreReply<PurchasesRegisterList> reply) {
    // One handler serves both sources, so a replaced list source goes through the same reading and
    // fills m_rows the same way.
    const auto take = [this, reply](const CrudResult& r) { reply(takeListReply(r)); };
    const Crud::FormFields fields = RegisterListAnswer::requestFields(branch);
    if (m_listSource) m_listSource(fields, reply.receiver(), take);
    else m_data.getInvoiceList(fields, reply.receiver(), take);
}

// Builds the display list from full rows, in the order given. The rows are copied because m_rows
// must stay whole for the next search or filter.
PurchasesRegisterList OnlinePurchasesRegisterStore::held(const QList<OnlineInvoiceRow>& rows) const {
    QList<PurchaseRegisterRow> out;
    out.reserve(rows.size());
    for (const OnlineInvoiceRow& row : rows)
        out.append(PurchaseRegisterRow{row.number, row.customerName, row.createdAtText, row.paymentMethod, row.finalAmount});
    PurchasesRegisterList list;
    list.setRows(std::move(out), [](const PurchaseRegisterRow& r) { return r.id; });
    return list;
}

StoreAnswer<PurchasesRegisterList> OnlinePurchasesRegisterStore::takeListReply(const CrudResult& r) {
    const auto rows = [](QByteArrayView body, CrudListReader::Outcome* outcome, qsizetype* unreadable) {
        return OnlinePurchasesInvoiceData::registerRows(body, outcome, unreadable);
    };
    StoreAnswer<QList<OnlineInvoiceRow>> read = RegisterListAnswer::read(r, rows, kReplyReading);
    // An empty answer drops the old rows, so a later search cannot bring back invoices of the
    // previous load. This has to come before the early return below. After other failures m_rows
    // keeps the previous list, and byNumber() and filtered() go on working on it.
    if (read.outcome == StoreOutcome::empty) m_rows.clear();
    if (!read.ok()) return read.as(PurchasesRegisterList());
    m_rows = std::move(read.value);
    return StoreAnswer<PurchasesRegisterList>::done(held(m_rows));
}

// Starts from all of m_rows, not from the last filtered result: shortening the text brings rows
// back, and a search does not combine with filtered().
PurchasesRegisterList OnlinePurchasesRegisterStore::byNumber(const QString& text) const {
    return held(InvoiceRegisterRules::byNumber(m_rows, text, [](const OnlineInvoiceRow& r) { return r.number; }));
}

PurchasesRegisterList OnlinePurchasesRegisterStore::filtered(const InvoiceRegisterRules::Filters& f) const {
    return held(OnlineSalesInvoiceData::passing(m_rows, f));
}

// Success returns from inside the try. A failed request, a refusal and an exception while reading
// the model are each logged and then fall through to the one unreachable answer at the end, so the
// caller gets a single reply and no server message.
void OnlinePurchasesRegisterStore::invoice(qint64 invoiceId, const QDateTime& now, StoreReply<PurchaseInvoiceRead> reply) {
    using Answer = StoreAnswer<PurchaseInvoiceRead>;
    m_data.getInvoiceById(QString::number(invoiceId), reply.receiver(), [reply, now](const CrudResult& r) {
        try {
            if (!r.isSuccess()) {
                qDebug().noquote() << QStringLiteral("Invoice details not loaded: ") + r.error;
            } else if (!CrudOutcome::succeeded(r.data) || !r.data.value(QStringLiteral("data")).isObject()) {
                qDebug().noquote() << QStringLiteral("API Error: ") + r.data.value(QStringLiteral("message")).toString();
            } else {
                PurchaseInvoiceRead read{
                    PurchaseInvoiceModel::fromJson(r.data.value(QStringLiteral("data")).toObject().toVariantMap()), {}, false};
                // The lock is worked out against the caller's now, and a missing creation date
                // goes in as empty text. It is set before read is moved into the answer.
                read.locked = InvoiceRegisterRules::pastEditWindow(read.invoice.createdAt.value_or(QString()), now);
                return reply(Answer::done(std::move(read)));
            }
        } catch (const std::exception& e) {
            qDebug().noquote() << QStringLiteral("Exception in loadInvoiceDetails: ") + QString::fromUtf8(e.what());
        }
        reply(Answer::unreachable());
    });
}

void OnlinePurchasesRegisterStore::removeLine(qint64 lineId, StoreReply<> reply) {
    m_data.deleteInvoiceDetail(QString::number(lineId), prefs().getString(QStringLiteral("id")), reply.receiver(),
                               [reply](const CrudResult& r) {
                                   // Whatever the cause, a removal that was not accepted gives the
                                   // same translated text; the server's own message is not passed
                                   // on.
                                   if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
                                   reply(StoreAnswer<>::refused(txt("266")));
                               });
}

void OnlinePurchasesRegisterStore::updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) {
    m_data.updateInvoiceDetail(QString::number(lineId), prefs().getString(QStringLiteral("id")), quantity, unitPrice,
                               reply.receiver(), [reply](const CrudResult& r) {
                                   if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
                                   // The line keeps what the server holds: its message says why.
                                   reply(StoreAnswer<>::refused(
                                       r.isSuccess() ? r.data.value(QStringLiteral("message")).toString() : QString()));
                               });
}

void OnlinePurchasesRegisterStore::addLine(const PurchaseRegisterNewLine& l, StoreReply<> reply) {
    // The fallback "1" looks the same as a chosen branch 1, so hasSelectedBranch() decides: a
    // stored "1" goes on, no stored branch is refused before anything is sent, and a branch such
    // as "3" passes without the second test.
    const QString branchId = BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
    if (branchId == QLatin1String("1") && !BranchManager::hasSelectedBranch())
        return reply(StoreAnswer<>::refused(txt("1351")));
    m_data.addInvoiceItem(branchId, QString::number(l.invoiceId), QString::number(l.itemId), l.itemName, l.unit,
                          l.quantity, l.lineTotal, l.unitPrice, prefs().getString(QStringLiteral("id")), reply.receiver(),
                          [reply](const CrudResult& r) {
                              // The order matters: acceptance first, then the unsure case, and
                              // what is left is a refusal with no text. Answering refused for a
                              // server exception would invite a second entry of a line that may
                              // already be stored.
                              if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
                              // Sent, but no readable answer: the line may be there already.
                              if (r.status == StatusRequest::serverException) return reply(StoreAnswer<>::unsure({}));
                              reply(StoreAnswer<>::refused({}));
                          });
}
