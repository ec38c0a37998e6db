#include "core/class/status_request.h"

QString statusRequestText(StatusRequest status) {
    const char* name = "none";
    switch (status) {
    case StatusRequest::none: name = "none"; break;
    case StatusRequest::loading: name = "loading"; break;
    case StatusRequest::success: name = "success"; break;
    case StatusRequest::serverFailure: name = "serverFailure"; break;
    case StatusRequest::serverException: name = "serverException"; break;
    case StatusRequest::offlineFailure: name = "offlineFailure"; break;
    case StatusRequest::failure: name = "failure"; break;
    case StatusRequest::empty: name = "empty"; break;
    }
    return QStringLiteral("StatusRequest.") + QLatin1String(name);
}
