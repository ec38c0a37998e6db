/*
 * Copies an accounting period between a map of stored column names and typed fields, and lists
 * those column names. keys, fromJson and toJson each spell out the same 17 names, so a column
 * added or renamed must be changed in all three.
 */
#include "data/model/accounting_period_model.h"

#include "core/functions/json_read.h"

const QStringList& AccountingPeriodModel::keys() {
    // The list is built on the first call and shared afterwards, so the returned reference stays
    // valid. It has an order of its own, while the map from toJson is sorted by key.
    static const QStringList k{"id",          "branch_id",     "period_name", "period_type",   "start_date",
                               "end_date",    "fiscal_year",   "period_number", "status",      "closed_by",
                               "closed_date", "reopened_by",   "reopened_date", "closing_journal_entry_id",
                               "notes",       "created_at",    "updated_at"};
    return k;
}

// Fields are copied one by one, with no check between them: whether the start comes before the
// end, or the status fits the closing fields, is for the caller to settle. Dates stay text.
AccountingPeriodModel AccountingPeriodModel::fromJson(const QVariantMap& m) {
    AccountingPeriodModel p;
    p.id = JsonRead::integer(m, "id");
    p.branch_id = JsonRead::textOrNull(m, "branch_id");
    p.periodName = JsonRead::string(m, "period_name");
    p.period_type = JsonRead::string(m, "period_type");
    p.startDate = JsonRead::string(m, "start_date");
    p.endDate = JsonRead::string(m, "end_date");
    p.fiscal_year = JsonRead::integer(m, "fiscal_year");
    p.period_number = JsonRead::integer(m, "period_number");
    p.status = JsonRead::string(m, "status");
    p.closed_by = JsonRead::integer(m, "closed_by");
    p.closedDate = JsonRead::string(m, "closed_date");
    p.reopened_by = JsonRead::integer(m, "reopened_by");
    p.reopened_date = JsonRead::string(m, "reopened_date");
    p.closing_journal_entry_id = JsonRead::integer(m, "closing_journal_entry_id");
    p.notes = JsonRead::string(m, "notes");
    p.created_at = JsonRead::string(m, "created_at");
    p.updated_at = JsonRead::string(m, "updated_at");
    return p;
}

// Unset fields keep their key, so the map has the same keys for an open period as for a closed
// one.
QVariantMap AccountingPeriodModel::toJson() const {
    return {{"id", JsonRead::value(id)},
            {"branch_id", JsonRead::value(branch_id)},
            {"period_name", JsonRead::value(periodName)},
            {"period_type", JsonRead::value(period_type)},
            {"start_date", JsonRead::value(startDate)},
            {"end_date", JsonRead::value(endDate)},
            {"fiscal_year", JsonRead::value(fiscal_year)},
            {"period_number", JsonRead::value(period_number)},
            {"status", JsonRead::value(status)},
            {"closed_by", JsonRead::value(closed_by)},
            {"closed_date", JsonRead::value(closedDate)},
            {"reopened_by", JsonRead::value(reopened_by)},
            {"reopened_date", JsonRead::value(reopened_date)},
            {"closing_journal_entry_id", JsonRead::value(closing_journal_entry_id)},
            {"notes", JsonRead::value(notes)},
            {"created_at", JsonRead::value(created_at)},
            {"updated_at", JsonRead::value(updated_at)}};
}
