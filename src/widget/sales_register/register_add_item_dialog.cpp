/*
 * Adds an item to an invoice from a searchable list, with its unit, add-ons, quantity and price.
 * The dialog's members hold what is chosen and typed; handlers change them and call redraw(),
 * which writes them back into the widgets. A Source bundles the browser, the unit and add-on lists
 * and the functions for loading, stock and adding, so the same dialog runs on different data.
 * Picking an item loads its lists, and submit() checks the input and the stock, closes the dialog
 * and then passes the line on.
 */
#include "widget/sales_register/register_add_item_dialog.h"
#include "data/data_source/local/items/local_items_store.h"
#include "controller/sales/sale_stock.h"
#include "core/functions/latin_digits.h"

#include "controller/items/item_add_controller.h"
#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "controller/sales/sales_invoice_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/pos/custom_local_sales_chose_units.h"
#include "widget/sales_register/register_keyboard.h"
#include "widget/general/number_field.h"

#include <algorithm>
#include <QAbstractListModel>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// The item source's shown items, read in place a page at a time.
class RegisterItemListModel : public QAbstractListModel {
public:
    explicit RegisterItemListModel(PosItemBrowser* source, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_source(source) {}

    // A flat list: a valid parent means a row is being asked for children, and it has none.
    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid() || !m_source) return 0;
        return m_source->filteredCount();
    }
    // Hands out the source's own item, so row must be below rowCount(); data() and selectItemAt()
    // check this first.
    const ItemsModel& itemAt(int row) const { return m_source->filteredAt(row); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const ItemsModel& item = itemAt(index.row());
        if (role == Qt::DisplayRole) {
            const QString name = translateDatabase(item.itemsNameAr.value_or(QString()), item.itemsNameEn.value_or(QString()));
            const QString barcode = item.itemsBarcode.value_or(QString());
            return barcode.isEmpty() ? name : name + QStringLiteral("\n") + barcode;
        }
        return {};
    }
    // Nothing happens between begin and end because the rows live in the source. The reset makes
    // views read them again and drops their current row and selection.
    void reload() {
        beginResetModel();
        endResetModel();
    }

private:
    PosItemBrowser* m_source;
};

namespace {

QString addItemFieldLook(bool current) {
    return current ? QStringLiteral("QLineEdit { border: 2px solid %1; background: %2; border-radius: 8px; padding: 6px; }")
                         .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08)))
                   : QStringLiteral("QLineEdit { border: 1px solid %1; background: white; border-radius: 8px; padding: 6px; }")
                         .arg(KitPalette::css(KitPalette::line));
}

// A text read as a whole number; "2.5" or letters count as 0.
int addItemWhole(const QString& text) {
    // The upper limit keeps the cast to int, and one more added by quantityPlus(), in range. So
    // "12" gives 12, while "0", "-3" and "1000000001" give 0.
    const std::optional<qint64> v = typedWholeNumber(text);
    return v && *v > 0 && *v <= 1000000000 ? int(*v) : 0;
}

}  // namespace

// Builds the Source for the local store. Controllers that are already registered are used, so
// their state is shared with whoever else holds them; missing ones are created with owner.
RegisterAddItemDialog::Source RegisterAddItemDialog::localSource(SalesInvoiceViewControllerImp* controller,
                                                                QObject* owner) {
    Source src;
    auto* browser = Services::find<SalesInvoiceAddControllerImp>();
    if (!browser) {
        browser = new SalesInvoiceAddControllerImp(std::make_unique<LocalItemPages>(), owner);
        // A browser made here has to be started by hand; a registered one is taken as it is.
        browser->onInit();
    }
    auto* items = Services::find<ItemAddController>();
    if (!items) items = new ItemAddController(std::make_unique<LocalItemsStore>(), owner);
    src.browser = browser;
    src.takeUnitsOf(items);
    src.load = [items](const QString& id, std::function<void()> done) {
        items->getUnitsForItem(id);
        items->getAddonsForItem(id);
        // The two calls before fill the lists directly, so done() runs before load returns and the
        // dialog can read units and add-ons at once.
        done();
    };
    src.stockToSell = [](const ItemsModel& item, const std::optional<QString>& unit) {
        return SaleStock::local(item.itemsId.value_or(QString()), unit);
    };
    src.addThrough(controller);
    return src;
}

RegisterAddItemDialog::RegisterAddItemDialog(SalesInvoiceViewControllerImp* controller, QWidget* parent)
    : ItemPanelDialog(AppIcon::ShoppingCart, txt("48"), 760, parent) {
    // Set in the body, not the initializer list, because the dialog itself is passed as the owner;
    // build() needs a filled m_s and comes after it.
    m_s = localSource(controller, this);
    build();
}

RegisterAddItemDialog::RegisterAddItemDialog(Source source, QWidget* parent)
    : ItemPanelDialog(AppIcon::ShoppingCart, txt("48"), 760, parent), m_s(std::move(source)) {
    build();
}

// Creates the widgets and connects them, for both constructors. It uses m_s.browser straight away,
// so a Source without a browser cannot be used.
void RegisterAddItemDialog::build() {
    setObjectName(QStringLiteral("registerAddItemDialog"));
    // The browser can outlive this dialog, and a search left in it would hide items while the
    // search field here starts empty.
    m_s.browser->clearSearch();
    m_keyboardOn = prefs().getBool(QStringLiteral("use_custom_keyboard"), true);
    // Only a stored "off" makes the price a field.
    m_priceEditable = !prefs().getBool(QStringLiteral("use_fixed_price"), true);

    // Room for the content and, beside it, a keyboard of touch-sized keys.
    panel()->setMinimumSize(m_keyboardOn ? 740 : 520, 520);
    auto* bodyRow = new QHBoxLayout;
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);

    m_searchField = new QLineEdit;
    m_searchField->setObjectName(QStringLiteral("registerAddSearch"));
    m_searchField->setPlaceholderText(txt("220"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_searchField->installEventFilter(this);
    // redraw() also writes this field, and setText() fires textChanged. The comparison stops that
    // from starting the same search a second time.
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != m_search) setSearch(t);
    });
    col->addWidget(m_searchField);

    m_model = new RegisterItemListModel(m_s.browser, this);
    // An online browser's lists may arrive while the dialog is open.
    connect(m_s.browser, &Controller::changed, this, [this] {
        // The model is reset before redraw(), which decides from its row count whether to show the
        // list or the "no results" label.
        m_model->reload();
        redraw();
    });
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("registerAddItemList"));
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setMaximumHeight(260);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { selectItemAt(i.row()); });
    col->addWidget(m_list);
    m_noResults = new QLabel(txt("1977"));
    m_noResults->setObjectName(QStringLiteral("registerAddNoResults"));
    m_noResults->setAlignment(Qt::AlignCenter);
    m_noResults->setMinimumHeight(140);
    col->addWidget(m_noResults);

    m_selectedCard = new QFrame;
    auto* card = new QHBoxLayout(m_selectedCard);
    auto* tick = new QLabel;
    tick->setPixmap(AppIcons::pixmap(AppIcon::CheckCircle, KitPalette::green, 20));
    card->addWidget(tick);
    card->addWidget(new QLabel(txt("1978")));
    m_selectedName = new QLabel;
    m_selectedName->setObjectName(QStringLiteral("registerAddSelectedName"));
    m_selectedName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    card->addWidget(m_selectedName, 1);
    auto* clear = new QToolButton;
    clear->setObjectName(QStringLiteral("registerAddClearItem"));
    clear->setIcon(AppIcons::icon(AppIcon::Close, KitPalette::red, 18));
    connect(clear, &QToolButton::clicked, this, &RegisterAddItemDialog::clearItem);
    card->addWidget(clear);
    col->addWidget(m_selectedCard);

    m_unitSection = new QWidget;
    auto* unitCol = new QVBoxLayout(m_unitSection);
    unitCol->setContentsMargins(0, 0, 0, 0);
    unitCol->addWidget(new QLabel(txt("197")));
    // The chooser gets the Source's functions instead of a controller, and a choice comes back
    // through chooseUnit().
    m_units = new CustomLocalSalesChoseUnits(
        CustomLocalSalesChoseUnits::Units{m_s.unitsOwner, m_s.units, m_s.selectedUnit, m_s.setSelectedUnit},
        [this](const QString& n) { chooseUnit(n); });
    m_units->setObjectName(QStringLiteral("registerAddUnits"));
    m_units->setPlaceholderText(txt("216"));
    unitCol->addWidget(m_units);
    col->addWidget(m_unitSection);

    m_addonsSection = new QWidget;
    auto* addonsCol = new QVBoxLayout(m_addonsSection);
    addonsCol->setContentsMargins(0, 0, 0, 0);
    auto* addonsHead = new QHBoxLayout;
    m_addonsHeader = new QToolButton;
    m_addonsHeader->setObjectName(QStringLiteral("registerAddAddonsHeader"));
    m_addonsHeader->setText(txt("445"));
    m_addonsHeader->setCheckable(true);
    m_addonsHeader->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addonsHead->addWidget(m_addonsHeader, 1);
    m_addonsBadge = new QLabel;
    m_addonsBadge->setObjectName(QStringLiteral("registerAddAddonsBadge"));
    addonsHead->addWidget(m_addonsBadge);
    addonsCol->addLayout(addonsHead);
    m_addonsBody = new QWidget;
    auto* addonsBodyCol = new QVBoxLayout(m_addonsBody);
    addonsBodyCol->setContentsMargins(0, 0, 0, 0);
    // Hidden to match the header, which starts unchecked; from then on the header's toggled signal
    // shows and hides the add-ons.
    m_addonsBody->hide();
    addonsCol->addWidget(m_addonsBody);
    connect(m_addonsHeader, &QToolButton::toggled, m_addonsBody, &QWidget::setVisible);
    col->addWidget(m_addonsSection);

    m_quantityRow = new QWidget;
    auto* qp = new QHBoxLayout(m_quantityRow);
    qp->setContentsMargins(0, 0, 0, 0);
    auto* qBox = new QHBoxLayout;
    auto* minus = new QToolButton;
    minus->setObjectName(QStringLiteral("registerAddQuantityMinus"));
    minus->setIcon(AppIcons::icon(AppIcon::Minus, KitPalette::navy, 18));
    m_quantityField = new QLineEdit;
    m_quantityField->setObjectName(QStringLiteral("registerAddQuantity"));
    NumberField::mark(m_quantityField);
    m_quantityField->setAlignment(Qt::AlignCenter);
    auto* plus = new QToolButton;
    plus->setObjectName(QStringLiteral("registerAddQuantityPlus"));
    plus->setIcon(AppIcons::icon(AppIcon::Plus, KitPalette::navy, 18));
    qBox->addWidget(minus);
    qBox->addWidget(m_quantityField, 1);
    qBox->addWidget(plus);
    qp->addLayout(qBox, 2);
    m_priceField = new QLineEdit;
    m_priceField->setObjectName(QStringLiteral("registerAddPrice"));
    NumberField::mark(m_priceField);
    m_priceField->setAlignment(Qt::AlignCenter);
    m_priceField->addAction(AppIcons::icon(AppIcon::Money, KitPalette::green, 18), QLineEdit::LeadingPosition);
    if (m_priceEditable) m_priceField->setPlaceholderText(txt("58"));
    qp->addWidget(m_priceField, 3);
    col->addWidget(m_quantityRow);
    connect(minus, &QToolButton::clicked, this, &RegisterAddItemDialog::quantityMinus);
    connect(plus, &QToolButton::clicked, this, &RegisterAddItemDialog::quantityPlus);
    for (QLineEdit* f : {m_quantityField, m_priceField}) f->installEventFilter(this);
    // The keyboard types into the focused field beside the on-screen keys.
    m_priceField->setReadOnly(!m_priceEditable);
    // textEdited reports typing only, so the text redraw() puts into the field does not return
    // here.
    connect(m_quantityField, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_quantity = t;
        redraw();
    });
    connect(m_priceField, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_price = t;
        redraw();
    });
    // Enter goes on to a price that can be typed, else confirms.
    connect(m_quantityField, &QLineEdit::returnPressed, this, [this] {
        if (!m_priceEditable) {
            submit();
            return;
        }
        setTarget(Target::Price);
        m_priceField->setFocus();
    });
    connect(m_priceField, &QLineEdit::returnPressed, this, [this] {
        if (m_priceEditable) submit();
    });

    m_totalLabel = new QLabel;
    m_totalLabel->setObjectName(QStringLiteral("registerAddTotal"));
    m_totalLabel->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    col->addWidget(m_totalLabel);
    col->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    bodyRow->addWidget(scroll, 2);
    if (m_keyboardOn) {
        // The on-screen keys go through pressKey() and act on m_target, not on the widget that has
        // the focus.
        m_keyboard = new RegisterKeyboard([this](const QString& k) { pressKey(k); }, [this] { pressEnterKey(); });
        bodyRow->addWidget(m_keyboard, 1);
    }
    body()->addLayout(bodyRow, 1);

    auto* footer = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("registerAddCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_addButton = new QPushButton(txt("30"));
    m_addButton->setObjectName(QStringLiteral("registerAddSubmit"));
    m_addButton->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 8px;").arg(KitPalette::css(KitPalette::navy)));
    // The button stays enabled without an item; a tap then does nothing.
    connect(m_addButton, &QPushButton::clicked, this, [this] {
        if (m_item) submit();
    });
    footer->addWidget(cancel, 1);
    footer->addWidget(m_addButton, 1);
    body()->addLayout(footer);
    redraw();
}

double RegisterAddItemDialog::total() const {
    return typedNumberOr0(m_quantity) * typedNumberOr0(m_price) + m_addonsTotal;
}

// Notes which field was pressed, so the on-screen keys write there. The event is passed on, so the
// field still handles the press itself; a fixed price never becomes the target.
bool RegisterAddItemDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_searchField) setTarget(Target::Search);
        else if (watched == m_quantityField) setTarget(Target::Quantity);
        else if (watched == m_priceField && m_priceEditable) setTarget(Target::Price);
    }
    return ItemPanelDialog::eventFilter(watched, event);
}

void RegisterAddItemDialog::setTarget(Target target) {
    m_target = target;
    redraw();
}

// m_search is stored before the query goes out, because the browser's changed signal may run
// redraw(), which would otherwise write the old text back into the field.
void RegisterAddItemDialog::setSearch(const QString& text) {
    m_search = text;
    // The list follows the browser's answer (its changed()).
    m_s.browser->setSearchQuery(text);
    redraw();
}

// The name in the user's language also identifies a chosen add-on in m_addons, so the lookups
// there must use this same text. index must lie within the Source's add-ons.
QString RegisterAddItemDialog::addonShownName(int index) const {
    const ItemAddons& a = m_s.addons().at(index);
    return translateDatabase(a.addonsNameAr, a.addonsNameEn);
}

// Makes the row's item the chosen one and asks for its units and add-ons. The list is hidden while
// an item is chosen, so clearItem() comes between two picks and is what empties the quantity,
// price and add-ons.
void RegisterAddItemDialog::selectItemAt(int row) {
    if (row < 0 || row >= m_model->rowCount()) return;
    m_item = m_model->itemAt(row);
    const QString id = m_item->itemsId.value_or(QString());
    // The dialog redraws once both lists are in (at once for the store).
    QPointer<RegisterAddItemDialog> self(this);
    m_s.load(id, [self, id] {
        // An answer may arrive late. It is dropped if the dialog is gone, the choice was cleared
        // or another item has been picked, so one item's unit and price never land on another.
        if (!self || !self->m_item || self->m_item->itemsId.value_or(QString()) != id) return;
        const QList<ItemUnit>& units = self->m_s.units();
        // The first unit is chosen in advance and brings its price. An item without units leaves
        // unit and price untouched.
        if (!units.isEmpty()) {
            const QString name = translateDatabase(units.first().unitNameAr, units.first().unitNameEn);
            self->m_unit = name;
            self->m_price = units.first().unitPrice;
            self->m_s.setSelectedUnit(name);
        }
        self->rebuildAddons();
        self->redraw();
    });
    // Shows the chosen item's name at once, even when its lists are still on their way.
    redraw();
}

// Forgets the item and what was entered for it. The search text stays, so the list comes back with
// the same results, and the reload removes the mark from the row picked before.
void RegisterAddItemDialog::clearItem() {
    m_item.reset();
    m_unit.reset();
    m_addons.clear();
    m_addonsTotal = 0;
    m_quantity.clear();
    m_price.clear();
    m_model->reload();
    redraw();
}

// Switches the unit and takes over its price, which replaces a price typed by hand. If two units
// share a name, the first one counts.
void RegisterAddItemDialog::chooseUnit(const QString& name) {
    const QList<ItemUnit>& units = m_s.units();
    if (units.isEmpty()) return;
    const ItemUnit* chosen = &units.first();
    for (const ItemUnit& u : units)
        if (translateDatabase(u.unitNameAr, u.unitNameEn) == name) {
            chosen = &u;
            break;
        }
    m_s.setSelectedUnit(name);
    m_unit = name;
    m_price = chosen->unitPrice;
    redraw();
}

// Sums from the start instead of adjusting the old total, so the total cannot drift from the list:
// 2 at 1.5 and 1 at 3 give 6. It has to run after every change to m_addons.
void RegisterAddItemDialog::recomputeAddons() {
    double sum = 0;
    for (const auto& a : m_addons) sum += a.second.value(QStringLiteral("quantity")).toInt() * JsonRead::safeDouble(a.second.value(QStringLiteral("price")));
    m_addonsTotal = sum;
}

// Takes the add-on out if it is chosen, else adds it with quantity 1. Removing it forgets its
// quantity, so choosing it again starts from 1.
void RegisterAddItemDialog::toggleAddon(const QString& shownName, double price) {
    for (qsizetype i = 0; i < m_addons.size(); ++i)
        if (m_addons.at(i).first == shownName) {
            m_addons.removeAt(i);
            // The sum comes first, then the rows, then redraw(), which shows the badge and total
            // from the new sum.
            recomputeAddons();
            rebuildAddons();
            redraw();
            return;
        }
    m_addons.append({shownName, QVariantMap{{QStringLiteral("quantity"), 1}, {QStringLiteral("price"), price}}});
    recomputeAddons();
    rebuildAddons();
    redraw();
}

void RegisterAddItemDialog::addonPlus(const QString& shownName) {
    for (auto& a : m_addons)
        if (a.first == shownName) a.second[QStringLiteral("quantity")] = a.second.value(QStringLiteral("quantity")).toInt() + 1;
    recomputeAddons();
    rebuildAddons();
    redraw();
}

// Stops at 1; the add-on's check box is the way to remove it.
void RegisterAddItemDialog::addonMinus(const QString& shownName) {
    for (auto& a : m_addons)
        if (a.first == shownName && a.second.value(QStringLiteral("quantity")).toInt() > 1)
            a.second[QStringLiteral("quantity")] = a.second.value(QStringLiteral("quantity")).toInt() - 1;
    recomputeAddons();
    rebuildAddons();
    redraw();
}

// Counts up from the whole number read, so an empty field becomes 1, and so does "2.5", which
// reads as 0.
void RegisterAddItemDialog::quantityPlus() {
    m_quantity = QString::number(addItemWhole(m_quantity) + 1);
    redraw();
}

void RegisterAddItemDialog::quantityMinus() {
    const int q = addItemWhole(m_quantity);
    // The quantity does not go below 1 this way, and an empty or unreadable text is left as it
    // stands.
    if (q > 1) m_quantity = QString::number(q - 1);
    redraw();
}

// Applies one on-screen key to the text of the current target. The members are changed, not the
// line edits; redraw() then copies the text into the fields.
void RegisterAddItemDialog::pressKey(const QString& key) {
    // With a fixed price the keys leave the price alone, as at the till.
    if (m_target == Target::Price && !m_priceEditable) return;
    // A reference, so the edits below change the member itself.
    QString& text = m_target == Target::Search ? m_search : (m_target == Target::Quantity ? m_quantity : m_price);
    const KeyboardMode mode = m_keyboard ? m_keyboard->modeState()->mode() : KeyboardMode::numbers;
    if (key == QStringLiteral("⌫")) {
        if (!text.isEmpty()) text.chop(1);
    } else if (key == QLatin1String(".")) {
        // A point is accepted in the price and only once: after "12.5" another point is ignored.
        if (m_target != Target::Price || text.contains(QLatin1Char('.'))) return;
        text += key;
    } else {
        // Quantity and price take keys in number mode only, so letters can reach nothing but the
        // search.
        if (m_target != Target::Search && mode != KeyboardMode::numbers) return;
        text += key;
    }
    // redraw() will find the field's text different and set it, but the textChanged handler sees
    // it equal to m_search, so the query has to be sent here.
    if (m_target == Target::Search) m_s.browser->setSearchQuery(m_search);
    redraw();
}

// Goes from quantity to price and from price to submit(). With a fixed price, or while searching,
// the key does nothing, and redraw() leaves its label empty to match.
void RegisterAddItemDialog::pressEnterKey() {
    if (m_target == Target::Quantity) {
        if (m_priceEditable) setTarget(Target::Price);
    } else if (m_target == Target::Price && m_priceEditable) {
        if (m_item) submit();
    }
}

// Checks the entry, closes the dialog and passes the line to the Source's add function. A refusal
// returns before accept(), so the dialog stays open with its input.
void RegisterAddItemDialog::submit() {
    if (!m_item) return;
    const int q = addItemWhole(m_quantity);
    const double p = typedNumberOr0(m_price);
    // The quantity must be a whole number above 0: "2.5" reads as 0 and is refused, like an empty
    // or zero price.
    if (q <= 0 || p <= 0) {
        CustomDefaultDialogs::error(txt("105"), txt("225"));
        return;
    }
    // Turns the chosen add-ons into maps with the keys add() receives; each price is the one for a
    // single piece, with the quantity beside it.
    QVariantList addons;
    for (const auto& a : m_addons)
        addons.append(QVariantMap{{QStringLiteral("addons_name"), a.first},
                                  {QStringLiteral("addons_quantity"), a.second.value(QStringLiteral("quantity")).toInt()},
                                  {QStringLiteral("addons_price"), JsonRead::safeDouble(a.second.value(QStringLiteral("price")))}});
    // A Source without an invoice function passes 0 as the invoice id.
    const qint64 invoiceId = m_s.invoiceId ? m_s.invoiceId() : 0;
    const qint64 itemId = m_item->itemsId.value_or(QString()).toLongLong();
    const QString name = translateDatabase(m_item->itemsNameAr.value_or(QString()), m_item->itemsNameEn.value_or(QString()));
    const QString unit = m_unit.value_or(QString());
    // More than the stock lets the sale take is refused here as the store
    // would refuse it, the dialog left as typed.
    if (const QString why = SaleStock::refusal(name, m_s.stockToSell ? m_s.stockToSell(*m_item, m_unit) : std::nullopt, q);
        !why.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), why, QStringLiteral("stockToSell"));
        return;
    }
    const double addonsTotal = m_addonsTotal;
    // Closed first: the controller's own message is the one the user sees.
    const auto add = m_s.add;
    accept();
    // The line total follows total(): 3 at 10.5 with add-ons of 4 pass 35.5, along with the bare
    // unit price 10.5.
    if (add) add(addons, invoiceId, itemId, name, unit, addonsTotal, q, q * p + addonsTotal, p);
}

// Finds the amount label of a chosen add-on by its "addon" property. Null means that the rows are
// not built yet or the add-on is not chosen, as only chosen ones have this label.
QLabel* RegisterAddItemDialog::addonBadge(const QString& shownName) const {
    if (!m_addonRows) return nullptr;
    for (QLabel* l : m_addonRows->findChildren<QLabel*>(QStringLiteral("registerAddonSubtotal")))
        if (l->property("addon").toString() == shownName) return l;
    return nullptr;
}

// Builds the add-on rows anew from the Source's list and m_addons. The choices live in m_addons
// and not in the check boxes, so they survive the rebuild.
void RegisterAddItemDialog::rebuildAddons() {
    if (m_addonRows) {
        m_addonRows->hide();
        // The rebuild is often started by a click on a box or button inside these very rows.
        // Deleting them at once would destroy the sender during its own signal, so they are hidden
        // now and deleted later.
        m_addonRows->deleteLater();
    }
    m_addonRows = new QWidget;
    auto* col = new QVBoxLayout(m_addonRows);
    col->setContentsMargins(0, 0, 0, 0);
    const QList<ItemAddons>& all = m_s.addons();
    for (int i = 0; i < all.size(); ++i) {
        const QString name = addonShownName(i);
        const double price = JsonRead::safeDouble(all.at(i).addonsPrice);
        // Matched by shown name; an add-on found here is drawn checked and gets the quantity line
        // below.
        const auto sel = std::find_if(m_addons.cbegin(), m_addons.cend(), [&name](const auto& a) { return a.first == name; });
        const bool on = sel != m_addons.cend();
        auto* row = new QWidget;
        auto* rc = new QVBoxLayout(row);
        auto* top = new QHBoxLayout;
        auto* box = new QCheckBox(name);
        box->setObjectName(QStringLiteral("registerAddonCheck"));
        box->setChecked(on);
        if (on) box->setStyleSheet(QStringLiteral("font-weight: bold;"));
        // Name and price are captured by value, as the loop's variables are gone when the click
        // comes.
        connect(box, &QCheckBox::clicked, this, [this, name, price] { toggleAddon(name, price); });
        top->addWidget(box, 1);
        top->addWidget(new QLabel(Print::money(price)));
        rc->addLayout(top);
        if (on) {
            const int q = sel->second.value(QStringLiteral("quantity")).toInt();
            auto* second = new QHBoxLayout;
            second->addWidget(new QLabel(txt("264")));
            auto* m = new QToolButton;
            m->setText(QStringLiteral("-"));
            m->setObjectName(QStringLiteral("registerAddonMinus"));
            connect(m, &QToolButton::clicked, this, [this, name] { addonMinus(name); });
            auto* p = new QToolButton;
            p->setText(QStringLiteral("+"));
            p->setObjectName(QStringLiteral("registerAddonPlus"));
            connect(p, &QToolButton::clicked, this, [this, name] { addonPlus(name); });
            // The add-on's own amount: 2 at 1.5 show 3.
            auto* sub = new QLabel(Print::money(price * q));
            sub->setObjectName(QStringLiteral("registerAddonSubtotal"));
            sub->setProperty("addon", name);
            second->addWidget(m);
            second->addWidget(new QLabel(QString::number(q)));
            second->addWidget(p);
            second->addStretch(1);
            second->addWidget(sub);
            rc->addLayout(second);
            row->setStyleSheet(QStringLiteral("background: %1;").arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.06))));
        }
        col->addWidget(row);
    }
    m_addonsBody->layout()->addWidget(m_addonRows);
}

// Brings the widgets in line with the members: the list or "no results" label without an item, the
// entry sections with one. It runs after every change, so it only displays and must not alter the
// choice.
void RegisterAddItemDialog::redraw() {
    const bool selected = m_item.has_value();
    const bool anyItems = m_model->rowCount() > 0;
    m_list->setVisible(!selected && anyItems);
    m_noResults->setVisible(!selected && !anyItems);
    m_selectedCard->setVisible(selected);
    if (selected)
        m_selectedName->setText(translateDatabase(m_item->itemsNameAr.value_or(QString()), m_item->itemsNameEn.value_or(QString())));
    m_unitSection->setVisible(selected && !m_s.units().isEmpty());
    // isVisibleTo() tells whether the section would show once the dialog does. isVisible() would
    // be false until the dialog is on screen, and the chooser would not be rebuilt then.
    if (m_unitSection->isVisibleTo(this)) m_units->rebuild();
    m_addonsSection->setVisible(selected && !m_s.addons().isEmpty());
    // The sum replaces the arrow only when it is above 0, so free add-ons leave the arrow in
    // place.
    m_addonsBadge->setText(m_addonsTotal > 0 ? Print::money(m_addonsTotal) : QStringLiteral("▾"));
    m_quantityRow->setVisible(selected);
    m_totalLabel->setVisible(selected);
    // The fields are written only when their text differs, since setText() moves the cursor to the
    // end and would disturb someone typing in the middle.
    if (m_searchField->text() != m_search) m_searchField->setText(m_search);
    if (m_quantityField->text() != m_quantity) m_quantityField->setText(m_quantity);
    // A fixed price is shown, not typed: an amount, whatever text the unit keeps ("10.0").
    const QString shownPrice = m_priceEditable || m_price.isEmpty() ? m_price : Print::money(m_price.toDouble());
    if (m_priceField->text() != shownPrice) m_priceField->setText(shownPrice);
    m_searchField->setStyleSheet(addItemFieldLook(m_target == Target::Search));
    m_quantityField->setStyleSheet(addItemFieldLook(m_target == Target::Quantity));
    m_priceField->setStyleSheet(addItemFieldLook(m_target == Target::Price));
    m_totalLabel->setText(txt("103") + Print::money(total()));
    if (m_keyboard) {
        // The label follows what pressEnterKey() would do for the same target, so the two have to
        // be changed together.
        QString enter;
        if (m_priceEditable && m_target == Target::Quantity) enter = QStringLiteral("Next");
        else if (m_priceEditable && m_target == Target::Price) enter = QStringLiteral("Enter");
        m_keyboard->setEnterLabel(enter);
    }
}
