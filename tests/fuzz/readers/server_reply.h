#pragma once

#include "fuzz/readers/fuzz_input.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"

// Any bytes as the body of a company-server reply to a save or a sign-in,
// read as Crud reads every reply that is not a list; the first byte picks
// the Content-Type it came with.
namespace FuzzTargets {

inline QByteArray replyContentType(int choice) {
    static const QByteArray kinds[] = {"application/json", "text/html; charset=UTF-8", "application/json; charset=utf-8",
                                       "text/plain", "application/json; charset=\"windows-1256\"", ""};
    return kinds[choice];
}

inline void serverReply(const QByteArray& input) {
    QByteArray data = input;
    const QByteArray contentType = replyContentType(FuzzInput::pick(data, 6));
    const CrudResult r = Crud::decodeReply(Crud::decodeReplyText(data, contentType));
    (void)CrudOutcome::ofSave(r);
    (void)CrudOutcome::ofList(r);
    // A sign-in reply's user, as the sign-in reads its fields.
    const QJsonValue user = r.data.value(QStringLiteral("user"));
    if (user.isObject()) (void)user.toObject().toVariantMap();
}

}  // namespace FuzzTargets
