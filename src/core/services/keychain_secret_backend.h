#pragma once

#include "core/services/secret_store.h"

#include <memory>

// The desktop's secret service (through QtKeychain) as a home for the
// secrets. Each call waits for the service's answer, at most the time limit;
// no answer counts as a failure, so the store never hangs on it.
class KeychainSecretBackend : public SecretStore::Backend {
public:
    explicit KeychainSecretBackend(int timeLimitMs = 3000);

    std::optional<QString> read(const QString& name) const override;
    bool write(const QString& name, const QString& text) override;
    bool remove(const QString& name) override;

    // Whether a secret service answers here: a read of a name nobody writes
    // comes back found or not found, rather than with no service, a refusal
    // or no answer at all.
    bool answers() const;

    // The service name the entries are kept under.
    static QString serviceName();

private:
    int m_timeLimitMs;
};
