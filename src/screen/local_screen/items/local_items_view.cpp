#include "screen/local_screen/items/local_items_view.h"

#include "controller/local_controller/items/local_view_items_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/items/barcode_copies_dialog.h"
#include "widget/items/item_image_dialog.h"
#include "widget/items/item_list_dialog.h"
#include "controller/local_controller/items_excel/local_items_excel_controller.h"
#include "widget/items_excel/items_excel_buttons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

bool itemsColumnOn(const char* key) { return prefs().getBool(QString::fromLatin1(key), true); }

QString unitPair(const QString& ar, const QString& en) { return ar + QStringLiteral(" / ") + en; }

QFrame* itemsViewCard() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("itemsViewCard"));
    card->setStyleSheet(QStringLiteral("QFrame#itemsViewCard { background: white; border: 1px solid %1; border-radius: 12px; }")
                            .arg(KitPalette::css(KitPalette::line)));
    return card;
}

}  // namespace

LocalItemsView::LocalItemsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalItemsView"));
    m_controller = LocalViewItemsControllerImp::findOrCreate();
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(12);
    col->addWidget(buildToolbar());
    col->addWidget(buildFilterCard());
    m_table = new CustomDataTable;
    m_table->setObjectName(QStringLiteral("itemsTable"));
    col->addWidget(m_table, 1);
    m_view = new HandlingDataView(content);
    auto* frame = new CustomLocalMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("13")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (LocalViewItemsControllerImp* c = m_controller) {
        connect(c, &Controller::changed, this, &LocalItemsView::refresh);
        connect(c, &LocalViewItemsControllerImp::filterChanged, this, &LocalItemsView::applyFilter);
        connect(c, &LocalViewItemsControllerImp::barcodeCopiesRequested, this,
                [this](const BarcodeLabel& label, int start) {
                    QPointer<LocalViewItemsControllerImp> guard = m_controller;
                    BarcodeCopiesDialog::showFor(label, start, [guard, label](int copies) {
                        if (guard) guard->printLabels(label, copies);
                    }, this);
                });
    }
    refresh();
}

QWidget* LocalItemsView::buildToolbar() {
    auto* card = itemsViewCard();
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("itemsSearch"));
    m_search->setPlaceholderText(txt("60"));
    m_search->setMinimumHeight(40);
    m_search->setClearButtonEnabled(true);
    row->addWidget(m_search, 5);
    m_add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), txt("48"));
    m_add->setObjectName(QStringLiteral("addItemButton"));
    m_add->setMinimumHeight(40);
    m_add->setCursor(Qt::PointingHandCursor);
    m_add->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; font-weight: bold; }")
                             .arg(KitPalette::css(KitPalette::navy)));
    row->addWidget(m_add, 2);
    m_excel = new QHBoxLayout;
    m_excel->setObjectName(QStringLiteral("excelActions"));
    row->addLayout(m_excel, 4);
    // Import and export belong to the list's controller, so they live with the route.
    m_excel->addWidget(new ItemsExcelButtons(
        LocalItemsExcelControllerImp::ownedBy(m_controller ? static_cast<QObject*>(m_controller) : this)));
    QPointer<LocalViewItemsControllerImp> c = m_controller;
    connect(m_search, &QLineEdit::textChanged, this, [c](const QString& text) {
        if (c) c->search(text);
    });
    connect(m_add, &QPushButton::clicked, this, [c] {
        if (c) c->goToAddItem();
    });
    return card;
}

QWidget* LocalItemsView::buildFilterCard() {
    auto* card = itemsViewCard();
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 12, 8);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Category, KitPalette::navy, 22));
    row->addWidget(icon);
    m_filter = new QComboBox;
    m_filter->setObjectName(QStringLiteral("categoryFilter"));
    m_filter->setPlaceholderText(txt("93"));
    m_filter->setMinimumHeight(38);
    row->addWidget(m_filter, 1);
    QPointer<LocalViewItemsControllerImp> c = m_controller;
    connect(m_filter, &QComboBox::activated, this, [this, c](int index) {
        const QString value = m_filter->itemData(index).toString();
        // The drop-down keeps no value: it shows its hint again.
        const QSignalBlocker block(m_filter);
        m_filter->setCurrentIndex(-1);
        if (c) c->chooseCategory(value);
    });
    return card;
}

void LocalItemsView::refresh() {
    LocalViewItemsControllerImp* c = m_controller;
    if (!c) return;
    m_view->setStatusRequest(c->statusRequest());
    if (c->statusRequest() == StatusRequest::loading) return;
    {
        const QSignalBlocker block(m_filter);
        m_filter->clear();
        for (const auto& [value, text] : c->categoryEntries()) m_filter->addItem(text, value);
        m_filter->setCurrentIndex(-1);
    }
    const bool images = itemsColumnOn("show_images");
    const bool units = itemsColumnOn("use_units");
    const bool addons = itemsColumnOn("use_additions");
    const bool barcode = itemsColumnOn("use_barcode");
    QStringList headers{txt("45"), txt("65"), txt("66")};
    if (images) headers << txt("63");
    if (units) headers << txt("150");
    if (addons) headers << txt("445");
    headers << txt("94");
    if (barcode) headers << txt("166");
    headers << txt("32") << txt("34");
    m_table->setColumns(headers);

    // Row keys are positions in the loaded list; cells that are the same on
    // every row are made once and shared.
    QPointer<LocalItemsView> self(this);
    QPointer<LocalViewItemsControllerImp> guard(c);
    const auto view = [](const QString& id, std::function<void(int)> open) {
        return TableCell(TableAction{.id = id, .text = txt("64"), .look = TableAction::Look::Outlined,
                                     .onTriggered = [open = std::move(open)](const QVariant& key) { open(key.toInt()); }});
    };
    const TableCell imageCell = view(QStringLiteral("image"), [self](int p) { if (self) self->showImage(p); });
    const TableCell unitsCell = view(QStringLiteral("units"), [self](int p) { if (self) self->showUnits(p); });
    const TableCell addonsCell = view(QStringLiteral("addons"), [self](int p) { if (self) self->showAddons(p); });
    const TableCell editCell(TableAction{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                                         .look = TableAction::Look::Icon, .onTriggered = [guard](const QVariant& key) {
                                             const int p = key.toInt();
                                             if (guard && p >= 0 && p < guard->items().size())
                                                 guard->goToEditItem(guard->items().at(p));
                                         }});
    const TableCell deleteCell(TableAction{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                                           .look = TableAction::Look::Icon, .color = KitPalette::red,
                                           .onTriggered = [guard](const QVariant& key) {
                                               const int p = key.toInt();
                                               if (guard && p >= 0 && p < guard->items().size())
                                                   guard->confirmDelete(guard->items().at(p).itemsId.value_or(QString()));
                                           }});
    const auto print = [guard](const QVariant& key) {
        const int p = key.toInt();
        if (!guard || p < 0 || p >= guard->items().size()) return;
        const ItemsModel& m = guard->items().at(p);
        guard->printBarcodeWithOptions(m.itemsBarcode.value_or(QString()), m.itemsNameAr.value_or(QString()),
                                       m.itemsNameEn.value_or(QString()), m.itemsId.value_or(QString()));
    };
    const QString printTip = txt("1873");
    const QList<ItemsModel>& items = c->items();
    QList<TableRow> rows;
    rows.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) {
        const ItemsModel& m = items.at(i);
        TableRow r;
        r.key = i;
        r.cells.reserve(headers.size());
        r.cells << TableCell(m.itemsId.value_or(QString())) << TableCell(m.itemsNameAr.value_or(QString()))
                << TableCell(m.itemsNameEn.value_or(QString()));
        if (images) r.cells << imageCell;
        if (units) r.cells << unitsCell;
        if (addons) r.cells << addonsCell;
        r.cells << TableCell(translateDatabase(m.categoriesNameAr.value_or(QString()), m.categoriesNameEn.value_or(QString())));
        if (barcode)
            r.cells << TableCell(TableAction{.id = QStringLiteral("print"), .text = m.itemsBarcode.value_or(QString()),
                                             .icon = AppIcon::Print, .toolTip = printTip,
                                             .look = TableAction::Look::Outlined, .onTriggered = print});
        r.cells << editCell << deleteCell;
        rows.append(std::move(r));
    }
    m_table->setRows(std::move(rows));
    applyFilter();
}

void LocalItemsView::applyFilter() {
    LocalViewItemsControllerImp* c = m_controller;
    if (!c) return;
    if (c->filteredPositions().size() == c->items().size()) {
        m_table->rowsModel()->setFilter({});
        return;
    }
    QPointer<LocalViewItemsControllerImp> guard(c);
    m_table->rowsModel()->setFilter([guard](const TableRow& row) { return guard && guard->isShown(row.key.toInt()); });
}

void LocalItemsView::showUnits(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    const QList<ItemUnit> units = m_controller->items().at(position).units.value_or(QList<ItemUnit>{});
    if (units.isEmpty()) {
        CustomDefaultDialogs::warning(txt("105"), txt("153"));
        return;
    }
    QList<ItemListDialog::Entry> entries;
    for (const ItemUnit& u : units)
        entries.append({unitPair(u.unitNameAr, u.unitNameEn), txt("132") + u.unitPrice, txt("264") + u.quantity});
    ItemListDialog::showFor(txt("151"), entries, this);
}

void LocalItemsView::showAddons(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    const QList<ItemAddons> addons = m_controller->items().at(position).addons.value_or(QList<ItemAddons>{});
    if (addons.isEmpty()) {
        CustomDefaultDialogs::success(txt("445"), txt("451"));
        return;
    }
    QList<ItemListDialog::Entry> entries;
    for (const ItemAddons& a : addons)
        entries.append({unitPair(a.addonsNameAr, a.addonsNameEn), txt("132") + a.addonsPrice, QString()});
    ItemListDialog::showFor(txt("450"), entries, this);
}

void LocalItemsView::showImage(int position) {
    if (!m_controller || position < 0 || position >= m_controller->items().size()) return;
    ItemImageDialog::showFor(txt("372"), m_controller->items().at(position).itemsImage.value_or(QString()), this);
}
