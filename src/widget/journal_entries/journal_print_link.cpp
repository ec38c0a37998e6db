#include "widget/journal_entries/journal_print_link.h"

#include "controller/journal/journal_register_controller.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "widget/general/printing_overlay.h"

#include <QPointer>

#include <optional>

namespace JournalPrintLink {

namespace {

// The page is dimmed while its register is paged off the interface thread;
// a print asked for meanwhile is dropped. Null when context is no widget.
PrintingOverlay* journalPrintOverlay(QObject* context) {
    auto* page = qobject_cast<QWidget*>(context);
    if (!page) return nullptr;
    auto* overlay = new PrintingOverlay(page);
    overlay->hide();
    return overlay;
}

// Shows the overlay and hands back what hides it again; nullopt while a
// print is still running.
std::optional<ReportPrintDone> beginJournalPrint(const QPointer<PrintingOverlay>& overlay) {
    if (!overlay) return ReportPrintDone{};
    if (!overlay->isHidden()) return std::nullopt;
    overlay->show();
    overlay->raise();
    return ReportPrintDone{[overlay] {
        if (overlay) overlay->hide();
    }};
}

}  // namespace

void attach(QObject* controller, QObject* context) {
    const QPointer<PrintingOverlay> overlay = journalPrintOverlay(context);
    auto* c = qobject_cast<JournalRegisterController*>(controller);
    if (!c) return;
    const bool online = c->isOnline();
    QObject::connect(c, &JournalRegisterController::printRequested, context,
                     [overlay, online](const std::optional<QString>& branchName, const std::optional<QString>& endDate,
                                       const QList<JournalEntryModel>& entries, const std::optional<QString>& startDate) {
                         const std::optional<ReportPrintDone> done = beginJournalPrint(overlay);
                         if (!done) return;
                         if (!online) {
                             LocalAdvancedPrintHelper::printJournalEntries(entries, startDate, endDate, std::nullopt, *done);
                             return;
                         }
                         // A branch name of "" means no single branch: the title stays bare.
                         const std::optional<QString> branch =
                             branchName && !branchName->isEmpty() ? branchName : std::nullopt;
                         OnlineAdvancedPrintHelper::printJournalEntries(entries, startDate, endDate, branch, *done);
                     });
}

}  // namespace JournalPrintLink
