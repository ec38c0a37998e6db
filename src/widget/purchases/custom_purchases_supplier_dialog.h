#pragma once

#include "controller/parties/party_list_controller.h"
#include "data/model/supplier_model.h"
#include "widget/items/item_panel_dialog.h"

#include <QPointer>

class PurchaseCartBase;
class PurchaseEntryController;
class QLabel;
class QLineEdit;
class QListView;
class QStandardItemModel;
class QStackedWidget;

// The supplier picker of both purchase entry pages: the suppliers of the
// entry controller's supplier list (local, or the company server's) with
// their balances (owed to the supplier in red "Credit", owed by it
// in green "Debit", gold "Zero"), narrowed as the user types; a chosen row
// goes to the cart. "Add Supplier" opens the supplier form, whose saved
// supplier comes back to the cart. The list and its filter belong to the
// suppliers list controller; the barcode input stays paused while open.
class CustomPurchasesSupplierDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    enum Role { BalanceTextRole = Qt::UserRole + 1, BalanceColorRole, IndexRole };

    CustomPurchasesSupplierDialog(PurchaseCartBase* cart, PurchaseEntryController* entry,
                                       QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    QStandardItemModel* rows() const { return m_rows; }
    QPushButton* addSupplierButton() const { return m_add; }
    // The amount and word a balance shows, and their colour.
    static QString balanceText(double balance);
    static QColor balanceColor(double balance, bool zeroInOrange = false);
    // Opens the picker over `from` with the barcode input paused until it
    // closes (whichever way) and the next frame has passed.
    static CustomPurchasesSupplierDialog* openFor(PurchaseCartBase* cart, PurchaseEntryController* entry,
                                                       QWidget* from);

private:
    void rebuild();
    void choose(int supplierIndex);
    void addSupplier();

    QPointer<PurchaseCartBase> m_cart;
    QPointer<SupplierViewController> m_suppliers;
    QString m_addRoute;
    bool m_zeroOrange = false;
    QLineEdit* m_search;
    QStackedWidget* m_states;
    QListView* m_list;
    QStandardItemModel* m_rows;
    QPushButton* m_add;
};
