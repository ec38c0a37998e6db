#include "widget/depreciation/depreciation_cards.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "dynamic_currency_image/country_currency.h"
#include "dynamic_currency_image/currency_assets.h"
#include "widget/general/kit_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

constexpr int kCardHeight = 76;
constexpr int kBadge = 40;

}  // namespace

void DepreciationCardsModel::setEntries(const QList<DepreciationEntryModel>& entries) {
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

int DepreciationCardsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_entries.size()); }

QVariant DepreciationCardsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.size()) return {};
    const DepreciationEntryModel& e = m_entries.at(index.row());
    switch (role) {
    case PositionRole: return QString::number(index.row() + 1);
    case Qt::DisplayRole:
    case TitleRole: return translateDatabase(e.asset->nameAr.value_or(QString()), e.asset->nameEn.value_or(QString()));
    case SubtitleRole:
        return translateDatabase("رقم", "No.") + QStringLiteral(": ") + (e.assetId ? QString::number(*e.assetId) : QString());
    case AmountRole: return Money::text(e.depreciationAmount.value_or(0));
    case BookValueRole:
        return translateDatabase("القيمة الدفترية", "Book Value") + QStringLiteral(": ") +
               Money::text(e.netBookValue.value_or(0));
    default: return {};
    }
}

DepreciationCardDelegate::DepreciationCardDelegate(QObject* parent) : QStyledItemDelegate(parent) { reloadCurrency(); }

void DepreciationCardDelegate::reloadCurrency() {
    m_currency = QPixmap();
    const SelectedCountryRead read = readSelectedCountryChecked();
    if (read.record) {
        const QString resource = CurrencyAssets::resourceFor(read.record->iconAssetPath);
        if (!resource.isEmpty()) m_currency.load(resource);
    }
    if (m_currency.isNull()) m_currency.load(CurrencyAssets::resourceFor(CurrencyAssets::placeholderPath()));
}

QSize DepreciationCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {qMax(200, option.rect.width()), kCardHeight};
}

void DepreciationCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection dir = option.direction;
    const QRect card = option.rect.adjusted(4, 4, -4, -4);
    QPainterPath path;
    path.addRoundedRect(QRectF(card), 10, 10);
    p->fillPath(path, (option.state & QStyle::State_MouseOver) ? KitPalette::cream : QColor(Qt::white));
    p->setPen(QPen(KitPalette::line, 1));
    p->drawPath(path);

    const QRect inner = card.adjusted(12, 8, -12, -8);
    // Leading badge.
    const QRect badge = QStyle::visualRect(dir, inner, QRect(inner.left(), inner.center().y() - kBadge / 2, kBadge, kBadge));
    QPainterPath square;
    square.addRoundedRect(QRectF(badge), 8, 8);
    p->fillPath(square, KitPalette::alpha(KitPalette::navy, 0.12));
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(KitPalette::navy);
    p->drawText(badge, Qt::AlignCenter, index.data(DepreciationCardsModel::PositionRole).toString());

    // Trailing amounts: the amount, a blank and the symbol, the book value under it.
    const int trailingWidth = 200;
    const QRect trailing = QStyle::visualRect(dir, inner, QRect(inner.right() - trailingWidth + 1, inner.top(), trailingWidth, inner.height()));
    const int half = trailing.height() / 2;
    const QRect amountLine(trailing.left(), trailing.top(), trailing.width(), half);
    const QRect bookLine(trailing.left(), trailing.top() + half, trailing.width(), trailing.height() - half);
    const QString amount = index.data(DepreciationCardsModel::AmountRole).toString() + QStringLiteral(" ");
    const QFontMetrics boldMetrics(bold);
    const int symbol = 18;
    const int amountWidth = boldMetrics.horizontalAdvance(amount);
    // Aligned to the end of the line: the symbol last in reading order.
    QRect symbolRect;
    QRect amountRect;
    if (dir == Qt::RightToLeft) {
        symbolRect = QRect(amountLine.left(), amountLine.center().y() - symbol / 2, symbol, symbol);
        amountRect = QRect(symbolRect.right() + 1, amountLine.top(), amountWidth, amountLine.height());
    } else {
        symbolRect = QRect(amountLine.right() - symbol + 1, amountLine.center().y() - symbol / 2, symbol, symbol);
        amountRect = QRect(symbolRect.left() - amountWidth, amountLine.top(), amountWidth, amountLine.height());
    }
    p->setPen(KitPalette::green);
    p->drawText(amountRect, Qt::AlignVCenter | Qt::AlignHCenter, amount);
    if (!m_currency.isNull()) p->drawPixmap(symbolRect, m_currency);
    p->setFont(option.font);
    p->setPen(KitPalette::grey);
    p->drawText(bookLine, Qt::AlignVCenter | Qt::AlignTrailing,
                index.data(DepreciationCardsModel::BookValueRole).toString());

    // Title and subtitle between them.
    QRect middle = inner.adjusted(kBadge + 12, 0, -(trailingWidth + 12), 0);
    if (dir == Qt::RightToLeft) middle = QStyle::visualRect(dir, inner, middle);
    const QRect titleLine(middle.left(), middle.top(), middle.width(), half);
    const QRect subLine(middle.left(), middle.top() + half, middle.width(), middle.height() - half);
    p->setFont(bold);
    p->setPen(KitPalette::darkNavy);
    p->drawText(titleLine, Qt::AlignVCenter | Qt::AlignLeading,
                boldMetrics.elidedText(index.data(DepreciationCardsModel::TitleRole).toString(), Qt::ElideRight, titleLine.width()));
    p->setFont(option.font);
    p->setPen(KitPalette::grey);
    p->drawText(subLine, Qt::AlignVCenter | Qt::AlignLeading, index.data(DepreciationCardsModel::SubtitleRole).toString());
    p->restore();
}
