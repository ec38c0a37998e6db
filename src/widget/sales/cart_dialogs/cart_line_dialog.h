#pragma once

#include "data/model/items_model.h"
#include "widget/barcode_cart/next_scan.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/sales/cart_dialogs/cart_addons_list.h"
#include "widget/sales/cart_dialogs/cart_line_form.h"

#include <QList>
#include <QPointer>

#include <functional>

class CartLines;
class ItemAddController;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// How a cart words and arms its line dialogs: the till's by default; the
// quotation carts have their own title and buttons and no add-on rows when
// adding.
struct CartLineLook {
    AppIcon addIcon = AppIcon::ShoppingCart;
    QString addTitle;   // empty: "102"
    QString addSubmit;  // empty: "30"
    AppIcon editIcon = AppIcon::Edit;
    QString editTitle;  // empty: "112"
    bool addonsOnAdd = true;
    // A line whose unit is the empty text (read back from a stored cart)
    // keeps it and its own price instead of taking the first unit.
    bool keepsEmptyUnit = false;

    bool operator==(const CartLineLook&) const = default;
};

// The add-to-cart dialog and its twin, the edit-line dialog: a unit, add-ons
// with their quantities, the quantity and the price (typed, or on the
// on-screen keypad) and the line's total. The add dialog hands a valid entry
// to the cart and closes; the edit dialog writes it into its line and stores
// the cart at once, so that a restart brings back what the cashier set.
class CartLineDialog : public ItemPanelDialog, public MetByNextScan {
    Q_OBJECT
public:
    using Look = CartLineLook;
    static Look quoteLook();

    // Add: the item picked. The units and add-ons are loaded first.
    // With no choices given they are read from the local store; the online
    // screen fetches them from the server first and hands them in.
    CartLineDialog(CartLines* cart, const ItemsModel& item, QWidget* parent = nullptr,
                   const std::optional<CartLineChoices>& choices = std::nullopt, const Look& look = Look());
    // Edit: the cart's line at lineIndex.
    CartLineDialog(CartLines* cart, int lineIndex, QWidget* parent = nullptr,
                   const std::optional<CartLineChoices>& choices = std::nullopt, const Look& look = Look());

    const CartLineForm& form() const { return m_form; }
    // The add-ons' list (null: the item has none, or the dialog shows none).
    CartAddonsList* addonsList() const { return m_addonsList; }
    bool fixedPrice() const { return m_fixedPrice; }
    bool keypadShown() const { return m_keypad; }
    const CartLineChoices& choices() const { return m_choices; }

    // Kept for the next item or line of the same cart: closing only hides
    // it, and refillAdd()/refillEdit() make it another item's or line's
    // without building its widgets again.
    void keepForReuse();
    bool keptForReuse() const { return m_keptForReuse; }
    CartLines* cart() const { return m_cart; }
    // This hidden dialog can show kind for cart with look, under the keypad
    // and fixed price settings it was built with.
    bool canShow(const CartLines* cart, CartLineForm::Kind kind, const Look& look) const;
    void refillAdd(const ItemsModel& item, const std::optional<CartLineChoices>& choices);
    void refillEdit(int lineIndex, const std::optional<CartLineChoices>& choices);

    void pressKey(const QString& key);
    // A scan that finds the add dialog open adds its line first: the
    // quantity typed, or one piece when none was; an entry that cannot be
    // added as it stands (no price where one must be typed) waits. The edit
    // dialog is closed, its line as it was.
    Outcome finishBeforeNextScan() override;
    // The footer's button (add: submit; edit: close, then apply).
    void submitFromFooter();
    // The keypad's "Next" or "Save".
    void pressNextOrSave();

private:
    // The frame both public constructors share: the kind's icon and title.
    CartLineDialog(CartLines* cart, CartLineForm::Kind kind, QWidget* parent, const Look& look);
    void startAdd(const ItemsModel& item);
    void startEdit(int lineIndex);
    void fill();
    void fillUnits();
    void fillAddons();
    void load(const std::optional<CartLineChoices>& given);
    void selectUnit(const std::optional<QString>& unit);
    void build();
    QWidget* buildUnits();
    QWidget* buildAddons(QList<CartAddonsModel::Addon> addons);
    QWidget* buildEntryRow();
    QWidget* buildKeypad();
    void chooseUnit(const QString& name);
    void setActive(CartLineForm::Field field);
    void refresh();
    void refreshAddons();
    bool submitAdd();
    bool applyEdit();
    // More than the cart's store lets a sale take of the item in unit (with
    // the cart's other lines of it) is refused as the save refuses it: true
    // when it was, the dialog kept as typed.
    bool refusedForStock(const std::optional<QString>& unit);
    // The unit an edit gives its line (the line's own when none is chosen).
    std::optional<QString> editedUnit() const;
    // A quantity no line sells is asked about first: true when the question
    // shows (again runs once the cashier confirms it).
    bool askedAboutQuantity(const std::function<void()>& again);
    bool eventFilter(QObject* watched, QEvent* event) override;

    CartLineForm m_form;
    QPointer<CartLines> m_cart;
    Look m_look;
    CartLineChoices m_choices;
    // The local item form controller, told of the unit chosen (local only).
    ItemAddController* m_local = nullptr;
    ItemsModel m_item;
    int m_lineIndex = -1;
    bool m_keypad = true;
    bool m_fixedPrice = true;
    bool m_keptForReuse = false;
    bool m_quantityMeant = false;

    QVBoxLayout* m_formColumn = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_unitsCaption = nullptr;
    QWidget* m_unitsRow = nullptr;
    QWidget* m_addonsBox = nullptr;
    QWidget* m_entryRow = nullptr;
    QList<QPushButton*> m_unitButtons;
    QPushButton* m_addonsHeader = nullptr;
    QWidget* m_addonsBody = nullptr;
    QLabel* m_addonsBadge = nullptr;
    CartAddonsList* m_addonsList = nullptr;
    std::optional<CartLineForm::Field> m_shownActive;
    QFrame* m_quantityBox = nullptr;
    QFrame* m_priceBox = nullptr;
    QLineEdit* m_quantityEdit = nullptr;
    QLineEdit* m_priceEdit = nullptr;
    QLabel* m_priceBadge = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_nextOrSave = nullptr;
};
