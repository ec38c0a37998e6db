#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/journal_entry_model.h"

#include <QList>
#include <QString>

#include <optional>

// What the local and online journal registers hold alike: the filters (period,
// reference type, posted state), the entries of the last load, the screen's
// status and the print flag. A system's register loads the entries; every
// filter change here asks it for a new load through reloadEntries().
class JournalRegisterController : public Controller {
    Q_OBJECT
public:
    struct Filters {
        std::optional<QString> newStartDate{};
        std::optional<QString> newEndDate{};
        std::optional<QString> newReferenceType{};
        std::optional<bool> newIsPosted{};
    };

    // Asks, then posts / asks, then reverses; reloads after either.
    void postEntry(qint64 entryId);
    void reverseEntry(qint64 entryId);

    // Only the filters given change; the others are kept.
    void applyFilters(const Filters& filters);
    // The "All" chip: every posted state again, the other filters kept.
    void showAllStates();
    void clearFilters();

    StatusRequest statusRequest() const { return m_status; }
    const QList<JournalEntryModel>& entries() const { return m_entries; }
    const QList<JournalEntryModel>& shownEntries() const { return m_shown; }
    // What the register page reads: how many entries pass the filters, the
    // one at a row (lines included where the system sends them), the sums of
    // their totals (true when they balance) and an entry opened by its id.
    // A system that reads its entries as they are shown hides these.
    qsizetype shownCount() const { return m_shown.size(); }
    JournalEntryModel shownAt(qsizetype row) const { return m_shown.value(row); }
    bool shownTotals(double* debit, double* credit) const;
    std::optional<JournalEntryModel> shownEntry(qint64 entryId) const;
    const std::optional<QString>& startDate() const { return m_startDate; }
    const std::optional<QString>& endDate() const { return m_endDate; }
    const QString& referenceType() const { return m_referenceType; }
    const std::optional<bool>& isPosted() const { return m_isPosted; }
    bool isPrinting() const { return m_printing; }

protected:
    // The English wording of the two confirmations, which each system words
    // its own way (the Arabic is the same).
    struct EnglishConfirmations {
        const char* postTitle;
        const char* postQuestion;
        const char* reverseTitle;
        const char* reverseQuestion;
    };
    JournalRegisterController(QObject* parent, const EnglishConfirmations& english)
        : Controller(parent), m_english(english) {}

    virtual void reloadEntries() = 0;
    // Posts (reverse false) or reverses one entry, once confirmed.
    virtual void runAction(bool reverse, qint64 entryId) = 0;
    // After the reload that follows a post or reversal: says it was done.
    void showActionDone(bool reverse);
    void setStatus(StatusRequest s);

    StatusRequest m_status = StatusRequest::none;
    QList<JournalEntryModel> m_entries;
    QList<JournalEntryModel> m_shown;
    std::optional<QString> m_startDate;
    std::optional<QString> m_endDate;
    QString m_referenceType;
    std::optional<bool> m_isPosted;
    bool m_printing = false;

private:
    // The confirmation before runAction, under the action's own dialog tag.
    void askThenRun(bool reverse, qint64 entryId, const QString& title, const QString& question, const QString& yes);

    EnglishConfirmations m_english;
};
