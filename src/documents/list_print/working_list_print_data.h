#pragma once

#include "documents/list_print/working_list_pieces.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// What a register's printed working list is made from, whatever its rows:
// the rows, the period the list was filtered on, and the company's heading.
template <class Row> struct WorkingListPrintData {
    QList<Row> invoices;
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;
    QString companyName;
    QString address;
    QString phone;
    QImage logo;
    QImage currency;

    // The period as the heading shows it; none unless both dates are set.
    std::optional<QString> period() const {
        if (!fromDate || !toDate) return std::nullopt;
        return WorkingListPieces::period(*fromDate, *toDate);
    }
};
