#pragma once

#include "core/services/secret_store.h"

#include <memory>

// The desktop's secret service (through QtKeychain, in the keychain module
// navo_keychain, loaded on the first call) as a home for the secrets. Each
// call waits for the service's answer, at most the time limit; no answer
// (or no module) counts as a failure, so the store never hangs on it.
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

    // One call of the module: the request and what came back.
    enum class Operation { Read, Write, Remove };
    struct Answer {
        bool finished = false;  // false: no answer within the limit, or no module
        bool ok = false;        // the service did it (found, written, removed)
        bool notFound = false;  // the service has no such entry
        QString text;           // what a read found
    };

private:
    Answer run(Operation operation, const QString& name, const QString& text = QString()) const;

    int m_timeLimitMs;
};

// navo_keychain_run(operation, service, name, text, time limit, answer).
using KeychainModuleRun = void (*)(KeychainSecretBackend::Operation operation, const QString& service,
                                   const QString& name, const QString& text, int timeLimitMs,
                                   KeychainSecretBackend::Answer* answer);
inline constexpr char kKeychainModuleRun[] = "navo_keychain_run";
