#pragma once

#include <memory>

class QNetworkReply;
class QTimer;

// The time an e-invoicing request may take: when limitMs pass before the
// reply finishes, the reply is aborted and timedOut set, so its finished
// handler tells a time-out from a network error. The timer belongs to the
// reply; stop it once the reply has finished.
struct ZatcaReplyLimit {
    QTimer* timer = nullptr;
    std::shared_ptr<bool> timedOut;

    static ZatcaReplyLimit start(QNetworkReply* reply, int limitMs);
};
