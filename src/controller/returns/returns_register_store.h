#pragma once

#include "data/data_source/local/returns/return_side.h"
#include "data/data_source/local/returns/returns_register_rows.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// One load of a register: the rows, newest first as the store keeps them,
// or the query that reads them as they are shown (the local file), and the
// store's figures (none: the register counts the rows itself).
struct ReturnsRegisterLoad {
    bool ok = false;
    QString error;  // what the user is told when !ok
    QList<ReturnRegisterRow> rows;
    std::optional<SqlRowsQuery> query;
    std::optional<ReturnRegisterStatistics> statistics;
};

// Where a returns register reads its returns and one return's details: the
// local file or the company's server. done runs only while receiver lives;
// the local file answers at once.
class ReturnsRegisterStore {
public:
    using Loaded = std::function<void(const ReturnsRegisterLoad& load)>;
    // A reply map ("status", "return_info", "return_details"), or anything
    // else when no reply came; failure then says why.
    using Details = std::function<void(const QVariant& reply, const QString& failure)>;
    // The printouts: done gets the error text (empty when the print went well).
    using Printed = std::function<void(const QString& error)>;
    virtual ~ReturnsRegisterStore() = default;

    virtual void load(QObject* receiver, Loaded done) = 0;
    virtual void details(const QString& returnId, QObject* receiver, Details done) = 0;
    // The returns that pass the filters and their figures, where the store
    // narrows them itself; none: the register narrows the loaded rows.
    virtual std::optional<ReturnsRegisterLoad> filtered(const ReturnRegisterFilters&) { return std::nullopt; }
};

// The local file's registers.
class LocalReturnsRegisterStore : public ReturnsRegisterStore {
public:
    explicit LocalReturnsRegisterStore(ReturnSide side) : m_side(side) {}
    void load(QObject* receiver, Loaded done) override;
    void details(const QString& returnId, QObject* receiver, Details done) override;
    std::optional<ReturnsRegisterLoad> filtered(const ReturnRegisterFilters& f) override;

private:
    ReturnSide m_side;
};
