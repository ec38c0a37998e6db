#pragma once

#include <QString>

#include <optional>

// The completed first-run set-up, recorded in the data folder beside the
// database. The preferences file holds "mode" too, but it can be deleted on
// its own (by hand, or by a cleaner that resets settings); the cloud system
// keeps no local user, so without this record such an installation would
// look new and offer the set-up again.
class LocalSetupRecord {
public:
    struct Record {
        QString mode;    // "local" or "online"
        QString apiUrl;  // the company server of the online system
    };

    // "<data folder>/navo_setup.json".
    static QString filePath();
    // Replaces the record at once (never half written); owner-only.
    static bool write(const Record& record, QString* error = nullptr);
    // nullopt when there is none, or it is not a record this program wrote.
    static std::optional<Record> read();
};
