/*
 * Lays out a purchase order as a paper-like sheet: heading, two detail boxes, item table, totals,
 * notes and signature spaces. The constructor builds it all in one pass from the order, the
 * company and a DocumentPrintData, which supplies the item lines and the amounts. The items go
 * through a small read-only table model, and shareColumns refits its columns whenever the sheet or
 * the table is resized. While the detail boxes are built, their label and value pairs are also
 * stored in m_infoRows, which the lookup methods search.
 */
#include "widget/purchase_orders/purchase_order_sheet.h"

#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "documents/print/print_format.h"
#include "documents/purchase_order_print/purchase_order_document.h"
#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/padded_box.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {

const QColor kSheetNavy = KitPalette::navy;
const QColor kSheetGold = KitPalette::gold;

// Only an absent value becomes a dash. A present but empty string stays empty.
QString dash(const std::optional<QString>& v) { return v ? *v : QStringLiteral("—"); }

}  // namespace

PurchaseOrderSheetItemsModel::PurchaseOrderSheetItemsModel(const QList<TaxInvoiceLine>& lines, QObject* parent)
    : QAbstractTableModel(parent), m_lines(lines) {}

int PurchaseOrderSheetItemsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell is being asked for children. A flat table has none, hence 0 here
    // and in columnCount.
    return parent.isValid() ? 0 : int(m_lines.size());
}
int PurchaseOrderSheetItemsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// Alignment and background are the same for every column, so they are answered first. The font and
// colour roles concern particular columns only, and from there on any role but DisplayRole gets an
// empty variant, which leaves the view to its defaults.
QVariant PurchaseOrderSheetItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size()) return {};
    const TaxInvoiceLine& l = m_lines[index.row()];
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::BackgroundRole) {
        // Rows 0, 2, 4 and so on get gold at 4% opacity, the others plain white, which gives the
        // stripes that stand in for grid lines.
        QColor tint = kSheetGold;
        tint.setAlphaF(0.04);
        return index.row() % 2 == 0 ? tint : QColor(Qt::white);
    }
    if (role == Qt::FontRole && (index.column() == Item || index.column() == Total)) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (role == Qt::ForegroundRole && index.column() == Total) return kSheetNavy;
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    // Rows count from 0, so the first line is shown as 1.
    case Number: return index.row() + 1;
    case Item: return l.name.isEmpty() ? QStringLiteral("—") : l.name;
    // "default" is a stored marker and not a unit to show, so it gets the same dash as an empty
    // unit.
    case Unit: return l.unit.isEmpty() || l.unit == QLatin1String("default") ? QStringLiteral("—") : l.unit;
    case Qty: return Print::quantity(l.quantity);
    case Price: return Money::text(l.price);
    case Total: return Money::text(l.total);
    default: return {};
    }
}

QVariant PurchaseOrderSheetItemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and styling roles get nothing from the model. The header's look comes from the
    // style sheet set in the constructor.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Number: return QStringLiteral("#");
    case Item: return translateDatabase("الصنف", "Item");
    case Unit: return translateDatabase("الوحدة", "Unit");
    case Qty: return translateDatabase("الكمية", "Qty");
    case Price: return translateDatabase("السعر", "Price");
    case Total: return translateDatabase("الإجمالي", "Total");
    default: return {};
    }
}

// Compares the raw status value, not its translated name, and the match is case-sensitive: "sent"
// gives navy, while "Sent" or any unlisted status falls through to grey.
QColor PurchaseOrderSheet::_statusColor(const QString& status) {
    if (status == QLatin1String("sent")) return KitPalette::navy;
    if (status == QLatin1String("confirmed")) return KitPalette::gold;
    if (status == QLatin1String("received")) return KitPalette::green;
    if (status == QLatin1String("cancelled")) return KitPalette::red;
    return KitPalette::grey;
}

PurchaseOrderSheet::PurchaseOrderSheet(const PurchaseOrderModel& order, const std::optional<CompanyInfoModel>& company, const QImage& logo,
                                       bool local, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PurchaseOrderSheet"));
    // The print page feeds the same function to its document builder, so lines and amounts on
    // screen come from the same calculation as the printed ones. A change to the sums belongs
    // there, not here.
    const DocumentPrintData paper = PurchaseOrderDocument::data(order, company, local);
    setMaximumWidth(800);
    // A plain child widget shows its parent's background. Filling it with a white Window colour
    // keeps the sheet looking like paper whatever the theme.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* v = paddedColumn(this, 24, 12);

    // Heading: logo, company, the document's badge, number and status.
    auto* heading = new QHBoxLayout;
    m_logo = new QLabel;
    m_logo->setObjectName(QStringLiteral("sheetLogo"));
    m_logo->setFixedSize(68, 68);
    m_hasLogo = !logo.isNull();
    // Expanding fills the 68 by 68 label and lets the longer side overflow: a 200 by 100 logo
    // becomes 136 by 68, and the centred alignment cuts 34 pixels off each side. Without a logo a
    // business icon is drawn instead.
    m_logo->setPixmap(m_hasLogo ? QPixmap::fromImage(logo.scaled(68, 68, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation))
                                : AppIcons::pixmap(AppIcon::Business, kSheetNavy, 56));
    m_logo->setAlignment(Qt::AlignCenter);
    heading->addWidget(m_logo, 0, Qt::AlignTop);
    auto* companyCol = new QVBoxLayout;
    // An empty model stands in for a missing company, so the fields below can be read without
    // testing for one each time.
    const CompanyInfoModel c = company.value_or(CompanyInfoModel());
    m_companyName = new QLabel(translateDatabase(c.nameAr.value_or(QString()), c.nameEn.value_or(QString())));
    m_companyName->setObjectName(QStringLiteral("sheetCompanyName"));
    m_companyName->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral(";"));
    companyCol->addWidget(m_companyName);
    if (c.phone) companyCol->addWidget(new QLabel(QStringLiteral("☎ ") + *c.phone));
    if (c.address) companyCol->addWidget(new QLabel(QStringLiteral("📍 ") + *c.address));
    companyCol->addStretch(1);
    heading->addLayout(companyCol, 1);
    auto* trailing = new QVBoxLayout;
    auto* badge = new QLabel(translateDatabase("أمر شراء", "Purchase Order"));
    badge->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; padding: 4px 12px; border-radius: 6px;"));
    trailing->addWidget(badge, 0, Qt::AlignTrailing);
    m_number = new QLabel(order.orderNumber.value_or(QString()));
    m_number->setObjectName(QStringLiteral("sheetNumber"));
    m_number->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    trailing->addWidget(m_number, 0, Qt::AlignTrailing);
    const QColor sc = _statusColor(order.status);
    m_status = new QLabel(order.statusName());
    m_status->setObjectName(QStringLiteral("sheetStatus"));
    // arg() replaces every occurrence of its marker, so red, green and blue each fill both the
    // background and the border. The alphas are out of 255: 31 is about 12% for the fill and 102
    // is 40% for the border.
    m_status->setStyleSheet(QStringLiteral("color: %1; background: rgba(%2,%3,%4,31); border: 1px solid rgba(%2,%3,%4,102);"
                                           " border-radius: 6px; padding: 2px 10px;")
                                .arg(sc.name())
                                .arg(sc.red())
                                .arg(sc.green())
                                .arg(sc.blue()));
    m_status->setProperty("statusColor", sc);
    trailing->addWidget(m_status, 0, Qt::AlignTrailing);
    heading->addLayout(trailing);
    v->addLayout(heading);
    auto* rule = new QFrame;
    rule->setFixedHeight(2);
    rule->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral(";"));
    v->addWidget(rule);

    // The two boxes.
    QList<std::pair<QString, std::optional<QString>>> orderRows = {
        {translateDatabase("رقم الأمر", "Order No."), order.orderNumber},
        {translateDatabase("تاريخ الأمر", "Order Date"), order.orderDate},
        {translateDatabase("تاريخ التسليم", "Delivery Date"), order.expectedDeliveryDate},
        {translateDatabase("الحالة", "Status"), order.statusName()}};
    // The branch row is added only on the online sheet, and only when the order has a branch.
    if (!local && order.branchId)
        orderRows.append({translateDatabase("الفرع", "Branch"),
                          translateDatabase(order.branchNameAr.value_or(QString()), order.branchNameEn.value_or(QString()))});
    auto* boxes = new QHBoxLayout;
    // Each _infoBox call appends to m_infoRows, so the order's rows come before the supplier's in
    // a lookup.
    boxes->addWidget(_infoBox(QStringLiteral("📋"), orderRows, translateDatabase("بيانات أمر الشراء", "Purchase Order Details")), 1);
    boxes->addWidget(_infoBox(QStringLiteral("🏢"),
                              {{translateDatabase("المورد", "Supplier"), order.supplierName},
                               {translateDatabase("ملاحظات", "Notes"), order.notes}},
                              translateDatabase("بيانات المورد", "Supplier Details")),
                     1);
    v->addLayout(boxes);

    // Items: one painted table.
    m_items = new QTableView;
    m_items->setObjectName(QStringLiteral("sheetItems"));
    // setModel does not take ownership, so the view is made the model's parent and the two are
    // deleted together.
    m_items->setModel(new PurchaseOrderSheetItemsModel(paper.lines, m_items));
    m_items->verticalHeader()->hide();
    m_items->setShowGrid(false);
    m_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_items->setSelectionMode(QAbstractItemView::NoSelection);
    m_items->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border: none; padding: 6px; }"));
    // Fixed sections keep the user from dragging the columns, whose widths belong to shareColumns.
    m_items->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_items->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_items->verticalHeader()->setDefaultSectionSize(m_items->fontMetrics().height() + 12);
    // The table never scrolls by itself. It is given its full height below, and the page around
    // the sheet does the scrolling.
    m_items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_items->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_items->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    // The layout can resize the table apart from the sheet's own resize event, so the table's
    // events are watched too.
    m_items->installEventFilter(this);
    const int rows = int(order.items.size());
    // Header, rows and 4 pixels to spare. With a header of 30, a font height of 16 and three
    // items, a row is 16 + 12 = 28 and the table 30 + 84 + 4 = 118. The row height must be set
    // before this line, which reads it back.
    m_items->setFixedHeight(m_items->horizontalHeader()->sizeHint().height() + rows * m_items->verticalHeader()->defaultSectionSize() + 4);
    v->addWidget(m_items);
    m_noItems = new QLabel(translateDatabase("لا توجد بنود", "No items"));
    m_noItems->setObjectName(QStringLiteral("sheetNoItems"));
    m_noItems->setStyleSheet(QStringLiteral("color: grey;"));
    m_noItems->setAlignment(Qt::AlignCenter);
    // For an order without items the table shrinks to its header and this label takes the place of
    // the rows.
    m_noItems->setVisible(order.items.isEmpty());
    v->addWidget(m_noItems);

    auto* totalsRow = new QHBoxLayout;
    totalsRow->setDirection(QBoxLayout::LeftToRight);
    totalsRow->addWidget(_totalsBox(order, paper));
    totalsRow->addStretch(1);
    v->addLayout(totalsRow);

    // The supplier box always has a notes row, with a dash if there are none. This block repeats
    // the text in full width and is left out when it is absent or empty.
    if (order.notes && !order.notes->isEmpty()) {
        auto* notes = new QLabel(QStringLiteral("📝 ") + *order.notes);
        notes->setObjectName(QStringLiteral("sheetNotes"));
        notes->setWordWrap(true);
        notes->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::cream) + QStringLiteral("; border-radius: 6px; padding: 8px;"));
        v->addWidget(notes);
    }
    v->addSpacing(40);
    auto* sigs = new QHBoxLayout;
    sigs->addWidget(_sigBox(translateDatabase("معد الأمر", "Prepared By")));
    sigs->addWidget(_sigBox(translateDatabase("المدير العام", "General Manager")));
    sigs->addWidget(_sigBox(translateDatabase("توقيع المورد", "Supplier Signature")));
    v->addLayout(sigs);
    auto* div = new QFrame;
    div->setFrameShape(QFrame::HLine);
    v->addWidget(div);
    // The date is fixed when the sheet is built, so a sheet left open past midnight keeps the
    // earlier day.
    auto* printed = new QLabel(translateDatabase("طُبع بتاريخ", "Printed on") + QStringLiteral(": ") +
                               AppClock::today().toString(QStringLiteral("yyyy-MM-dd")));
    printed->setObjectName(QStringLiteral("sheetPrintedOn"));
    printed->setAlignment(Qt::AlignCenter);
    printed->setStyleSheet(QStringLiteral("color: grey; font-size: 9pt;"));
    v->addWidget(printed);
}

void PurchaseOrderSheet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shareColumns();
}

bool PurchaseOrderSheet::eventFilter(QObject* watched, QEvent* event) {
    // Only the columns are adjusted here. The event then goes on to the base class, so the table
    // still handles its own resize.
    if (watched == m_items && event->type() == QEvent::Resize) shareColumns();
    return QWidget::eventFilter(watched, event);
}

// Splits the width inside the table's frame. The weights add up to 81, so that divisor, the loop's
// 5 and the last index must change together with the columns.
void PurchaseOrderSheet::shareColumns() {
    // The six columns share the width as 4 : 30 : 10 : 10 : 12 : 15.
    static const int weights[] = {4, 30, 10, 10, 12, 15};
    const int w = m_items->width() - 2 * m_items->frameWidth();
    int used = 0;
    for (int c = 0; c < 5; ++c) {
        m_items->setColumnWidth(c, w * weights[c] / 81);
        used += w * weights[c] / 81;
    }
    // Integer division rounds down, and the last column takes what is left so that no gap remains.
    // At w = 800 the first five get 39, 296, 98, 98 and 118, together 649, and the last gets 151
    // instead of 148.
    m_items->setColumnWidth(5, w - used);
}

// Builds one titled box and records its rows. The recorded value is the plain text with the dash
// already applied, while the label on screen holds an HTML version of it.
QWidget* PurchaseOrderSheet::_infoBox(const QString& icon, const QList<std::pair<QString, std::optional<QString>>>& rows,
                                      const QString& title) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("sheetInfoBox"));
    // The selector names this one object. A bare QFrame rule would also put borders on the labels
    // and the line inside, since QLabel is a QFrame too.
    box->setStyleSheet(QStringLiteral("QFrame#sheetInfoBox { border: 1px solid ") + KitPalette::css(KitPalette::divider) + QStringLiteral("; border-radius: 8px; }"));
    auto* v = new QVBoxLayout(box);
    auto* t = new QLabel(icon + QStringLiteral(" ") + title);
    t->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    v->addWidget(t);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    v->addWidget(line);
    for (const auto& [label, value] : rows) {
        const QString shown = dash(value);
        m_infoRows.append({label, shown});
        // The text is shown as rich text, so label and value are escaped: a supplier called "A & B
        // <C>" appears exactly so. Passing both to one arg() call also keeps a "%1" inside a value
        // from being replaced.
        auto* row = new QLabel(QStringLiteral("<span style='color:grey'>%1: </span>%2")
                                   .arg(label.toHtmlEscaped(), shown.toHtmlEscaped()));
        row->setTextFormat(Qt::RichText);
        v->addWidget(row);
    }
    return box;
}

// The label must be the translated text the row was built with, and the first match wins. An
// unknown label gives a null string, whereas a row without a value gives the dash.
QString PurchaseOrderSheet::infoValue(const QString& label) const {
    for (const auto& [l, value] : m_infoRows)
        if (l == label) return value;
    return QString();
}

// Tells a row that is missing from one whose value is an empty string, which infoValue alone does
// not make plain.
bool PurchaseOrderSheet::hasInfoRow(const QString& label) const {
    for (const auto& row : m_infoRows)
        if (row.first == label) return true;
    return false;
}

// The two out pointers may be null. The labels they return belong to the row widget and live only
// as long as it does.
QWidget* PurchaseOrderSheet::_totalRow(const QString& label, const QString& value, const QColor& colour,
                                       QLabel** labelOut, QLabel** valueOut) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(8, 2, 8, 2);
    auto* l = new QLabel(label);
    h->addWidget(l, 1);
    auto* val = new QLabel(value);
    val->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
    h->addWidget(val);
    h->addWidget(new DynamicCurrencyImage(12, 12));
    if (labelOut) *labelOut = l;
    if (valueOut) *valueOut = val;
    return w;
}

QWidget* PurchaseOrderSheet::_totalsBox(const PurchaseOrderModel& order, const DocumentPrintData& paper) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("sheetTotals"));
    box->setFixedWidth(300);
    // An explicit direction stops the box from inheriting one, so it keeps the direction the sheet
    // has at this moment.
    box->setLayoutDirection(layoutDirection());
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(_totalRow(translateDatabase("الإجمالي الفرعي", "Subtotal"), Money::text(paper.subtotal), kSheetNavy));
    // The percentage comes from the order and the amount from the print data. The minus is only
    // text put before the amount, so paper.discount is expected as a positive number.
    m_discountRow = _totalRow(translateDatabase("الخصم", "Discount") + QStringLiteral(" (") +
                                  Print::rate(order.discountPercent) + QStringLiteral(")"),
                              QStringLiteral("-") + Money::text(paper.discount), KitPalette::red,
                              &m_discountLabel, &m_discountValue);
    // The row is built even when there is no discount and merely hidden, so m_discountRow and its
    // two labels are always set. The tax row below works the same way.
    m_discountRow->setVisible(paper.discount > 0);
    v->addWidget(m_discountRow);
    m_taxRow = _totalRow(translateDatabase("الضريبة", "Tax") + QStringLiteral(" (") +
                             Print::rate(order.taxPercent) + QStringLiteral(")"),
                         Money::text(paper.taxAmount), KitPalette::blue);
    m_taxRow->setVisible(paper.taxAmount > 0);
    v->addWidget(m_taxRow);
    auto* band = new QWidget;
    band->setObjectName(QStringLiteral("sheetFinalBand"));
    // Naming the band keeps its background and rounded corners off the labels and the currency
    // image inside it.
    band->setStyleSheet(QStringLiteral("QWidget#sheetFinalBand { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; border-radius: 6px; }"));
    auto* h = new QHBoxLayout(band);
    auto* l = new QLabel(translateDatabase("الإجمالي النهائي", "Final Total"));
    l->setStyleSheet(QStringLiteral("color: white;"));
    h->addWidget(l, 1);
    auto* val = new QLabel(Money::text(paper.total));
    val->setObjectName(QStringLiteral("sheetFinal"));
    val->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::gold) + QStringLiteral("; font-weight: bold;"));
    h->addWidget(val);
    h->addWidget(new DynamicCurrencyImage(16, 16));
    v->addWidget(band);
    return box;
}

QWidget* PurchaseOrderSheet::_sigBox(const QString& label) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    // An empty frame with only a bottom border: the blank area is the room to sign, and the border
    // is the line under it.
    auto* space = new QFrame;
    space->setFixedSize(130, 60);
    space->setStyleSheet(QStringLiteral("border-bottom: 1px solid ") + KitPalette::css(KitPalette::navy) + QStringLiteral(";"));
    v->addWidget(space, 0, Qt::AlignHCenter);
    auto* l = new QLabel(label);
    l->setAlignment(Qt::AlignCenter);
    v->addWidget(l);
    return w;
}
