#pragma once

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "core/class/text_editing_controller.h"
#include "data/model/items_model.h"
#include "data/model/purchase_order_item_model.h"
#include "data/model/supplier_model.h"
#include "widget/general/write_through_delegate.h"
#include "widget/items/item_panel_dialog.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <optional>

class PurchaseOrderFormController;
class TextEditingController;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// How the purchase-order form writes and reads numbers.
namespace PurchaseOrderNumbers {
// A quantity or a percent as every screen and paper writes one: the
// shortest text that reads back as the number, whole numbers without a
// point ("12", "7.5").
QString text(double value);
// A lenient decimal reading of the whole text; 0 when it is no number.
double read(const QString& text, bool* ok = nullptr);
// Two decimals; a negative amount "-" and its absolute value; zero "0.00".
QString amount(double value);
// The unit's text on a card: "default" is the base unit.
QString unitLabel(const QString& unit);
}  // namespace PurchaseOrderNumbers

// The order's header: supplier, dates, percents, the tax-inclusive switch
// and notes. The date and notes fields edit the form controller's texts in
// place; the other values go out through the callbacks.
class PurchaseOrderHeaderFields : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(const SupplierModel&)> onSupplierChanged;
        std::function<void(double)> onTaxChanged;
        std::function<void(double)> onDiscountChanged;
        std::function<void(bool)> onTaxInclusiveChanged;
    };
    PurchaseOrderHeaderFields(TextEditingController* orderDate, TextEditingController* deliveryDate,
                              TextEditingController* notes, double taxPercent, double discountPercent,
                              Callbacks callbacks, QWidget* parent = nullptr);

    // The inputs of the screen's next rebuild; the percent texts are kept.
    void update(const std::optional<QString>& selectedSupplierId, const QList<SupplierModel>& suppliers,
                bool isTaxInclusive);
    // Shows the messages under the failing fields; true when all pass.
    bool validate();

    QComboBox* supplierBox() const { return m_supplier; }
    QLineEdit* orderDateField() const { return m_orderDate; }
    QLineEdit* deliveryDateField() const { return m_delivery; }
    QToolButton* clearDeliveryButton() const { return m_clearDelivery; }
    QLineEdit* taxField() const { return m_tax; }
    QLineEdit* discountField() const { return m_discount; }
    QCheckBox* taxInclusiveSwitch() const { return m_inclusive; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QLabel* supplierError() const { return m_supplierError; }
    QLabel* orderDateError() const { return m_dateError; }
    // The date picker a tap on a date field opens (tests choose in it).
    QDialog* openDatePicker(bool delivery);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showShownSupplier();

    Callbacks m_cb;
    QPointer<TextEditingController> m_orderDateCtrl, m_deliveryCtrl, m_notesCtrl;
    QList<SupplierModel> m_suppliers;
    std::optional<QString> m_selectedId;
    QComboBox* m_supplier = nullptr;
    QLineEdit* m_orderDate = nullptr;
    QLineEdit* m_delivery = nullptr;
    QToolButton* m_clearDelivery = nullptr;
    QLineEdit* m_tax = nullptr;
    QLineEdit* m_discount = nullptr;
    QCheckBox* m_inclusive = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QLabel* m_supplierError = nullptr;
    QLabel* m_dateError = nullptr;
};

// The catalogue shown by the picker: row numbers into the catalogue.
class ItemPickerModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ItemPickerModel(const QList<ItemsModel>* items, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Plain substring test over both names, lower case, in catalogue order.
    void filter(const QString& text);
    int catalogueRow(int row) const { return m_rows.value(row, -1); }
    // The ticked catalogue rows and the one whose fields show (highlighted).
    void setMarks(const QList<int>& ticked, int current);

private:
    const QList<ItemsModel>* m_items;
    QList<QString> m_lowerAr, m_lowerEn;
    QList<int> m_rows;
    QList<int> m_ticked;
    int m_current = -1;
};

// A kit dialog (a card over the dimmed page) that finds catalogue items and
// makes each ticked one a new line. A tap ticks an item and shows its
// quantity, unit and price; a tap on the item shown unticks it. "Add to
// Order" adds every ticked item with its own values, in the order ticked.
class ItemPickerDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    ItemPickerDialog(const QList<ItemsModel>& allItems, std::function<void(const PurchaseOrderItemModel&)> onItemSelected,
                     QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    QLabel* noItemsLabel() const { return m_none; }
    QLineEdit* quantityField() const { return m_qty; }
    QLineEdit* priceField() const { return m_price; }
    QComboBox* unitBox() const { return m_unitBox; }
    QLineEdit* unitField() const { return m_unitText; }
    QPushButton* addButton() const { return m_add; }
    QWidget* selectionPanel() const { return m_panel; }
    // The ticked catalogue rows, in the order they were ticked.
    const QList<int>& ticked() const { return m_ticked; }
    // The unit choices of the item shown: "default", then its named units.
    QStringList _units() const;
    void _doFilter(const QString& text);
    void _confirm();
    // A tap on the catalogue row (-1: none shown).
    void select(int catalogueRow);

private:
    // What was typed for one ticked item.
    struct Entry {
        QString quantity, price;
        std::optional<QString> unit;
    };
    QStringList unitsOf(int catalogueRow) const;
    void keepShownEntry();
    void showEntry(int catalogueRow);
    PurchaseOrderItemModel lineOf(int catalogueRow, const Entry& entry) const;

    QList<ItemsModel> m_items;
    std::function<void(const PurchaseOrderItemModel&)> m_onSelected;
    ItemPickerModel* m_model = nullptr;
    int m_selected = -1;
    std::optional<QString> m_unit;
    QList<int> m_ticked;
    QHash<int, Entry> m_entries;
    QLineEdit* m_search = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_none = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_chip = nullptr;
    QLineEdit* m_qty = nullptr;
    QLineEdit* m_price = nullptr;
    QComboBox* m_unitBox = nullptr;
    QLineEdit* m_unitText = nullptr;
    QPushButton* m_add = nullptr;
};

// The order's lines as one editable list. Each row is one line, known by
// the key the form controller gives it, so an editor that is open stays on
// its own line when rows before it go. The typed quantity and price texts
// are kept per line: letters count as 0 at once and fail the validation.
class PurchaseOrderLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Product, Unit, Quantity, Price, Total, Remove, ColumnCount };
    enum Role { ErrorRole = Qt::UserRole + 1, UnitChoicesRole };

    explicit PurchaseOrderLinesModel(PurchaseOrderFormController* form, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Follows the controller: removed lines go, new lines come, the rest change.
    void sync();
    // Shows the messages of the failing quantities and prices; true when all pass.
    bool validate();
    // The card's unit choices: "default" (unless listed), then the line's units.
    static QStringList unitChoices(const PurchaseOrderItemModel& line);
    // The unit a card shows for the line.
    static QString currentUnit(const PurchaseOrderItemModel& line);
    PurchaseOrderFormController* form() const { return m_form; }

private:
    struct Texts {
        QString quantity, price;
        bool showErrors = false;
    };
    void change(int row);
    QString quantityProblem(const Texts& t) const;
    QString priceProblem(const Texts& t) const;

    QPointer<PurchaseOrderFormController> m_form;
    QList<quint64> m_keys;
    QHash<quint64, Texts> m_texts;
    QHash<quint64, QString> m_units;
};

// Draws a line as its card's cells and gives the editors: a unit list when
// the line has two or more choices (else a unit text), decimal fields for
// the quantity and the price that reach the form at every keystroke.
class PurchaseOrderItemCard : public WriteThroughDelegate {
    Q_OBJECT
public:
    using WriteThroughDelegate::WriteThroughDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    void removeRequested(int row);

protected:
    void fillEditor(QWidget* editor, const QModelIndex& index) const override;
};

// "Order Summary": subtotal, discount and tax rows when above 0, grand total.
class PurchaseOrderTotalsCard : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseOrderTotalsCard(QWidget* parent = nullptr);
    void setAmounts(double totalAmount, double discountAmount, double discountPercent, double taxAmount,
                    double taxPercent, double finalAmount);

    QLabel* subtotal() const { return m_subtotal; }
    QLabel* discountLabel() const { return m_discountLabel; }
    QLabel* discount() const { return m_discount; }
    QLabel* taxLabel() const { return m_taxLabel; }
    QLabel* tax() const { return m_tax; }
    QLabel* grandTotal() const { return m_final; }
    QWidget* discountRow() const { return m_discountRow; }
    QWidget* taxRow() const { return m_taxRow; }

private:
    QLabel *m_subtotal = nullptr, *m_discountLabel = nullptr, *m_discount = nullptr, *m_taxLabel = nullptr,
           *m_tax = nullptr, *m_final = nullptr;
    QWidget *m_discountRow = nullptr, *m_taxRow = nullptr;
};
