#pragma once

#include <xlsxwriter.h>

#include <QString>

// libxlsxwriter, loaded into a link-map namespace of its own. Debian's
// libxlsxwriter writes through the system minizip, while QuaZip (the
// reader) exports minizip's function names for its own changed copy of it;
// in one namespace libxlsxwriter's zipOpen lands in QuaZip and crashes (and
// the other load order breaks QuaZip). Every call into libxlsxwriter goes
// through these pointers, never through the linked symbols.
struct XlsxWriterLibrary {
    lxw_workbook* (*workbook_new)(const char*) = nullptr;
    lxw_worksheet* (*workbook_add_worksheet)(lxw_workbook*, const char*) = nullptr;
    lxw_format* (*workbook_add_format)(lxw_workbook*) = nullptr;
    lxw_error (*workbook_close)(lxw_workbook*) = nullptr;
    lxw_error (*worksheet_write_string)(lxw_worksheet*, lxw_row_t, lxw_col_t, const char*, lxw_format*) = nullptr;
    lxw_error (*worksheet_write_number)(lxw_worksheet*, lxw_row_t, lxw_col_t, double, lxw_format*) = nullptr;
    lxw_error (*worksheet_merge_range)(lxw_worksheet*, lxw_row_t, lxw_col_t, lxw_row_t, lxw_col_t, const char*,
                                       lxw_format*) = nullptr;
    void (*format_set_bold)(lxw_format*) = nullptr;
    void (*format_set_font_color)(lxw_format*, lxw_color_t) = nullptr;
    void (*format_set_bg_color)(lxw_format*, lxw_color_t) = nullptr;
    void (*format_set_pattern)(lxw_format*, uint8_t) = nullptr;
    char* (*lxw_strerror)(lxw_error) = nullptr;

    // Loaded on first use; throws XlsxWriterUnavailable when it cannot be.
    static const XlsxWriterLibrary& get();
};

struct XlsxWriterUnavailable {
    QString message;
};
