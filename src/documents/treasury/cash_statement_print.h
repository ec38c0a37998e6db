#pragma once

#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/model/cash_statement_holder.h"
#include "documents/print/print_document.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QVector>

#include <functional>
#include <optional>

// What one printed movement statement of a cash box or bank is made of.
struct CashStatementData {
    CashKind kind = CashKind::Treasury;
    QVector<CashMovementRow> rows;  // as the screen shows them, newest first
    CashMovementStatistics statistics;
    std::optional<QDate> from, to;
    QString recordId, nameAr, nameEn, accountNumber;
    QString companyName, companyPhone;
    // The rows' referenceId holds the reference number (online): printed as
    // the reference; otherwise the reference's kind is.
    bool referenceNumbers = false;
    // The online roll: the Arabic name without the record line, one line of
    // description per movement, and the two totals without the net.
    bool online = false;
    QImage logo, currency;
    QDateTime printedAt;
    bool thermal = false;  // "paper_size" is the thermal roll
};

// The movement statement: an A4 report of one or more pages (the header on
// every page, the table with its totals row, the footer box), or a 58 mm
// roll (header box, one box per movement, totals with the net).
class CashStatementPrint {
public:
    // The statement's inputs from the screen's state, the company row, the
    // logo, the currency symbol and the preferences.
    static CashStatementData collect(CashKind kind, const CashStatementHolder& holder, const QVector<CashMovementRow>& rows,
                                     const CashMovementStatistics& statistics, const std::optional<QDate>& from,
                                     const std::optional<QDate>& to, bool localCompany = true);
    static Print::PrintDocument buildA4(const CashStatementData& data, const Print::PrintFont& font);
    static Print::PrintDocument buildThermal(const CashStatementData& data, const Print::PrintFont& font);
    // Prefix and the record's Arabic name, without ".pdf".
    static QString fileName(const CashStatementData& data);
    // Shares or prints by "auto_print" and "printer_configured"; done(ok, why).
    static void output(const CashStatementData& data, std::function<void(bool, const QString&)> done);
};
