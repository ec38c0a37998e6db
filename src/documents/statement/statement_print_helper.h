#pragma once

#include "core/functions/app_clock.h"
#include "documents/print/print_document.h"
#include "documents/print/print_output.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>

// What the printed statement of one customer or supplier is made of; built
// by the statement controllers from the loaded statement and the company.
struct StatementPrintData {
    bool isCustomer = true;
    QString entityName;
    QString entityPhone;
    QString entityAddress;
    QString entityTaxNumber;
    std::optional<QString> fromDate;
    std::optional<QString> toDate;
    double openingBalance = 0;
    double totalDebit = 0;
    double totalCredit = 0;
    double finalBalance = 0;
    QVariantList movements;  // every row, newest first, whatever the screen filters
    QString companyName;
    QString companyPhone;
    QString companyAddress;
    QString companyTaxNumber;
    std::optional<QString> logoPath;      // local system
    std::optional<QByteArray> logoBytes;  // online system
};

// The party statement as an A4 document: the company band, the party's card
// with the period, the movements with their running balance (continued over
// as many pages as needed), four summary boxes and a footer on every page.
class StatementPrintHelper {
public:
    static const QColor _navy, _navyDark, _bgLight, _red, _green;

    // Hands the document to the print dialog; done gets the outcome (a
    // missing font or output is a failure).
    static void printStatement(const StatementPrintData& data, PrintOutput::Done done = {});
    // The document itself; printedAt is the footer's time.
    static Print::PrintDocument buildDocument(const StatementPrintData& data, const Print::PrintFont& font,
                                              const QDateTime& printedAt = AppClock::now());

    static QString _cleanRef(const QVariant& reference);
    static QString _typeLabel(const QString& type, bool isCustomer, bool arabic);
    static QColor _balanceColor(bool isCustomer, double balance);
    static QString _money(double v);
};
