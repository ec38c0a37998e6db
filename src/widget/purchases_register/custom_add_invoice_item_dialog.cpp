/*
 * Builds a new invoice line from an item, a unit, a quantity and a price. The constructor creates
 * the widgets and then loads the items, with saving disabled until takeProducts() has run. Typing
 * goes through setSearch(), which lists matching names; a click goes through pick(), which fixes
 * the item and fills its units. _submit() checks all the input, closes the dialog and passes the
 * line to the add action. m_shown links the rows of the visible list to m_products and has to
 * change together with the list model.
 */
#include "widget/purchases_register/custom_add_invoice_item_dialog.h"
#include "core/functions/latin_digits.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases_register/purchase_line_number.h"
#include "widget/general/number_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

QLabel* addLineError(const QString& name) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setStyleSheet(KitPalette::textSheet(KitPalette::red));
    l->setVisible(false);
    return l;
}

// An empty problem hides the label again, so each check also clears the message left by the one
// before.
void addLineShow(QLabel* error, const QString& problem) {
    error->setText(problem);
    error->setVisible(!problem.isEmpty());
}

QLabel* addLineCaption(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

}  // namespace

CustomAddInvoiceItemDialog::CustomAddInvoiceItemDialog(AddAction onAdd, QWidget* parent)
    : CustomAddInvoiceItemDialog(std::move(onAdd), ProductLoader(), parent) {}

CustomAddInvoiceItemDialog::CustomAddInvoiceItemDialog(AddAction onAdd, ProductLoader loader, QWidget* parent)
    : ItemPanelDialog(AppIcon::Plus, txt("218"), 500, parent), m_onAdd(std::move(onAdd)) {
    setObjectName(QStringLiteral("purchaseAddLineDialog"));
    panel()->setMinimumWidth(420);
    setPanelMaxHeight(680);
    body()->addWidget(addLineCaption(txt("219")));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("purchaseAddSearch"));
    m_search->setPlaceholderText(txt("220"));
    body()->addWidget(m_search);
    m_model = new QStringListModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("purchaseAddProposals"));
    m_list->setModel(m_model);
    m_list->setMaximumHeight(200);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list stays hidden until a search finds something, so an empty box never takes up room.
    m_list->setVisible(false);
    body()->addWidget(m_list);
    m_itemError = addLineError(QStringLiteral("purchaseAddItemError"));
    body()->addWidget(m_itemError);

    body()->addWidget(addLineCaption(txt("197")));
    m_unit = new QComboBox;
    m_unit->setObjectName(QStringLiteral("purchaseAddUnit"));
    body()->addWidget(m_unit);

    auto* numbers = new QHBoxLayout;
    auto* left = new QWidget;
    auto* right = new QWidget;
    m_quantity = numberField(txt("59"), QStringLiteral("purchaseAddQuantity"), &m_quantityError, left);
    m_quantity->setText(QStringLiteral("1"));
    m_price = numberField(txt("58"), QStringLiteral("purchaseAddPrice"), &m_priceError, right);
    numbers->addWidget(left, 1);
    numbers->addWidget(right, 1);
    body()->addLayout(numbers);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("purchaseAddCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_save = new QPushButton(AppIcons::icon(AppIcon::CheckCircle, Qt::white, 16), txt("224"));
    m_save->setObjectName(QStringLiteral("purchaseAddSave"));
    m_save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }")
                              .arg(KitPalette::css(KitPalette::navy)));
    connect(m_save, &QPushButton::clicked, this, [this] { _submit(); });
    buttons->addWidget(cancel, 1);
    buttons->addWidget(m_save, 1);
    body()->addLayout(buttons);

    // textEdited fires for the user's typing only, not for setText(). The setText() calls in
    // setSearch() and pick() therefore don't start another search.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& t) { setSearch(t); });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { pick(i.row()); });
    // This has to come last: a loader may answer at once, and takeProducts() then uses m_save
    // while the constructor is still running.
    loadProducts(loader);
}

// Fills `host` with a caption, the field and a hidden error label, which is returned through
// `error`. The label's object name is derived from the field's: "purchaseAddPrice" gives
// "purchaseAddPriceError".
QLineEdit* CustomAddInvoiceItemDialog::numberField(const QString& label, const QString& name, QLabel** error,
                                                        QWidget* host) {
    auto* col = new QVBoxLayout(host);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(addLineCaption(label));
    QLineEdit* edit = NumberField::make(name);
    edit->setPlaceholderText(txt("222") + label);
    col->addWidget(edit);
    *error = addLineError(name + QStringLiteral("Error"));
    col->addWidget(*error);
    return edit;
}

// Saving is blocked first and released in takeProducts(), so each path has to end there. A given
// loader may answer later; the local store is read directly, before this method returns.
void CustomAddInvoiceItemDialog::loadProducts(const ProductLoader& loader) {
    m_loading = true;
    m_save->setEnabled(false);
    if (loader) {
        // A closed dialog is the receiver no more: a late list changes nothing.
        QPointer<CustomAddInvoiceItemDialog> self(this);
        loader(this, [self](const std::optional<QVariantList>& products) {
            if (self) self->takeProducts(products);
        });
        return;
    }
    const QVariantMap reply = LocalPurchasesInvoiceData().getItemsAndUnit();
    if (!CrudOutcome::succeeded(reply)) takeProducts(std::nullopt);
    else takeProducts(reply.value(QStringLiteral("data")).toList());
}

// std::nullopt means the items couldn't be read and brings up an error message, while an empty
// list is accepted silently. Saving is enabled again in both cases, but with no products nothing
// can be picked, and _submit() then stops at the item error.
void CustomAddInvoiceItemDialog::takeProducts(const std::optional<QVariantList>& products) {
    m_products.clear();
    if (!products) {
        CustomDefaultDialogs::error(txt("105"), txt("217"));
    } else {
        for (const QVariant& v : *products) {
            const QVariantMap m = v.toMap();
            Product p;
            p.id = m.value(QStringLiteral("items_id")).toString();
            p.name = translateDatabase(m.value(QStringLiteral("items_name_ar")).toString(),
                                       m.value(QStringLiteral("items_name_en")).toString());
            // Only a list of units counts: a text there would read as a list of its characters.
            const QVariant units = m.value(QStringLiteral("units"));
            if (units.typeId() == QMetaType::QVariantList) {
                for (const QVariant& u : units.toList()) {
                    const QVariantMap um = u.toMap();
                    p.units << translateDatabase(um.value(QStringLiteral("unit_name_ar")).toString(),
                                                 um.value(QStringLiteral("unit_name_en")).toString());
                }
            }
            m_products.append(std::move(p));
        }
    }
    m_loading = false;
    m_save->setEnabled(true);
}

// Matches like setSearch(), but leaves m_shown and the visible list alone. An empty text needs its
// own exit, because contains() is true for an empty needle and would return the whole catalogue.
QStringList CustomAddInvoiceItemDialog::proposalsFor(const QString& text) const {
    QStringList out;
    if (text.isEmpty()) return out;
    const QString needle = text.toLower();
    for (const Product& p : m_products)
        if (p.name.toLower().contains(needle)) out << p.name;
    return out;
}

void CustomAddInvoiceItemDialog::setSearch(const QString& text) {
    // When the user types, the field already holds this text. Setting it again would move the
    // cursor to the end, so it is set only when the call brings a different text.
    if (m_search->text() != text) m_search->setText(text);
    m_shown.clear();
    QStringList names;
    if (!text.isEmpty()) {
        const QString needle = text.toLower();
        for (int i = 0; i < m_products.size(); ++i)
            if (m_products.at(i).name.toLower().contains(needle)) {
                // Both lists grow together, so a row of the view is also a position in m_shown.
                // With Apple, Bread and Grape, "ap" gives m_shown {0, 2}, and row 1 leads to
                // product 2, Grape.
                m_shown << i;
                names << m_products.at(i).name;
            }
    }
    m_model->setStringList(names);
    m_list->setVisible(!names.isEmpty());
}

void CustomAddInvoiceItemDialog::pick(int row) {
    if (row < 0 || row >= m_shown.size()) return;
    // The product index is kept rather than the row, because the rows are cleared below. Names may
    // repeat, so the index is also what tells two items with the same name apart.
    m_selected = m_shown.at(row);
    const Product& p = m_products.at(*m_selected);
    m_search->setText(p.name);
    // The units of an item picked earlier must go first, or the box would offer units the new item
    // doesn't have.
    m_unit->clear();
    m_unit->addItems(p.units);
    m_shown.clear();
    m_model->setStringList({});
    m_list->setVisible(false);
    addLineShow(m_itemError, QString());
}

// All three checks run and show their result before the return, so the user sees each problem at
// once.
void CustomAddInvoiceItemDialog::_submit() {
    const QString itemProblem = m_selected ? QString() : txt("221");
    const QString quantityProblem = PurchaseLineNumber::problem(m_quantity->text());
    const QString priceProblem = PurchaseLineNumber::problem(m_price->text());
    addLineShow(m_itemError, itemProblem);
    addLineShow(m_quantityError, quantityProblem);
    addLineShow(m_priceError, priceProblem);
    if (!itemProblem.isEmpty() || !quantityProblem.isEmpty() || !priceProblem.isEmpty()) return;
    const Product& p = m_products.at(*m_selected);
    // The numbers are passed on as texts, trimmed at both ends, so "2.5 " becomes "2.5". An item
    // without units gives an invalid QVariant for "unit" instead of an empty text.
    QVariantMap line{{QStringLiteral("items_id"), p.id},
                     {QStringLiteral("items_name"), p.name},
                     {QStringLiteral("quantity"), latinDigits(m_quantity->text()).trimmed()},
                     {QStringLiteral("unit_price"), latinDigits(m_price->text()).trimmed()},
                     {QStringLiteral("unit"), m_unit->count() ? QVariant(m_unit->currentText()) : QVariant()}};
    // The action is copied and the line is complete before accept(), so nothing after the close
    // reads the dialog's members or fields.
    const AddAction onAdd = m_onAdd;
    accept();
    if (onAdd) onAdd(line);
}
