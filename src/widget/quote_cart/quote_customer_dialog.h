#pragma once

#include "data/model/customers_model.h"
#include "widget/items/item_panel_dialog.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>
#include <QList>
#include <QPointer>

class QuoteCartController;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// The customers the picker shows: a copy of the cart's list taken when it
// opened, narrowed by a text to the names that contain it (letter case
// ignored) or the phones that contain it as typed.
class QuoteCustomersModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit QuoteCustomersModel(QList<CustomersModel> customers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the name, then the phone on a second line when it has one;
    // decoration: a round badge with the name's first letter, or "?".
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void _filter(const QString& query);
    const CustomersModel& shownAt(int row) const { return m_customers.at(m_shown.at(row)); }
    static QString avatarLetter(const CustomersModel& customer);

private:
    QList<CustomersModel> m_customers;
    QList<int> m_shown;
    // The round letter badges made so far, one per letter.
    mutable QHash<QString, QPixmap> m_avatars;
};

// "Select Customer": the search, the list (or "No results found") and "No
// Customer". A tap on a customer makes it the cart's and closes; the cross
// or a tap outside changes nothing.
class QuoteCustomerDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    QuoteCustomerDialog(QuoteCartController* cart, bool online, QWidget* parent = nullptr);
    static QuoteCustomerDialog* showFor(QuoteCartController* cart, bool online, QWidget* from);

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    QuoteCustomersModel* model() const { return m_model; }
    QPushButton* noCustomerButton() const { return m_none; }
    bool showsNoResults() const;
    void pickRow(int row);

private:
    void refresh();

    QPointer<QuoteCartController> m_cart;
    QLineEdit* m_search = nullptr;
    QStackedWidget* m_body = nullptr;
    QListView* m_list = nullptr;
    QuoteCustomersModel* m_model = nullptr;
    QPushButton* m_none = nullptr;
};
