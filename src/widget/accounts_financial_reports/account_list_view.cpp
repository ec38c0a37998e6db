/*
 * Draws a flat list of accounts with their amounts as painted rows of one fixed height. The view
 * turns the report's maps into entries once, when it is built, and hands them to a model. The
 * delegate reads what it paints through the model's roles, so amount text and sign colour are
 * settled before painting. The view is as tall as all its rows and shows no scroll bars.
 */
#include "widget/accounts_financial_reports/account_list_view.h"

#include "core/localization/my_translation.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "widget/accounts_financial_reports/report_components.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include "core/constant/kit_palette.h"

// NaN needs its own test because it compares false with everything, including < 0. Zero keeps the
// row's colour.
QColor AccountListTile::amountColor(double amount, const QColor& color) {
    return (std::isnan(amount) || amount < 0) ? KitPalette::red : color;
}

QVariant AccountListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.size()) return {};
    const AccountListEntry& e = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return e.name;
    case CodeRole: return e.code;
    case AmountTextRole: return FinancialReportHelpers::formatAmount(e.amount);
    case AmountColorRole: return AccountListTile::amountColor(e.amount, e.color);
    case ColorRole: return e.color;
    case Qt::AccessibleTextRole:
        // The display text is the name alone, so code and amount, which are only painted, are
        // added here for screen readers.
        return e.code + QLatin1Char(' ') + e.name + QLatin1Char(' ') + FinancialReportHelpers::formatAmount(e.amount);
    default: return {};
    }
}

void AccountListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect.adjusted(12, 0, -12, 0);
    const bool rtl = option.direction == Qt::RightToLeft;
    const QColor color = index.data(AccountListModel::ColorRole).value<QColor>();
    // The line is drawn at the top of a row, so skipping row 0 leaves none above the list.
    if (index.row() > 0) {
        p->setPen(KitPalette::readOnlyFill);
        p->drawLine(r.topLeft(), r.topRight());
    }
    // Parts laid from the reading start: dot, code tag, name, amount at the end.
    int x = rtl ? r.right() : r.left();
    // x is the next free edge and moves by the part's width plus a gap of 8. Left to right with
    // r.left() = 12, take(8) covers 12 to 19 and x becomes 28. Right to left with r.right() = 187,
    // it covers 179 to 186 and x becomes 171.
    auto take = [&](int width) {
        QRect part = rtl ? QRect(x - width, r.top(), width, r.height()) : QRect(x, r.top(), width, r.height());
        x += rtl ? -(width + 8) : (width + 8);
        return part;
    };
    const QRect dot = take(8);
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    p->drawEllipse(QRectF(dot.center().x() - 4, dot.center().y() - 4, 8, 8));

    QFont mono(QStringLiteral("monospace"));
    mono.setPixelSize(11);
    mono.setWeight(QFont::DemiBold);
    const QString code = index.data(AccountListModel::CodeRole).toString();
    // The code is centred in its tag, so the extra 14 leaves 7 pixels on each side.
    const int codeWidth = QFontMetrics(mono).horizontalAdvance(code) + 14;
    const QRect codeRect = take(codeWidth);
    QColor chip = color;
    chip.setAlpha(30);
    p->setBrush(chip);
    p->drawRoundedRect(QRectF(codeRect.left(), codeRect.center().y() - 10, codeRect.width(), 20), 6, 6);
    p->setFont(mono);
    p->setPen(color);
    p->drawText(codeRect, Qt::AlignCenter, code);

    QFont bold = option.font;
    bold.setPixelSize(13);
    bold.setBold(true);
    const QString amount = index.data(AccountListModel::AmountTextRole).toString();
    const int amountWidth = QFontMetrics(bold).horizontalAdvance(amount) + 4;
    // Placed from the far end without take(), so x still marks where the name begins.
    const QRect amountRect = rtl ? QRect(r.left(), r.top(), amountWidth, r.height())
                                 : QRect(r.right() - amountWidth, r.top(), amountWidth, r.height());
    p->setFont(bold);
    p->setPen(index.data(AccountListModel::AmountColorRole).value<QColor>());
    // The side is already chosen by direction; AlignAbsolute stops Qt from mirroring it again in a
    // right-to-left layout.
    p->drawText(amountRect, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight), amount);

    QFont plain = option.font;
    plain.setPixelSize(13);
    p->setFont(plain);
    p->setPen(KitPalette::darkNavy);
    // The name gets what is left between tag and amount, less a gap of 8: with x = 100 and the
    // amount starting at 300 it has 192 pixels, and longer text is elided.
    const QRect nameRect = rtl ? QRect(amountRect.right() + 8, r.top(), x - amountRect.right() - 8, r.height())
                               : QRect(x, r.top(), amountRect.left() - 8 - x, r.height());
    const QString name = QFontMetrics(plain).elidedText(index.data().toString(), Qt::ElideRight, nameRect.width());
    p->drawText(nameRect, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute, name);
    p->restore();
}

QSize AccountListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, kRowHeight}; }

// amountOf chooses the figure to show from each row's map; it is called without a null test, so it
// must be a real function whenever there are rows.
AccountListView::AccountListView(const QVariantList& rows, const QColor& color, double (*amountOf)(const QVariantMap&),
                                 QWidget* parent)
    : QListView(parent) {
    setObjectName(QStringLiteral("accountListView"));
    QList<AccountListEntry> entries;
    entries.reserve(rows.size());
    for (const QVariant& r : rows) {
        const QVariantMap row = r.toMap();
        entries.append({row.value(QStringLiteral("code")).toString(), translateName(row),
                        amountOf(row), color});
    }
    // The entries are moved into the model and must not be used here afterwards.
    m_model = new AccountListModel(std::move(entries), this);
    setModel(m_model);
    setItemDelegate(new AccountListDelegate(this));
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QListView{background:transparent;}"));
    // The height follows the row count, so an empty list is 2 pixels high. It relies on sizeHint()
    // returning the same kRowHeight: taller rows would be cut off at the bottom with no scroll bar
    // to reach them.
    setFixedHeight(int(rows.size()) * AccountListDelegate::kRowHeight + 2);
}
