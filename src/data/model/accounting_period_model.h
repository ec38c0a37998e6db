#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One monthly period of a fiscal year: a row of accounting_periods locally,
// one object of the server's period list online (same keys). Its status is
// "open", "closed" or "locked".
class AccountingPeriodModel {
public:
    std::optional<qint64> id;
    std::optional<QString> branch_id;  // online only: the text form of what the server sends
    std::optional<QString> periodName;
    std::optional<QString> period_type;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<qint64> fiscal_year;
    std::optional<qint64> period_number;
    std::optional<QString> status;
    std::optional<qint64> closed_by;
    std::optional<QString> closedDate;
    std::optional<qint64> reopened_by;
    std::optional<QString> reopened_date;
    std::optional<qint64> closing_journal_entry_id;
    std::optional<QString> notes;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    // Every key optional; integers must be integers or null and texts texts
    // or null (anything else throws JsonRead::RecordReadError); branch_id
    // takes the text form of any value.
    static AccountingPeriodModel fromJson(const QVariantMap& map);
    // The seventeen keys (their order is keys()), absent values as null.
    QVariantMap toJson() const;
    static const QStringList& keys();

    QString statusText() const { return status.value_or(QString()); }
};
