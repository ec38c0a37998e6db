#include "controller/online_controller/online_returns/online_return_entry_store.h"

#include "controller/online_controller/online_returns/online_return_choices.h"

void OnlineReturnEntryStore::searchInvoice(const QString& code, QObject* receiver, Reply done) {
    m_data.searchInvoice(code, receiver, std::move(done));
}

QString OnlineReturnEntryStore::refundValue(const QString& label) {
    const QStringList arabic = OnlineReturnChoices::refundMethods(true);
    if (arabic.contains(label)) return label;
    const qsizetype at = OnlineReturnChoices::refundMethods(false).indexOf(label);
    return at < 0 ? label : arabic.at(at);
}

void OnlineReturnEntryStore::processReturn(const ReturnRequest& request, const ReturnAmounts& amounts,
                                           QObject* receiver, Reply done) {
    OnlineReturnSubmit s;
    s.originalInvoiceId = request.invoiceNumber;
    s.items = request.items;
    s.returnReason = request.returnReason;
    s.notes = request.notes;
    s.total = amounts.total;
    s.taxPercent = request.taxPercent.toDouble();
    s.finalAmount = amounts.finalAmount;
    s.refundMethod = refundValue(request.refundMethod);
    s.userId = request.userId;
    m_data.processReturn(s, receiver, std::move(done));
}

bool OnlineReturnEntryStore::pricesIncludeTax(const ReturnInvoiceView& invoice,
                                              const QList<ReturnInvoiceLine>& lines) const {
    const double rate = invoice.taxPercent;
    const double total = invoice.totalAmount;
    double sum = 0;
    for (const ReturnInvoiceLine& l : lines) sum += l.totalPrice;
    return rate > 0 && total > 0 && sum > 0 && sum / total > 1 + rate / 200;
}
