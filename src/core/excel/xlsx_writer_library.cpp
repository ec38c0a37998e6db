/*
 * Loads libxlsxwriter into a separate namespace on the first get() and fills a table of function
 * pointers from it. Threads that call at the same time wait for that one attempt, whose outcome is
 * kept in two statics: the table, and a failure text that is empty on success. Later calls just
 * return the table or throw the kept failure.
 */
#include "core/excel/xlsx_writer_library.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// F is deduced from the table's own pointer, so the cast follows the signature declared there.
// Only the first missing name is recorded, as later ones do not overwrite it.
template <class F>
void resolveXlsxSymbol(void* handle, const char* name, F*& out, QString* missing) {
    out = reinterpret_cast<F*>(dlsym(handle, name));
    if (!out && missing->isEmpty()) *missing = QString::fromLatin1(name);
}

}  // namespace

const XlsxWriterLibrary& XlsxWriterLibrary::get() {
    static XlsxWriterLibrary lib;
    static QString failure;
    static std::once_flag once;
    std::call_once(once, [] {
        // Never closed: the namespace lives as long as the program.
        void* handle = dlmopen(LM_ID_NEWLM, "libxlsxwriter.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            failure = QString::fromLocal8Bit(dlerror());
            return;
        }
        QString missing;
        resolveXlsxSymbol(handle, "workbook_new", lib.workbook_new, &missing);
        resolveXlsxSymbol(handle, "workbook_add_worksheet", lib.workbook_add_worksheet, &missing);
        resolveXlsxSymbol(handle, "workbook_add_format", lib.workbook_add_format, &missing);
        resolveXlsxSymbol(handle, "workbook_close", lib.workbook_close, &missing);
        resolveXlsxSymbol(handle, "worksheet_write_string", lib.worksheet_write_string, &missing);
        resolveXlsxSymbol(handle, "worksheet_write_number", lib.worksheet_write_number, &missing);
        resolveXlsxSymbol(handle, "worksheet_merge_range", lib.worksheet_merge_range, &missing);
        resolveXlsxSymbol(handle, "format_set_bold", lib.format_set_bold, &missing);
        resolveXlsxSymbol(handle, "format_set_font_color", lib.format_set_font_color, &missing);
        resolveXlsxSymbol(handle, "format_set_bg_color", lib.format_set_bg_color, &missing);
        resolveXlsxSymbol(handle, "format_set_pattern", lib.format_set_pattern, &missing);
        resolveXlsxSymbol(handle, "lxw_strerror", lib.lxw_strerror, &missing);
        if (!missing.isEmpty()) failure = QStringLiteral("libxlsxwriter lacks ") + missing;
    });
    // Outside call_once on purpose: an exception thrown inside would leave the flag unset and make
    // the next call load again.
    if (!failure.isEmpty()) throw XlsxWriterUnavailable{failure};
    return lib;
}
