/*
 * Builds the framed pages of an accounting statement and takes them to a printer or to sharing.
 * build joins the header, the footer and the caller's body in one PrintDocument, and output sends
 * such a document the way its PrintRoute says. produce does both, but reads "auto_print" first,
 * because that decides the thread: a printed statement is built on the calling thread, a shared
 * one inside the worker's write step. Both sharing paths meet in writeAndShare, which returns to
 * the application's thread before it touches PrintOutput or calls finish.
 */
#include "documents/report_docs/accounts_statements_frame.h"

#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"
#include "core/services/my_services.h"
#include "core/services/worker_threads.h"
#include "documents/print/print_route.h"
#include "documents/print/print_helper.h"

#include <QCoreApplication>
#include <QDate>
#include <QMetaObject>
#include <QPointer>

#include <exception>
#include "core/constant/kit_palette.h"

namespace AccountsStatementsFrame {

Print::BlockPtr buildPageHeader(const Header& h) {
    using namespace Print;
    const QColor red = KitPalette::Tailwind::red500;
    BlockPtr logoBox = box(image(h.logo, 48, 48), {.border = KitPalette::Tailwind::gray300, .borderWidth = 1,
                                                   .radius = 6, .width = 50, .height = 50});
    // The gap is added together with the name, so without a company name the red title badge is
    // the column's first block.
    Blocks middle;
    if (!h.companyName.isEmpty()) {
        middle.append(text(h.companyName, {.size = 11, .bold = true}, {.align = Qt::AlignHCenter}));
        middle.append(gap(4));
    }
    QString badge = h.title;
    // Tests that a name is present, not that it has text: an empty string would still add the " -
    // فرع " suffix.
    if (h.branchName) badge += QStringLiteral(" - فرع ") + *h.branchName;
    middle.append(box(text(badge, {.size = 13, .bold = true, .color = Qt::white}, {.align = Qt::AlignHCenter}),
                      {.padding = Edges::symmetric(10, 4), .background = red, .radius = 4}));
    // Each date in a block of its own: a date inside an Arabic line reads
    // back reordered.
    const TextStyle small{.size = 8};
    BlockPtr period = column({row(Blocks{text(QStringLiteral("الفترة من: "), small), text(ltrIsolate(h.startDate), small)}),
                              row(Blocks{text(QStringLiteral("إلى: "), small), text(ltrIsolate(h.endDate), small)})},
                             Qt::AlignTrailing);
    BlockPtr inner = row(Blocks{logoBox, column(middle, Qt::AlignHCenter), period}, Spread::SpaceBetween, Qt::AlignVCenter);
    return box(inner, {.padding = Edges::all(10), .border = red, .borderWidth = 1.5, .radius = 8});
}

Print::BlockPtr buildPageFooter(const QString& today, const Print::PageContext& page) {
    using namespace Print;
    const TextStyle style{.size = 8, .color = KitPalette::Material::grey600};
    BlockPtr date = row(Blocks{text(QStringLiteral("تاريخ الطباعة: "), style), text(ltrIsolate(today), style)});
    // Page 2 of 5 reads "صفحة 2 من 5"; the count comes from the page context, so the text can only
    // be made once the pages are known.
    BlockPtr number = text(QStringLiteral("صفحة %1 من %2").arg(page.pageNumber).arg(page.pageCount), style);
    return column({rule(0.5, KitPalette::Material::grey400), gap(6), row(Blocks{date, number}, Spread::SpaceBetween)});
}

Print::PrintDocument build(const Header& header, const BodyBuilder& body, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = header.title;
    doc.direction = Qt::RightToLeft;
    // Its headings and footers are Arabic whatever the interface's language.
    doc.languageDirection = Qt::RightToLeft;
    // The header is the same on every page, so it is built once and the lambda hands out that one
    // block whatever page is asked for.
    const Print::BlockPtr top = buildPageHeader(header);
    doc.header = [top](const Print::PageContext&) { return top; };
    doc.headerGap = 10;
    // Read once for the whole document, so all footers carry the same date even if the pages are
    // made across midnight.
    const QString today = AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    // Footers hold only fixed Arabic words, the date and the numbers, so the
    // worker that pages a shared document may make them.
    doc.footer = [today](const Print::PageContext& page) { return buildPageFooter(today, page); };
    doc.footerGap = 6;
    if (body) doc.body = body(font);
    return doc;
}

namespace {

// Writes the PDF on a worker thread, then shares it from the application's
// thread; a failure to write it, or no print output, is told to `finish`.
void writeAndShare(std::function<QByteArray()> write, const QString& name, const PrintOutput::Done& finish) {
    // Taken before the worker starts; it serves only as the context object that decides on which
    // thread the queued call below runs.
    QCoreApplication* app = QCoreApplication::instance();
    WorkerThreads::start([write = std::move(write), name, finish, app] {
        QByteArray pdf;
        QString error;
        // An exception must not leave the worker's function, so its text is carried over as a
        // value. If that text is empty, the PDF is empty too and the second check below still
        // reports a failure.
        try {
            pdf = write();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        // The values are captured by copy because the worker may have ended before the queued call
        // runs.
        QMetaObject::invokeMethod(
            app,
            [pdf, error, name, finish] {
                if (!error.isEmpty()) return finish(PrintOutcome::failure(error));
                if (pdf.isEmpty()) return finish(PrintOutcome::failure(QStringLiteral("the document could not be written")));
                PrintOutput* target = PrintOutput::get();
                if (!target) return finish(PrintOutcome::failure(QStringLiteral("no print output is registered")));
                target->share(pdf, name, finish);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace

void output(std::shared_ptr<Print::PrintDocument> document, const QString& fileName, PrintOutput::Done done) {
    // done is moved away here; from this point the route's finish is the one to call.
    const std::optional<PrintRoute> route = PrintRoute::start(std::move(done));
    if (!route) return;
    const auto& [out, autoPrint, configured, finish] = *route;
    if (!autoPrint) {
        // The document is let go on the worker, where it was written.
        writeAndShare(
            [document]() mutable {
                // Moving the pointer out of the capture makes this lambda good for a single call:
                // a second one would find a null document.
                const std::shared_ptr<Print::PrintDocument> doc = std::move(document);
                return doc->toPdf();
            },
            fileName + QStringLiteral(".pdf"), finish);
        return;
    }
    if (!configured) {
        out->printWithDialog(*document, [finish](const PrintOutcome& o) {
            // Printed or cancelled alike: the dialog has been met once.
            prefs().setBool(QStringLiteral("printer_configured"), true);
            finish(o);
        });
        return;
    }
    printOnDefaultPrinter(*out, *document, PrintOutcome::cancel(), finish);
}

void produce(const Header& header, BodyBuilder body, const Print::PrintFont& font, const QString& fileName,
             PrintOutput::Done done) {
    // Wraps done so that an empty callback may be passed, and holds its own copy, since done
    // itself is moved into output further down.
    auto finish = [done](const PrintOutcome& o) {
        if (done) done(o);
    };
    if (prefs().getBool(QStringLiteral("auto_print"), false)) {
        // Declared outside the try so that only build is guarded: an exception from output is not
        // reported here as a body that failed.
        std::shared_ptr<Print::PrintDocument> doc;
        try {
            doc = std::make_shared<Print::PrintDocument>(build(header, body, font));
        } catch (const std::exception& e) {
            return finish(PrintOutcome::failure(QString::fromUtf8(e.what())));
        }
        return output(std::move(doc), fileName, std::move(done));
    }
    // Asked before the work starts, so a long ledger is not laid out for nothing; writeAndShare
    // asks again once the PDF is ready.
    if (!PrintOutput::get()) return finish(PrintOutcome::failure(QStringLiteral("no print output is registered")));
    // header and font are references to the caller's objects, which may be gone when the worker
    // runs, so the lambda keeps copies of them and takes over the body builder.
    writeAndShare(
        [header, body = std::move(body), font] {
            Print::PrintDocument doc = build(header, body, font);
            return doc.toPdf();
        },
        fileName + QStringLiteral(".pdf"), finish);
}

}  // namespace AccountsStatementsFrame
