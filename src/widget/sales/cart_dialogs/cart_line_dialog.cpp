/*
 * Lets the cashier set unit, quantity, price and add-ons of an item, then adds it to the cart as a
 * new line or writes it back into an existing one. Opening runs startAdd or startEdit, then load
 * for the units and add-ons, then build for the widgets; a kept dialog repeats the first two and
 * calls fill instead of build. The form m_form is the single source of what is typed: handlers
 * change it and call refresh, which copies it to the widgets. Submitting checks the form, the
 * stock and unusual quantities, in that order, before the cart is touched.
 */
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include "controller/items/item_add_controller.h"
#include "controller/sales/payment_options.h"
#include "controller/sales/payment_options.h"
#include "controller/sales/cart_lines.h"
#include "controller/sales/sale_stock.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "widget/barcode_cart/quantity_question.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/cart_dialogs/cart_addons_list.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "widget/general/fitting_scroll_area.h"
#include "widget/general/number_field.h"
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

bool lineDialogArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

QString unitName(const ItemUnit& u) { return translateDatabase(u.unitNameAr, u.unitNameEn); }
// This name is also the key under which the form keeps the add-on's tick and quantity.
QString addonName(const ItemAddons& a) { return lineDialogArabic() ? a.addonsNameAr : a.addonsNameEn; }

// Compares text, not numbers: an empty or blank price and the three spellings of zero below count
// as no price, while another spelling such as "0.000" does not.
bool isZeroPrice(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("0.0") || t == QLatin1String("0.00");
}

QPushButton* smallButton(const QString& text, const QString& name) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setFixedSize(34, 34);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Gives a whole quantity one decimal, so 2 becomes "2.0" while 1.5 stays "1.5". Text in exponent
// form, such as "1e+06" for a million, is left alone because a suffix would spoil the number.
QString editQuantityText(double v) {
    QString t = QString::number(v);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

}  // namespace

// Fields not set here keep the defaults of Look. With addonsOnAdd off, add-ons are hidden while
// adding but still shown when a line is edited; keepsEmptyUnit makes load accept a line whose unit
// is an empty string.
CartLineDialog::Look CartLineDialog::quoteLook() {
    Look look;
    look.addIcon = AppIcon::Quote;
    look.addTitle = translateDatabase("إضافة لعرض السعر", "Add to quote");
    look.addSubmit = txt("104");
    look.addonsOnAdd = false;
    look.editIcon = AppIcon::Quote;
    look.keepsEmptyUnit = true;
    return look;
}

// Shared first step of both public constructors: it picks icon and title and stores the arguments,
// but creates no form widgets. An empty title in the look means the standard text.
CartLineDialog::CartLineDialog(CartLines* cart, CartLineForm::Kind kind, QWidget* parent, const Look& look)
    : ItemPanelDialog(kind == CartLineForm::Kind::Add ? look.addIcon : look.editIcon,
                      kind == CartLineForm::Kind::Add ? (look.addTitle.isEmpty() ? txt("102") : look.addTitle)
                                                      : (look.editTitle.isEmpty() ? txt("112") : look.editTitle),
                      600, parent),
      m_form(kind),
      m_cart(cart),
      m_look(look) {}

CartLineDialog::CartLineDialog(CartLines* cart, const ItemsModel& item, QWidget* parent,
                               const std::optional<CartLineChoices>& choices, const Look& look)
    : CartLineDialog(cart, CartLineForm::Kind::Add, parent, look) {
    startAdd(item);
    load(choices);
    build();
}

CartLineDialog::CartLineDialog(CartLines* cart, int lineIndex, QWidget* parent,
                               const std::optional<CartLineChoices>& choices, const Look& look)
    : CartLineDialog(cart, CartLineForm::Kind::Edit, parent, look) {
    startEdit(lineIndex);
    load(choices);
    build();
}

void CartLineDialog::startAdd(const ItemsModel& item) {
    // Assigned in place, so the address of m_form stays the same: the add-ons model keeps a
    // pointer to it across refills.
    m_form = CartLineForm(CartLineForm::Kind::Add);
    m_item = item;
    m_lineIndex = -1;
    // The item's own first unit may carry a price (the browser's items do not).
    if (item.units && !item.units->isEmpty() && !isZeroPrice(item.units->first().unitPrice))
        m_form.price = item.units->first().unitPrice;
}

void CartLineDialog::startEdit(int lineIndex) {
    m_form = CartLineForm(CartLineForm::Kind::Edit);
    m_lineIndex = lineIndex;
    m_item = ItemsModel();
    // With no cart or an index outside it, the item and the form stay blank and nothing is read
    // from the cart.
    if (m_cart && lineIndex >= 0 && lineIndex < m_cart->cartItems.size()) {
        const CartItemsModel& line = m_cart->cartItems.at(lineIndex);
        m_item = line.items;
        m_form.quantity = editQuantityText(line.quantity);
        m_form.price = Money::text(line.price);
        CartLineForm::Selection chosen;
        // The line's stored add-ons are turned into the form's own shape, name first and then a
        // map of quantity and price, so that the cards appear ticked on opening.
        for (const InvoiceAddonsModel& a : line.selectedAddons)
            chosen.append({a.addonsName, QVariantMap{{QStringLiteral("quantity"), int(a.addonsQuantity)},
                                                     {QStringLiteral("price"), a.addonsPrice}}});
        m_form.startFrom(chosen, line.addonsTotal);
    }
}

void CartLineDialog::keepForReuse() {
    m_keptForReuse = true;
    // Closing now only hides the dialog, so it can be refilled and shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

// A kept dialog fits only the same cart, kind and look. The keypad and fixed-price settings are
// compared too because build chose the widgets by them and a refill makes no new ones: if either
// has changed since, a new dialog is needed.
bool CartLineDialog::canShow(const CartLines* cart, CartLineForm::Kind kind, const Look& look) const {
    return m_keptForReuse && m_cart && m_cart == cart && m_form.kind() == kind && m_look == look &&
           m_keypad == PaymentOptions::keypadSetting() &&
           m_fixedPrice == prefs().getBool(QStringLiteral("use_fixed_price"), true);
}

void CartLineDialog::refillAdd(const ItemsModel& item, const std::optional<CartLineChoices>& choices) {
    // Runs before load, which reads the item, the form's kind and the line index.
    startAdd(item);
    m_local = nullptr;
    // Cleared because load leaves the choices untouched when none are given and no local item form
    // is found; the previous item's units would then remain.
    m_choices = CartLineChoices();
    load(choices);
    fill();
}

void CartLineDialog::refillEdit(int lineIndex, const std::optional<CartLineChoices>& choices) {
    startEdit(lineIndex);
    m_local = nullptr;
    m_choices = CartLineChoices();
    load(choices);
    fill();
}

void CartLineDialog::load(const std::optional<CartLineChoices>& given) {
    m_keypad = PaymentOptions::keypadSetting();
    // Choices handed in win and leave m_local null, so the item form is neither asked for units
    // nor told of the selection.
    if (given) {
        m_choices = *given;
    } else {
        // The local sale's route registers the item form the units come from
        // (online the sale gives its choices).
        m_local = Services::find<ItemAddController>();
        if (m_local && m_local->store().online()) m_local = nullptr;
        if (m_local) {
            m_local->getUnitsAndAddonsForItem(m_item.itemsId.value_or(QString()));
            m_choices.units = m_local->itemUnits();
            m_choices.addons = m_local->itemAddons();
        }
    }
    const QList<ItemUnit>& units = m_choices.units;
    if (!units.isEmpty()) {
        const std::optional<QString> lineUnit =
            m_form.kind() == CartLineForm::Kind::Edit && m_cart && m_lineIndex < m_cart->cartItems.size()
                ? m_cart->cartItems.at(m_lineIndex).unit
                : std::nullopt;
        // An edited line keeps its own unit and price. A line without a unit, or with an empty one
        // unless the look keeps it, is treated like an add: it starts at the first unit and takes
        // that unit's price.
        if (lineUnit && (!lineUnit->isEmpty() || m_look.keepsEmptyUnit)) {
            selectUnit(*lineUnit);
        } else {
            selectUnit(unitName(units.first()));
            m_form.price = units.first().unitPrice;
        }
    } else {
        // An item without units has no selection at all, which is different from an empty unit
        // name.
        selectUnit(std::nullopt);
    }
}

void CartLineDialog::selectUnit(const std::optional<QString>& unit) {
    m_choices.selectedUnit = unit;
    // Keeps the item form's selection equal to the dialog's when the units came from there.
    if (m_local) m_local->setSelectedUnit(unit);
}

void CartLineDialog::build() {
    const bool edit = m_form.kind() == CartLineForm::Kind::Edit;
    // Read before the entry row and the keypad are built, since both depend on it, and kept so
    // that canShow can compare it later.
    m_fixedPrice = prefs().getBool(QStringLiteral("use_fixed_price"), true);

    auto* columns = new QHBoxLayout;
    // The form scrolls inside the panel's 85% of the window: an item with
    // many add-ons keeps every row, the total and the footer reachable.
    auto* formPane = new QWidget;
    m_formColumn = new QVBoxLayout(formPane);
    m_formColumn->setContentsMargins(0, 0, 0, 0);
    auto* formScroll = new FittingScrollArea;
    formScroll->setWidget(formPane);
    formScroll->setObjectName(QStringLiteral("cartDialogFormScroll"));
    columns->addWidget(formScroll, 2);
    body()->addLayout(columns, 1);

    m_name = new QLabel;
    m_name->setObjectName(QStringLiteral("cartDialogItemName"));
    m_name->setWordWrap(true);
    m_name->setMaximumHeight(m_name->fontMetrics().lineSpacing() * 2 + 4);
    m_name->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    m_formColumn->addWidget(m_name);

    if (!edit) {
        // Made only for an add, so m_unitsCaption stays null in an edit dialog and is tested
        // before use.
        m_unitsCaption = new QLabel(txt("197"));
        m_formColumn->addWidget(m_unitsCaption);
    }
    m_unitsRow = buildUnits();
    m_formColumn->addWidget(m_unitsRow);
    m_entryRow = buildEntryRow();
    m_formColumn->addWidget(m_entryRow);

    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("cartDialogTotal"));
    m_total->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: %1;").arg(KitPalette::css(KitPalette::navy)));
    m_formColumn->addWidget(m_total);
    m_formColumn->addStretch(1);

    // Beside the form at half its stretch, and outside the scroll area, so the keys stay in place
    // while the form scrolls.
    if (m_keypad) columns->addWidget(buildKeypad(), 1);

    auto* footer = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("cartDialogCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* submit = new QPushButton(AppIcons::icon(edit ? AppIcon::Save : AppIcon::ShoppingCart, Qt::white, 18),
                                   edit ? txt("227") : m_look.addSubmit.isEmpty() ? txt("30") : m_look.addSubmit);
    submit->setObjectName(QStringLiteral("cartDialogSubmit"));
    submit->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }")
                              .arg(KitPalette::css(KitPalette::navy)));
    connect(submit, &QPushButton::clicked, this, [this] { submitFromFooter(); });
    footer->addWidget(cancel, 1);
    footer->addWidget(submit, 1);
    body()->addLayout(footer);
    // Comes last: it writes into the rows built above and places the add-ons by the position of
    // the entry row.
    fill();
}

void CartLineDialog::fill() {
    const QString name =
        translateDatabase(m_item.itemsNameAr.value_or(QString()), m_item.itemsNameEn.value_or(QString()));
    if (m_name->text() != name) m_name->setText(name);
    fillUnits();
    fillAddons();
    // Follows the two fills because it checks the button of the selected unit and writes the
    // add-ons badge, which must exist by then.
    refresh();
}

QWidget* CartLineDialog::buildUnits() {
    auto* row = new QWidget;
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addStretch(1);
    return row;
}

void CartLineDialog::fillUnits() {
    const QList<ItemUnit>& units = m_choices.units;
    // The buttons already made take the new names; the rest are made or go
    // (an item with no units shows no chooser at all).
    while (m_unitButtons.size() > units.size()) delete m_unitButtons.takeLast();
    auto* lay = static_cast<QHBoxLayout*>(m_unitsRow->layout());
    for (int i = 0; i < units.size(); ++i) {
        const QString name = unitName(units.at(i));
        if (i < m_unitButtons.size()) {
            if (m_unitButtons.at(i)->text() != name) m_unitButtons.at(i)->setText(name);
            continue;
        }
        auto* b = new QPushButton(name);
        b->setObjectName(QStringLiteral("cartDialogUnit_%1").arg(i));
        b->setCheckable(true);
        // The handler holds the position and not the name, so a button reused for another item
        // chooses that item's unit.
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i < m_choices.units.size()) chooseUnit(unitName(m_choices.units.at(i)));
        });
        m_unitButtons.append(b);
        // Inserted at i and not appended, which keeps the buttons ahead of the stretch at the
        // row's end.
        lay->insertWidget(i, b);
    }
    const bool shown = !units.isEmpty();
    // Asks isHidden and not isVisible, because the latter is false for as long as the dialog
    // itself is not on screen.
    if (m_unitsRow->isHidden() == shown) m_unitsRow->setVisible(shown);
    if (m_unitsCaption && m_unitsCaption->isHidden() == shown) m_unitsCaption->setVisible(shown);
}

void CartLineDialog::fillAddons() {
    const bool edit = m_form.kind() == CartLineForm::Kind::Edit;
    const bool shown = !m_choices.addons.isEmpty() && (edit || m_look.addonsOnAdd);
    if (!shown) {
        // An item without add-ons shows no add-on rows at all.
        if (m_addonsBox) {
            // Deleting the box also deletes the header, badge, body, list and model inside it. The
            // pointers are cleared with it, as refreshAddons and the next fillAddons decide by
            // them.
            delete m_addonsBox;
            m_addonsBox = nullptr;
            m_addonsHeader = nullptr;
            m_addonsBody = nullptr;
            m_addonsBadge = nullptr;
            m_addonsList = nullptr;
        }
        return;
    }
    QList<CartAddonsModel::Addon> addons;
    addons.reserve(m_choices.addons.size());
    for (const ItemAddons& a : m_choices.addons) addons.append({addonName(a), CartLineForm::numberOf(a.addonsPrice)});
    if (!m_addonsBox) {
        m_addonsBox = buildAddons(std::move(addons));
        // The add-ons go just above the entry row, wherever that stands; the caption makes its
        // position differ between add and edit.
        m_formColumn->insertWidget(m_formColumn->indexOf(m_entryRow), m_addonsBox);
        return;
    }
    // The model already points at m_form, which was refilled before this, so the new rows show the
    // right ticks. The height is worked out afterwards from those rows.
    m_addonsList->addons()->setAddons(std::move(addons));
    m_addonsList->fitHeight();
    m_addonsBody->setVisible(false);  // collapsed at first
}

QWidget* CartLineDialog::buildAddons(QList<CartAddonsModel::Addon> addons) {
    auto* box = new QWidget;
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    m_addonsHeader = new QPushButton(txt("445"));
    m_addonsHeader->setObjectName(QStringLiteral("cartDialogAddonsHeader"));
    m_addonsHeader->setFlat(true);
    head->addWidget(m_addonsHeader, 1);
    m_addonsBadge = new QLabel;
    m_addonsBadge->setObjectName(QStringLiteral("cartDialogAddonsBadge"));
    head->addWidget(m_addonsBadge);
    lay->addLayout(head);
    m_addonsBody = new QWidget;
    m_addonsBody->setVisible(false);  // collapsed at first
    auto* rows = new QVBoxLayout(m_addonsBody);
    rows->setContentsMargins(0, 0, 0, 0);
    // The box owns the model, so both go together when an item without add-ons is shown.
    auto* model = new CartAddonsModel(&m_form, std::move(addons), box);
    m_addonsList = new CartAddonsList(model);
    rows->addWidget(m_addonsList);
    connect(m_addonsList, &CartAddonsList::partClicked, this, [this](int row, CartAddonsList::Part part) {
        const CartAddonsModel::Addon& a = m_addonsList->addons()->addon(row);
        switch (part) {
        case CartAddonsList::Part::Tick: {
            m_form.tick(a.name, a.price, !m_form.isTicked(a.name));
            // The card grows or shrinks by its quantity's line.
            m_addonsList->addons()->rowChanged(row);
            // The view keeps the sizes it laid out, so the layout is redone to give this card its
            // new height, 36 or 76, before the whole list is fitted to the new sum.
            m_addonsList->doItemsLayout();
            m_addonsList->fitHeight();
            break;
        }
        case CartAddonsList::Part::Minus:
            m_form.addonMinus(a.name);
            m_addonsList->addons()->rowChanged(row);
            break;
        case CartAddonsList::Part::Plus:
            m_form.addonPlus(a.name);
            m_addonsList->addons()->rowChanged(row);
            break;
        }
        // The total and the badge depend on the add-ons, so they follow after a click on any part.
        refresh();
    });
    lay->addWidget(m_addonsBody);
    connect(m_addonsHeader, &QPushButton::clicked, this, [this] { m_addonsBody->setVisible(!m_addonsBody->isVisible()); });
    return box;
}

QWidget* CartLineDialog::buildEntryRow() {
    auto* row = new QWidget;
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);

    m_quantityBox = new QFrame;
    auto* q = new QHBoxLayout(m_quantityBox);
    auto* minus = smallButton(QStringLiteral("-"), QStringLiteral("cartDialogMinus"));
    m_quantityEdit = new QLineEdit;
    m_quantityEdit->setObjectName(QStringLiteral("cartDialogQuantity"));
    NumberField::mark(m_quantityEdit);
    m_quantityEdit->setFixedWidth(50);
    m_quantityEdit->setAlignment(Qt::AlignCenter);
    auto* plus = smallButton(QStringLiteral("+"), QStringLiteral("cartDialogPlus"));
    q->addWidget(minus);
    q->addWidget(m_quantityEdit);
    q->addWidget(plus);
    connect(minus, &QPushButton::clicked, this, [this] {
        m_form.minus();
        refresh();
    });
    connect(plus, &QPushButton::clicked, this, [this] {
        m_form.plus();
        refresh();
    });
    lay->addWidget(m_quantityBox, 2);

    m_priceBox = new QFrame;
    auto* p = new QHBoxLayout(m_priceBox);
    // Only one of m_priceEdit and m_priceBadge is made; the other stays null, and later code tests
    // the pointer instead of the setting.
    if (!m_fixedPrice) {
        auto* icon = new QLabel;
        icon->setPixmap(AppIcons::pixmap(AppIcon::Money, KitPalette::navy, 18));
        p->addWidget(icon);
        m_priceEdit = new QLineEdit;
        m_priceEdit->setObjectName(QStringLiteral("cartDialogPrice"));
        NumberField::mark(m_priceEdit);
        m_priceEdit->setPlaceholderText(txt("58"));
        p->addWidget(m_priceEdit, 1);
    } else {
        // A price the user may not change still says what it is: a coin before it.
        auto* coin = new QLabel;
        coin->setObjectName(QStringLiteral("cartDialogPriceCoin"));
        coin->setPixmap(AppIcons::pixmap(AppIcon::Money, KitPalette::gold, 18));
        p->addWidget(coin);
        m_priceBadge = new QLabel;
        m_priceBadge->setObjectName(QStringLiteral("cartDialogPriceBadge"));
        m_priceBadge->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px; padding: 6px; font-weight: bold;")
                                        .arg(KitPalette::css(KitPalette::cream)));
        p->addWidget(m_priceBadge, 1);
    }
    lay->addWidget(m_priceBox, 3);

    // The keyboard types into the focused field whether the keypad shows or
    // not: a cashier with a keyboard (or a scanner's keys) is never locked out.
    for (QLineEdit* e : {m_quantityEdit, m_priceEdit})
        if (e) e->installEventFilter(this);
    // textEdited fires for typing but not for setText, so the text that refresh writes does not
    // come back here.
    connect(m_quantityEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_form.quantity = t;
        refresh();
    });
    // Enter goes on to the price when it can be typed, else confirms.
    connect(m_quantityEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_priceEdit)
            setActive(CartLineForm::Field::Price);
        else
            submitFromFooter();
    });
    if (m_priceEdit) {
        connect(m_priceEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
            m_form.price = t;
            refresh();
        });
        connect(m_priceEdit, &QLineEdit::returnPressed, this, [this] { submitFromFooter(); });
    }
    return row;
}

QWidget* CartLineDialog::buildKeypad() {
    auto* pad = new QWidget;
    auto* lay = new QVBoxLayout(pad);
    lay->setContentsMargins(0, 0, 0, 0);
    // A calculator's order (7 8 9 / 4 5 6 / 1 2 3) in both reading directions.
    auto* gridHost = new QWidget;
    gridHost->setLayoutDirection(Qt::LeftToRight);
    auto* grid = new QGridLayout(gridHost);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList keys = PaymentOptions::keypadKeys();
    for (int i = 0; i < keys.size(); ++i) {
        // Copied into the handler below, so the button does not depend on the list of keys, which
        // ends with this method.
        const QString key = keys.at(i);
        auto* b = new QPushButton;
        b->setObjectName(QStringLiteral("cartDialogKey_") + key);
        if (key == PaymentOptions::kBackspace)
            b->setIcon(AppIcons::icon(AppIcon::ArrowBack, KitPalette::darkNavy, 20));
        else
            b->setText(key);
        b->setMinimumSize(48, 48);
        // A key must not take the focus, or the field being filled would lose it with the first
        // press.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, key] { pressKey(key); });
        // Three keys to a row: the key at index 4 lands in row 1, column 1, the middle of the nine
        // digits.
        grid->addWidget(b, i / 3, i % 3);
    }
    lay->addWidget(gridHost);
    // With a fixed price there is just one field to type in, so no button to move on is made and
    // m_nextOrSave stays null.
    if (!m_fixedPrice) {
        m_nextOrSave = new QPushButton;
        m_nextOrSave->setObjectName(QStringLiteral("cartDialogNextOrSave"));
        m_nextOrSave->setFocusPolicy(Qt::NoFocus);
        connect(m_nextOrSave, &QPushButton::clicked, this, [this] { pressNextOrSave(); });
        lay->addWidget(m_nextOrSave);
    }
    lay->addStretch(1);
    return pad;
}

void CartLineDialog::pressKey(const QString& key) {
    // The key goes to the form and not to a line edit, so it works without keyboard focus; refresh
    // then shows the result.
    m_form.pressKey(key);
    refresh();
}

// Selects by the name shown and takes over that unit's price, replacing a price typed before. With
// a box at 12 and a piece at 1.5, choosing the piece sets 1.5. Of two units with the same name the
// first wins, and a name that matches none gets the first unit's price.
void CartLineDialog::chooseUnit(const QString& name) {
    selectUnit(name);
    const QList<ItemUnit>& units = m_choices.units;
    if (units.isEmpty()) return;
    ItemUnit chosen = units.first();
    for (const ItemUnit& u : units)
        if (unitName(u) == name) {
            chosen = u;
            break;
        }
    m_form.price = chosen.unitPrice;
    refresh();
}

void CartLineDialog::setActive(CartLineForm::Field field) {
    if (field == CartLineForm::Field::Price && !m_priceEdit) return;
    // Set before the focus moves: setFocus sends a FocusIn through eventFilter, which would call
    // back here if the form still named the other field.
    m_form.active = field;
    (field == CartLineForm::Field::Price ? m_priceEdit : m_quantityEdit)->setFocus();
    refresh();
}

bool CartLineDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
        if (watched == m_quantityEdit && m_form.active != CartLineForm::Field::Quantity)
            setActive(CartLineForm::Field::Quantity);
        else if (watched == m_priceEdit && m_priceEdit && m_form.active != CartLineForm::Field::Price)
            setActive(CartLineForm::Field::Price);
    }
    // The event is passed on, so the field still places its cursor and takes the focus as usual.
    return ItemPanelDialog::eventFilter(watched, event);
}

void CartLineDialog::refresh() {
    // Written only when different, since setText moves the cursor to the end. Typing a digit into
    // the middle of "125" has already put the same text in the form, so the cursor stays put.
    if (m_quantityEdit->text() != m_form.quantity) m_quantityEdit->setText(m_form.quantity);
    if (m_priceEdit && m_priceEdit->text() != m_form.price) m_priceEdit->setText(m_form.price);
    // A fixed price is shown, not typed: an amount, whatever text the unit keeps ("45", "5.0").
    if (m_priceBadge) {
        const QString shown = Money::text(CartLineForm::numberOf(m_form.price));
        if (m_priceBadge->text() != shown) m_priceBadge->setText(shown);
    }
    if (m_shownActive != m_form.active) {
        // Restyled only when the active field moves: a style sheet polishes
        // the box and everything in it again.
        m_shownActive = m_form.active;
        const QString on = QStringLiteral("QFrame { border: 2px solid %1; border-radius: 8px; }").arg(KitPalette::css(KitPalette::gold));
        const QString off = QStringLiteral("QFrame { border: 1px solid %1; border-radius: 8px; }").arg(KitPalette::css(KitPalette::line));
        m_quantityBox->setStyleSheet(m_form.active == CartLineForm::Field::Quantity ? on : off);
        m_priceBox->setStyleSheet(m_form.active == CartLineForm::Field::Price ? on : off);
    }
    const QString total = txt("103") + Money::text(m_form.total());
    if (m_total->text() != total) m_total->setText(total);
    if (m_nextOrSave) {
        const bool quantity = m_form.active == CartLineForm::Field::Quantity;
        m_nextOrSave->setText(lineDialogArabic() ? (quantity ? QStringLiteral("التالي") : QStringLiteral("حفظ"))
                                                 : (quantity ? QStringLiteral("Next") : QStringLiteral("Save")));
    }
    const std::optional<QString>& unit = m_choices.selectedUnit;
    // A click toggles a checkable button by itself, so clicking the selected unit would switch it
    // off; this sets it back. With no unit selected, no button is checked.
    for (QPushButton* b : m_unitButtons) b->setChecked(unit && b->text() == *unit);
    refreshAddons();
}

void CartLineDialog::refreshAddons() {
    // The cards read the form themselves; a click repaints its own card.
    if (!m_addonsBadge) return;
    // The badge shows the add-ons' sum once it is above zero, and otherwise an arrow hinting that
    // the list unfolds.
    m_addonsBadge->setText(m_form.addonsTotal() > 0 ? Money::text(m_form.addonsTotal()) : QStringLiteral("▾"));
}

void CartLineDialog::pressNextOrSave() {
    // The first press moves from quantity to price; the second submits.
    if (m_form.active == CartLineForm::Field::Quantity) {
        setActive(CartLineForm::Field::Price);
        return;
    }
    if (m_form.kind() == CartLineForm::Kind::Add)
        submitAdd();
    else
        applyEdit();  // the dialog stays open
}

// Tells the cashier and returns true when the sale may not go through. The typed quantity is added
// to what SaleStock::inLines returns for the same item and unit, so 3 typed with 4 there is
// checked as 7. The line index goes along, -1 for an add. Without a cart there is nothing to
// check.
bool CartLineDialog::refusedForStock(const std::optional<QString>& unit) {
    if (!m_cart) return false;
    const QString itemId = m_item.itemsId.value_or(QString());
    const double quantity = CartLineForm::numberOf(m_form.quantity) +
                            SaleStock::inLines(m_cart->cartItems, itemId, unit, m_lineIndex);
    const QString why = SaleStock::refusal(
        translateDatabase(m_item.itemsNameAr.value_or(QString()), m_item.itemsNameEn.value_or(QString())),
        m_cart->stockToSell(m_item, unit, m_choices.units), quantity);
    if (why.isEmpty()) return false;
    CustomDefaultDialogs::error(txt("105"), why, QStringLiteral("stockToSell"));
    return true;
}

// True means a question is now open and the caller must stop without changing the cart. A
// confirmed answer runs the caller again from its start, so the form and the stock are checked
// anew, with m_quantityMeant set to keep the same question from returning.
bool CartLineDialog::askedAboutQuantity(const std::function<void()>& again) {
    const double quantity = CartLineForm::numberOf(m_form.quantity);
    if (m_quantityMeant || !QuantityQuestion::needed(quantity)) return false;
    QPointer<CartLineDialog> self(this);
    QuantityQuestion::ask(quantity, [self, again] {
        if (!self) return;
        self->m_quantityMeant = true;
        again();
        // The repeated submit may close the dialog, so the pointer is tested again. The flag is
        // cleared so that a later quantity is asked about afresh.
        if (self) self->m_quantityMeant = false;
    });
    return true;
}

// Settles an open add when the next code is scanned. An empty quantity counts as 1; an invalid
// form, a quantity to be asked about or a stock refusal leaves the dialog waiting. An edit dialog
// reports Finished without its changes being applied here.
MetByNextScan::Outcome CartLineDialog::finishBeforeNextScan() {
    if (m_form.kind() != CartLineForm::Kind::Add) return Outcome::Finished;
    if (m_form.quantity.trimmed().isEmpty()) {
        m_form.quantity = QStringLiteral("1");
        refresh();
    }
    // A quantity to be asked about is the cashier's to settle.
    if (!m_form.valid() || QuantityQuestion::needed(CartLineForm::numberOf(m_form.quantity))) return Outcome::Waits;
    return submitAdd() ? Outcome::Finished : Outcome::Waits;
}

void CartLineDialog::submitFromFooter() {
    if (m_form.kind() == CartLineForm::Kind::Add) {
        submitAdd();
        return;
    }
    // Refused while the dialog still shows what was typed.
    if (m_cart && m_lineIndex >= 0 && m_lineIndex < m_cart->cartItems.size() && refusedForStock(editedUnit())) return;
    accept();
    applyEdit();
}

// Needs a cart and a valid m_lineIndex whenever the item has no units or none is selected, as it
// then reads the unit stored in the line.
std::optional<QString> CartLineDialog::editedUnit() const {
    if (!m_choices.units.isEmpty() && m_choices.selectedUnit) return m_choices.selectedUnit;
    return m_cart->cartItems.at(m_lineIndex).unit;
}

bool CartLineDialog::submitAdd() {
    if (!m_form.valid()) {
        CustomDefaultDialogs::error(txt("105"), txt("225"), QStringLiteral("225"));
        return false;
    }
    if (refusedForStock(m_choices.selectedUnit)) return false;
    // False here also covers an open question: the line may still be added later, when the answer
    // runs submitAdd again.
    if (askedAboutQuantity([this] { submitAdd(); })) return false;
    if (m_cart)
        m_cart->addLine(m_item, m_choices.selectedUnit, CartLineForm::numberOf(m_form.quantity),
                        CartLineForm::numberOf(m_form.price), PosItemBrowser::convertAddonsMapToList(m_form.selection()),
                        m_form.addonsTotal());
    accept();
    return true;
}

bool CartLineDialog::applyEdit() {
    if (!m_form.valid()) {
        CustomDefaultDialogs::error(txt("105"), txt("106"), QStringLiteral("106"));
        return false;
    }
    if (!m_cart || m_lineIndex < 0 || m_lineIndex >= m_cart->cartItems.size()) return false;
    if (refusedForStock(editedUnit())) return false;
    if (askedAboutQuantity([this] { applyEdit(); })) return false;
    if (!m_cart || m_lineIndex < 0 || m_lineIndex >= m_cart->cartItems.size()) return false;
    // A reference into the cart's list, valid only until that list changes, so the writes to it
    // are finished before lineChanged is called.
    CartItemsModel& line = m_cart->cartItems[m_lineIndex];
    line.quantity = CartLineForm::numberOf(m_form.quantity);
    line.price = CartLineForm::numberOf(m_form.price);
    line.addonsTotal = m_form.addonsTotal();
    // Without loaded units the line keeps the unit it had, instead of losing it to an empty
    // selection.
    if (!m_choices.units.isEmpty() && m_choices.selectedUnit) line.unit = m_choices.selectedUnit;
    line.selectedAddons = PosItemBrowser::convertAddonsMapToList(m_form.selection());
    // Stored at once: a restart must not bring the old line back.
    m_cart->lineChanged();
    CustomDefaultDialogs::success(txt("113"), txt("538"));
    return true;
}
