#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/table/sql_paged_rows.h"
#include "data/model/purchase_order_model.h"
#include "data/store/purchase_orders_store.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The purchase-order register of both systems: the loaded orders and the
// three filters, the state colours, the ways to the add, edit and print
// screens, the questions asked before a delete, a state change or a
// conversion, and what each answer of its store does to the list. The
// online store's orders are a branch's: the branches load first.
class PurchaseOrdersViewController : public Controller {
    Q_OBJECT
public:
    // A payment method of the conversion dialog: its stored value and label.
    struct PaymentChoice {
        QString value;
        QString label;
    };
    // Asks for the payment method: methods in order, the one shown first;
    // the answer is the chosen value, or nothing when the dialog was left.
    using PaymentAnswer = std::function<void(const std::optional<QString>& method)>;
    using PaymentAsker =
        std::function<void(const QList<PaymentChoice>& methods, const QString& initial, PaymentAnswer answer)>;

    explicit PurchaseOrdersViewController(std::unique_ptr<PurchaseOrdersStore> store, QObject* parent = nullptr);

    StatusRequest statusRequest = StatusRequest::none;
    // The counts of every order whatever the filters, from a store that
    // reads as shown.
    QVariantMap stats;
    // The local file's orders are read as they are shown (a card's fields;
    // an order's lines when it is acted on); the company server's answer is
    // held as it came.
    SqlPagedRows<PurchaseOrderModel> orders;
    QString statusFilter;
    QString startDate;
    QString endDate;

    // Changes whenever `orders` is replaced or shortened.
    quint64 listVersion() const { return m_listVersion; }
    bool isLocal() const { return !m_store->online(); }

    void onInit() override;
    void onRevisit() override { getData(); }

    // Loads the list for the current filters; done runs when it has ended.
    void getData() { load({}); }
    void load(std::function<void()> done);
    void clearFilters();
    // Replaces all three filters (an argument not given empties its
    // filter), then loads.
    void applyFilter(const std::optional<QString>& status = {}, const std::optional<QString>& start = {},
                     const std::optional<QString>& end = {});
    // The number a state chip shows ("" for all orders).
    int chipCount(const QString& status) const;

    static QColor getStatusColor(const QString& status);

    void goToAdd();
    void goToEdit(const PurchaseOrderModel& order);
    void printOrder(const PurchaseOrderModel& order);
    void deleteOrder(qint64 id);
    void updateStatus(qint64 id, const QString& status);
    void convertToInvoice(qint64 id);
    void setPaymentAsker(PaymentAsker asker) { m_askPayment = std::move(asker); }

    // The confirm verb of a state ("Send", "Confirm", ...), the state itself otherwise.
    static QString statusVerb(const QString& status);
    // The order of that id as the edit and print pages take it: read with
    // its lines from a store that reads as shown, else the loaded list's.
    std::optional<PurchaseOrderModel> findOrder(qint64 id) const;

    BranchesMixin& branchesMixin() { return *m_branches; }

protected:
    void bumpList() { ++m_listVersion; }
    // The list without that order.
    void removeOrder(qint64 id);
    QString route(const char* suffix) const;

    void doDelete(qint64 id);
    void doUpdateStatus(qint64 id, const QString& status);
    void doConvert(qint64 id, const QString& method, double taxPercent, double discountPercent);

    static void showSuccess(const QString& message);
    static void showError(const QString& message);

private:
    // The conversion's payment methods: the local invoice table takes "cash"
    // and "deferred" only, the server "bank" too.
    QList<PaymentChoice> paymentChoices() const;

    PurchaseOrdersFilter filter() const;

    std::unique_ptr<PurchaseOrdersStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    quint64 m_listVersion = 0;
    PaymentAsker m_askPayment;
};
