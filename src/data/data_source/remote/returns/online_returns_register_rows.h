#pragma once

#include "data/data_source/local/returns/return_side.h"
#include "data/data_source/local/returns/returns_register_rows.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// A returns list reply of the company's server read straight from its bytes
// (CrudListReader) into the registers' rows: numbers from their text, a
// missing or unreadable number as 0, the party from customer_name or
// supplier_name.
namespace OnlineReturnsRegisterRows {

struct Reply {
    bool readable = false;  // the bytes were a JSON reply at all
    QString status;
    QString message;
    QList<ReturnRegisterRow> rows;
    // The server's figures; none when it sent no "statistics". A total that
    // is no whole number counts the rows.
    std::optional<ReturnRegisterStatistics> statistics;
};

Reply read(ReturnSide side, QByteArrayView body);

}  // namespace OnlineReturnsRegisterRows
