#include "zatca_settings/services/zatca_reply_limit.h"

#include <QNetworkReply>
#include <QTimer>

ZatcaReplyLimit ZatcaReplyLimit::start(QNetworkReply* reply, int limitMs) {
    ZatcaReplyLimit l{new QTimer(reply), std::make_shared<bool>(false)};
    l.timer->setSingleShot(true);
    QObject::connect(l.timer, &QTimer::timeout, reply, [reply, timedOut = l.timedOut] {
        *timedOut = true;
        reply->abort();
    });
    l.timer->start(limitMs);
    return l;
}
