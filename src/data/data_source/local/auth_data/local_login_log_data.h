#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// Reads and prunes the local login log (table login_log) on the shared
// database. Every value from the screen goes in bound; every call answers
// nothing (nullopt) when the database cannot be used.
class LocalLoginLogData {
public:
    using Clock = std::function<QDateTime()>;
    static constexpr int kPageSize = 30;

    explicit LocalLoginLogData(Clock clock = {});
    QDateTime now() const;

    struct Filters {
        QString search{};    // part of the user name, used exactly as typed
        QString status{};    // a login_status value, or empty for all
        QString dateFrom{};  // "yyyy-MM-dd" or empty
        QString dateTo{};    // "yyyy-MM-dd" or empty; the whole day counts
    };

    // One page (30 rows), newest first.
    std::optional<QList<QVariantMap>> getLogs(const Filters& f, int offset) const;
    // The rows under the same conditions as getLogs.
    std::optional<int> getTotalCount(const Filters& f) const;
    // "total_success", "total_failed", "total_locked" and "today", over the
    // whole table whatever the screen filters.
    std::optional<QVariantMap> getStats() const;
    // Deletes the rows written before now minus days × 24 hours.
    std::optional<int> deleteOldLogs(int days) const;

    // The WHERE clause (without the word) and its values, in bind order.
    // Empty when no filter is set.
    static QString conditions(const Filters& f, QVariantList* values);

private:
    Clock m_clock;
};
