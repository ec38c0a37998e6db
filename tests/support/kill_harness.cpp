#include "support/kill_harness.h"

#include "core/functions/app_clock.h"
#include "core/services/my_services.h"
#include "support/test_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlQuery>
#include <QStringList>

#include <csignal>

namespace KillHarness {

QString childPath() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("navo_kill_child")); }

KillRun run(const QString& operation, const QString& point, const QJsonObject& args, int timeoutMs) {
    if (MyServices* s = MyServices::instance()) s->sharedPreferences().sync();
    KillRun out;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The environment (LOCALAPPDATA, HOME) is the test's own, and so is
    // the clock: the child starts where the test's clock stands, to the
    // millisecond (a clock sent back to the second's start gives a child
    // stamps and file names the test's earlier steps already used).
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (AppClock::offsetMSecs() != 0)
        env.insert(QString::fromLatin1(TestClock::kInstantVariable),
                   AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    child.setProcessEnvironment(env);
    child.start(childPath(), {operation, point,
                              QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact))});
    // Why a child asked to die at `point` did not, told before what it printed.
    const auto notKilled = [&](const QString& how, const QString& printed) {
        return point.isEmpty() ? printed
                               : QStringLiteral("not killed at \"%1\" of %2: %3\n").arg(point, operation, how) + printed;
    };
    if (!child.waitForStarted(timeoutMs)) {
        out.output = notKilled(QStringLiteral("the child did not start (%1)").arg(child.errorString()), {});
        return out;
    }
    out.started = true;
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        out.output = notKilled(QStringLiteral("the child was still running after %1 ms").arg(timeoutMs),
                               QString::fromUtf8(child.readAll()));
        return out;
    }
    const QString printed = QString::fromUtf8(child.readAll());
    // A crash exit with SIGKILL's code: the child raised it at the point.
    out.killed = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL;
    if (child.exitStatus() == QProcess::NormalExit) out.exitCode = child.exitCode();
    if (out.killed || point.isEmpty()) {
        out.output = printed;
        return out;
    }
    const QString how = child.exitStatus() == QProcess::CrashExit
                            ? QStringLiteral("the child died of signal %1").arg(child.exitCode())
                            : QStringLiteral("the child ended with code %1 without passing the point%2")
                                  .arg(child.exitCode())
                                  .arg(child.exitCode() == 2 ? QStringLiteral(" (no such operation, or its arguments are missing)")
                                                             : QString());
    out.output = notKilled(how, printed);
    return out;
}

QString integrityCheck(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) return QStringLiteral("check failed to run");
    QStringList findings;
    while (q.next()) findings.append(q.value(0).toString());
    return findings.join(QLatin1Char('\n'));
}

}  // namespace KillHarness
