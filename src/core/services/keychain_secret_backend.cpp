#include "core/services/keychain_secret_backend.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

// Runs a job to its end or the time limit. A job that is still running when
// the limit passes is left to finish on its own and delete itself; the
// caller must not touch it then.
bool runKeychainJob(QKeychain::Job* job, int timeLimitMs) {
    job->setAutoDelete(false);
    // Never the library's clear-text fallback: without a secret service the
    // secrets stay in the sealed files.
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeLimitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) loop.exec();
    if (!finished) job->setAutoDelete(true);
    return finished;
}

}  // namespace

KeychainSecretBackend::KeychainSecretBackend(int timeLimitMs) : m_timeLimitMs(timeLimitMs) {}

QString KeychainSecretBackend::serviceName() { return QStringLiteral("NAVO"); }

std::optional<QString> KeychainSecretBackend::read(const QString& name) const {
    auto* job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(name);
    if (!runKeychainJob(job, m_timeLimitMs)) return std::nullopt;
    std::optional<QString> text;
    if (job->error() == QKeychain::NoError) text = job->textData();
    delete job;
    return text;
}

bool KeychainSecretBackend::write(const QString& name, const QString& text) {
    auto* job = new QKeychain::WritePasswordJob(serviceName());
    job->setKey(name);
    job->setTextData(text);
    if (!runKeychainJob(job, m_timeLimitMs)) return false;
    const bool ok = job->error() == QKeychain::NoError;
    delete job;
    return ok;
}

bool KeychainSecretBackend::remove(const QString& name) {
    auto* job = new QKeychain::DeletePasswordJob(serviceName());
    job->setKey(name);
    if (!runKeychainJob(job, m_timeLimitMs)) return false;
    const QKeychain::Error error = job->error();
    delete job;
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

bool KeychainSecretBackend::answers() const {
    auto* job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(QStringLiteral("navo_probe"));
    if (!runKeychainJob(job, m_timeLimitMs)) return false;
    const QKeychain::Error error = job->error();
    delete job;
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}
