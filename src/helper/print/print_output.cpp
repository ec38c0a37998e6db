#include "helper/print/print_output.h"

#include "core/services/service_registry.h"
#include "core/services/worker_threads.h"

#include <memory>

PrintOutput* PrintOutput::get() { return Services::find<PrintOutput>(); }

void PrintOutput::shareDocument(const Print::PrintDocument& document, const QString& fileName, Done done) {
    const auto offer = [this, fileName, done](const QByteArray& pdf) {
        if (pdf.isEmpty()) {
            if (done) done(PrintOutcome::failure(QStringLiteral("the document could not be written")));
            return;
        }
        share(pdf, fileName, done);
    };
    if (!document.paintsOnWorker) return offer(document.toPdf());
    auto pdf = std::make_shared<QByteArray>();
    WorkerThreads::start([document, pdf] { *pdf = document.toPdf(); }, this, [offer, pdf] { offer(*pdf); });
}
