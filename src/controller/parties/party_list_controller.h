#pragma once

#include "data/domain/parties/party_balance.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/party_model.h"
#include "documents/print/party_list_print_data.h"

#include <QList>
#include <QString>
#include <QVector>

#include <optional>

class BranchesMixin;

// What the four customer and supplier list pages read and call, whichever
// system's controller stands behind them: the shown rows, counted and read by
// position. The online lists hold the server's rows and filter them in
// memory; the local lists read the rows on screen (see PagedPartyListOf).
class PartyListController : public Controller {
    Q_OBJECT
public:
    PartyListController(PartyKind kind, bool online, QObject* parent = nullptr)
        : Controller(parent), m_kind(kind), m_online(online) {}

    PartyKind kind() const { return m_kind; }
    bool isOnline() const { return m_online; }
    StatusRequest statusRequest() const { return m_status; }

    virtual int allCount() const = 0;
    virtual const PartyModel& allAt(int index) const = 0;
    // Positions in the full list of the rows shown, in order (held lists).
    const QVector<int>& shownIndexes() const { return m_shown; }
    // The rows the page shows, in order.
    virtual int shownCount() const { return int(m_shown.size()); }
    virtual const PartyModel& shownAt(int row) const { return allAt(m_shown.at(row)); }
    // Grows by one whenever the full list is replaced.
    quint64 loadGeneration() const { return m_generation; }

    const QString& nameFilter() const { return m_nameFilter; }
    const QString& balanceFilter() const { return m_balanceFilter; }
    const QString& branchFilter() const { return m_branchFilter; }

    virtual void getData() = 0;
    void applyNameFilter(const QString& text);
    void applyBalanceFilter(const QString& value);
    void applyBranchFilter(const QString& value);
    virtual void applyAllFilters();
    virtual void clearFilters();
    // The pickers' search: name or number, ignoring the three filters.
    virtual void search(const QString& text);

    // Behind "can_manage_customers" / "can_manage_suppliers".
    void goToAdd();
    // The shown row's edit page.
    void goToEdit(int row);

    virtual bool canViewAllBranches() const { return false; }
    virtual QString getBranchName(const std::optional<QString>& branchId) const;
    virtual bool isPrinting() const { return false; }
    // The print button's confirmed action.
    virtual void print() = 0;
    // The shown rows as the printed list reads them.
    QList<PartyListPrintRow> printRows() const;
    // The online lists' branch state; nullptr in the local system.
    virtual BranchesMixin* branchesMixin() { return nullptr; }

    QString addRoute() const;
    QString editRoute() const;
    QString editArgumentKey() const;
    QString listRoute() const;

protected:
    void setStatus(StatusRequest s) { m_status = s; }
    // After the full list was replaced: every row shown again.
    void fullListReplaced();
    // The filters back to "all" and the name cleared.
    void resetFilterValues();
    // The shown row's record.
    virtual QVariantMap recordJson(int row) const = 0;
    // The local print: behind "can_export_data", the shown rows with the
    // company row of the file.
    void printLocalList() const;

private:
    PartyKind m_kind;
    bool m_online;
    StatusRequest m_status = StatusRequest::none;
    QVector<int> m_shown;
    quint64 m_generation = 0;
    QString m_nameFilter;
    QString m_balanceFilter = QStringLiteral("all");
    QString m_branchFilter = QStringLiteral("all");
};

// The full list held as the records of one kind of party.
template <class Model>
class PartyListOf : public PartyListController {
public:
    using PartyListController::PartyListController;

    int allCount() const override { return int(m_all.size()); }
    const PartyModel& allAt(int index) const override { return m_all.at(index); }
    const QList<Model>& allRecords() const { return m_all; }
    // The shown row as its record.
    virtual Model shownRecord(int row) const { return m_all.at(shownIndexes().at(row)); }

protected:
    void replaceAll(QList<Model> rows) {
        m_all = std::move(rows);
        fullListReplaced();
    }
    QVariantMap recordJson(int row) const override { return shownRecord(row).toJson(); }

private:
    QList<Model> m_all;
};
