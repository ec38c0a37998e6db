#pragma once

#include "data/model/sales_payment_model.h"

#include <QList>
#include <QWidget>

class QLabel;
class QListView;
class QStandardItemModel;

// The payment record under the register's invoice card: a heading with the
// number of records, then a short scrolling list of the payments (method
// icon, amount with the currency symbol, method, date as stored). Hidden
// while the invoice carries no payment records, as local invoices do.
class RegisterPaymentsSection : public QWidget {
    Q_OBJECT
public:
    explicit RegisterPaymentsSection(QWidget* parent = nullptr);

    void showPayments(const QList<SalesPaymentModel>& payments);

    QLabel* countBadge() const { return m_count; }
    QListView* list() const { return m_list; }
    // A shown row as read: amount, method text and date, blank-separated.
    QString rowText(int row) const;

    // The method's text: "cash" and "bank" by name, any other as stored;
    // compared in lower case.
    static QString methodText(const QString& method);

private:
    QLabel* m_count = nullptr;
    QListView* m_list = nullptr;
    QStandardItemModel* m_model = nullptr;
};
