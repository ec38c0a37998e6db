#pragma once

#include "core/class/controller.h"
#include "core/class/crud.h"
#include "core/class/status_request.h"
#include "core/shared/branches_mixin.h"
#include "data/model/journal_entry_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The online journal register: the entries the company server returns for
// the period, type, state and branch; posting and reversing are the
// server's, this only asks and shows the answer.
class OnlineJournalEntriesViewControllerImp : public Controller {
    Q_OBJECT
public:
    explicit OnlineJournalEntriesViewControllerImp(QObject* parent = nullptr) : Controller(parent) {}

    struct Filters {
        std::optional<QString> newStartDate;
        std::optional<QString> newEndDate;
        std::optional<QString> newReferenceType;
        std::optional<bool> newIsPosted;
    };

    void onInit() override;
    // done runs once this load has ended, whatever it came to.
    void getData(std::function<void()> done = {});
    // A reload asked from outside (the form after its save): waits for the
    // branches when they are still loading.
    void reload(std::function<void()> done);
    void applyFilters(const Filters& filters);
    void showAllStates();
    void clearFilters();
    void filterByBranch(const QString& branchId);
    void goToAddEntry();
    void postEntry(qint64 entryId);
    void reverseEntry(qint64 entryId);
    void printReport();

    // The list request's fields for the current filters.
    QVariantMap listFields() const;
    // The printed header's branch: none without a choice, else its name
    // ("" for "all" or an unknown id).
    std::optional<QString> printBranchName() const;

    BranchesMixin& branches() { return m_branches; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<JournalEntryModel>& entries() const { return m_entries; }
    const QList<JournalEntryModel>& shownEntries() const { return m_shown; }
    const std::optional<QString>& startDate() const { return m_startDate; }
    const std::optional<QString>& endDate() const { return m_endDate; }
    const QString& referenceType() const { return m_referenceType; }
    const std::optional<bool>& isPosted() const { return m_isPosted; }
    bool isPrinting() const { return m_printing; }

    static QString postFailedText();
    static QString reverseFailedText();

Q_SIGNALS:
    // The print step's arguments, in the order the printed list takes them.
    void printRequested(const std::optional<QString>& branchName, const std::optional<QString>& endDate,
                        const QList<JournalEntryModel>& entries, const std::optional<QString>& startDate);

private:
    void runAction(bool reverse, qint64 entryId);
    void finishAction(bool reverse, const CrudResult& r);
    void setStatus(StatusRequest s);

    BranchesMixin m_branches{this};
    StatusRequest m_status = StatusRequest::none;
    QList<JournalEntryModel> m_entries;
    QList<JournalEntryModel> m_shown;
    std::optional<QString> m_startDate;
    std::optional<QString> m_endDate;
    QString m_referenceType;
    std::optional<bool> m_isPosted;
    bool m_printing = false;
    int m_loadSerial = 0;
    std::function<void()> m_pendingReload;
};

using OnlineJournalEntriesViewController = OnlineJournalEntriesViewControllerImp;
