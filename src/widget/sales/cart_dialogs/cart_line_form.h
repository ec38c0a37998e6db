#pragma once

#include "controller/sales/pos_item_browser.h"

#include "data/model/item_addons.h"
#include "data/model/item_unit.h"

#include <QList>
#include <QString>

#include <optional>

// An item's selling units and add-ons as a cart dialog offers them, and the
// unit chosen (its name in the interface language).
struct CartLineChoices {
    QList<ItemUnit> units;
    QList<ItemAddons> addons;
    std::optional<QString> selectedUnit;
};

// What the cashier has typed and picked in an add-to-cart or edit-line
// dialog while it is open: the quantity and price texts, which of them the
// keypad types into, and the add-ons chosen with their quantities. Kept apart
// from the widgets so that the dialogs only draw it.
class CartLineForm {
public:
    enum class Kind { Add, Edit };
    enum class Field { Quantity, Price };
    using Selection = PosItemBrowser::AddonsSelection;

    explicit CartLineForm(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    QString quantity;
    QString price;
    Field active = Field::Quantity;

    // A keypad key ("0".."9", ".", "⌫") into the active field.
    void pressKey(const QString& key);
    // Add: +1, and -1 only above 1 (whole results as "3", others as "2.50").
    // Edit: +0.5, and -0.5 only above 0.5 (as "1.5", "2.0").
    void plus();
    void minus();

    // A field's text as a number; 0 when it is none.
    static double numberOf(const QString& text);
    // Quantity × price + the add-ons once (the edit dialog counts a
    // quantity that is no number as 1).
    double total() const;
    // Both above 0.
    bool valid() const;

    const Selection& selection() const { return m_selection; }
    double addonsTotal() const { return m_addonsTotal; }
    bool isTicked(const QString& name) const { return indexOf(name) >= 0; }
    double quantityOf(const QString& name) const;
    double priceOf(const QString& name) const;
    void tick(const QString& name, double price, bool on);
    void addonPlus(const QString& name);
    void addonMinus(const QString& name);
    // The edit dialog starts from the line's own add-ons and total.
    void startFrom(const Selection& selection, double addonsTotal);

private:
    int indexOf(const QString& name) const;
    QString& activeText() { return active == Field::Quantity ? quantity : price; }

    Kind m_kind;
    Selection m_selection;
    double m_addonsTotal = 0;
};
