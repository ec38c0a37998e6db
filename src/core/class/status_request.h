#pragma once

#include <QMetaType>
#include <QString>

// The state of a screen's last load or save. Compared by identity only: no
// code relies on the order of the values.
enum class StatusRequest {
    none,
    loading,
    success,
    serverFailure,
    serverException,
    offlineFailure,
    failure,
    empty,
};

// "StatusRequest.loading" and so on.
QString statusRequestText(StatusRequest status);

Q_DECLARE_METATYPE(StatusRequest)
