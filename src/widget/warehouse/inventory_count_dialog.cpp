/*
 * Builds the stock count dialog and keeps it in step with an InventoryCountState, which holds the
 * items, the search and the saving. Typing in the search goes straight to the state; when the
 * state emits changed, fillTable() picks the rows to show and refresh() rewrites the figures, the
 * count line and the buttons. Item rows are made once, cached in m_allRows and picked from by
 * position afterwards. Save hands the notes to the state, while Print works from the state's items
 * and holds its own m_printing flag until the output calls back.
 */
#include "widget/warehouse/inventory_count_dialog.h"

#include "core/functions/app_clock.h"

#include "controller/warehouse_vouchers/warehouse_stock_badge.h"
#include "core/localization/my_translation.h"
#include "documents/inventory_counts/inventory_count_document.h"
#include "documents/inventory_counts/inventory_count_output.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/warehouse/inventory_stat_chip.h"
#include "widget/warehouse/warehouse_icon_font.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
bool countDialogArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }
// The language is read at each call, so text set once in the constructor keeps the language the
// dialog was opened in. Any language other than "ar" gets the English wording.
QString countDialogText(const char* ar, const char* en) {
    return countDialogArabic() ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

// The panel takes 88% of the host's height but never less than 420: a host 1000 high gives 880,
// one 400 high gives 352 and so 420. With no host the height is 700.
QSize countPanelSize(QWidget* from) {
    QWidget* host = dialogHost(from);
    const int height = host ? int(host->height() * 0.88) : 700;
    return {900, std::max(420, height)};
}

// Both arrays run out, low, OK. fillTable() indexes them with the number of the state that
// InventoryCountState::stateOf returns, so their order must follow that enum's values.
const char* const kCountStatusAr[] = {"نفد", "منخفض", "متوفر"};
const char* const kCountStatusEn[] = {"Out", "Low", "OK"};

// A disabled button keeps its own colour at 55% opacity. QColor::name() drops the alpha, so that
// second fill goes through KitPalette::css instead.
QPushButton* countBarButton(const QString& text, const QColor& fill, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px; "
                                    "padding: 8px 16px; font-weight: bold; }"
                                    "QPushButton:disabled { background: %2; }")
                         .arg(fill.name(), KitPalette::css(KitPalette::alpha(fill, 0.55))));
    return b;
}
}  // namespace

// The state is made first and owned by the dialog, because the widgets below connect to it. Every
// widget that fillTable() and refresh() touch must exist before the two calls at the end.
InventoryCountDialog::InventoryCountDialog(QList<WarehouseItemModel> storeItems, InventoryCountState::SaveFn onSave,
                                           QWidget* from)
    : PanelDialog(countPanelSize(from), from),
      m_state(new InventoryCountState(std::move(storeItems), std::move(onSave), this)) {
    setObjectName(QStringLiteral("inventoryCountDialog"));
    auto* col = paddedColumn(panel(), {20, 16, 20, 16}, 12);

    // Title bar.
    auto* titleRow = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(countDialogText("تقرير جرد المستودع", "Warehouse Inventory Report"), panel());
    title->setStyleSheet(QStringLiteral("color: %1; font-size: 17px; font-weight: bold;").arg(KitPalette::navy.name()));
    const QDate today = AppClock::today();
    // Day and month are not padded: 5 March 2024 reads 5/3/2024.
    auto* date = new QLabel(QStringLiteral("%1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year()), panel());
    date->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    titles->addWidget(title);
    titles->addWidget(date);
    titleRow->addLayout(titles);
    m_badge = new QLabel(QStringLiteral("✓ ") + countDialogText("محفوظ", "Saved"), panel());
    m_badge->setObjectName(QStringLiteral("inventoryCountSavedBadge"));
    m_badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; padding: 3px 10px;")
                               .arg(KitPalette::green.name()));
    // Hidden until refresh() finds the count saved.
    m_badge->hide();
    titleRow->addWidget(m_badge);
    titleRow->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("×"), panel());
    close->setObjectName(QStringLiteral("inventoryCountClose"));
    close->setFlat(true);
    close->setStyleSheet(QStringLiteral("font-size: 20px; color: %1;").arg(KitPalette::darkNavy.name()));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    titleRow->addWidget(close);
    col->addLayout(titleRow);

    // Figures and search.
    auto* statsRow = new QHBoxLayout;
    statsRow->setSpacing(8);
    // The order total, in stock, low, out is fixed: refresh() writes the chips by index and
    // chipValue() reads them the same way.
    m_chips = {new InventoryStatChip(countDialogText("الإجمالي", "Total"), KitPalette::navy, 14, 11, panel()),
               new InventoryStatChip(countDialogText("متوفر", "In Stock"), KitPalette::green, 14, 11, panel()),
               new InventoryStatChip(countDialogText("منخفض", "Low Stock"), KitPalette::gold, 14, 11, panel()),
               new InventoryStatChip(countDialogText("نفد", "Out of Stock"), KitPalette::red, 14, 11, panel())};
    for (InventoryStatChip* chip : std::as_const(m_chips)) statsRow->addWidget(chip);
    statsRow->addStretch(1);
    m_search = new QLineEdit(panel());
    m_search->setObjectName(QStringLiteral("inventoryCountSearch"));
    m_search->setFixedWidth(240);
    m_search->setPlaceholderText(countDialogText("بحث بالكود أو الاسم...", "Search by code or name..."));
    m_search->setClearButtonEnabled(true);
    // The dialog does no filtering itself. The state decides which positions match, and the table
    // follows when changed arrives.
    connect(m_search, &QLineEdit::textChanged, m_state, &InventoryCountState::_search);
    statsRow->addWidget(m_search);
    col->addLayout(statsRow);

    // The table, or a notice when the search finds nothing.
    m_body = new QStackedWidget(panel());
    // Six headings: the weights below and the cells made in fillTable() must keep the same number
    // and order.
    m_table = new CustomDataTable({QStringLiteral("#"), countDialogText("الكود", "Code"), countDialogText("الاسم", "Name"),
                                   countDialogText("الفئة", "Category"), countDialogText("الكمية الحالية", "Current Qty"),
                                   countDialogText("الحالة", "Status")},
                                  {}, m_body);
    m_table->setObjectName(QStringLiteral("inventoryCountTable"));
    m_table->setColumnWeights({0.5, 1.2, 2.2, 1.4, 1, 1});
    auto* none = new QWidget(m_body);
    auto* noneCol = new QVBoxLayout(none);
    auto* noneIcon = new QLabel(none);
    noneIcon->setPixmap(AppIcons::pixmap(AppIcon::Search, KitPalette::grey, 48));
    noneIcon->setAlignment(Qt::AlignCenter);
    auto* noneText = new QLabel(countDialogText("لا توجد نتائج", "No results"), none);
    noneText->setObjectName(QStringLiteral("inventoryCountNoResults"));
    noneText->setAlignment(Qt::AlignCenter);
    noneText->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(KitPalette::grey.name()));
    noneCol->addStretch(1);
    noneCol->addWidget(noneIcon);
    noneCol->addWidget(noneText);
    noneCol->addStretch(1);
    // The page order matters: the table is page 0 and the notice page 1, the numbers that
    // fillTable() sets and showsNoResults() tests.
    m_body->addWidget(m_table);
    m_body->addWidget(none);
    col->addWidget(m_body, 1);

    // Notes, the count line and the buttons.
    m_notes = new QPlainTextEdit(panel());
    m_notes->setObjectName(QStringLiteral("inventoryCountNotes"));
    m_notes->setPlaceholderText(countDialogText("ملاحظات على الجرد (اختياري)...", "Inventory notes (optional)..."));
    // Room for two lines of text plus 18 pixels: a line spacing of 16 gives a height of 50.
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 2 + 18);
    col->addWidget(m_notes);
    auto* bottom = new QHBoxLayout;
    m_countLine = new QLabel(panel());
    m_countLine->setObjectName(QStringLiteral("inventoryCountLine"));
    m_countLine->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    bottom->addWidget(m_countLine);
    bottom->addStretch(1);
    auto* closeButton = new QPushButton(countDialogText("إغلاق", "Close"), panel());
    closeButton->setObjectName(QStringLiteral("inventoryCountCloseButton"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(closeButton);
    // Made without text: the first refresh() gives it its label and icon.
    m_save = countBarButton(QString(), KitPalette::navy, panel());
    m_save->setObjectName(QStringLiteral("inventoryCountSave"));
    // The notes are read at the moment of the click, so whatever was typed last is what gets
    // saved.
    connect(m_save, &QPushButton::clicked, this, [this] { m_state->_save(m_notes->toPlainText()); });
    bottom->addWidget(m_save);
    m_print = countBarButton(countDialogText("طباعة PDF", "Print PDF"), KitPalette::gold, panel());
    m_print->setObjectName(QStringLiteral("inventoryCountPrint"));
    m_print->setIcon(AppIcons::icon(AppIcon::Print, Qt::white, 16));
    connect(m_print, &QPushButton::clicked, this, &InventoryCountDialog::_print);
    bottom->addWidget(m_print);
    col->addLayout(bottom);

    connect(m_state, &InventoryCountState::changed, this, [this] {
        fillTable();
        refresh();
    });
    // No changed signal has reached the dialog yet, so the first fill is done by hand.
    fillTable();
    refresh();
}

// Defined here because the header only forward-declares CustomDataTable, and turning it into a
// QTableView needs the full type.
QTableView* InventoryCountDialog::table() const { return m_table; }

// An index outside the chips gives an empty string.
QString InventoryCountDialog::chipValue(int index) const {
    return index >= 0 && index < m_chips.size() ? m_chips.at(index)->value() : QString();
}

bool InventoryCountDialog::showsNoResults() const { return m_body->currentIndex() == 1; }

void InventoryCountDialog::mousePressEvent(QMouseEvent* e) {
    // Deliberately not the panel's rule: a stray click must not throw away a count in progress.
    QDialog::mousePressEvent(e);
}

// Works in two steps: m_allRows gets one finished row per item the first time there are items,
// then each call copies out the rows at the state's shown positions. The cache is not rebuilt
// afterwards, so code that lets the item list change must also clear m_allRows.
void InventoryCountDialog::fillTable() {
    // Every item's row is made once; a keystroke only picks and numbers them.
    if (m_allRows.isEmpty() && !m_state->sortedItems().isEmpty()) {
        const bool ar = countDialogArabic();
        m_allRows.reserve(m_state->sortedItems().size());
        // Rows are appended in the order of sortedItems(), so a position in that list is also the
        // index in m_allRows. Skipping an item here would shift every later row.
        for (const WarehouseItemModel& item : m_state->sortedItems()) {
            const WarehouseStockBadge stock = WarehouseStockBadge::of(item.currentStock);
            const int kind = int(InventoryCountState::stateOf(item.currentStock));
            TableCell code(item.code);
            code.bold = true;
            TableCell qty(stock.text);
            qty.bold = true;
            qty.foreground = stock.colour;
            // The key 0 and the empty first cell are placeholders, filled in when the row is
            // shown. A missing category name becomes an empty string.
            m_allRows.append(TableRow{0,
                                      {QString(), code, translateDatabase(item.nameAr, item.nameEn),
                                       translateDatabase(item.categoryNameAr.value_or(QString()),
                                                         item.categoryNameEn.value_or(QString())),
                                       qty,
                                       TableCell::badged(QString::fromUtf8(ar ? kCountStatusAr[kind] : kCountStatusEn[kind]),
                                                         KitPalette::alpha(stock.colour, 0.15), stock.colour)}});
        }
    }
    const QList<int>& positions = m_state->shownPositions();
    QList<TableRow> rows;
    rows.reserve(positions.size());
    // Positions {4, 9} show cached rows 4 and 9 as numbers 1 and 2, with keys 0 and 1. The bound
    // check ends the loop at the first position past the cache.
    for (int i = 0; i < positions.size() && positions.at(i) < m_allRows.size(); ++i) {
        // A copy, so that numbering it leaves the cached row as it was.
        TableRow row = m_allRows.at(positions.at(i));
        row.key = i;
        row.cells[0] = TableCell(QString::number(i + 1));
        rows.append(std::move(row));
    }
    m_table->setRows(std::move(rows));
    // Lay the new rows out now: left to the view's own zero timer, one
    // keystroke would paint the table twice.
    m_table->doItemsLayout();
    m_body->setCurrentIndex(positions.isEmpty() ? 1 : 0);
}

// The figures and the count line are written on every call; the badge and the buttons only when
// one of their three flags has changed.
void InventoryCountDialog::refresh() {
    m_chips[0]->setValue(m_state->_total());
    m_chips[1]->setValue(m_state->_inStock());
    m_chips[2]->setValue(m_state->_low());
    m_chips[3]->setValue(m_state->_out());
    const int shown = m_state->shownCount();
    m_countLine->setText(countDialogArabic()
                             ? QStringLiteral("عرض %1 من %2 صنف").arg(shown).arg(m_state->_total())
                             : QStringLiteral("Showing %1 of %2 items").arg(shown).arg(m_state->_total()));
    // A keystroke leaves the buttons as they were; new icons would repaint them.
    const bool saved = m_state->saved();
    // One bit each for saved, saving and printing, so printing during a save is 2 + 4 = 6. The
    // values run from 0 to 7, and m_buttonsShown starts at -1, so the first call always sets the
    // buttons up.
    const int buttons = (saved ? 1 : 0) | (m_state->saving() ? 2 : 0) | (m_printing ? 4 : 0);
    if (buttons == m_buttonsShown) return;
    m_buttonsShown = buttons;
    m_badge->setVisible(saved);
    m_save->setEnabled(!saved && !m_state->saving());
    m_save->setText(saved ? countDialogText("محفوظ", "Saved") : countDialogText("حفظ الجرد", "Save Inventory"));
    m_save->setIcon(m_state->saving()
                        ? WarehouseIconFont::spinner(Qt::white, 16)
                        : WarehouseIconFont::pixmap(saved ? QStringLiteral("check") : QStringLiteral("save"), Qt::white, 16));
    // This sheet has no disabled rule, so the button stays solid green although it was disabled
    // just above.
    if (saved)
        m_save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px; "
                                             "padding: 8px 16px; font-weight: bold; }")
                                  .arg(KitPalette::green.name()));
    m_print->setEnabled(!m_printing);
    m_print->setIcon(m_printing ? QIcon(WarehouseIconFont::spinner(Qt::white, 16))
                                : AppIcons::icon(AppIcon::Print, Qt::white, 16));
}

// Prints from the state's storeItems() rather than from the rows on screen, with the notes as they
// stand, saved or not. A second call while one is running does nothing.
void InventoryCountDialog::_print() {
    if (m_printing) return;
    m_printing = true;
    // The flag is set before this call, so the button is disabled and shows the spinner before the
    // output starts.
    refresh();
    // The clock is read once, so the document and its file name carry the same moment even around
    // midnight.
    const QDateTime now = AppClock::now();
    const auto content =
        InventoryCountDocument::ofCount(m_state->storeItems(), m_notes->toPlainText(), now, countDialogArabic());
    // The dialog may be closed and deleted before the output finishes. The callback then finds a
    // null pointer and leaves the flag and the buttons alone.
    QPointer<InventoryCountDialog> self(this);
    InventoryCountOutput::send(InventoryCountDocument::build(content), InventoryCountDocument::countFileName(now), [self] {
        if (!self) return;
        self->m_printing = false;
        self->refresh();
    });
}

void showInventoryReportDialog(const QList<WarehouseItemModel>& storeItems, InventoryCountState::SaveFn onSave,
                               QWidget* from) {
    // This can still be null, when no window of the application is active.
    if (!from) from = QApplication::activeWindow();
    auto* dialog = new InventoryCountDialog(storeItems, std::move(onSave), from);
    dialog->open();
}
