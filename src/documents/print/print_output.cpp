/*
 * Looks up the registered output and carries the steps its implementations share: offering a PDF
 * when there is no printer, writing that PDF, and counting open questions to the user.
 * offerPdfInstead wraps done through asking, shows a dialog and, if the user agrees, goes on to
 * shareDocument, which ends in the virtual share.
 */
#include "documents/print/print_output.h"

#include <QPointer>
#include <QRegularExpression>

#include "core/class/dialog_presenter.h"
#include "core/class/dialog_request.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/services/worker_threads.h"

#include <memory>

PrintOutput* PrintOutput::get() { return Services::find<PrintOutput>(); }

bool PrintOutput::isAskingTheUser() {
    const PrintOutput* out = get();
    return out && out->m_asking > 0;
}

QString PrintOutput::noPrinterText() {
    return translateDatabase("لا توجد طابعة مثبتة على هذا الجهاز. يمكن حفظ المستند ملف PDF بدلاً من طباعته.",
                             "No printer is installed on this computer. The document can be saved as a PDF instead.");
}

void PrintOutput::offerPdfInstead(const Print::PrintDocument& document, Done done) {
    // Wrapped before the presenter is looked up, so the early failure below also brings the count
    // back down.
    done = asking(std::move(done));
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return done(PrintOutcome::failure(noPrinterText()));
    const DialogPresenter::Request r =
        dialogRequest(DialogPresenter::Kind::Warning, translateDatabase("لا توجد طابعة", "No printer"), noPrinterText(),
                      translateDatabase("حفظ PDF", "Save as PDF"), translateDatabase("إغلاق", "Close"),
                      QStringLiteral("no_printer"));
    QString name = document.title.trimmed();
    // A run of characters that file names cannot hold becomes one dash: "Invoice 5//2024" gives
    // "Invoice 5-2024".
    name.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|]+)")), QStringLiteral("-"));
    // A title that names its file already ends in ".pdf": not twice.
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name.chop(4);
    if (name.trimmed().isEmpty()) name = QStringLiteral("NAVO");
    QPointer<PrintOutput> self(this);
    presenter->show(r, [self, document, name, done](bool save) {
        if (!save || !self) return done(PrintOutcome::cancel());
        self->shareDocument(document, name + QStringLiteral(".pdf"), done);
    });
}

// Counts from this call on, not from when a dialog appears. The returned function must run exactly
// once, as each run takes one off.
PrintOutput::Done PrintOutput::asking(Done done) {
    ++m_asking;
    QPointer<PrintOutput> self(this);
    return [self, done = std::move(done)](const PrintOutcome& outcome) {
        // Lowered before done runs, so code called from done no longer sees this question as open.
        if (self) --self->m_asking;
        if (done) done(outcome);
    };
}

void PrintOutput::shareDocument(const Print::PrintDocument& document, const QString& fileName, Done done) {
    const auto offer = [this, fileName, done](const QByteArray& pdf) {
        if (pdf.isEmpty()) {
            if (done) done(PrintOutcome::failure(QStringLiteral("the document could not be written")));
            return;
        }
        share(pdf, fileName, done);
    };
    if (!document.paintsOnWorker) return offer(document.toPdf());
    // Shared by the worker, which fills it, and the follow-up step, which reads it.
    auto pdf = std::make_shared<QByteArray>();
    WorkerThreads::start([document, pdf] { *pdf = document.toPdf(); }, this, [offer, pdf] { offer(*pdf); });
}
