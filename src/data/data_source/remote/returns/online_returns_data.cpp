/*
 * Builds and sends the return requests of one side, sales or purchases, which is fixed at
 * construction and picks both the endpoint and the submit fields. Invoice search and return
 * details share post(), which reduces the answer to one QVariant, while the list request passes
 * its CrudResult on whole. submitFields() sends nothing: it prepares the ordered body for the
 * caller to post.
 */
#include "data/data_source/remote/returns/online_returns_data.h"

#include "core/constant/app_link.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/local/returns/return_cost_center.h"
#include "data/data_source/remote/crud_access.h"
#include "core/functions/json_read.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

OnlineReturnsData::OnlineReturnsData(ReturnSide side, QObject* owner)
    : OnlineEndpoints(sharedCrudOr(owner)), m_side(side), m_costCenter(storedReturnCostCenter(side)) {}

QString OnlineReturnsData::endpoint() const {
    return m_side == ReturnSide::Sales ? AppLink::returnsSalesInvoice() : AppLink::returnsPurchasesInvoice();
}

void OnlineReturnsData::post(const Crud::FormFields& fields, QObject* receiver, Result done) const {
    // Without a Crud the callback runs at once, before post() returns, so callers must have their
    // state ready before calling.
    if (!m_crud) return done(QVariant::fromValue(int(StatusRequest::serverException)));
    Crud::Callback read = [done = std::move(done)](const CrudResult& r) {
        // The status is wrapped as an int so that isReply() sees something other than a map. A
        // refusal the server wrote in a readable reply still arrives as a map, so callers must
        // check its content as well.
        if (!r.isSuccess()) {
            done(QVariant::fromValue(int(r.status)));
            return;
        }
        done(r.data.toVariantMap());
    };
    m_crud->postDataInOrder(endpoint(), fields, receiver, std::move(read));
}

void OnlineReturnsData::searchInvoice(const QString& code, QObject* receiver, Result done) const {
    post({{QStringLiteral("invoice_barcode"), code}}, receiver, std::move(done));
}

void OnlineReturnsData::getReturnDetails(const QString& returnId, QObject* receiver, Result done) const {
    post({{QStringLiteral("return_id"), returnId}}, receiver, std::move(done));
}

void OnlineReturnsData::getReturnsList(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    // The get_returns field is put in only when the caller gives no fields; a filtered request
    // goes out exactly as given, without it being added.
    const Crud::FormFields sent =
        fields.isEmpty() ? Crud::FormFields{{QStringLiteral("get_returns"), QStringLiteral("true")}} : fields;
    m_crud->postListData(endpoint(), sent, receiver, std::move(done));
}

Crud::FormFields OnlineReturnsData::submitFields(const OnlineReturnSubmit& s) const {
    const bool sales = m_side == ReturnSide::Sales;
    QJsonArray lines;
    // The picked lines become one compact JSON array, sent as the text of a single form field.
    for (const QVariant& l : s.items) lines.append(QJsonObject::fromVariantMap(l.toMap()));
    Crud::FormFields f;
    // Null notes go out as empty text. Tax percent and final amount carry two decimals on both
    // sides, so 15 is sent as "15.00"; the total does so for purchases (12.5 as "12.50"), while
    // sales use JsonRead::realText.
    f << std::pair{QStringLiteral("original_invoice_id"), QVariant(s.originalInvoiceId)}
      << std::pair{QStringLiteral("return_items"),
                   QVariant(QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)))}
      << std::pair{QStringLiteral("return_reason"), QVariant(s.returnReason)}
      << std::pair{QStringLiteral("notes"), QVariant(s.notes.isNull() ? QStringLiteral("") : s.notes)}
      << std::pair{QStringLiteral("total_return_amount"),
                   QVariant(sales ? JsonRead::realText(s.total) : QString::number(s.total, 'f', 2))}
      << std::pair{QStringLiteral("tax_return_percent"), QVariant(QString::number(s.taxPercent, 'f', 2))}
      << std::pair{QStringLiteral("final_return_amount"), QVariant(QString::number(s.finalAmount, 'f', 2))}
      << std::pair{QStringLiteral("refund_method"), QVariant(s.refundMethod)};
    if (sales) {
        f << std::pair{QStringLiteral("user_id"), QVariant(s.userId)};
        // With no stored preference this is true, so a sales return is sent as "immediate".
        const bool immediate = prefs().getBool(QStringLiteral("journal_on_invoice"), true);
        f << std::pair{QStringLiteral("journal_mode"),
                       QVariant(immediate ? QStringLiteral("immediate") : QStringLiteral("deferred"))};
    } else {
        // Purchases take the user from the preferences and ignore s.userId.
        f << std::pair{QStringLiteral("user_id"), QVariant(prefs().getString(QStringLiteral("id")))};
        f << std::pair{QStringLiteral("journal_auto"),
                       QVariant(FeaturesHelper::journalAutoReturns() ? QStringLiteral("1") : QStringLiteral("0"))};
    }
    // The field is sent even without a cost centre, as empty text, so the body keeps the same
    // number of fields.
    f << std::pair{QStringLiteral("cost_center_id"),
                   QVariant(m_costCenter ? QString::number(*m_costCenter) : QStringLiteral(""))};
    return f;
}
