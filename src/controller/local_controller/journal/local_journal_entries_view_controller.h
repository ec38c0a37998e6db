#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/model/journal_entry_model.h"

#include <QList>
#include <QString>

#include <optional>

// The local journal register: every entry, newest first, filtered by the
// database query; posts manual drafts and reverses posted manual entries.
class LocalJournalEntriesViewControllerImp : public Controller {
    Q_OBJECT
public:
    explicit LocalJournalEntriesViewControllerImp(QObject* parent = nullptr) : Controller(parent) {}

    struct Filters {
        std::optional<QString> newStartDate{};
        std::optional<QString> newEndDate{};
        std::optional<QString> newReferenceType{};
        std::optional<bool> newIsPosted{};
    };

    void onInit() override { getData(); }
    void getData();
    void applyFilters(const Filters& filters);
    // The "All" chip: every posted state again, the other filters kept.
    void showAllStates();
    void clearFilters();
    void goToAddEntry();
    // Asks, then posts / asks twice, then reverses; reloads after either.
    void postEntry(qint64 entryId);
    void reverseEntry(qint64 entryId);
    void printReport();

    StatusRequest statusRequest() const { return m_status; }
    const QList<JournalEntryModel>& entries() const { return m_entries; }
    const QList<JournalEntryModel>& shownEntries() const { return m_shown; }
    const std::optional<QString>& startDate() const { return m_startDate; }
    const std::optional<QString>& endDate() const { return m_endDate; }
    const QString& referenceType() const { return m_referenceType; }
    const std::optional<bool>& isPosted() const { return m_isPosted; }
    bool isPrinting() const { return m_printing; }

Q_SIGNALS:
    // The print step's arguments: the date filters and the shown entries.
    void printRequested(const std::optional<QString>& startDate, const std::optional<QString>& endDate,
                        const QList<JournalEntryModel>& entries);

private:
    void askThenRun(bool reverse, qint64 entryId, const QString& title, const QString& question, const QString& yes);
    void runAction(bool reverse, qint64 entryId);
    void setStatus(StatusRequest s);

    LocalAccountsData m_data;
    StatusRequest m_status = StatusRequest::none;
    QList<JournalEntryModel> m_entries;
    QList<JournalEntryModel> m_shown;
    std::optional<QString> m_startDate;
    std::optional<QString> m_endDate;
    QString m_referenceType;
    std::optional<bool> m_isPosted;
    bool m_printing = false;
};

using LocalJournalEntriesViewController = LocalJournalEntriesViewControllerImp;
