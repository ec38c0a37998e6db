#pragma once

// The printed journal register: four total boxes over the entries a
// register shows, in its order, ending in a totals row.

#include "data/model/journal_entry_model.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class JournalEntriesDocument {
public:
    static Print::Blocks buildJournalEntriesPdf(const QList<QVariantMap>& entries, const Print::PrintFont& font);
    // The printed name of a reference type; one outside the table prints as
    // stored, none as empty text.
    static QString _refTypeName(const QVariant& referenceType);

    static QList<QVariantMap> toMaps(const QList<JournalEntryModel>& entries);
    // Local titles follow the interface language; online ones are Arabic and
    // name the branch when one is given.
    static QString title(bool online, const std::optional<QString>& branchName = std::nullopt);

    static ReportPrintRequest request(QList<QVariantMap> entries, const std::optional<QString>& startDate,
                                      const std::optional<QString>& endDate, const QString& title);
};
