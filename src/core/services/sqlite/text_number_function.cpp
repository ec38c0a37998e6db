#include "core/services/sqlite/text_number_function.h"

#include "core/services/sqlite_service.h"

#include <QString>

#include <sqlite3.h>

#include <iterator>

namespace {

void numberOf(sqlite3_context* context, int, sqlite3_value** args) {
    const auto reader = reinterpret_cast<TextNumberFunction::Reader>(sqlite3_user_data(context));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const int size = sqlite3_value_bytes(args[0]);
    std::optional<qint64> at;
    if (text) {
        // A filter reads every row of its period: a time in plain ASCII is
        // widened on the stack, with no text made for it.
        char16_t wide[64];
        bool ascii = size <= int(std::size(wide));
        for (int i = 0; ascii && i < size; ++i) {
            ascii = static_cast<unsigned char>(text[i]) < 0x80;
            wide[i] = char16_t(static_cast<unsigned char>(text[i]));
        }
        at = ascii ? reader(QStringView(wide, size)) : reader(QString::fromUtf8(text, size));
    }
    if (at)
        sqlite3_result_int64(context, *at);
    else
        sqlite3_result_null(context);
}

}  // namespace

namespace TextNumberFunction {

bool ensure(const QSqlDatabase& db, const char* name, Reader reader) {
    return SqliteService::addFunction(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, reinterpret_cast<void*>(reader),
                                      &numberOf);
}

}  // namespace TextNumberFunction
