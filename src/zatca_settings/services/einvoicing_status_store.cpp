/*
 * Answers whether e-invoicing is active, either from the local settings row or from the company
 * server's reply. Both stores finish with a done answer even when nothing could be read, so
 * failure shows to the caller as an inactive status and not as an error.
 */
#include "zatca_settings/services/einvoicing_status_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QMetaType>

void LocalEinvoicingStatusStore::status(StoreReply<EinvoicingStatus> reply) {
    EinvoicingStatus status;
    status.settings = ZatcaDatabase().getSettings();
    // Without a readable row the optional is empty and the test stops there, leaving active false.
    status.active = status.settings && status.settings->isActive;
    reply(StoreAnswer<EinvoicingStatus>::done(std::move(status)));
}

void OnlineEinvoicingStatusStore::status(StoreReply<EinvoicingStatus> reply) {
    ZatcaWebService::getSettings(reply.receiver(), [reply](const QVariantMap& answer) {
        EinvoicingStatus status;
        status.active = isActive(answer);
        reply(StoreAnswer<EinvoicingStatus>::done(std::move(status)));
    });
}

bool OnlineEinvoicingStatusStore::isActive(const QVariantMap& answer) {
    if (!CrudOutcome::succeeded(answer)) return false;
    const QVariant data = answer.value(QStringLiteral("data"));
    // A reply whose data is a list, a text or null is inactive as well.
    if (data.typeId() != QMetaType::QVariantMap) return false;
    const QVariant active = data.toMap().value(QStringLiteral("isActive"));
    // The text "1" is not the number 1: the sales paths read it the same way.
    switch (active.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return active.toLongLong() == 1;
    case QMetaType::Double:
        // Compared as a double because an integer conversion would let 1.2 pass as 1.
        return JsonRead::safeDouble(active) == 1.0;
    default:
        return false;
    }
}
