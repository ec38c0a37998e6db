#pragma once

#include "data/data_source/local/treasury/cash_kind.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// One movement as its writer is given it.
struct CashMovement {
    QString direction;       // "in" or "out"
    double amount = 0;
    QString referenceType;   // one of the eight the table allows
    QVariant referenceId{};  // null: none
    QString description;
    QVariant createdAt{};    // null: the local time now, as ISO-8601 text
    // False only where the box follows money its account already holds (a
    // new box taking up its linked account's balance): the account moves
    // nothing, so its being deactivated refuses nothing.
    bool movesAccount = true;
};

// The balances one write moved between.
struct CashMove {
    double before = 0;
    double after = 0;
};

// The one writer of cash box and bank movements: it reads the row's stored
// balance, writes the new one and the movement row with both balances, so a
// stored balance always equals the net of its movements. Run it inside the
// caller's unit of work; it opens none of its own.
class CashMovementWriter {
public:
    // Nothing is written (and nothing given back) when no row has that id.
    // A box or bank holds its account's money, with or without an entry:
    // when that account is deactivated the move throws PostingError with the
    // words a posted entry into it gets, before anything is written.
    // Throws SqlRunner::Error when SQLite refuses a statement.
    static std::optional<CashMove> move(const QSqlDatabase& db, CashKind kind, qint64 ownerId,
                                        const CashMovement& movement);
    // The local time as the movement rows store it (date, T, time with microseconds).
    static QString nowText();
};
