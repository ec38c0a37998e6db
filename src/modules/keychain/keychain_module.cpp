// The keychain module (navo_keychain): the desktop's secret service through
// QtKeychain, loaded the first time the secret store asks for it.

#include "core/services/keychain_secret_backend.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>
#include <type_traits>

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

extern "C" Q_DECL_EXPORT void navo_keychain_run(KeychainSecretBackend::Operation operation, const QString& service,
                                                const QString& name, const QString& text, int timeLimitMs,
                                                KeychainSecretBackend::Answer* answer) {
    *answer = {};
    QKeychain::Job* job = nullptr;
    switch (operation) {
    case KeychainSecretBackend::Operation::Read: job = new QKeychain::ReadPasswordJob(service); break;
    case KeychainSecretBackend::Operation::Write: {
        auto* write = new QKeychain::WritePasswordJob(service);
        write->setTextData(text);
        job = write;
        break;
    }
    case KeychainSecretBackend::Operation::Remove: job = new QKeychain::DeletePasswordJob(service); break;
    }
    job->setKey(name);
    if (!runKeychainJob(job, timeLimitMs)) return;  // the job deletes itself when it ends
    answer->finished = true;
    answer->ok = job->error() == QKeychain::NoError;
    answer->notFound = job->error() == QKeychain::EntryNotFound;
    if (answer->ok && operation == KeychainSecretBackend::Operation::Read)
        answer->text = static_cast<QKeychain::ReadPasswordJob*>(job)->textData();
    delete job;
}

static_assert(std::is_same_v<decltype(&navo_keychain_run), KeychainModuleRun>, "the entry KeychainSecretBackend looks up");
