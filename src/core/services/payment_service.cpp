#include "core/services/payment_service.h"

#include "core/services/my_services.h"
#include "core/services/secret_store.h"

#include <QPointer>
#include <QTimer>

namespace {
const QString kMoyasarEnabledKey = QStringLiteral("moyasar_enabled");
const QString kMoyasarSecretKey = QStringLiteral("moyasar_secret_key");
}  // namespace

bool PaymentService::moyasarEnabled() const { return prefs().getBool(kMoyasarEnabledKey, false); }

QString PaymentService::_moyasarKey() const {
    // An older installation kept the key in clear in the preferences: taken
    // into the secret store the first time it is needed, and off the file.
    SecretStore::instance().adoptFromPreferences(prefs(), {kMoyasarSecretKey});
    return SecretStore::instance().read(kMoyasarSecretKey);
}

void PaymentService::createMoyasarLink(const QString& description, const QString& invoiceReference, double amount,
                                       LinkCallback done) {
    if (!moyasarEnabled() || _moyasarKey().isEmpty()) {
        // Answered from the event loop, like every other outcome, so callers
        // never see their callback run inside their own call.
        QTimer::singleShot(0, this, [done] {
            if (done) done(PaymentLinkResult{.success = false, .paymentId = {}, .url = {}, .message = kNotConfigured});
        });
        return;
    }
    requestMoyasarLink(_moyasarKey(), description, invoiceReference, amount, std::move(done));
}

void PaymentService::requestMoyasarLink(const QString& key, const QString& description,
                                        const QString& invoiceReference, double amount, LinkCallback done) {
    Q_UNUSED(key)
    Q_UNUSED(description)
    Q_UNUSED(invoiceReference)
    Q_UNUSED(amount)
    QTimer::singleShot(0, this, [done] {
        if (done) done(PaymentLinkResult{.success = false, .paymentId = {}, .url = {}, .message = kLinkFailed});
    });
}
