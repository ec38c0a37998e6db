/*
 * Edits a voucher form that lives in the voucher object, not in the dialog: fields write into
 * m_v->form as the user types, and saving passes on only the voucher type. The rows are drawn from
 * that form by rebuildLines(), which discards them all and builds new ones whenever a line is
 * added, removed or given an item. Typing a quantity updates the form without a rebuild, so the
 * field keeps its focus and cursor. The pickers of all rows share one item model, filled when the
 * dialog opens.
 */
#include "widget/warehouse/warehouse_voucher_dialog.h"

#include "controller/warehouse_vouchers/warehouse_vouchers.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/warehouse/warehouse_icon_font.h"
#include "widget/general/number_field.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Any type other than "in" is treated as outgoing, for the icon, the title and the colour as well
// as the stock badge.
bool voucherIsIn(const QString& type) { return type == QLatin1String("in"); }

QWidget* voucherCaption(const QString& text, const QString& glyph, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* row = paddedRow(w, 0, 6);
    auto* icon = new QLabel(w);
    icon->setPixmap(WarehouseIconFont::pixmap(glyph, KitPalette::navy, 18));
    auto* l = new QLabel(w);
    // Set before the text, so that the label doesn't try to detect rich text in a caption.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(KitPalette::darkNavy.name()));
    row->addWidget(icon);
    row->addWidget(l, 1);
    return w;
}

// Red at or below 0, amber up to 10, green above.
QColor voucherStockColor(double stock) {
    // These limits must match those in voucherStockGlyph(), or colour and icon would disagree.
    // Exactly 10 is still amber, and 10.5 is green.
    if (stock <= 0) return KitPalette::red;
    if (stock <= 10) return KitPalette::gold;
    return KitPalette::green;
}

// The icon beside the stock: an error, a warning or a tick, as the colour.
QString voucherStockGlyph(double stock) {
    if (stock <= 0) return QStringLiteral("error");
    if (stock <= 10) return QStringLiteral("warning");
    return QStringLiteral("check_circle");
}

// Qt::UserRole itself holds the item's id, so the code and the name start one above it.
constexpr int kItemCodeRole = Qt::UserRole + 1;
constexpr int kItemNameRole = Qt::UserRole + 2;

// An entry of the item picker: the code in a small navy tag with white
// text, then the name, on one line cut with an ellipsis.
class VoucherItemChoiceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Works in two stages: the style draws the background and selection with the text emptied,
    // then the tag and the name are painted by hand on top. The option is copied because the
    // parameter is const and initStyleOption() fills in its fields.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.text.clear();
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const QString code = index.data(kItemCodeRole).toString();
        const QString name = index.data(kItemNameRole).toString();
        const bool rtl = option.direction == Qt::RightToLeft;
        // The space still free for text; the tag takes its share from one end, and the name gets
        // what remains.
        QRect area = option.rect.adjusted(8, 0, -8, 0);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QFont tagFont = option.font;
        // pointSizeF() is -1 for a font sized in pixels, and the lower limit of 7 turns that into
        // a usable size. A 12 point font gives an 11 point tag.
        tagFont.setPointSizeF(std::max(7.0, tagFont.pointSizeF() - 1));
        tagFont.setBold(true);
        const QFontMetrics tm(tagFont);
        // An item without a code gets no empty tag; its name then starts at the edge.
        if (!code.isEmpty()) {
            const int tagWidth = tm.horizontalAdvance(code) + 12;
            const int tagHeight = tm.height() + 4;
            QRect tag(0, area.center().y() - tagHeight / 2, tagWidth, tagHeight);
            // QRect::right() is left + width - 1, hence the + 1. With area.right() at 291 and a
            // tag 40 wide, the left edge is 252 and the tag's right edge is 291 again.
            tag.moveLeft(rtl ? area.right() - tagWidth + 1 : area.left());
            p->setPen(Qt::NoPen);
            p->setBrush(KitPalette::navy);
            p->drawRoundedRect(tag, 4, 4);
            p->setFont(tagFont);
            p->setPen(Qt::white);
            p->drawText(tag, Qt::AlignCenter, code);
            if (rtl)
                area.setRight(tag.left() - 8);
            else
                area.setLeft(tag.right() + 8);
        }
        p->setFont(option.font);
        p->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        // A very long code can use up the whole row, so the width is kept from going below 0.
        const QString shown = option.fontMetrics.elidedText(name, Qt::ElideRight, std::max(0, area.width()));
        p->drawText(area, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), shown);
        p->restore();
    }
    // The base hint measures the entry's full text; the height is then raised where needed to
    // leave room for the tag, which is taller than its own text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), option.fontMetrics.height() + 14));
        return s;
    }
};

}  // namespace

WarehouseVoucherDialog::WarehouseVoucherDialog(WarehouseVouchers* vouchers, const QString& type, QWidget* from)
    : WarehouseDialogShell(voucherIsIn(type) ? QStringLiteral("arrow_circle_down") : QStringLiteral("arrow_circle_up"),
                           txt(voucherIsIn(type) ? "1576" : "1577"), txt("1579"), from),
      m_v(vouchers),
      m_type(type) {
    setObjectName(QStringLiteral("warehouseVoucherDialog"));
    const QColor tone = voucherIsIn(type) ? KitPalette::green : KitPalette::gold;
    // The panel belongs to the shell and is found by its object name; if none is found, the
    // shell's own width stands.
    if (auto* panel = findChild<QFrame*>(QStringLiteral("warehouseDialogPanel"))) panel->setFixedWidth(700);
    // The shell's heading takes the voucher's colour: green in, amber out.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == txt(voucherIsIn(type) ? "1576" : "1577"))
            l->setStyleSheet(QStringLiteral("color: %1; font-size: 17px; font-weight: bold;").arg(tone.name()));
    saveButton()->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 18px; }")
                                    .arg(tone.name()));

    // The fields start with whatever the form holds at this moment, so the form must be prepared
    // before the dialog is created.
    WarehouseVoucherForm& form = m_v->form;
    auto* top = new QHBoxLayout;
    auto* numberCol = new QVBoxLayout;
    numberCol->addWidget(voucherCaption(txt("230"), QStringLiteral("receipt_long"), this));
    auto* number = new QLineEdit(form.invoiceNumber, this);
    number->setObjectName(QStringLiteral("warehouseVoucherNumber"));
    number->setMinimumHeight(38);
    connect(number, &QLineEdit::textChanged, this, [this](const QString& t) { m_v->form.invoiceNumber = t; });
    numberCol->addWidget(number);
    top->addLayout(numberCol, 1);
    // Without a branch to pick, the number field has the whole row to itself.
    if (m_v->picksBranch()) {
        auto* branchCol = new QVBoxLayout;
        branchCol->addWidget(voucherCaption(txt("1578"), QStringLiteral("inventory"), this));
        auto* picker = new QComboBox(this);
        picker->setObjectName(QStringLiteral("warehouseVoucherBranch"));
        picker->setMinimumHeight(38);
        for (const BranchesModel& b : m_v->branches())
            picker->addItem(translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString())),
                            b.id.value_or(QString()));
        const std::optional<QString> picked = m_v->pickedBranchId();
        // findData() returns -1 for an id that isn't in the list, so an unknown branch and no
        // branch both leave the picker without a selection.
        picker->setCurrentIndex(picked ? picker->findData(*picked) : -1);
        // activated comes only from a choice by the user, so setting the index in code doesn't
        // call pickBranch().
        connect(picker, &QComboBox::activated, this,
                [this, picker](int i) { m_v->pickBranch(picker->itemData(i).toString()); });
        branchCol->addWidget(picker);
        top->addLayout(branchCol, 1);
    }
    body()->addLayout(top);

    // One choice list for every line's picker: every loaded item, code first.
    m_itemChoices = new QStandardItemModel(this);
    for (const WarehouseItemModel& item : m_v->screen().items()) {
        const QString name = translateDatabase(item.nameAr, item.nameEn);
        // The joined text is what the closed box shows; in the open list the delegate clears it
        // and paints code and name from their own roles.
        auto* entry = new QStandardItem(item.code + QStringLiteral("  ") + name);
        entry->setData(item.id.value_or(QString()), Qt::UserRole);
        entry->setData(item.code, kItemCodeRole);
        entry->setData(name, kItemNameRole);
        m_itemChoices->appendRow(entry);
    }

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("warehouseVoucherLinesBox"));
    box->setStyleSheet(QStringLiteral("QFrame#warehouseVoucherLinesBox { border: 1px solid %1; border-radius: 10px; }")
                           .arg(KitPalette::line.name()));
    auto* boxCol = new QVBoxLayout(box);
    auto* boxHead = new QHBoxLayout;
    boxHead->addWidget(voucherCaption(txt("429"), QStringLiteral("inventory_2"), box), 1);
    auto* add = new QPushButton(WarehouseIconFont::pixmap(QStringLiteral("add"), KitPalette::navy, 16), txt("48"), box);
    add->setObjectName(QStringLiteral("warehouseVoucherAddLine"));
    connect(add, &QPushButton::clicked, this, [this] {
        m_v->form.addLine();
        rebuildLines();
    });
    boxHead->addWidget(add);
    boxCol->addLayout(boxHead);
    // This widget holds nothing but rows, so rebuildLines() can drop all its direct children
    // without touching the heading or the add button.
    m_lines = new QWidget(box);
    m_linesLayout = new QVBoxLayout(m_lines);
    m_linesLayout->setContentsMargins(0, 0, 0, 0);
    boxCol->addWidget(m_lines);
    body()->addWidget(box);

    body()->addWidget(voucherCaption(txt("513"), QStringLiteral("edit"), this));
    auto* notes = new QPlainTextEdit(form.notes, this);
    notes->setObjectName(QStringLiteral("warehouseVoucherNotes"));
    notes->setFixedHeight(notes->fontMetrics().lineSpacing() * 3 + 16);
    connect(notes, &QPlainTextEdit::textChanged, this, [this, notes] { m_v->form.notes = notes->toPlainText(); });
    body()->addWidget(notes);
    body()->addStretch(1);

    rebuildLines();
    // Saving doesn't close the dialog by itself. It stays open, with its entries, until the
    // voucher object emits dialogCloseRequested.
    connect(saveButton(), &QPushButton::clicked, this, [this] { m_v->addTransaction(m_type); });
    connect(m_v, &WarehouseVouchers::dialogCloseRequested, this, &QDialog::accept);
    // The dialog hangs on the window; the page's voucher side may go first.
    connect(m_v, &QObject::destroyed, this, &QDialog::reject);
}

void WarehouseVoucherDialog::rebuildLines() {
    // Old rows may be the sender of the signal that asked for this.
    for (QWidget* old : m_lines->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // deleteLater() acts only once control is back in the event loop. Until then the old row
        // must neither show beside the new ones nor be found by another rebuild, so it is hidden
        // and detached first.
        old->hide();
        m_linesLayout->removeWidget(old);
        old->setParent(nullptr);
        old->deleteLater();
    }
    for (int i = 0; i < m_v->form.lines.size(); ++i) m_linesLayout->addWidget(buildLine(i));
}

// The handlers capture the index, not the line, because adding or removing lines can move the
// entries in memory. An index fits its row only until the next rebuild.
QWidget* WarehouseVoucherDialog::buildLine(int index) {
    const WarehouseVoucherForm::Line& line = m_v->form.lines.at(index);
    auto* card = new QWidget(m_lines);
    card->setObjectName(QStringLiteral("warehouseVoucherLine_%1").arg(index));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(0, 4, 0, 4);
    auto* row = new QHBoxLayout;

    auto* item = new QComboBox(card);
    item->setObjectName(QStringLiteral("warehouseVoucherItem_%1").arg(index));
    // The model's parent is the dialog, so it outlives the rows that are thrown away on each
    // rebuild.
    item->setModel(m_itemChoices);
    item->setItemDelegate(new VoucherItemChoiceDelegate(item));
    item->setPlaceholderText(txt("188"));
    item->setMinimumHeight(38);
    // Stays -1 when the line has no item or its id isn't among the choices; the picker then shows
    // its placeholder.
    int at = -1;
    if (line.itemId)
        for (int r = 0; r < m_itemChoices->rowCount() && at < 0; ++r)
            if (m_itemChoices->item(r)->data(Qt::UserRole).toString() == *line.itemId) at = r;
    item->setCurrentIndex(at);
    connect(item, &QComboBox::activated, this, [this, index](int r) {
        // The form may have become shorter since this row was built, in which case the choice is
        // ignored.
        if (index >= m_v->form.lines.size()) return;
        m_v->form.lines[index].itemId = m_itemChoices->item(r)->data(Qt::UserRole).toString();
        // The choice decides whether a stock badge appears and what it shows, so the rows are
        // built again.
        rebuildLines();
    });
    row->addWidget(item, 3);

    auto* qty = new QLineEdit(line.quantity, card);
    qty->setObjectName(QStringLiteral("warehouseVoucherQty_%1").arg(index));
    qty->setPlaceholderText(txt("59"));
    NumberField::mark(qty);
    qty->setMinimumHeight(38);
    connect(qty, &QLineEdit::textChanged, this, [this, index](const QString& t) {
        // No rebuild here: it would replace the field while the user is typing in it.
        if (index < m_v->form.lines.size()) m_v->form.lines[index].quantity = t;
    });
    row->addWidget(qty, 1);

    auto* remove = new QToolButton(card);
    remove->setObjectName(QStringLiteral("warehouseVoucherRemove_%1").arg(index));
    remove->setIcon(AppIcons::icon(AppIcon::Delete, KitPalette::red, 18));
    remove->setToolTip(txt("34"));
    // Checked only while the row is built; that is enough because adding and removing lines both
    // rebuild every row.
    remove->setEnabled(m_v->form.canRemoveLines());
    connect(remove, &QToolButton::clicked, this, [this, index] {
        m_v->form.removeLine(index);
        rebuildLines();
    });
    row->addWidget(remove);
    col->addLayout(row);

    // Stock matters only when goods leave, so an incoming voucher has no badge, and neither has a
    // line without an item.
    if (!voucherIsIn(m_type) && line.itemId) {
        const QList<WarehouseItemModel>& items = m_v->screen().items();
        const WarehouseItemModel* found = WarehouseVoucherForm::findItem(items, line.itemId);
        if (!found && !items.isEmpty()) found = &items.first();
        const double stock = found ? found->currentStock : 0;
        const QColor c = voucherStockColor(stock);
        auto* badge = new QFrame(card);
        badge->setObjectName(QStringLiteral("warehouseVoucherStockBadge_%1").arg(index));
        badge->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 6px; }")
                                 .arg(badge->objectName(), KitPalette::css(KitPalette::alpha(c, 0.12))));
        auto* badgeRow = paddedRow(badge, {8, 2, 8, 2}, 4);
        auto* icon = new QLabel(badge);
        icon->setObjectName(QStringLiteral("warehouseVoucherStockIcon_%1").arg(index));
        // The glyph's name is kept as a property because it can't be read back from the pixmap.
        icon->setProperty("glyph", voucherStockGlyph(stock));
        icon->setPixmap(WarehouseIconFont::pixmap(voucherStockGlyph(stock), c, 16));
        // The fraction is cut off, not rounded: 7.9 is shown as 7. Colour and icon are chosen from
        // the full value.
        auto* text = new QLabel(txt("1380") + QStringLiteral(": ") + QString::number(qlonglong(std::trunc(stock))), badge);
        text->setObjectName(QStringLiteral("warehouseVoucherStock_%1").arg(index));
        text->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-weight: bold;").arg(c.name()));
        badgeRow->addWidget(icon);
        badgeRow->addWidget(text);
        // The alignment keeps the badge at its natural width instead of stretching it across the
        // row.
        col->addWidget(badge, 0, Qt::AlignLeading);
    }
    return card;
}

// A press outside the panel dismisses the dialog like a cancel; a press inside, or with no panel
// found, is left to the shell.
void WarehouseVoucherDialog::mousePressEvent(QMouseEvent* event) {
    const auto* panel = findChild<QFrame*>(QStringLiteral("warehouseDialogPanel"));
    if (panel && !panel->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    WarehouseDialogShell::mousePressEvent(event);
}
