#pragma once

#include "controller/purchases/purchase_cart_base.h"
#include "widget/barcode_cart/barcode_line_editor.h"

#include <QPointer>

// The keys and shortcut buttons of the purchase barcode cart over its
// lines. The keys act on the mode they find: outside an entry they move,
// start an entry, delete or step back; inside one they type, apply or
// leave. The on-screen buttons act in every mode and keep a running entry
// (a "↓" during a quantity entry carries the digits to the next line).
//
// Every value applied goes through the cart's own line change, so the
// stored cart follows at once. Delete removes the selected line only: the
// same item in another unit is another line of the purchase.
class PurchaseBarcodeCartState : public BarcodeLineEditor {
public:
    explicit PurchaseBarcodeCartState(PurchaseCartBase* cart) : m_cart(cart) {}

    int lineCount() const override;

    // A physical key; digit: what a digit key typed, or empty. Returns
    // whether the key was taken (a taken key goes no further) and where the
    // focus goes.
    bool handleKey(Key key, const QString& digit, Focus* focus);

    // The shortcut panel.
    void quantityButton();
    void priceButton();
    void deleteButton() { removeSelected(); }
    // True when the code field is to be emptied and focused (outside an entry).
    bool backButton();
    // True when the edit-line dialog should open for the selected line.
    bool saveButton();
    // A row's own delete button and "Delete All": the selection is corrected
    // as the Delete key corrects it.
    void removeLine(int row);
    void afterClear() { keepSelectionInside(); }

private:
    // Writes the typed value into the selected line when it is above 0.
    bool applyTyped();
    void removeSelected();

    QPointer<PurchaseCartBase> m_cart;
};
