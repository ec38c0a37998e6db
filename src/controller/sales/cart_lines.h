#pragma once

#include "core/class/controller.h"
#include "data/model/cart_items_model.h"
#include "data/model/invoice_addons_model.h"
#include "data/model/item_unit.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>

#include <optional>

// What the cart dialogs, the line list and the barcode keys need of a cart,
// whichever document it makes (a sale, a quotation): its lines, whether the
// prices include tax, a line's amounts as shown, and the three ways a line
// changes. Each cart stores its lines its own way.
class CartLines : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // The lines in the order they were first added.
    QList<CartItemsModel> cartItems;
    // The line prices already include tax.
    bool taxInclusive = false;

    virtual double getEffectiveUnitPrice(const CartItemsModel& line) const = 0;
    virtual double getEffectiveTotal(const CartItemsModel& line) const = 0;
    // Every line of the item, whatever its unit or add-ons.
    virtual void removeFromCart(const QString& itemId) = 0;
    // A line from an add dialog: merged into an equal line or appended.
    virtual void addLine(const ItemsModel& item, const std::optional<QString>& unit, double quantity, double price,
                         const QList<InvoiceAddonsModel>& addons, double addonsTotal) = 0;
    // A line was changed in place (an edit dialog, a typed quantity): the
    // cart stores itself and repaints.
    virtual void lineChanged() = 0;
    // What a sale may take of the item in unit, as the cart's store reads it
    // (SaleStock); units are the item's as the line dialog holds them. None:
    // nothing to ask (a quotation moves no stock; negative stock allowed).
    virtual std::optional<double> stockToSell(const ItemsModel& item, const std::optional<QString>& unit,
                                              const QList<ItemUnit>& units) const {
        (void)item, (void)unit, (void)units;
        return std::nullopt;
    }

    // While `changed` tells of a change to one line only: that line, so a
    // list of 500 lines looks at one; -1 when any line may have changed.
    int changingLine() const { return m_changingLine; }

protected:
    // Tells `changed`; row names the one line changed, -1 any.
    void tellChanged(int row = -1) {
        const int outer = m_changingLine;
        m_changingLine = row;
        Q_EMIT changed();
        m_changingLine = outer;
    }

private:
    int m_changingLine = -1;
};
