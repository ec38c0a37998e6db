#pragma once

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

// Runs one store write in a child process (navo_kill_child, built beside
// the test programs) on the current test's LOCALAPPDATA, and lets the child
// kill itself with SIGKILL when the write passes the named point: what a
// power cut or a killed process leaves in the file.
//
//   const KillRun r = KillHarness::run("create_sale", "invoice_row", args);
//   ASSERT_TRUE(r.killed) << r.output;
//
// The test's own handle should be closed before (SqliteService::close()),
// so that the file is reopened as a restarted program would find it.
struct KillRun {
    bool started = false;
    // The child died of SIGKILL (the point was reached).
    bool killed = false;
    // The child's exit code when it was not killed; its answer (a JSON reply
    // map) is in output then.
    int exitCode = -1;
    // What the child printed: the points it passed ("passed <point>"), its
    // answer. A child asked to die at a point that did not is told first:
    // how it ended, and the points it passed before.
    QString output;
};

namespace KillHarness {

// The child program's path.
QString childPath();
// point: a write point's name, or empty to let the write run to its end.
// The preferences are written to disk first, so the child reads the test's.
KillRun run(const QString& operation, const QString& point, const QJsonObject& args, int timeoutMs = 60000);
// "ok" for a sound file, else SQLite's findings.
QString integrityCheck(const QSqlDatabase& db);

}  // namespace KillHarness
