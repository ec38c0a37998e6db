#pragma once

#include "controller/journal/journal_register_controller.h"
#include "controller/newest_load.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"
#include "core/class/crud_outcome.h"

#include <functional>

// The online journal register: the entries the company server returns for
// the period, type, state and branch; posting and reversing are the
// server's, this only asks and shows the answer.
class OnlineJournalEntriesViewControllerImp : public JournalRegisterController {
    Q_OBJECT
public:
    // A refusal is no failure here: anything but "success" shows the empty state.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    explicit OnlineJournalEntriesViewControllerImp(QObject* parent = nullptr)
        : JournalRegisterController(parent, {"Confirm Posting",
                                             "Do you want to post this entry?\n\nAfter posting:\n• Account balances "
                                             "will be updated\n• You will not be able to edit the entry",
                                             "Confirm Reversal",
                                             "Do you want to reverse this entry?\n\nThis will:\n• Create a new "
                                             "reverse entry\n• Cancel the effect of the original entry"}) {}

    void onInit() override;
    // done runs once this load has ended, whatever it came to.
    void getData(std::function<void()> done = {});
    // A reload asked from outside (the form after its save): waits for the
    // branches when they are still loading.
    void reload(std::function<void()> done);
    void filterByBranch(const QString& branchId);
    void goToAddEntry();
    void printReport();

    // The list request's fields for the current filters.
    QVariantMap listFields() const;
    // The printed header's branch: none without a choice, else its name
    // ("" for "all" or an unknown id).
    std::optional<QString> printBranchName() const;

    BranchesMixin& branches() { return m_branches; }

    static QString postFailedText();
    static QString reverseFailedText();

Q_SIGNALS:
    // The print step's arguments, in the order the printed list takes them.
    void printRequested(const std::optional<QString>& branchName, const std::optional<QString>& endDate,
                        const QList<JournalEntryModel>& entries, const std::optional<QString>& startDate);

private:
    void runAction(bool reverse, qint64 entryId) override;
    void finishAction(bool reverse, const CrudResult& r);
    void reloadEntries() override { getData(); }

    BranchesMixin m_branches{this};
    NewestLoad m_loads;
    std::function<void()> m_pendingReload;
};

using OnlineJournalEntriesViewController = OnlineJournalEntriesViewControllerImp;
