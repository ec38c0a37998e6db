#pragma once

#include "fuzz/readers/fuzz_input.h"
#include "fuzz/readers/server_reply.h"

#include "core/class/crud.h"
#include "zatca_settings/services/zatca_outcome.h"
#include "zatca_settings/services/zatca_server_service.h"
#include "zatca_settings/services/zatca_web_service.h"

// Any bytes as an e-invoicing answer: the signing service's (with the HTTP
// status the first byte picks) and what the sale and the queue make of it,
// and the company server's e-invoicing reply.
namespace FuzzTargets {

inline void einvoiceReply(const QByteArray& input) {
    QByteArray data = input;
    static const int statuses[] = {200, 201, 400, 401, 500, 502};
    const int status = statuses[FuzzInput::pick(data, 6)];
    const QJsonObject answer = ZatcaServerService::_decode(data, status);
    if (ZatcaOutcome::isSuccess(answer)) (void)ZatcaOutcome::sentColumns(answer);
    else (void)ZatcaOutcome::failureText(answer, true, QStringLiteral("failed"));
    (void)ZatcaWebService::_decode(Crud::jsonBytes(data, replyContentType(status % 6)));
}

}  // namespace FuzzTargets
