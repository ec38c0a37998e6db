#pragma once

#include "data/model/account_model.h"
#include "data/model/cost_center_model.h"

#include <QList>
#include <QString>

#include <optional>

// What the account and cost-center pickers of the entry form offer: a
// record as "code - name" in the interface language, and the records a
// typed text matches.
struct PickerRecord {
    std::optional<qint64> id;
    QString code;
    QString nameAr;
    QString nameEn;

    static PickerRecord of(const AccountModel& account);
    static PickerRecord of(const CostCenterModel& center);
};

namespace JournalPickerOptions {

// The first records an empty query offers.
constexpr int kEmptyQueryLimit = 20;

QString label(const PickerRecord& record);
// Indices of the records whose code or either name contains the trimmed,
// lower-cased query, in list order; the first 20 for an empty query.
QList<int> matches(const QList<PickerRecord>& records, const QString& typed);
// The label of the record with this id, or "" when it is not in the list.
QString labelOf(const QList<PickerRecord>& records, std::optional<qint64> id);

}  // namespace JournalPickerOptions
