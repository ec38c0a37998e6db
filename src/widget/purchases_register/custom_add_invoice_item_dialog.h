#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;

// Asks for a new line of a saved purchase invoice: an item found by its name
// in the interface language, one of its units, a quantity and a price. It
// only checks the line and hands it over as typed ("items_id",
// "items_name", "quantity", "unit_price", "unit"); the register adds it.
// The items come from the local store, or from the loader the register
// gives (the company server's item list): save waits while they load.
class CustomAddInvoiceItemDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    using AddAction = std::function<void(const QVariantMap& line)>;
    // The items as maps ("items_id", "items_name_ar", "items_name_en",
    // "units" with "unit_name_ar"/"unit_name_en"); none when they could not
    // be read. done runs only while receiver lives.
    using ProductsDone = std::function<void(const std::optional<QVariantList>& products)>;
    using ProductLoader = std::function<void(QObject* receiver, ProductsDone done)>;

    explicit CustomAddInvoiceItemDialog(AddAction onAdd, QWidget* parent = nullptr);
    CustomAddInvoiceItemDialog(AddAction onAdd, ProductLoader loader, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }

    // The items whose shown name holds the text (case ignored); none for an empty text.
    QStringList proposalsFor(const QString& text) const;
    void setSearch(const QString& text);
    // Picks the proposal at this row of the shown list.
    void pick(int row);
    void _submit();

    QLineEdit* searchField() const { return m_search; }
    QListView* proposals() const { return m_list; }
    QComboBox* unitBox() const { return m_unit; }
    QLineEdit* quantityField() const { return m_quantity; }
    QLineEdit* priceField() const { return m_price; }
    QLabel* itemError() const { return m_itemError; }
    QLabel* quantityError() const { return m_quantityError; }
    QLabel* priceError() const { return m_priceError; }
    QPushButton* saveButton() const { return m_save; }

private:
    struct Product {
        QString id;
        QString name;
        QStringList units;
    };
    void loadProducts(const ProductLoader& loader);
    void takeProducts(const std::optional<QVariantList>& products);
    QLineEdit* numberField(const QString& label, const QString& name, QLabel** error, QWidget* host);

    AddAction m_onAdd;
    QList<Product> m_products;
    QList<int> m_shown;  // indexes into m_products of the proposals shown
    std::optional<int> m_selected;
    bool m_loading = false;
    QLineEdit* m_search = nullptr;
    QListView* m_list = nullptr;
    QStringListModel* m_model = nullptr;
    QComboBox* m_unit = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_price = nullptr;
    QLabel* m_itemError = nullptr;
    QLabel* m_quantityError = nullptr;
    QLabel* m_priceError = nullptr;
    QPushButton* m_save = nullptr;
};
