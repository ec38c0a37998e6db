#pragma once

#include "core/functions/json_read.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/parties/local_party_rows.h"
#include "data/model/customers_model.h"
#include "data/model/supplier_model.h"
#include "data/store/parties_store.h"

#include <QSqlQuery>

#include <exception>
#include <memory>
#include <optional>

// What the local customers and suppliers stores share: the add (the row,
// then the opening balance's entry when the automatic journal allows it),
// the edit and the company of the printed list.
class LocalPartiesStoreBase : public PartiesStore {
public:
    explicit LocalPartiesStoreBase(PartyKind kind) : m_kind(kind) {}

    PartyKind kind() const override { return m_kind; }
    bool online() const override { return false; }
    void paperCompany(StoreReply<PartyPaperCompany> reply) override;
    void add(const PartyDraft& draft, StoreReply<PartySaved> reply) override;
    void edit(const PartyDraft& draft, StoreReply<> reply) override;

    // The row an add writes: texts as typed (the tax number trimmed), amounts as numbers.
    QVariantMap addValues(const PartyDraft& draft) const;
    QVariantMap editValues(const PartyDraft& draft) const;

protected:
    // The balance filter's side: "negative" is the debtor side and
    // "positive" the creditor side, opposite signs for customers and suppliers.
    LocalPartyRows::BalanceSide sideOf(const QString& filter) const;

private:
    // Why the opening entry could not be written; nothing when it was.
    std::optional<QString> postOpeningEntry(const PartyDraft& draft, qint64 id, double amount) const;

    PartyKind m_kind;
};

// A local customer or supplier list over a shop's whole file: a count, the
// page of rows on screen and their derived balances, read as the table asks
// for them; the name, balance and pickers' filters run in SQL, so a list of
// ten thousand parties over a million documents reads what it shows. The
// printout reads every shown row.
template <class Model>
class LocalPartiesStoreOf : public LocalPartiesStoreBase {
public:
    using Query = SqlRowsQuery (*)(const QSqlDatabase&, const LocalPartyRows::Filter&);
    using Balance = double (*)(const QSqlDatabase&, qint64);

    LocalPartiesStoreOf(PartyKind kind, Query query, Balance balance, const char* logName)
        : LocalPartiesStoreBase(kind), m_query(query), m_balance(balance), m_logName(QString::fromLatin1(logName)) {}

    // Every row again.
    void reload(const QString&, StoreReply<> reply) override { read({}, reply); }
    void show(const PartyListFilter& filter, StoreReply<> reply) override {
        LocalPartyRows::Filter f;
        if (filter.search) {
            f.search = *filter.search;
        } else {
            f.name = filter.name;
            f.side = sideOf(filter.balance);
        }
        read(f, reply);
    }
    int count() const override { return int(m_rows.size()); }
    // The row's record with its derived balance, both made the first time
    // the row is asked for (a row painted, printed or picked); the other
    // rows of the page stay as their values.
    const PartyModel& at(int row) const override {
        const Kept& k = m_rows.at(row);
        if (k.record) return *k.record;
        static const Model none{};
        if (k.values.isEmpty() || !m_columns->reader) return none;
        Kept made{k.values, Model::fromJson(m_columns->reader->read(k.values))};
        Model& m = *made.record;
        // The stored balance is not trusted: the derived one is summed here.
        m.balance.reset();
        if (m.id) {
            try {
                m.balance = JsonRead::textOf(QVariant(m_balance(SqliteService::db(), m.id->toLongLong())));
            } catch (const std::exception& e) {
                ErrorLogService::logError(m_logName, QString::fromUtf8(e.what()));
                m.balance = QString();
            }
        }
        m_rows.replaceAt(row, std::move(made));
        const Kept& kept = m_rows.at(row);
        return kept.record ? *kept.record : none;
    }
    QVariantMap recordJson(int row) const override { return static_cast<const Model&>(at(row)).toJson(); }

private:
    void read(const LocalPartyRows::Filter& f, const StoreReply<>& reply) {
        const QSqlDatabase db = SqliteService::db();
        // Every statement of one query reads the same columns: their names
        // are read at its first row, not again for each row.
        auto columns = std::make_shared<Columns>();
        m_columns = columns;
        m_rows.setQuery(
            db, m_query(db, f),
            [columns](const QSqlQuery& q) {
                if (!columns->reader) {
                    columns->reader.emplace(q);
                    columns->id = columns->reader->indexOf(QStringLiteral("id"));
                }
                return Kept{columns->reader->values(q), std::nullopt};
            },
            [columns](const Kept& k) { return k.values.value(columns->id).toLongLong(); });
        // The count and the first page now: a list that cannot be read
        // stays empty and the reason goes to the log.
        QString error = db.isOpen() ? QString() : SqliteService::lastError();
        try {
            m_rows.size();
            if (error.isEmpty()) error = m_rows.lastError();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        if (!error.isEmpty()) {
            ErrorLogService::logError(m_logName, error);
            m_rows.clear();
            reply(StoreAnswer<>::refused(error));
            return;
        }
        reply(StoreAnswer<>::done());
    }

    // A row as read: its values in the query's columns, and its record once
    // the row was asked for.
    struct Kept {
        QVariantList values;
        std::optional<Model> record;
    };
    // The current query's columns, named at its first row.
    struct Columns {
        std::optional<SqlRunner::RowReader> reader;
        int id = -1;
    };

    Query m_query;
    Balance m_balance;
    QString m_logName;
    std::shared_ptr<Columns> m_columns = std::make_shared<Columns>();
    mutable SqlPagedRows<Kept> m_rows;
};

class LocalCustomersStore : public LocalPartiesStoreOf<CustomersModel> {
public:
    LocalCustomersStore()
        : LocalPartiesStoreOf<CustomersModel>(PartyKind::Customer, &LocalPartyRows::customerRows,
                                              &LocalPartyRows::customerBalance, "LocalCustomersStore.read") {}
};

class LocalSuppliersStore : public LocalPartiesStoreOf<SupplierModel> {
public:
    LocalSuppliersStore()
        : LocalPartiesStoreOf<SupplierModel>(PartyKind::Supplier, &LocalPartyRows::supplierRows,
                                             &LocalPartyRows::supplierBalance, "LocalSuppliersStore.read") {}
};
