// The purchase order's item picker: the catalogue as a ticked list, and the
// shown item's quantity, unit and price.
#include "widget/purchase_orders/purchase_order_form_widget.h"
#include "widget/purchase_orders/purchase_order_form_parts.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/dialog_host.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

using namespace PurchaseOrderFormParts;

// ---------------------------------------------------------------- picker

ItemPickerModel::ItemPickerModel(const QList<ItemsModel>* items, QObject* parent)
    : QAbstractListModel(parent), m_items(items) {
    // Both names are lower-cased once here, so a search need not convert the catalogue again. The
    // two name lists line up with the catalogue by index, and the model keeps only a pointer to
    // that catalogue, so the list must outlive the model's use and keep its order and size.
    m_lowerAr.reserve(items->size());
    m_lowerEn.reserve(items->size());
    m_rows.reserve(items->size());
    for (qsizetype i = 0; i < items->size(); ++i) {
        m_lowerAr.append(items->at(i).itemsNameAr.value_or(QString()).toLower());
        m_lowerEn.append(items->at(i).itemsNameEn.value_or(QString()).toLower());
        m_rows.append(int(i));
    }
}

int ItemPickerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant ItemPickerModel::data(const QModelIndex& index, int role) const {
    // Rows here are positions in the filtered list. With m_rows holding 2 and 7, view row 1 reads
    // catalogue item 7.
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const int c = m_rows[index.row()];
    const ItemsModel& item = m_items->at(c);
    if (role == Qt::DisplayRole) {
        QString title = item.itemsNameAr ? *item.itemsNameAr : item.itemsNameEn.value_or(QString());
        const QString en = item.itemsNameEn.value_or(QString());
        if (!en.isEmpty()) title += QStringLiteral("\n") + en;
        return title;
    }
    // Ticks are held by catalogue row, so they survive a search. The inherited flags don't make
    // the box user-checkable; a tick changes only through setMarks.
    if (role == Qt::CheckStateRole) return m_ticked.contains(c) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::BackgroundRole && c == m_current) return KitPalette::selectionWash;
    return {};
}

void ItemPickerModel::filter(const QString& text) {
    // Spaces around the query are dropped, so "  Box " finds "box", and a query of spaces alone
    // lists the whole catalogue.
    const QString q = text.trimmed().toLower();
    // Any number of rows may come or go at once, so the view is told to start over instead of
    // being sent single inserts and removals.
    beginResetModel();
    m_rows.clear();
    for (qsizetype i = 0; i < m_lowerAr.size(); ++i)
        if (q.isEmpty() || m_lowerAr[i].contains(q) || m_lowerEn[i].contains(q)) m_rows.append(int(i));
    endResetModel();
}

void ItemPickerModel::setMarks(const QList<int>& ticked, int current) {
    m_ticked = ticked;
    m_current = current;
    // One tap can change the tick or highlight of several rows, so the whole range is repainted.
    // With no rows there is no valid index to send; the marks are still stored and appear after
    // the next search.
    if (!m_rows.isEmpty()) Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

ItemPickerDialog::ItemPickerDialog(const QList<ItemsModel>& allItems,
                                   std::function<void(const PurchaseOrderItemModel&)> onItemSelected, QWidget* parent)
    : ItemPanelDialog(AppIcon::Box, translateDatabase("اختيار صنف", "Select Item"), 560, parent),
      m_items(allItems),
      m_onSelected(std::move(onItemSelected)) {
    setObjectName(QStringLiteral("ItemPickerDialog"));
    setWindowTitle(translateDatabase("اختيار صنف", "Select Item"));
    closeIcon()->setObjectName(QStringLiteral("pickerClose"));
    panel()->setMinimumWidth(480);
    setPanelMaxHeight(620);
    QVBoxLayout* v = body();

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("pickerSearch"));
    m_search->setPlaceholderText(translateDatabase("ابحث عن صنف...", "Search for an item..."));
    connect(m_search, &QLineEdit::textChanged, this, &ItemPickerDialog::_doFilter);
    v->addWidget(m_search);

    // The model points at the dialog's own copy of the catalogue, so the caller's list may go away
    // while the dialog is open.
    m_model = new ItemPickerModel(&m_items, this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("pickerList"));
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view reports a filtered row, while select and the entries work with catalogue rows, so
    // it is translated first.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { select(m_model->catalogueRow(i.row())); });
    v->addWidget(m_list, 1);
    m_none = new QLabel(translateDatabase("لا توجد أصناف", "No items found"));
    m_none->setObjectName(QStringLiteral("pickerNone"));
    m_none->setAlignment(Qt::AlignCenter);
    v->addWidget(m_none, 1);

    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("pickerPanel"));
    auto* pv = new QVBoxLayout(m_panel);
    pv->setContentsMargins(0, 0, 0, 0);
    m_chip = new QLabel;
    m_chip->setObjectName(QStringLiteral("pickerChip"));
    m_chip->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::selectionWash) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; border-radius: 10px; padding: 4px 10px;"));
    pv->addWidget(m_chip, 0, Qt::AlignLeading);
    auto* fields = new QHBoxLayout;
    m_qty = poDecimalField("pickerQuantity");
    m_qty->setText(QStringLiteral("1"));
    m_unitBox = new QComboBox;
    m_unitBox->setObjectName(QStringLiteral("pickerUnitBox"));
    m_unitBox->setPlaceholderText(translateDatabase("اختر", "Select"));
    // activated and textEdited fire only on the user's own input. showEntry can therefore refill
    // both unit widgets without the refill overwriting m_unit.
    connect(m_unitBox, &QComboBox::activated, this, [this](int i) { m_unit = m_unitBox->itemData(i).toString(); });
    m_unitText = new QLineEdit;
    m_unitText->setObjectName(QStringLiteral("pickerUnitText"));
    connect(m_unitText, &QLineEdit::textEdited, this, [this](const QString& t) { m_unit = t; });
    auto* unitHolder = new QWidget;
    auto* uh = new QHBoxLayout(unitHolder);
    uh->setContentsMargins(0, 0, 0, 0);
    uh->addWidget(m_unitBox);
    uh->addWidget(m_unitText);
    m_price = poDecimalField("pickerPrice");
    fields->addWidget(poLabelled(translateDatabase("الكمية *", "Quantity *"), m_qty), 1);
    fields->addWidget(poLabelled(translateDatabase("الوحدة", "Unit"), unitHolder), 1);
    fields->addWidget(poLabelled(translateDatabase("سعر الوحدة *", "Unit Price *"), m_price), 1);
    pv->addLayout(fields);
    v->addWidget(m_panel);
    m_add = new QPushButton(translateDatabase("إضافة للأمر", "Add to Order"));
    m_add->setObjectName(QStringLiteral("pickerAdd"));
    m_add->setMinimumHeight(38);
    connect(m_add, &QPushButton::clicked, this, &ItemPickerDialog::_confirm);
    v->addWidget(m_add);
    // These calls come last because they touch the model, the list, the panel and the unit
    // widgets, which must all exist by then.
    select(-1);
    _doFilter(QString());
}

void ItemPickerDialog::_doFilter(const QString& text) {
    // Searching leaves the ticks and the shown item alone: an item ticked earlier is still added
    // even when the current search hides it.
    m_model->filter(text);
    const bool any = m_model->rowCount() > 0;
    m_list->setVisible(any);
    m_none->setVisible(!any);
}

QStringList ItemPickerDialog::unitsOf(int catalogueRow) const {
    // -1 stands for no item shown and must not reach the catalogue as an index.
    if (catalogueRow < 0) return {};
    return PurchaseOrderFormController::unitNamesOf(m_items[catalogueRow]);
}

QStringList ItemPickerDialog::_units() const { return unitsOf(m_selected); }

void ItemPickerDialog::keepShownEntry() {
    // The fields hold the latest typing for the shown item, so this has to run before they are
    // refilled for another one. An item no longer ticked gets no entry back.
    if (m_selected < 0 || !m_ticked.contains(m_selected)) return;
    m_entries[m_selected] = Entry{m_qty->text(), m_price->text(), m_unit};
}

void ItemPickerDialog::select(int catalogueRow) {
    if (catalogueRow < 0) {
        showEntry(-1);
        return;
    }
    // Example: tapping 4, then 9, ticks both and shows 9. Tapping 9 again unticks it and shows 4.
    // Tapping 4 while 9 is shown only brings 4 back into the fields, so unticking it takes a
    // second tap.
    if (catalogueRow == m_selected && m_ticked.contains(catalogueRow)) {
        // A second tap on the item shown unticks it; the last one still ticked shows.
        m_ticked.removeAll(catalogueRow);
        // The typed values go with the tick; ticking the item again later starts a new entry.
        m_entries.remove(catalogueRow);
        m_selected = -1;
        showEntry(m_ticked.isEmpty() ? -1 : m_ticked.constLast());
        return;
    }
    keepShownEntry();
    if (!m_ticked.contains(catalogueRow)) {
        // A newly ticked item starts from the quantity and price shown, in
        // its first unit: only a unit the item has is ever chosen.
        m_ticked.append(catalogueRow);
        const QStringList units = unitsOf(catalogueRow);
        m_entries.insert(catalogueRow, Entry{m_qty->text(), m_price->text(),
                                             units.isEmpty() ? std::nullopt : std::optional<QString>(units.first())});
    }
    showEntry(catalogueRow);
}

void ItemPickerDialog::showEntry(int catalogueRow) {
    // m_selected is set first because _units() below reads it. Nothing is saved here, so callers
    // store the old item's fields beforehand if they are to be kept.
    m_selected = catalogueRow;
    m_model->setMarks(m_ticked, catalogueRow);
    m_panel->setVisible(catalogueRow >= 0);
    m_unitBox->clear();
    m_unitText->clear();
    m_unit.reset();
    // The quantity and price texts stay in the hidden fields, and the next item ticked starts from
    // them.
    if (catalogueRow < 0) return;
    const Entry entry = m_entries.value(catalogueRow);
    const ItemsModel& item = m_items[catalogueRow];
    QString chip = item.itemsNameAr ? *item.itemsNameAr : item.itemsNameEn.value_or(QString());
    // The counter gives the place in ticking order: with 4, 9 and 7 ticked, showing 9 adds
    // "(2/3)".
    if (m_ticked.size() > 1)
        chip += QStringLiteral(" (%1/%2)").arg(m_ticked.indexOf(catalogueRow) + 1).arg(m_ticked.size());
    m_chip->setText(chip);
    m_qty->setText(entry.quantity);
    m_price->setText(entry.price);
    m_unit = entry.unit;
    const QStringList units = _units();
    const bool list = !units.isEmpty();
    // Exactly one of the two unit widgets is visible: the list for an item with named units, the
    // free text for one without.
    m_unitBox->setVisible(list);
    m_unitText->setVisible(!list);
    if (list) {
        for (const QString& u : units) m_unitBox->addItem(u, u);
        m_unitBox->setCurrentIndex(entry.unit ? int(units.indexOf(*entry.unit)) : -1);
    } else if (entry.unit) {
        m_unitText->setText(*entry.unit);
    }
}

PurchaseOrderItemModel ItemPickerDialog::lineOf(int catalogueRow, const Entry& entry) const {
    const ItemsModel& item = m_items[catalogueRow];
    PurchaseOrderItemModel line;
    bool ok = false;
    // A missing or non-numeric id leaves productId as the new line had it; the line still carries
    // the name.
    const qint64 productId = item.itemsId.value_or(QString()).toLongLong(&ok);
    if (ok) line.productId = productId;
    line.productName = item.itemsNameAr ? *item.itemsNameAr : item.itemsNameEn.value_or(QString());
    line.unit = entry.unit ? *entry.unit : QStringLiteral("default");
    line.quantity = PurchaseOrderNumbers::read(entry.quantity);
    line.unitPrice = PurchaseOrderNumbers::read(entry.price);
    // The product is not rounded here: 3 at 2.5 gives 7.5.
    line.totalPrice = line.quantity * line.unitPrice;
    line.availableUnits = unitsOf(catalogueRow);
    return line;
}

void ItemPickerDialog::_confirm() {
    // The shown item's latest typing is only in the fields until this call, and the checks below
    // read the entries.
    keepShownEntry();
    const auto refuse = [] {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("يرجى تحديد الصنف والكمية",
                                                        "Please select an item and enter a valid quantity"));
    };
    if (m_ticked.isEmpty()) {
        refuse();
        return;
    }
    // All entries are checked before any line is sent, so one bad item means none is added.
    for (int row : std::as_const(m_ticked)) {
        const Entry entry = m_entries.value(row);
        bool priced = false;
        const double price = PurchaseOrderNumbers::read(entry.price, &priced);
        // Unreadable text reads as 0, so this one test refuses it along with zero and negative
        // quantities. A price of 0 is allowed, which is why the price needs the separate flag to
        // tell "0" from letters.
        const bool quantityOk = PurchaseOrderNumbers::read(entry.quantity) > 0;
        if (!quantityOk || !priced || price < 0) {
            // The item whose field fails shows, so it can be mended.
            if (row != m_selected) showEntry(row);
            if (!quantityOk)
                refuse();
            else
                CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"), txt("7501"));
            return;
        }
    }
    QList<PurchaseOrderItemModel> lines;
    for (int row : std::as_const(m_ticked)) lines.append(lineOf(row, m_entries.value(row)));
    // An empty callback would throw when called, so it is tested first; the dialog is accepted
    // either way, after the last line has gone out.
    if (m_onSelected)
        for (const PurchaseOrderItemModel& line : std::as_const(lines)) m_onSelected(line);
    accept();
}
