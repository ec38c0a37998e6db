#pragma once

#include "core/class/newest_load.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "data/model/customers_model.h"
#include "data/model/supplier_model.h"
#include "data/store/parties_store.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVector>

#include <functional>

// What the company server's customers and suppliers share: a branch's rows
// (only the answer to the newest load is taken, so two overlapping loads
// leave the rows of one answer), the company record of the printed list,
// and the add and edit requests in the server's field order (the
// installation's branch on add, the chosen one on edit; the server posts the
// opening entry).
class OnlinePartiesStoreBase : public PartiesStore {
public:
    explicit OnlinePartiesStoreBase(PartyKind kind);

    PartyKind kind() const override { return m_kind; }
    bool online() const override { return true; }
    void loadCompany() override;
    void paperCompany(StoreReply<PartyPaperCompany> reply) override;
    void add(const PartyDraft& draft, StoreReply<PartySaved> reply) override;
    void edit(const PartyDraft& draft, StoreReply<> reply) override;

    bool companyKept() const override { return m_companyInfo.has_value(); }
    // The installation's branch, "1" while none is selected.
    static QString currentBranchId();
    OnlinePartyData::Fields addFields(const PartyDraft& draft) const;
    OnlinePartyData::Fields editFields(const PartyDraft& draft) const;

protected:
    // The server's rows of one load, in its order; only the newest load's
    // answer reaches done (with its rows, or how it ended).
    void load(const QString& branchId, std::function<void(const StoreAnswer<>& outcome, const QJsonArray& rows)> done);

    QObject m_life;

private:
    PartyKind m_kind;
    OnlinePartyData m_data;
    NewestLoad m_loads;
    std::optional<CompanyInfoModel> m_companyInfo;
};

// One kind's rows as the server gave them, filtered here.
template <class Model>
class OnlinePartiesStoreOf : public OnlinePartiesStoreBase {
public:
    using OnlinePartiesStoreBase::OnlinePartiesStoreBase;

    void reload(const QString& branchId, StoreReply<> reply) override {
        load(branchId, [this, reply](const StoreAnswer<>& outcome, const QJsonArray& rows) {
            if (outcome.ok()) {
                QList<Model> all;
                for (const QJsonValue& v : rows)
                    if (v.isObject()) all.append(Model::fromJson(v.toObject().toVariantMap()));
                replaceAll(std::move(all));
            } else if (outcome.outcome == StoreOutcome::empty) {
                // No parties: nothing of an earlier answer stays on screen or in a print.
                replaceAll({});
            }
            m_last = outcome;
            reply(outcome);
        });
    }
    void show(const PartyListFilter& filter, StoreReply<> reply) override {
        QVector<int> shown;
        shown.reserve(m_all.size());
        for (int i = 0; i < m_all.size(); ++i)
            if (keeps(filter, m_all.at(i))) shown.append(i);
        m_shown = std::move(shown);
        reply(m_last);
    }
    int count() const override { return int(m_shown.size()); }
    const PartyModel& at(int row) const override { return m_all.at(m_shown.at(row)); }
    QVariantMap recordJson(int row) const override { return m_all.at(m_shown.at(row)).toJson(); }

private:
    bool keeps(const PartyListFilter& f, const PartyModel& p) const {
        if (f.search) {
            const QString q = f.search->toLower();
            return q.isEmpty() || p.name.value_or(QString()).toLower().contains(q) ||
                   p.id.value_or(QString()).toLower().contains(q);
        }
        const QString name = f.name.toLower();
        if (!name.isEmpty() && !p.name.value_or(QString()).toLower().contains(name)) return false;
        if (f.branch != QLatin1String("all") && (!p.branchId || *p.branchId != f.branch)) return false;
        return PartyBalance::keeps(kind(), f.balance, PartyBalance::read(p.balance.value_or(QString())));
    }
    void replaceAll(QList<Model> rows) {
        m_all = std::move(rows);
        m_shown.resize(m_all.size());
        for (int i = 0; i < m_shown.size(); ++i) m_shown[i] = i;
    }

    QList<Model> m_all;
    QVector<int> m_shown;
    StoreAnswer<> m_last = StoreAnswer<>::done();
};

class OnlineCustomersStore : public OnlinePartiesStoreOf<CustomersModel> {
public:
    OnlineCustomersStore() : OnlinePartiesStoreOf<CustomersModel>(PartyKind::Customer) {}
};

class OnlineSuppliersStore : public OnlinePartiesStoreOf<SupplierModel> {
public:
    OnlineSuppliersStore() : OnlinePartiesStoreOf<SupplierModel>(PartyKind::Supplier) {}
};
