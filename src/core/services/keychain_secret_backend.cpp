/*
 * Passes each read, write and remove through run() to the keychain module, and reduces its Answer
 * to what the secret store expects. run() finds the module on each call and keeps no answer.
 */
#include "core/services/keychain_secret_backend.h"

#include "core/services/on_demand_module.h"

#include <QDebug>

KeychainSecretBackend::KeychainSecretBackend(int timeLimitMs) : m_timeLimitMs(timeLimitMs) {}

QString KeychainSecretBackend::serviceName() { return QStringLiteral("NAVO"); }

KeychainSecretBackend::Answer KeychainSecretBackend::run(Operation operation, const QString& name, const QString& text) const {
    Answer answer;
    QString missing;
    const auto runJob = OnDemandModule::resolve<KeychainModuleRun>("keychain", kKeychainModuleRun, &missing);
    if (!runJob) {
        qWarning().noquote() << "secret service:" << missing;
        // Still the default Answer, with finished false, so callers treat a missing module like a
        // service that did not reply.
        return answer;
    }
    runJob(operation, serviceName(), name, text, m_timeLimitMs, &answer);
    return answer;
}

std::optional<QString> KeychainSecretBackend::read(const QString& name) const {
    const Answer answer = run(Operation::Read, name);
    // No such entry and no answer both come back as nullopt.
    if (!answer.finished || !answer.ok) return std::nullopt;
    return answer.text;
}

bool KeychainSecretBackend::write(const QString& name, const QString& text) {
    const Answer answer = run(Operation::Write, name, text);
    return answer.finished && answer.ok;
}

bool KeychainSecretBackend::remove(const QString& name) {
    const Answer answer = run(Operation::Remove, name);
    // An entry that was not there counts as removed, so removing twice succeeds.
    return answer.finished && (answer.ok || answer.notFound);
}

bool KeychainSecretBackend::answers() const {
    const Answer answer = run(Operation::Read, QStringLiteral("navo_probe"));
    // "Not found" is the expected reply and proves that the service works.
    return answer.finished && (answer.ok || answer.notFound);
}
