/*
 * Shows the entry controller's state and passes clicks and typing back to it. The constructor
 * builds the widgets once; after that each changed() signal runs rebuild(), which reads the
 * categories, status, search and count again and picks the page of the stack to show. A chip
 * click, a typed search or a picked item goes to the controller, and the widgets follow when it
 * signals. With a null controller the widgets are still built, but the constructor stops before
 * connecting them.
 */
#include "widget/purchases/purchase_items_picker.h"

#include "controller/purchases/purchase_entry_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_button.h"
#include "widget/general/focus_binding.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/purchases/custom_barcode_listener_input.h"
#include "widget/purchases/purchase_items_grid.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

PurchaseItemsPicker::PurchaseItemsPicker(PurchaseEntryController* entry, QWidget* parent)
    : QWidget(parent), m_entry(entry) {
    setObjectName(QStringLiteral("purchaseItemsPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);

    m_chips = new QStandardItemModel(this);
    m_strip = new QListView;
    m_strip->setObjectName(QStringLiteral("purchaseCategoryStrip"));
    m_strip->setFlow(QListView::LeftToRight);
    m_strip->setWrapping(false);
    m_strip->setSpacing(4);
    m_strip->setFixedHeight(40);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_strip->setFrameShape(QFrame::NoFrame);
    m_strip->setModel(m_chips);
    m_strip->setStyleSheet(QStringLiteral("QListView::item { border: 1px solid %1; border-radius: 14px; padding: 4px 12px; "
                                          "color: %2; background: white; }"
                                          "QListView::item:selected { border: 1.5px solid %3; color: %3; background: %4; "
                                          "font-weight: bold; }")
                               .arg(KitPalette::css(KitPalette::line), KitPalette::css(KitPalette::grey),
                                    KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08))));
    m_stripView = new HandlingDataView(m_strip);
    m_stripView->setFixedHeight(40);
    column->addWidget(m_stripView);

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("purchaseItemSearch"));
    m_search->setFixedHeight(44);
    m_search->setPlaceholderText(txt("60"));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    column->addWidget(m_search);

    m_area = new QStackedWidget;
    auto* gridBox = new QWidget;
    auto* gridColumn = paddedColumn(gridBox, {0, 0, 0, 8}, 0);
    // The grid and the button keep their callbacks for as long as they live; if the controller
    // goes first, the guard turns null and the callbacks do nothing.
    QPointer<PurchaseEntryController> guard(entry);
    m_grid = new PurchaseItemsGrid(entry, entry ? entry->showImages() : true, [guard](const ItemsModel& item) {
        if (guard) guard->showAddToCartDialog(item);
    });
    gridColumn->addWidget(m_grid, 1);
    m_barcode = new CustomBarcodeListenerInput(entry);
    gridColumn->addWidget(m_barcode);
    m_gridView = new HandlingDataView(gridBox);
    // Page 0 is the grid and page 1 the no-match state. showsNoMatch() and rebuild() use these
    // numbers, so the order of the two addWidget() calls on the stack matters.
    m_area->addWidget(m_gridView);

    auto* noMatch = new QWidget;
    noMatch->setObjectName(QStringLiteral("purchaseNoMatch"));
    auto* noMatchColumn = new QVBoxLayout(noMatch);
    noMatchColumn->addStretch();
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Search, KitPalette::grey, 48));
    icon->setAlignment(Qt::AlignCenter);
    noMatchColumn->addWidget(icon);
    auto* text = new QLabel(txt("144"));
    text->setAlignment(Qt::AlignCenter);
    noMatchColumn->addWidget(text);
    m_addItem = new CustomButton(txt("145"), AppIcon::Plus, [guard] {
        if (guard) guard->showAddItemDialog();
    });
    noMatchColumn->addWidget(m_addItem);
    noMatchColumn->addStretch();
    m_area->addWidget(noMatch);
    column->addWidget(m_area, 1);

    if (!entry) return;
    FocusBinding::bind(&entry->searchFocusNode, m_search);
    // Filled before textChanged is connected, so the query does not go back to the controller as
    // if it had been typed.
    m_search->setText(entry->searchQuery());
    // With the controller as context the connection ends when it does, so the captured raw pointer
    // is not used afterwards.
    connect(m_search, &QLineEdit::textChanged, entry, [entry](const QString& t) { entry->setSearchQuery(t); });
    connect(m_strip, &QListView::clicked, this, [this](const QModelIndex& i) { chipClicked(i.row()); });
    connect(entry, &Controller::changed, this, &PurchaseItemsPicker::rebuild);
    rebuild();
}

bool PurchaseItemsPicker::showsNoMatch() const { return m_area->currentIndex() == 1; }

void PurchaseItemsPicker::setPageWidth(double width) { m_grid->setPageWidth(width); }

// Row 0 is the chip for all items, so category n sits in row n + 1: a click on row 3 chooses
// category 2. A row past the list yields an empty map from value(), and with it an empty id.
void PurchaseItemsPicker::chipClicked(int row) {
    if (!m_entry) return;
    if (row <= 0) {
        m_entry->showAllItems();
        return;
    }
    const QVariantMap& category = m_entry->categories().value(row - 1);
    m_entry->changeCategories(row - 1, category.value(QStringLiteral("id")).toString());
}

void PurchaseItemsPicker::rebuild() {
    if (!m_entry) return;
    const QList<QVariantMap>& categories = m_entry->categories();
    // This runs on every change of the controller, so the chips are made anew only when their
    // number is off. Five categories want six rows; with none, the first run still adds the chip
    // for all items.
    if (m_chips->rowCount() != categories.size() + 1) {
        m_chips->clear();
        QFont bold = m_strip->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        // Sized for the bold label of a chosen chip, so no label is cut.
        const auto chip = [&fm](const QString& text) {
            auto* item = new QStandardItem(text);
            // The style sheet takes 12 of padding on each side and up to 1.5 of border, 27 in all,
            // so 36 leaves 9 to spare: a label 50 wide gets a chip of 86.
            item->setSizeHint(QSize(fm.horizontalAdvance(text) + 36, 30));
            item->setTextAlignment(Qt::AlignCenter);
            return item;
        };
        m_chips->appendRow(chip(txt("98")));
        for (const QVariantMap& c : categories)
            m_chips->appendRow(chip(
                translateDatabase(c.value(QStringLiteral("name_ar")).toString(), c.value(QStringLiteral("name_en")).toString())));
    }
    // No chosen category means row 0; category 2 means row 3, the reverse of chipClicked().
    const int chosen = m_entry->selectedCategoryIndex() ? *m_entry->selectedCategoryIndex() + 1 : 0;
    // The strip is connected through clicked, which a change of the current index does not emit,
    // so this does not call the controller back.
    m_strip->setCurrentIndex(m_chips->index(chosen, 0));
    m_stripView->setStatusRequest(m_entry->statusRequest());
    m_gridView->setStatusRequest(m_entry->statusRequest());

    const int count = m_entry->filteredCount();
    // An empty list alone is not a failed search: without a search text the grid page stays, even
    // with nothing in it.
    const bool noMatch = count == 0 && !m_entry->shownSearch().isEmpty();
    m_area->setCurrentIndex(noMatch ? 1 : 0);
    m_barcode->setVisible(!noMatch);
    // A flag change repaints the controller's screen too: the grid is reset
    // only when what it shows may have changed (a load, a search's answer,
    // another category, another count), so a scrolled grid stays where it is.
    const Shown shown{m_entry->statusRequest(), m_entry->shownSearch(), m_entry->selectedCategoryIndex(), count};
    // The stored state starts with a count of -1, which no real list has, so the first run resets
    // the grid.
    if (shown != m_shown) {
        m_shown = shown;
        m_grid->itemsModel()->reload();
    }
}
