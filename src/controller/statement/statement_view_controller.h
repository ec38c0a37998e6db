#pragma once

#include "data/domain/statement/entity_type.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/store/statement_store.h"
#include "documents/statement/statement_print_helper.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The party statement screen of either system over its store: the party,
// the date filter, the loaded statement map, the movement filter and the
// words of the screen; the links, write-offs and the printed statement's
// record. Results of the asynchronous operations go to callbacks.
class StatementViewControllerImp : public Controller {
    Q_OBJECT
public:
    using ListDone = std::function<void(const QVariantList&)>;
    using BoolDone = std::function<void(bool)>;
    using PrintDataDone = std::function<void(const std::optional<StatementPrintData>&)>;

    explicit StatementViewControllerImp(std::unique_ptr<StatementStore> store, QObject* parent = nullptr);

    StatementStore& store() const { return *m_store; }

    // Reads "type" and "id" from the route's arguments, then loads.
    void onInit() override;
    // Sets the party without a route (and without loading).
    void setEntity(EntityType type, qint64 id);

    StatusRequest statusRequest() const { return m_status; }
    EntityType entityType() const { return m_entityType; }
    qint64 entityId() const { return m_entityId; }
    const std::optional<QString>& fromDate() const { return m_from; }
    const std::optional<QString>& toDate() const { return m_to; }
    const QVariantMap& statement() const { return m_statement; }
    const QString& movementFilter() const { return m_filter; }
    // Increases with every successful load.
    int loadGeneration() const { return m_generation; }

    // Shows loading at once; a store that answers before it returns is read
    // on the next turn of the event loop, so the loading layer is drawn
    // before a long statement is read.
    void getData();
    // The read itself, now.
    void loadNow();
    QVariantList filteredMovements() const;
    QString getMovementTypeLabel(const QString& type) const;
    bool isCustomer() const { return m_entityType == EntityType::customer; }
    double finalBalance() const;
    QString getEntityName() const;
    QString getEntityPhone() const;
    QString getEntityAddress() const;

    void setMovementFilter(const QString& value);
    // Empty or absent texts are no bound.
    void applyFilters(const std::optional<QString>& from, const std::optional<QString>& to);
    void clearFilters();

    void getUnpaidInvoices(ListDone done);
    void getUnlinkedPayments(ListDone done);
    // Links one payment of the party to one of its invoices, reloading on success.
    void linkPayment(qint64 paymentId, qint64 invoiceId, BoolDone done);
    // Writes off amount of a customer's debt, reloading on success.
    void writeOffBadDebt(const std::optional<QString>& reason, double amount, BoolDone done);
    // The printed statement's record from the loaded statement and the company; none on failure.
    void buildStatementPrintData(PrintDataDone done);

private:
    StatementAsked asked() const { return {m_entityType, m_entityId, m_from, m_to}; }
    // The statement read now, then done once it has been taken in.
    void load(std::function<void()> done);
    // A change the store made: the statement read again and then done(true); else done(false).
    void reloadThen(const StoreAnswer<>& answer, BoolDone done);
    void setStatus(StatusRequest s);
    void setLoaded(const QVariantMap& statement);
    QVariantMap _entity() const;
    // The record's statement fields (company fields left empty).
    StatementPrintData printDataFromStatement() const;
    // The right to change the party's payments; shows the denial itself.
    static bool mayManageParties();

    StatusRequest m_status = StatusRequest::none;
    EntityType m_entityType = EntityType::customer;
    qint64 m_entityId = 0;
    std::optional<QString> m_from, m_to;
    QVariantMap m_statement;
    QString m_filter = QStringLiteral("all");
    int m_generation = 0;
    std::unique_ptr<StatementStore> m_store;
    int m_pending = 0;
};

using StatementViewController = StatementViewControllerImp;
