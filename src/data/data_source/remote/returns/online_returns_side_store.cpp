/*
 * Serves the returns of one side, sales or purchases, from the company server and turns the
 * replies into the values the ReturnsStore callbacks expect. m_side is fixed at construction and
 * picks the send-once kind, the failure texts and the wording of refund methods. A new return goes
 * from processReturn through m_data.submitFields to the side's send-once kind, and its outcome
 * comes back as a status map, or as an invalid value when cancelled. The register and the details
 * are read through m_data, with errors turned into text before the caller sees them.
 */
#include "data/data_source/remote/returns/online_returns_side_store.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/return_settlement.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/returns/online_return_choices.h"
#include "data/data_source/remote/returns/online_returns_register_rows.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/model/returns/return_choices.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool arabicNow() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

}  // namespace

void OnlineReturnsSideStore::companyInfo(StoreReply<CompanyInfoModel> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [reply](const std::optional<CompanyInfoModel>& info, const QString&) {
        // A failed read keeps what was there and says nothing.
        if (info) reply(StoreAnswer<CompanyInfoModel>::done(*info));
    });
}

// --- the entry ---------------------------------------------------------------

QStringList OnlineReturnsSideStore::reasons() const { return OnlineReturnChoices::reasons(arabicNow()); }

QStringList OnlineReturnsSideStore::refundMethods() const { return OnlineReturnChoices::refundMethods(arabicNow()); }

// Only a purchase return's party credit is worded anew here; any other value comes back unchanged,
// because the lists already hold labels.
QString OnlineReturnsSideStore::refundMethodName(const QString& value) const {
    // Goods sent back to a supplier are settled against what is owed to him.
    if (m_side == ReturnSide::Purchases && ReturnChoices::isPartyCredit(value))
        return ReturnChoices::refundMethodName(value, arabicNow(), true);
    return value;
}

void OnlineReturnsSideStore::searchInvoice(const QString& code, QObject* receiver, Reply done) {
    m_data.searchInvoice(code, receiver, std::move(done));
}

// The two label lists are matched by position, so they must keep the same order and length: a
// label at index 2 of the other language's list becomes the Arabic word at index 2. An Arabic
// label, or one found in neither list, is returned unchanged.
QString OnlineReturnsSideStore::refundValue(const QString& label) {
    const QStringList arabic = OnlineReturnChoices::refundMethods(true);
    if (arabic.contains(label)) return label;
    const qsizetype at = OnlineReturnChoices::refundMethods(false).indexOf(label);
    return at < 0 ? label : arabic.at(at);
}

void OnlineReturnsSideStore::processReturn(const ReturnRequest& request, const ReturnAmounts& amounts,
                                           QObject* receiver, Reply done) {
    OnlineReturnSubmit s;
    s.originalInvoiceId = request.invoiceNumber;
    s.items = request.items;
    s.returnReason = request.returnReason;
    s.notes = request.notes;
    s.total = amounts.total;
    // The percent arrives as text and is sent as a number; text that is not a number becomes 0.
    s.taxPercent = request.taxPercent.toDouble();
    s.finalAmount = amounts.finalAmount;
    s.refundMethod = refundValue(request.refundMethod);
    s.userId = request.userId;
    // The callback below keeps a reference to this kind, so the object must live until the outcome
    // arrives.
    const SentOnceKind& kind = m_side == ReturnSide::Sales ? SentOnceKinds::salesReturn() : SentOnceKinds::purchaseReturn();
    // Sent once: a return whose reply was lost is looked for on the
    // server's list of returns before it is sent again. The entry reads the
    // server's reply; what the road came to is given to it as one.
    kind.send(m_data.submitFields(s), receiver, [done, &kind](const OnlineSaleGuard::Outcome& o) {
        using K = OnlineSaleGuard::Outcome::Kind;
        // Builds a map shaped like a server reply, so the entry reads local failures the same way
        // as the server's own.
        const auto said = [](const QString& status, const QString& message) {
            return QVariantMap{{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
        };
        // A body that is not a JSON object gives an empty map here, which the refused case below
        // relies on.
        const QVariantMap body = QJsonDocument::fromJson(Crud::jsonBytes(o.body, "application/json")).object().toVariantMap();
        switch (o.kind) {
        // The answer is built anew from the outcome's invoice id, since a return found on the
        // server's list need not come with a submit reply. Only the warning is taken over from the
        // body.
        case K::Saved: {
            QVariantMap answer{{QStringLiteral("status"), QStringLiteral("success")},
                               {QStringLiteral("return_invoice_id"), o.invoiceId}};
            if (body.contains(QStringLiteral("warning"))) answer.insert(QStringLiteral("warning"), body.value(QStringLiteral("warning")));
            return done(answer);
        }
        // An invalid value, not an error map, lets the caller tell a cancelled send from a failed
        // one.
        case K::Cancelled:
            return done(QVariant());
        case K::NoAnswer:
            return done(said(QStringLiteral("error"), kind.unreadText(o)));
        // The server's own map is passed on whole, with whatever keys it carries; only an empty
        // one is replaced by an error map with the outcome's message.
        case K::CreditLimit:
        case K::Refused:
            return done(body.isEmpty() ? said(QStringLiteral("error"), o.message) : body);
        }
    });
}

// --- the register ------------------------------------------------------------

Crud::FormFields OnlineReturnsSideStore::listFields(const std::optional<QString>& branchOnly) {
    // The order of the fields is kept; branch_id is added last, and only when a branch is given.
    Crud::FormFields f{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("user"))},
                       {QStringLiteral("get_returns"), QStringLiteral("true")}};
    if (branchOnly) f << std::pair{QStringLiteral("branch_id"), QVariant(*branchOnly)};
    return f;
}

// Sales append the reason to their text, while purchases show a fixed text and drop it.
QString OnlineReturnsSideStore::failureText(const QString& why) const {
    return m_side == ReturnSide::Sales ? txt("502") + why : txt("479");
}

// Calls done once on every path: with rows and statistics when ok is true, otherwise with only an
// error text. The callback uses this store for failureText, so the store must still exist when the
// reply comes.
void OnlineReturnsSideStore::load(const std::optional<QString>& branchOnly, QObject* receiver, Loaded done) {
    const ReturnSide side = m_side;
    m_data.getReturnsList(listFields(branchOnly), receiver, [side, done = std::move(done), this](const CrudResult& r) {
        ReturnsRegisterLoad out;
        // Three failures are told apart in order: the request itself failed, the body could not be
        // read, or the server answered with a status other than success. Only the last shows the
        // server's message.
        if (!r.isSuccess()) {
            out.error = failureText(r.error.isEmpty() ? statusRequestText(r.status) : r.error);
            done(out);
            return;
        }
        OnlineReturnsRegisterRows::Reply reply = OnlineReturnsRegisterRows::read(side, r.body);
        if (!reply.readable) {
            out.error = failureText(QStringLiteral("unreadable reply"));
        } else if (!CrudOutcome::meansSuccess(reply.status)) {
            out.error = reply.message.isEmpty() ? txt("502") : reply.message;
        } else {
            out.ok = true;
            out.rows = std::move(reply.rows);
            out.statistics = reply.statistics;
        }
        done(out);
    });
}

void OnlineReturnsSideStore::details(const QString& returnId, QObject* receiver, Details done) {
    m_data.getReturnDetails(returnId, receiver, [done = std::move(done)](const QVariant& reply) {
        // The value is either the server's reply or a StatusRequest number, so it is tested before
        // toInt reads it as a status. An empty error text marks the reply as usable.
        if (OnlineReturnsData::isReply(reply)) {
            done(reply, QString());
            return;
        }
        done(reply, statusRequestText(StatusRequest(reply.toInt())));
    });
}

QString OnlineReturnsSideStore::refundText(const QVariant& stored) const {
    const bool arabic = arabicNow();
    // The server's purchase returns are shown by the word it keeps.
    if (m_side == ReturnSide::Purchases)
        return !stored.isValid() || stored.isNull() ? QStringLiteral("غير محدد") : stored.toString();
    // Only a missing or null value counts as not specified; an empty string goes on and is classed
    // by refundOf.
    if (!stored.isValid() || stored.isNull()) return arabic ? QStringLiteral("غير محدد") : QStringLiteral("Not specified");
    const QString text = stored.toString();
    const ReturnSettlement::Refund refund = ReturnSettlement::refundOf(text);
    // A word that matches no known refund form is shown as stored rather than hidden.
    if (refund == ReturnSettlement::Refund::Other) return text;
    // The details name an exchange by the online entry's word.
    if (!arabic && refund == ReturnSettlement::Refund::Exchange)
        return ReturnSettlement::refundForms().at(int(refund)).otherEnglish;
    return ReturnSettlement::shownText(refund, arabic);
}

SavedReturnRead OnlineReturnsSideStore::savedReturn(const QVariantMap& details) const {
    const bool purchases = m_side == ReturnSide::Purchases;
    SavedReturnRead read = SavedReturn::fromServerDetails(purchases, details);
    if (read.record && !purchases) {
        // A null string is handed on as an invalid QVariant, so refundText answers "not
        // specified"; wrapped as a string it would pass for a stored value. Purchases skip this
        // step and keep the word as read.
        const QString stored = read.record->refundMethod;
        read.record->refundMethod = refundText(stored.isNull() ? QVariant() : QVariant(stored));
    }
    return read;
}
