/*
 * Lays out one saved voucher as a fixed panel: a title row, a scrolling body of label and value
 * rows followed by the item lines, and a close button. Everything is built once in the constructor
 * from the voucher passed in, which isn't kept. The body has to be filled before the panel is
 * sized, because the height is worked out from the body's size hint.
 */
#include "widget/warehouse/warehouse_voucher_details_dialog.h"

#include "controller/warehouse/warehouse_controller.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/warehouse/warehouse_icon_font.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include "widget/general/fitting_scroll_area.h"
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One read-only line: "label: " in grey, then the value taking the rest.
QWidget* detailRow(const QString& label, const QString& value, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* row = paddedRow(w, {0, 0, 0, 6}, 0);
    auto* l = new QLabel(label + QStringLiteral(": "), w);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; font-weight: 600;").arg(KitPalette::grey.name()));
    auto* v = new QLabel(value, w);
    v->setObjectName(QStringLiteral("warehouseDetailValue"));
    // Long notes run over several lines; the fixed width of the content gives the wrapping its
    // limit.
    v->setWordWrap(true);
    v->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(KitPalette::darkNavy.name()));
    row->addWidget(l);
    row->addWidget(v, 1);
    return w;
}

QWidget* detailLine(const TransactionItemModel& line, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("warehouseDetailLine"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 2, 0, 2);
    auto* dot = new QLabel(w);
    dot->setFixedSize(8, 8);
    // A radius of 4 on an 8 by 8 square gives a full circle.
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(KitPalette::gold.name()));
    auto* name = new QLabel(translateDatabase(line.itemNameAr, line.itemNameEn), w);
    auto* qty = new QLabel(WarehouseVoucherDetailsDialog::quantityText(line.quantity), w);
    qty->setObjectName(QStringLiteral("warehouseDetailQuantity"));
    qty->setStyleSheet((QStringLiteral("background: ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; color: %1; font-weight: bold; border-radius: 8px; padding: 2px 10px;"))
                           .arg(KitPalette::navy.name()));
    row->addWidget(dot);
    // The name takes the spare width, so the quantities line up at the far edge.
    row->addWidget(name, 1);
    row->addWidget(qty);
    return w;
}

}  // namespace

// Static, so that detailLine(), which stands outside the class, can format a quantity without a
// dialog.
QString WarehouseVoucherDetailsDialog::quantityText(double quantity) { return JsonRead::realText(quantity); }

WarehouseVoucherDetailsDialog::WarehouseVoucherDetailsDialog(const WarehouseTransactionModel& voucher,
                                                             const std::optional<QString>& branchName, QWidget* from)
    : PanelDialog(QSize(460, 200), from) {
    setObjectName(QStringLiteral("warehouseVoucherDetailsDialog"));
    auto* col = paddedColumn(panel(), {20, 18, 20, 14}, 8);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(panel());
    icon->setPixmap(WarehouseIconFont::pixmap(QStringLiteral("receipt_long"), KitPalette::navy, 20));
    icon->setFixedSize(32, 32);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.10))));
    auto* title = new QLabel(txt("282") + QLatin1Char(' ') + voucher.invoiceNumber, panel());
    title->setObjectName(QStringLiteral("warehouseDetailsTitle"));
    title->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    head->addWidget(icon);
    head->addWidget(title, 1);
    col->addLayout(head);

    auto* content = new QWidget;
    // The panel is 460 wide with side margins of 20, which leaves 460 - 2 * 20 = 420 for the
    // content.
    content->setFixedWidth(420);
    auto* body = paddedColumn(content, 0, 0);
    body->addWidget(detailRow(txt("943"), WarehouseController::formatDate(voucher.date), content));
    // The two optional rows follow different rules: a branch name that is present but empty still
    // gets its row, while notes must be present and not empty.
    if (branchName) body->addWidget(detailRow(txt("1578"), *branchName, content));
    if (voucher.notes && !voucher.notes->isEmpty()) body->addWidget(detailRow(txt("513"), *voucher.notes, content));
    body->addSpacing(14);
    auto* divider = new QFrame(content);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral(";"));
    body->addWidget(divider);
    auto* heading = new QLabel(txt("429"), content);
    heading->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: bold; color: %1;").arg(KitPalette::darkNavy.name()));
    body->addWidget(heading);
    body->addSpacing(8);
    for (const TransactionItemModel& line : voucher.items) body->addWidget(detailLine(line, content));
    body->addStretch(1);

    auto* scroll = new FittingScrollArea(panel());
    // The scroll area takes ownership of the content, which was created without a parent. The
    // layout is already in place by now, as QScrollArea needs it to be.
    scroll->setWidget(content);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"));
    col->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(txt("152"), panel());
    close->setObjectName(QStringLiteral("warehouseDetailsClose"));
    close->setFlat(true);
    close->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    // There is nothing to confirm in a read-only view, so closing ends it in the same way as
    // Escape does.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    col->addLayout(buttons);

    // As tall as its lines need, within the window.
    const int wanted = content->sizeHint().height() + 130;
    // At most 85% of the window's height is used; with no window to measure, the limit is 600.
    const int room = from && from->window() ? int(from->window()->height() * 0.85) : 600;
    // A body hint of 500 gives wanted = 630; in a window 700 high room is 595, so the panel is 595
    // high and the body scrolls. A hint of 40 gives 170, which is raised to 200. The minimum is
    // applied last, so it wins over the window limit too.
    panel()->setFixedSize(460, std::max(200, std::min(wanted, room)));
}
