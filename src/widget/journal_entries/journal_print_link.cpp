#include "widget/journal_entries/journal_print_link.h"

#include "controller/local_controller/journal/local_journal_entries_view_controller.h"
#include "controller/online_controller/journal/online_journal_entries_view_controller.h"
#include "helper/print/local_advanced_print_helper.h"
#include "helper/print/online_advanced_print_helper.h"

namespace JournalPrintLink {

void attach(QObject* controller, QObject* context) {
    if (auto* local = qobject_cast<LocalJournalEntriesViewControllerImp*>(controller)) {
        QObject::connect(local, &LocalJournalEntriesViewControllerImp::printRequested, context,
                         [](const std::optional<QString>& startDate, const std::optional<QString>& endDate,
                            const QList<JournalEntryModel>& entries) {
                             LocalAdvancedPrintHelper::printJournalEntries(entries, startDate, endDate);
                         });
    } else if (auto* online = qobject_cast<OnlineJournalEntriesViewControllerImp*>(controller)) {
        QObject::connect(online, &OnlineJournalEntriesViewControllerImp::printRequested, context,
                         [](const std::optional<QString>& branchName, const std::optional<QString>& endDate,
                            const QList<JournalEntryModel>& entries, const std::optional<QString>& startDate) {
                             // A branch name of "" means no single branch: the title stays bare.
                             const std::optional<QString> branch =
                                 branchName && !branchName->isEmpty() ? branchName : std::nullopt;
                             OnlineAdvancedPrintHelper::printJournalEntries(entries, startDate, endDate, branch);
                         });
    }
}

}  // namespace JournalPrintLink
