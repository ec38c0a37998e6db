#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/store/cash_store.h"

// The cash boxes and banks of the SQLite file. Every answer comes before the
// call returns; the movement screen's rows are read as they are shown (a
// count and totals from the movements' tally, the rows a page at a time), so
// years of sales open as quickly as a day's.
class LocalCashStore : public CashStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }

    void list(CashKind kind, const std::optional<QString>& branch, StoreReply<QList<QVariantMap>> reply) override;
    void remove(CashKind kind, const QString& id, StoreReply<> reply) override;

    void assetAccounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void add(CashKind kind, const CashDraft& draft, StoreReply<> reply) override;
    void edit(CashKind kind, const CashDraft& draft, StoreReply<> reply) override;

    bool readsAsShown() const override { return true; }
    void movements(CashKind kind, const CashMovementsAsked& asked, StoreReply<CashMovementsRead> reply) override;
    qsizetype shownCount() const override { return m_paged.size(); }
    CashMovementRow shownAt(qsizetype row) const override { return m_paged.at(row); }
    QVector<CashMovementRow> shownAll() const override { return m_paged.all(); }
    bool referenceNumbers() const override { return false; }
    void company(StoreReply<std::optional<CompanyInfoModel>> reply) override { reply(StoreAnswer<std::optional<CompanyInfoModel>>::done()); }
    void logo(const QString&, StoreReply<QByteArray> reply) override { reply(StoreAnswer<QByteArray>::done()); }

    // The row as the file takes it: an add with its balances and birth
    // time; an edit with neither (a balance moves only with its movement).
    static QVariantMap addValues(CashKind kind, const CashDraft& draft);
    static QVariantMap editValues(CashKind kind, const CashDraft& draft);

private:
    SqlPagedRows<CashMovementRow> m_paged;
};
