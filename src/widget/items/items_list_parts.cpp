/*
 * Makes the pieces an items list page is put together from: toolbar and filter widgets, table
 * headers and rows, and the dialogs that list an item's units and add-ons. A Columns value decides
 * which optional columns exist, and both Columns::headers and RowBuilder::row follow it, so the
 * two must add their columns in the same order. Row buttons carry no item; they hand the row's key
 * to the callbacks in RowActions. Texts are fetched while the pieces are built, so another
 * language needs them built again.
 */
#include "widget/items/items_list_parts.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/general/page_column.h"
#include "widget/items/item_list_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString itemsListPair(const QString& ar, const QString& en) { return ar + QStringLiteral(" / ") + en; }

// A price as the lists of units and add-ons show it: an amount with two
// decimals, whatever text the record keeps ("5.0"); a unit kept without a
// price (zero) shows none.
QString shownPrice(const QString& kept) {
    // Text made only of spaces counts as empty too and is returned as such before any number is
    // read from it.
    if (kept.trimmed().isEmpty()) return {};
    return Money::text(JsonRead::safeDouble(kept));
}

}  // namespace

namespace ItemsListParts {

bool columnOn(const char* key) { return prefs().getBool(QString::fromLatin1(key), true); }

QFrame* card(const QString& objectName) {
    auto* card = new QFrame;
    card->setObjectName(objectName);
    // The object name becomes part of the selector, so the border and background stay on this
    // frame and are not taken over by labels or other frames inside it.
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: 12px; }")
                            .arg(objectName, KitPalette::css(KitPalette::line)));
    return card;
}

QWidget* listContent(QWidget* toolbar, QWidget* filters, CustomDataTable* table) {
    return pageColumn(toolbar, filters, table, 12);
}

QLineEdit* searchField() {
    auto* search = new QLineEdit;
    search->setObjectName(QStringLiteral("itemsSearch"));
    search->setPlaceholderText(txt("60"));
    search->setMinimumHeight(40);
    search->setClearButtonEnabled(true);
    return search;
}

QPushButton* addButton() {
    auto* add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), txt("48"));
    add->setObjectName(QStringLiteral("addItemButton"));
    add->setMinimumHeight(40);
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; font-weight: bold; }")
                           .arg(KitPalette::css(KitPalette::navy)));
    return add;
}

QComboBox* addCategoryFilter(QHBoxLayout* row) {
    row->addWidget(AppIcons::label(AppIcon::Category, KitPalette::navy, 22));
    auto* filter = new QComboBox;
    filter->setObjectName(QStringLiteral("categoryFilter"));
    // A combo box shows its placeholder only while no entry is current (index -1), so whoever
    // fills it has to reset the index to bring the hint back.
    filter->setPlaceholderText(txt("93"));
    filter->setMinimumHeight(38);
    row->addWidget(filter, 1);
    return filter;
}

// Reads the switches once into a plain value. Headers and rows should be made from the same value:
// if a switch changed between two reads, cells would stand under the wrong headers.
Columns Columns::current(bool branch) {
    return {.images = columnOn("show_images"),
            .units = columnOn("use_units"),
            .addons = columnOn("use_additions"),
            .branch = branch,
            .barcode = columnOn("use_barcode")};
}

QStringList Columns::headers() const {
    // The order here must match the cells in RowBuilder::row. With the default Columns, the branch
    // off and the other four on, this gives 3 + 3 + 1 + 1 + 2 = 10 headers.
    QStringList out{txt("45"), txt("65"), txt("66")};
    if (images) out << txt("63");
    if (units) out << txt("150");
    if (addons) out << txt("445");
    out << txt("94");
    if (branch) out << txt("95");
    if (barcode) out << txt("166");
    out << txt("32") << txt("34");
    return out;
}

namespace {

// Adapts a callback that takes a position to the table's callback, which passes the row's key as a
// QVariant. An empty std::function throws when called, so the check makes a button without an
// action do nothing.
std::function<void(const QVariant&)> byKey(std::function<void(int)> act) {
    return [act = std::move(act)](const QVariant& key) {
        if (act) act(key.toInt());
    };
}

TableCell viewCell(const QString& id, std::function<void(int)> open) {
    return TableCell(TableAction{.id = id, .text = txt("64"), .look = TableAction::Look::Outlined,
                                 .onTriggered = byKey(std::move(open))});
}

}  // namespace

// Makes the cells that do not depend on the item. They can be shared between rows because their
// callbacks receive the key at the click instead of capturing a row. The print cell shows the
// row's own barcode, so only its callback and tooltip are prepared here.
RowBuilder::RowBuilder(const Columns& columns, const RowActions& actions)
    : m_columns(columns),
      m_image(viewCell(QStringLiteral("image"), actions.showImage)),
      m_units(viewCell(QStringLiteral("units"), actions.showUnits)),
      m_addons(viewCell(QStringLiteral("addons"), actions.showAddons)),
      m_edit(TableAction{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                         .look = TableAction::Look::Icon, .onTriggered = byKey(actions.edit)}),
      m_delete(TableAction{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                           .look = TableAction::Look::Icon, .color = KitPalette::red,
                           .onTriggered = byKey(actions.remove)}),
      m_print(byKey(actions.printBarcode)),
      m_printTip(txt("1873")) {}

TableRow RowBuilder::row(const ItemsModel& m, int key) const {
    const Columns& columns = m_columns;
    // Six cells are always there: the id, two names, the category, edit and delete. The flags add
    // one each, so all five switched on give 11. The number only reserves space; the appends below
    // decide the real width.
    const int width = 6 + int(columns.images) + int(columns.units) + int(columns.addons) + int(columns.branch) +
                      int(columns.barcode);
    TableRow r;
    r.key = key;
    r.cells.reserve(width);
    // A missing value becomes an empty cell instead of being left out, which keeps the later cells
    // under their headers.
    r.cells << TableCell(m.itemsId.value_or(QString())) << TableCell(m.itemsNameAr.value_or(QString()))
            << TableCell(m.itemsNameEn.value_or(QString()));
    if (columns.images) r.cells << m_image;
    if (columns.units) r.cells << m_units;
    if (columns.addons) r.cells << m_addons;
    r.cells << TableCell(translateDatabase(m.categoriesNameAr.value_or(QString()), m.categoriesNameEn.value_or(QString())));
    if (columns.branch)
        r.cells << TableCell(translateDatabase(m.branchesNameAr.value_or(QString()), m.branchesNameEn.value_or(QString())));
    // Built anew for each row because its text is the item's barcode; the callback is the shared
    // one.
    if (columns.barcode)
        r.cells << TableCell(TableAction{.id = QStringLiteral("print"), .text = m.itemsBarcode.value_or(QString()),
                                         .icon = AppIcon::Print, .toolTip = m_printTip,
                                         .look = TableAction::Look::Outlined, .onTriggered = m_print});
    r.cells << m_edit << m_delete;
    return r;
}

// The key is the item's index in the given list, so the first row's buttons pass 0. Once that list
// changes, the keys may point at other items, and the rows have to be made again. One builder
// serves the whole loop, so the shared cells are made once.
QList<TableRow> rows(const QList<ItemsModel>& items, const Columns& columns, const RowActions& actions) {
    const RowBuilder build(columns, actions);
    QList<TableRow> out;
    out.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) out.append(build.row(items.at(i), i));
    return out;
}

void showUnits(const ItemsModel& item, QWidget* from) {
    // A missing list and an empty one are treated alike: both end in the warning, and no dialog is
    // opened.
    const QList<ItemUnit> units = item.units.value_or(QList<ItemUnit>{});
    if (units.isEmpty()) {
        CustomDefaultDialogs::warning(txt("105"), txt("153"));
        return;
    }
    QList<ItemListDialog::Entry> entries;
    // Names "A" and "B" are joined as "A / B". A unit with a blank price keeps the price label
    // with nothing after it, and the quantity is shown just as the record holds it.
    for (const ItemUnit& u : units)
        entries.append({itemsListPair(u.unitNameAr, u.unitNameEn), txt("132") + shownPrice(u.unitPrice), txt("264") + u.quantity});
    ItemListDialog::showFor(txt("151"), entries, from);
}

void showAddons(const ItemsModel& item, bool emptyAddonsWarns, QWidget* from) {
    const QList<ItemAddons> addons = item.addons.value_or(QList<ItemAddons>{});
    if (addons.isEmpty()) {
        // Both branches show the same title and text; the flag only picks the kind of message.
        if (emptyAddonsWarns)
            CustomDefaultDialogs::warning(txt("445"), txt("451"));
        else
            CustomDefaultDialogs::success(txt("445"), txt("451"));
        return;
    }
    // The entries have the same shape as those for units, but the third text stays empty because
    // no quantity is shown for an add-on.
    QList<ItemListDialog::Entry> entries;
    for (const ItemAddons& a : addons)
        entries.append({itemsListPair(a.addonsNameAr, a.addonsNameEn), txt("132") + shownPrice(a.addonsPrice), QString()});
    ItemListDialog::showFor(txt("450"), entries, from);
}

}  // namespace ItemsListParts
