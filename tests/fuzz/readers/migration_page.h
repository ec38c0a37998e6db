#pragma once

#include "fuzz/readers/fuzz_input.h"
#include "fuzz/readers/server_reply.h"

#include "core/services/data_migration/migration_json.h"

// Any bytes as one page the data transfer downloads (a table's rows): the
// reply read as the transfer reads it, every value of every row turned into
// what the local file stores.
namespace FuzzTargets {

inline void migrationPage(const QByteArray& input) {
    QByteArray data = input;
    const QByteArray contentType = replyContentType(FuzzInput::pick(data, 6));
    const std::optional<QJsonObject> reply = MigrationJson::replyObject(data, contentType, nullptr);
    if (!reply) return;
    const MigrationJson::ExportPage page = MigrationJson::exportPage(*reply);
    if (!page.error.isEmpty() || page.badRow >= 0) return;
    for (const QJsonValue& row : page.rows) {
        const QJsonObject o = row.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) (void)MigrationJson::toSqlite(it.value());
    }
}

}  // namespace FuzzTargets
