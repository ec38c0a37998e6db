#pragma once

#include "core/class/crud.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// One form-encoded POST sent straight away through Crud's transport, without
// its connectivity check, for the requests that bring their own waiting limit: the vendor's
// sign-in and create-administrator calls and the device-status poll. The
// status code is not judged here; callers read the body whatever it is.
struct DirectPostResult {
    enum class Outcome {
        Replied,       // a reply came (any status code)
        NoConnection,  // the host cannot be reached
        Timeout,       // no progress within the idle limit, or not done within the overall one
        Failed,        // anything else (bad address, TLS refusal...)
    };
    Outcome outcome = Outcome::Failed;
    int httpStatus = 0;
    QByteArray body;
    QString error;  // for the console and the error dialog; never holds a field value
};

namespace DirectFormPost {

using Callback = std::function<void(const DirectPostResult&)>;

// timeoutMs is the caller's idle limit (no progress for that long);
// overallMs bounds the whole request however the bytes trickle in. The
// callback runs on the receiver's thread and is dropped when the receiver is
// destroyed first.
void post(const QString& address, const QVariantMap& fields, int timeoutMs, QObject* receiver, Callback done,
          int overallMs = Crud::kDefaultOverallLimitMs);

}  // namespace DirectFormPost
