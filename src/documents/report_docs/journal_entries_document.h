#pragma once

// The printed journal register: four total boxes over the entries a
// register shows, in its order, ending in a totals row.

#include "data/model/journal_entry_model.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QList>
#include <QString>

#include <optional>

class JournalEntriesDocument {
public:
    // Only an entry whose posted flag is 1 counts and prints as posted.
    static Print::Blocks buildJournalEntriesPdf(const QList<JournalEntryModel>& entries, const Print::PrintFont& font);
    // The printed name of a reference type; one outside the table prints as
    // stored, none as empty text.
    static QString _refTypeName(const std::optional<QString>& referenceType);

    // Local titles follow the interface language; online ones are Arabic and
    // name the branch when one is given.
    static QString title(bool online, const std::optional<QString>& branchName = std::nullopt);

    static ReportPrintRequest request(QList<JournalEntryModel> entries, const std::optional<QString>& startDate,
                                      const std::optional<QString>& endDate, const QString& title);
};
