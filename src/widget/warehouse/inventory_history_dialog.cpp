/*
 * Shows the saved counts in a list and the lines of the chosen one beside it, with a search, a
 * printout and a delete. HistoryEntryDelegate draws the entries and turns a click into
 * _selectReport() or _deleteReport(). A choice goes to InventoryHistoryState, and when that emits
 * changed, refresh() rewrites the detail pane from the state. The list is filled once in the
 * constructor, and its rows must stay in the order of m_reports. A confirmed delete closes the
 * dialog before the caller's callback runs.
 */
#include "widget/warehouse/inventory_history_dialog.h"

#include "controller/warehouse_vouchers/warehouse_stock_badge.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/bidi_text.h"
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
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
bool historyArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }
// The Arabic text comes first, the English second; any language other than "ar" gets the English
// one.
QString historyText(const char* ar, const char* en) {
    return historyArabic() ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

// The date is the item's ordinary display text; these roles carry the report's id, compared with
// the chosen one, and the item count for the second line.
enum HistoryRole { HistoryIdRole = Qt::UserRole + 1, HistoryTotalRole };

// One saved count in the list: a marker, the date over the number of items,
// and a bin. The bin asks to delete; anywhere else chooses the count.
class HistoryEntryDelegate : public QStyledItemDelegate {
public:
    // The delegate knows nothing of the dialog beyond these functions. The chosen id is asked for
    // at each paint instead of being kept in the model, so a new choice shows only after the list
    // is repainted, which refresh() sees to. The other two functions receive the row number.
    HistoryEntryDelegate(std::function<qint64()> chosenId, std::function<void(int)> choose,
                         std::function<void(int)> remove, QObject* parent)
        : QStyledItemDelegate(parent), m_chosenId(std::move(chosenId)), m_choose(std::move(choose)),
          m_remove(std::move(remove)) {}

    // Both paint() and editorEvent() use this rectangle, so the bin is hit where it is drawn. In a
    // row 260 wide and 62 high at 0,0 it starts at x 219, y 17; in a right-to-left layout it is
    // mirrored to x 13.
    static QRect binRect(const QStyleOptionViewItem& option) {
        const QRect r = option.rect;
        return QStyle::visualRect(option.direction, r, QRect(r.right() - 40, r.top() + (r.height() - 28) / 2, 28, 28));
    }

    // Each row is 62 high whatever its text: 56 for the card after its 3-pixel margins, 44 for the
    // text area and 22 for each of its two lines.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {260, 62}; }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The view uses one painter for all its rows, so the pen, brush and font set here must not
        // carry over to the next row.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool chosen = index.data(HistoryIdRole).toLongLong() == m_chosenId();
        const QRect card = option.rect.adjusted(4, 3, -4, -3);
        p->setPen(chosen ? QPen(KitPalette::navy, 1.5) : QPen(KitPalette::line, 1));
        p->setBrush(chosen ? KitPalette::alpha(KitPalette::navy, 0.08) : QColor(Qt::white));
        p->drawRoundedRect(card, 10, 10);
        // A thin bar near the card's leading edge: visualRect() moves it to the right side in a
        // right-to-left layout.
        const QRect marker = QStyle::visualRect(option.direction, card,
                                                QRect(card.left() + 8, card.top() + 10, 4, card.height() - 20));
        p->setPen(Qt::NoPen);
        p->setBrush(chosen ? KitPalette::navy : KitPalette::line);
        p->drawRoundedRect(marker, 2, 2);
        // The 64 taken off the width are 20 on the leading side and 44 for the bin. In a row 260
        // wide the text covers x 24 to 211, clear of the bin at 219.
        const QRect textArea = QStyle::visualRect(option.direction, card, QRect(card.left() + 20, card.top() + 6,
                                                                                card.width() - 64, card.height() - 12));
        const Qt::Alignment lead = Qt::AlignLeading | Qt::AlignVCenter;
        QFont bold = option.font;
        bold.setBold(true);
        p->setFont(bold);
        p->setPen(chosen ? KitPalette::navy : KitPalette::darkNavy);
        // visualAlignment() settles left or right from the layout direction. Without it QPainter
        // would go by the direction of the text, and a date could land on the other side from the
        // line below it.
        p->drawText(QRect(textArea.left(), textArea.top(), textArea.width(), textArea.height() / 2),
                    QStyle::visualAlignment(option.direction, lead), index.data(Qt::DisplayRole).toString());
        p->setFont(option.font);
        p->setPen(KitPalette::grey);
        p->drawText(QRect(textArea.left(), textArea.center().y(), textArea.width(), textArea.height() / 2),
                    QStyle::visualAlignment(option.direction, lead),
                    QString::number(index.data(HistoryTotalRole).toLongLong()) + QLatin1Char(' ') +
                        historyText("صنف", "items"));
        // The picture is drawn 20 by 20 in the middle of the 28 by 28 area that takes the click,
        // which leaves 4 pixels of tolerance on each side.
        p->drawPixmap(binRect(option).adjusted(4, 4, -4, -4), AppIcons::pixmap(AppIcon::Delete, KitPalette::red, 20));
        p->restore();
    }

    // Acts on the release of the left button only and reports it as handled; other events return
    // false and stay with the view. The mouse position and option.rect are both in viewport
    // coordinates, so they can be compared directly.
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        if (binRect(option).contains(mouse->position().toPoint())) m_remove(index.row());
        else m_choose(index.row());
        return true;
    }

private:
    std::function<qint64()> m_chosenId;
    std::function<void(int)> m_choose;
    std::function<void(int)> m_remove;
};

// The panel takes 85% of the host's height with a floor of 420, or 680 with no host: a host 400
// high would give 340 and so gets 420.
QSize historyPanelSize(QWidget* from) {
    QWidget* host = dialogHost(from);
    const int height = host ? int(host->height() * 0.85) : 680;
    return {960, std::max(420, height)};
}

// The object name goes on the text label, not on the widget returned. The equal stretches above
// and below keep the icon and text in the middle of the page.
QWidget* historyNotice(AppIcon icon, const QString& text, const QString& name, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* col = new QVBoxLayout(w);
    auto* glyph = new QLabel(w);
    glyph->setPixmap(AppIcons::pixmap(icon, KitPalette::grey, 44));
    glyph->setAlignment(Qt::AlignCenter);
    auto* label = new QLabel(text, w);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(KitPalette::grey.name()));
    col->addStretch(1);
    col->addWidget(glyph);
    col->addWidget(label);
    col->addStretch(1);
    return w;
}
}  // namespace

// The state is created before the widgets because the delegate and the search box refer to it. The
// refresh() at the end needs all of the widgets in place.
InventoryHistoryDialog::InventoryHistoryDialog(QList<InventoryReportModel> reports,
                                               InventoryHistoryState::LoadFn onLoadItems, DeleteFn onDelete,
                                               QWidget* from)
    : PanelDialog(historyPanelSize(from), from), m_reports(std::move(reports)),
      m_state(new InventoryHistoryState(std::move(onLoadItems), this)), m_onDelete(std::move(onDelete)) {
    setObjectName(QStringLiteral("inventoryHistoryDialog"));
    auto* panes = paddedRow(panel(), 0, 0);

    // The list pane.
    auto* listPane = new QFrame(panel());
    listPane->setObjectName(QStringLiteral("inventoryHistoryListPane"));
    listPane->setFixedWidth(280);
    // The rule names this one frame. A plain QFrame rule would also reach the labels, the stack
    // and the list inside it, since they are QFrames too.
    listPane->setStyleSheet(QStringLiteral("QFrame#inventoryHistoryListPane { background: %1; border-radius: 16px; }")
                                .arg(KitPalette::cream.name()));
    auto* listCol = new QVBoxLayout(listPane);
    listCol->setContentsMargins(12, 16, 12, 12);
    auto* listTitleRow = new QHBoxLayout;
    auto* historyIcon = new QLabel(listPane);
    historyIcon->setPixmap(AppIcons::pixmap(AppIcon::History, KitPalette::navy, 22));
    auto* listTitle = new QLabel(historyText("سجل الجرد", "Inventory History"), listPane);
    listTitle->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; font-weight: bold;").arg(KitPalette::navy.name()));
    listTitleRow->addWidget(historyIcon);
    listTitleRow->addWidget(listTitle, 1);
    listCol->addLayout(listTitleRow);
    auto* listStack = new QStackedWidget(listPane);
    m_listModel = new QStandardItemModel(this);
    // Row n of the model stands for entry n of m_reports, and the delegate's callbacks rely on
    // that. Sorting or filtering the model would make a click choose or delete a different report.
    for (const InventoryReportModel& r : std::as_const(m_reports)) {
        auto* entry = new QStandardItem(ltrIsolate(r.reportDate));
        entry->setData(r.id, HistoryIdRole);
        entry->setData(r.totalItems, HistoryTotalRole);
        entry->setEditable(false);
        m_listModel->appendRow(entry);
    }
    m_list = new QListView(listStack);
    m_list->setObjectName(QStringLiteral("inventoryHistoryList"));
    m_list->setModel(m_listModel);
    m_list->setFrameShape(QFrame::NoFrame);
    // The view keeps no selection of its own: the highlighted entry is the one the state holds as
    // chosen, painted by the delegate.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The id is -1 while nothing is chosen, which leaves every entry plain as long as no report
    // has that id. A view does not take ownership of its delegate, so m_list is passed as the
    // parent to free it.
    m_list->setItemDelegate(new HistoryEntryDelegate(
        [this] { return m_state->chosen() ? m_state->chosen()->id : -1; },
        [this](int row) { _selectReport(m_reports.at(row)); }, [this](int row) { _deleteReport(m_reports.at(row)); },
        m_list));
    listStack->addWidget(m_list);
    listStack->addWidget(historyNotice(AppIcon::Box, historyText("لا يوجد سجلات", "No records"),
                                       QStringLiteral("inventoryHistoryNoRecords"), listStack));
    // Decided once, as the list does not change while the dialog is open.
    listStack->setCurrentIndex(m_reports.isEmpty() ? 1 : 0);
    listCol->addWidget(listStack, 1);
    panes->addWidget(listPane);

    // The detail pane.
    auto* detail = new QWidget(panel());
    auto* col = paddedColumn(detail, {18, 16, 18, 14}, 10);
    auto* titleRow = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    m_title = new QLabel(detail);
    m_title->setObjectName(QStringLiteral("inventoryHistoryTitle"));
    m_title->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; font-weight: bold;").arg(KitPalette::navy.name()));
    m_notesLabel = new QLabel(detail);
    m_notesLabel->setObjectName(QStringLiteral("inventoryHistoryNotes"));
    m_notesLabel->setWordWrap(true);
    m_notesLabel->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    titles->addWidget(m_title);
    titles->addWidget(m_notesLabel);
    titleRow->addLayout(titles, 1);
    auto* close = new QPushButton(QStringLiteral("×"), detail);
    close->setObjectName(QStringLiteral("inventoryHistoryClose"));
    close->setFlat(true);
    close->setStyleSheet(QStringLiteral("font-size: 20px; color: %1;").arg(KitPalette::darkNavy.name()));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    titleRow->addWidget(close, 0, Qt::AlignTop);
    col->addLayout(titleRow);

    m_statsBar = new QWidget(detail);
    auto* stats = paddedRow(m_statsBar, 0, 8);
    m_chips = {new InventoryStatChip(historyText("الإجمالي", "Total"), KitPalette::navy, 13, 10, m_statsBar),
               new InventoryStatChip(historyText("متوفر", "In Stock"), KitPalette::green, 13, 10, m_statsBar),
               new InventoryStatChip(historyText("منخفض", "Low"), KitPalette::gold, 13, 10, m_statsBar),
               new InventoryStatChip(historyText("نفد", "Out"), KitPalette::red, 13, 10, m_statsBar)};
    for (InventoryStatChip* chip : std::as_const(m_chips)) stats->addWidget(chip);
    stats->addStretch(1);
    m_search = new QLineEdit(m_statsBar);
    m_search->setObjectName(QStringLiteral("inventoryHistorySearch"));
    m_search->setFixedWidth(200);
    m_search->setPlaceholderText(historyText("بحث...", "Search..."));
    connect(m_search, &QLineEdit::textChanged, m_state, &InventoryHistoryState::setSearch);
    stats->addWidget(m_search);
    col->addWidget(m_statsBar);

    m_body = new QStackedWidget(detail);
    // The order in which pages are added is fixed: choose 0, loading 1, table 2, no results 3.
    // refresh() sets these numbers and bodyState() turns them into names.
    m_body->addWidget(historyNotice(AppIcon::Question,
                                    historyText("اختر تقريراً من القائمة على اليسار", "Select a report from the left panel"),
                                    QStringLiteral("inventoryHistoryChoose"), m_body));
    auto* loading = new QLabel(m_body);
    loading->setObjectName(QStringLiteral("inventoryHistoryLoading"));
    loading->setPixmap(WarehouseIconFont::spinner(KitPalette::navy, 36));
    loading->setAlignment(Qt::AlignCenter);
    m_body->addWidget(loading);
    // Five headings: the weights below and the cells built in refresh() must keep the same number
    // and order.
    m_table = new CustomDataTable({QStringLiteral("#"), historyText("الكود", "Code"), historyText("الاسم", "Name"),
                                   historyText("الفئة", "Category"), historyText("الكمية وقت الجرد", "Stock at Inventory")},
                                  {}, m_body);
    m_table->setObjectName(QStringLiteral("inventoryHistoryTable"));
    m_table->setColumnWeights({0.5, 1.2, 2.2, 1.4, 1.2});
    m_body->addWidget(m_table);
    m_body->addWidget(historyNotice(AppIcon::Search, historyText("لا توجد نتائج", "No results"),
                                    QStringLiteral("inventoryHistoryNoResults"), m_body));
    col->addWidget(m_body, 1);

    m_footer = new QWidget(detail);
    auto* footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(0, 0, 0, 0);
    m_countLine = new QLabel(m_footer);
    m_countLine->setObjectName(QStringLiteral("inventoryHistoryCountLine"));
    m_countLine->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    footer->addWidget(m_countLine);
    footer->addStretch(1);
    m_print = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white, 16), historyText("طباعة PDF", "Print PDF"), m_footer);
    m_print->setObjectName(QStringLiteral("inventoryHistoryPrint"));
    m_print->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px; "
                                          "padding: 8px 16px; font-weight: bold; }"
                                          "QPushButton:disabled { background: %2; }")
                               .arg(KitPalette::navy.name(), KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.45))));
    connect(m_print, &QPushButton::clicked, this, &InventoryHistoryDialog::_printReport);
    footer->addWidget(m_print);
    col->addWidget(m_footer);
    panes->addWidget(detail, 1);

    connect(m_state, &InventoryHistoryState::changed, this, &InventoryHistoryDialog::refresh);
    // With nothing chosen yet, this shows the prompt to choose and hides the figures and the
    // footer.
    refresh();
}

QTableView* InventoryHistoryDialog::table() const { return m_table; }

QString InventoryHistoryDialog::chipValue(int index) const {
    return index >= 0 && index < m_chips.size() ? m_chips.at(index)->value() : QString();
}

// The names follow the order of the pages in m_body, so a page added or moved there needs the same
// change here.
QString InventoryHistoryDialog::bodyState() const {
    static const char* const names[] = {"choose", "loading", "table", "empty"};
    return QString::fromLatin1(names[m_body->currentIndex()]);
}

QList<InventoryReportItemModel> InventoryHistoryDialog::shownLines() const { return m_state->shownLines(); }

// Draws nothing itself: the pane changes when the state emits changed and refresh() runs.
void InventoryHistoryDialog::_selectReport(const InventoryReportModel& report) { m_state->choose(report); }

// The answer comes through a callback, possibly after this dialog has gone, hence the guarded
// pointer. The id is copied because report refers to an entry of m_reports, which would go with
// the dialog.
void InventoryHistoryDialog::_deleteReport(const InventoryReportModel& report) {
    QPointer<InventoryHistoryDialog> self(this);
    const qint64 id = report.id;
    DialogPresenter::confirm(historyText("حذف الجرد", "Delete Report"),
                             historyText("هل أنت متأكد من حذف هذا التقرير؟", "Are you sure you want to delete this report?"),
                             historyText("حذف", "Delete"), historyText("إلغاء", "Cancel"),
                             [self, id](bool yes) {
                                 if (yes && self) self->deleteConfirmed(id);
                             },
                             QStringLiteral("inventoryHistoryDelete"));
}

void InventoryHistoryDialog::deleteConfirmed(qint64 reportId) {
    // The caller reloads its list and reports the outcome; this dialog would
    // only show the list as it was, so it goes first.
    const DeleteFn remove = m_onDelete;
    // The callback was copied to a local beforehand, so it can run after close() whatever becomes
    // of the dialog. Without a callback the dialog just closes.
    close();
    if (remove) remove(reportId);
}

// Prints all lines of the chosen report, not only those the search shows. The guard repeats the
// conditions that disable the button, so a direct call during loading, during another print or
// with no lines also does nothing.
void InventoryHistoryDialog::_printReport() {
    const auto& chosen = m_state->chosen();
    if (m_printing || !chosen || m_state->loadingLines() || m_state->lines().isEmpty()) return;
    m_printing = true;
    refresh();
    // The content is put together before the output starts, so choosing another report meanwhile
    // does not alter what is printed.
    const auto content = InventoryCountDocument::ofReport(*chosen, m_state->lines(), historyArabic());
    QPointer<InventoryHistoryDialog> self(this);
    InventoryCountOutput::send(InventoryCountDocument::build(content), InventoryCountDocument::reportFileName(*chosen),
                               [self] {
                                   // The dialog may have been closed while the output was running.
                                   // Otherwise clearing the flag brings the button back for
                                   // whichever report is chosen by now.
                                   if (!self) return;
                                   self->m_printing = false;
                                   self->refresh();
                               });
}

// Rebuilds the whole detail pane from the state at every change; nothing is carried over from the
// last call except m_printing.
void InventoryHistoryDialog::refresh() {
    const auto& chosen = m_state->chosen();
    // The choice is not stored in the list model, so the view gets no signal about it and has to
    // be told to repaint.
    m_list->viewport()->update();
    // After typing the two texts agree and the box is left alone, since setText() would move the
    // cursor to the end. They differ when the state's search was changed some other way; the
    // blocker then keeps textChanged from calling setSearch() and coming back here.
    if (m_search->text() != m_state->search()) {
        const QSignalBlocker hush(m_search);
        m_search->setText(m_state->search());
    }
    m_statsBar->setVisible(chosen.has_value());
    m_footer->setVisible(chosen.has_value());
    // The early return leaves the old figures and rows in place; they cannot be seen, as the bar
    // and footer are hidden and the first page covers the table.
    if (!chosen) {
        m_title->setText(historyText("اختر تقريراً من القائمة", "Select a report from the list"));
        m_notesLabel->hide();
        m_body->setCurrentIndex(0);
        return;
    }
    m_title->setText(historyText("تقرير: ", "Report: ") + ltrIsolate(chosen->reportDate));
    // Missing notes and empty notes look the same: the label is hidden and takes no room.
    const QString notes = chosen->notes.value_or(QString());
    m_notesLabel->setText(notes);
    m_notesLabel->setVisible(!notes.isEmpty());
    // The stored totals, even where the lines would count otherwise.
    m_chips[0]->setValue(chosen->totalItems);
    m_chips[1]->setValue(chosen->inStock);
    m_chips[2]->setValue(chosen->lowStock);
    m_chips[3]->setValue(chosen->outOfStock);

    const QList<InventoryReportItemModel> shown = m_state->shownLines();
    QList<TableRow> rows;
    rows.reserve(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        const InventoryReportItemModel& l = shown.at(i);
        // Judged by the stock recorded in the report, not by what the item has now.
        const WarehouseStockBadge stock = WarehouseStockBadge::of(l.stockAtReport);
        TableCell code(l.code);
        code.bold = true;
        // Key and number follow the filtered list, so the first match is always number 1, whatever
        // its place in the report.
        rows.append(TableRow{i,
                             {QString::number(i + 1), code, translateDatabase(l.nameAr, l.nameEn),
                              translateDatabase(l.categoryNameAr.value_or(QString()), l.categoryNameEn.value_or(QString())),
                              TableCell::badged(stock.text, KitPalette::alpha(stock.colour, 0.15), stock.colour)}});
    }
    m_table->setRows(std::move(rows));
    // Loading is tested first: the lines may still be empty then, and the "no results" page would
    // appear too early. A report without lines ends on that page as well, even with no search.
    m_body->setCurrentIndex(m_state->loadingLines() ? 1 : shown.isEmpty() ? 3 : 2);
    // Counts the loaded lines, while the total chip shows the stored figure, so the two can
    // differ. With 40 lines and 3 matches the text reads "Showing 3 of 40 items".
    const qsizetype all = m_state->lines().size();
    m_countLine->setText(historyArabic() ? QStringLiteral("عرض %1 من %2 صنف").arg(shown.size()).arg(all)
                                         : QStringLiteral("Showing %1 of %2 items").arg(shown.size()).arg(all));
    // Depends on all lines, not the shown ones: a search without matches still leaves the report
    // printable. The flag belongs to the dialog, so choosing another report during a print does
    // not enable the button.
    m_print->setEnabled(!m_printing && !m_state->loadingLines() && all > 0);
    m_print->setIcon(m_printing ? QIcon(WarehouseIconFont::spinner(Qt::white, 16))
                                : AppIcons::icon(AppIcon::Print, Qt::white, 16));
}

// open() returns at once, so the outcome reaches the caller only through the callbacks. The
// reports are copied into the dialog, and the caller's list need not outlive this call.
void showInventoryHistoryDialog(const QList<InventoryReportModel>& reports, InventoryHistoryState::LoadFn onLoadItems,
                                InventoryHistoryDialog::DeleteFn onDelete, QWidget* from) {
    if (!from) from = QApplication::activeWindow();
    auto* dialog = new InventoryHistoryDialog(reports, std::move(onLoadItems), std::move(onDelete), from);
    dialog->open();
}
