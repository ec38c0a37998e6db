#include "widget/sales_register/register_payments_section.h"

#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/currency_pixmaps.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/register_kit/register_page_parts.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

enum PaymentRole { MethodRole = Qt::UserRole + 1, DateRole, KindRole };
enum class PaymentKind { Cash, Bank, Other };

constexpr int kPaymentRowHeight = 30;
constexpr int kCurrencySide = 13;

PaymentKind paymentKind(const QString& method) {
    const QString m = method.toLower();
    if (m == QLatin1String("cash")) return PaymentKind::Cash;
    if (m == QLatin1String("bank")) return PaymentKind::Bank;
    return PaymentKind::Other;
}

// Method icon, amount, currency symbol, then the method and the date, along
// the reading direction.
class PaymentRowDelegate : public QStyledItemDelegate {
public:
    explicit PaymentRowDelegate(QObject* parent)
        : QStyledItemDelegate(parent), m_currency(CurrencyPixmaps::chosenSymbol(kCurrencySide)) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), kPaymentRowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool rtl = option.direction == Qt::RightToLeft;
        const QRect r = option.rect.adjusted(6, 0, -6, 0);
        int x = rtl ? r.right() : r.left();
        // Lays `width` pixels at the reading edge and steps past them.
        const auto take = [&](int width) {
            const QRect slot = rtl ? QRect(x - width + 1, r.top(), width, r.height()) : QRect(x, r.top(), width, r.height());
            x += rtl ? -(width + 8) : width + 8;
            return slot;
        };
        p->save();
        const auto kind = PaymentKind(index.data(KindRole).toInt());
        const AppIcon icon = kind == PaymentKind::Cash ? AppIcon::Money : kind == PaymentKind::Bank ? AppIcon::Bank : AppIcon::Payments;
        const QColor tint = kind == PaymentKind::Cash ? KitPalette::green : kind == PaymentKind::Bank ? KitPalette::navy : KitPalette::grey;
        const QRect iconSlot = take(18);
        p->drawPixmap(QRect(iconSlot.left(), iconSlot.center().y() - 9, 18, 18), AppIcons::pixmap(icon, tint, 18));
        QFont bold = option.font;
        bold.setBold(true);
        p->setFont(bold);
        p->setPen(KitPalette::darkNavy);
        const QString amount = index.data(Qt::DisplayRole).toString();
        p->drawText(take(QFontMetrics(bold).horizontalAdvance(amount)), Qt::AlignVCenter | Qt::AlignLeading, amount);
        if (!m_currency.isNull()) {
            const QRect slot = take(kCurrencySide);
            p->drawPixmap(QRect(slot.left(), slot.center().y() - kCurrencySide / 2, kCurrencySide, kCurrencySide), m_currency);
        }
        p->setFont(option.font);
        p->setPen(KitPalette::grey);
        const QString method = index.data(MethodRole).toString();
        p->drawText(take(QFontMetrics(option.font).horizontalAdvance(method)), Qt::AlignVCenter | Qt::AlignLeading, method);
        const QRect rest = rtl ? QRect(r.left(), r.top(), x - r.left() + 1, r.height()) : QRect(x, r.top(), r.right() - x + 1, r.height());
        p->drawText(rest, Qt::AlignVCenter | Qt::AlignTrailing, index.data(DateRole).toString());
        p->restore();
    }

private:
    QPixmap m_currency;
};

}  // namespace

RegisterPaymentsSection::RegisterPaymentsSection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("registerPayments"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 4, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(AppIcons::label(AppIcon::History, KitPalette::navy, 18));
    auto* title = new QLabel(txt("291"));
    title->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    head->addWidget(title);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("registerPaymentsCount"));
    m_count->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 0 7px;")
                               .arg(KitPalette::css(KitPalette::navy)));
    head->addWidget(m_count);
    head->addStretch(1);
    col->addLayout(head);
    m_model = new QStandardItemModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("registerPaymentsList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PaymentRowDelegate(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    col->addWidget(m_list);
    setVisible(false);
}

QString RegisterPaymentsSection::methodText(const QString& method) {
    switch (paymentKind(method)) {
    case PaymentKind::Cash:
        return txt("292");
    case PaymentKind::Bank:
        return txt("293");
    case PaymentKind::Other:
        break;
    }
    return method;
}

void RegisterPaymentsSection::showPayments(const QList<SalesPaymentModel>& payments) {
    setVisible(!payments.isEmpty());
    m_model->clear();
    m_count->setText(QString::number(payments.size()));
    for (const SalesPaymentModel& payment : payments) {
        const QString method = payment.paymentMethod.value_or(QString());
        auto* item = new QStandardItem(RegisterPageParts::shortAmount(payment.paidAmount.value_or(0)));
        item->setData(methodText(method), MethodRole);
        item->setData(payment.paymentDate.value_or(QString()), DateRole);
        item->setData(int(paymentKind(method)), KindRole);
        m_model->appendRow(item);
    }
    // Up to three rows without scrolling, the list never past 100.
    m_list->setFixedHeight(std::min(100, int(std::max<qsizetype>(1, payments.size())) * kPaymentRowHeight + 4));
}

QString RegisterPaymentsSection::rowText(int row) const {
    const QModelIndex i = m_model->index(row, 0);
    return QStringList{i.data(Qt::DisplayRole).toString(), i.data(MethodRole).toString(), i.data(DateRole).toString()}
        .join(QLatin1Char(' '));
}
