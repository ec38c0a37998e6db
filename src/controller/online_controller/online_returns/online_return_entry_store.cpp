/*
 * Passes a return entry's search and submit to the server and turns each submit outcome into the
 * reply the entry reads. A submit goes out through the sent-once kind of its side. A saved return
 * becomes a success map with its number, a cancel becomes an invalid value, and the other outcomes
 * become an error map or the server's own body.
 */
#include "controller/online_controller/online_returns/online_return_entry_store.h"

#include "controller/online_controller/online_returns/online_return_choices.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"

#include <QJsonDocument>
#include <QJsonObject>

void OnlineReturnEntryStore::searchInvoice(const QString& code, QObject* receiver, Reply done) {
    m_data.searchInvoice(code, receiver, std::move(done));
}

// Translates by position, so the two label lists must keep the same order and length. "Bank
// transfer" is at index 1 of the English list, so the Arabic word at index 1 is returned. A label
// found in neither list passes through unchanged.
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
    // A percentage that cannot be read as a number becomes 0 here, without an error.
    s.taxPercent = request.taxPercent.toDouble();
    s.finalAmount = amounts.finalAmount;
    s.refundMethod = refundValue(request.refundMethod);
    s.userId = request.userId;
    const ReturnSide side = m_data.side();
    // The reply lambda keeps this reference, so the kind must still exist when the outcome
    // arrives.
    const SentOnceKind& kind = side == ReturnSide::Sales ? SentOnceKinds::salesReturn() : SentOnceKinds::purchaseReturn();
    // Sent once: a return whose reply was lost is looked for on the
    // server's list of returns before it is sent again. The entry reads the
    // server's reply; what the road came to is given to it as one.
    kind.send(m_data.submitFields(s), receiver, [done, &kind](const OnlineSaleGuard::Outcome& o) {
        using K = OnlineSaleGuard::Outcome::Kind;
        const auto said = [](const QString& status, const QString& message) {
            return QVariantMap{{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
        };
        // A body that is not a JSON object gives an empty map, which the refusal case below tests
        // for.
        const QVariantMap body = QJsonDocument::fromJson(Crud::jsonBytes(o.body, "application/json")).object().toVariantMap();
        switch (o.kind) {
        case K::Saved: {
            QVariantMap answer{{QStringLiteral("status"), QStringLiteral("success")},
                               {QStringLiteral("return_invoice_id"), o.invoiceId}};
            // The answer takes its number from the outcome, not from the body; a warning is the
            // one thing copied over from the body.
            if (body.contains(QStringLiteral("warning"))) answer.insert(QStringLiteral("warning"), body.value(QStringLiteral("warning")));
            return done(answer);
        }
        case K::Cancelled:
            // An invalid QVariant instead of an error map lets a cancel be told apart from a
            // failure.
            return done(QVariant());
        case K::NoAnswer:
            return done(said(QStringLiteral("error"), kind.unreadText(o)));
        case K::CreditLimit:
        case K::Refused:
            // The server's own reply is passed on whole, keeping all its fields; the outcome's
            // message is used only when there is no readable body.
            return done(body.isEmpty() ? said(QStringLiteral("error"), o.message) : body);
        }
    });
}
