#include "controller/local_controller/accounts_reports/statements_read_worker.h"

#include "core/services/report_read/report_read.h"

namespace StatementsReadWorker {

void run(QObject* receiver, Read read, Done done) {
    // The reports' one worker read: its own read-only connection, one read
    // transaction, the answer delivered only while receiver lives.
    ReportRead::run(
        receiver, [read = std::move(read)](QSqlDatabase& db) { return read(db); },
        [done = std::move(done)](const ReportRead::Result& r) {
            if (done) done(r.value, r.error);
        });
}

}  // namespace StatementsReadWorker
