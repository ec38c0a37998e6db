#pragma once

#include "controller/purchases/purchase_entry_controller.h"
#include "widget/barcode_cart/barcode_cart_mode_base.h"
#include "widget/purchases/barcode_mode/purchase_barcode_cart_state.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

#include <optional>

class BarcodeLinesModel;
class QLineEdit;

// The purchase entry page's cart for keyboard and scanner work: a code
// field that adds items through the add-to-cart dialog, the cart's lines as
// a table with one selected line, and keys, shortcut buttons and a numpad
// that type the selected line's quantity or price.
//
// The code field holds the focus from the moment the cart is shown, so a
// scan that comes before any click is not lost. After a scan the selection
// goes to the line the dialog added or merged into, found when the cart
// changes, since the dialog decides the unit and may merge.
class CustomPurchasesInvoiceCartBarcodeMode : public BarcodeCartModeBase {
    Q_OBJECT
public:
    static constexpr int kRefocusMs = 10000;

    // cart: the entry controller's when not given.
    CustomPurchasesInvoiceCartBarcodeMode(PurchaseCartBase* cart, PurchaseEntryController* entry,
                                               QWidget* parent = nullptr);
    ~CustomPurchasesInvoiceCartBarcodeMode() override;

    const PurchaseBarcodeCartState& state() const { return m_state; }
    QLineEdit* supplierField() const { return m_supplier; }
    BarcodeLinesModel* model() const { return m_model; }
    QWidget* panelArea() const { return m_panelArea; }
    bool isRefocusPending() const { return m_refocus.isActive(); }
    // kRefocusMs unless set (tests shorten it).
    void setRefocusDelay(int ms) { m_refocus.setInterval(ms); }

    // What submitting the code field does.
    void scan(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusCodeSoon() override;

private:
    QWidget* buildTopBar();
    QWidget* buildPanels();
    void refresh();
    void afterKey(PurchaseBarcodeCartState::Focus focus);
    bool handleKeyPress(QKeyEvent* event);
    void onRowClicked(const QModelIndex& index);
    void onFocusChanged(QWidget* old, QWidget* now);
    void onCartChanged();

    QPointer<PurchaseCartBase> m_cart;
    QPointer<PurchaseEntryController> m_entry;
    PurchaseBarcodeCartState m_state;
    BarcodeLinesModel* m_model = nullptr;

    QLineEdit* m_supplier = nullptr;
    QWidget* m_panelArea = nullptr;
    QWidget* m_panels = nullptr;
    QPoint m_lastClick;
    QTimer m_refocus;

    // The lines (item and unit -> quantity and price) when a scan opened the
    // add dialog, to tell which line it added or merged into.
    struct PendingScan {
        QString itemId;
        QHash<QString, QPair<double, double>> before;
    };
    std::optional<PendingScan> m_pending;
};
