#pragma once

#include "core/excel/xlsx_sheet.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <future>
#include <map>
#include <memory>
#include <optional>

// Reads the worksheets of an xlsx package (a zip of XML parts): sheets are
// found by name through the workbook and its relationships, text comes from
// the shared strings (rich-text runs joined) or inline strings. Formulas give
// their cached value, or are marked uncalculated when they have none. The
// older binary .xls form is no zip and is refused.
class XlsxWorkbookReader {
public:
    // False, with the reason in error(), when the file is no xlsx package.
    bool open(const QString& path);
    QString error() const { return m_error; }

    // Sheet names in workbook order.
    QStringList sheetNames() const { return m_sheetNames; }
    // Nothing when no sheet has exactly this name; throws XlsxReadError when
    // the sheet's part cannot be read.
    std::optional<XlsxSheet> sheet(const QString& name) const;
    // Starts reading these sheets on worker threads; sheet() then waits for
    // them. A shop's workbook is two sheets of some forty megabytes of XML
    // each, and the machine has more than one core.
    void startReading(const QStringList& names);

private:
    QString m_path;
    QString m_error;
    QStringList m_sheetNames;
    QHash<QString, QString> m_sheetParts;  // sheet name -> zip entry
    QStringList m_sharedStrings;
    mutable std::map<QString, std::shared_future<XlsxSheet>> m_pending;

    XlsxSheet readSheet(const QString& name) const;
};

// A part of an opened package that cannot be read or parsed.
struct XlsxReadError {
    QString message;
};
