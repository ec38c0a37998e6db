#include "widget/advanced_reports/aging_details_widget.h"

#include "widget/advanced_reports/aging_chart_widget.h"
#include "widget/general/report_look.h"
#include "widget/general/app_icons.h"
#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

AgingDetailsWidget::AgingDetailsWidget(const QVariantMap& agedInvoices, bool customers, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("agingDetails"));
    QVBoxLayout* col = RL::titledPanel(
        this, translateDatabase(QStringLiteral("تفاصيل الفواتير حسب الفئة"), QStringLiteral("Invoice Details by Category")));
    for (const AgingChartWidget::Band& b : AgingChartWidget::bands()) {
        const QVariantList rows = agedInvoices.value(QLatin1String(b.key)).toList();
        if (rows.isEmpty()) continue;
        col->addWidget(new AgingBandGroup(QLatin1String(b.key), rows, customers));
    }
}

AgingBandGroup::AgingBandGroup(const QString& band, const QVariantList& rows, bool customers, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("agingBand_") + band);
    AgingChartWidget::Band look = AgingChartWidget::bands().first();
    for (const AgingChartWidget::Band& b : AgingChartWidget::bands())
        if (band == QLatin1String(b.key)) look = b;
    const QColor colour = look.colour;
    setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 10px; background: white; }")
                      .arg(objectName(), colour.name()));
    double sum = 0;
    for (const QVariant& r : rows) sum += JsonRead::safeDouble(r.toMap().value(QStringLiteral("balance")));

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    m_header = new QWidget;
    m_header->setObjectName(QStringLiteral("agingBandHeader"));
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setFocusPolicy(Qt::StrongFocus);
    m_header->installEventFilter(this);
    auto* h = new QHBoxLayout(m_header);
    h->setContentsMargins(12, 8, 12, 8);
    auto* square = new QLabel;
    square->setFixedSize(14, 14);
    square->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px; border: none;").arg(colour.name()));
    h->addWidget(square);
    auto* titles = new QVBoxLayout;
    titles->addWidget(RL::label(translateDatabase(QString::fromUtf8(look.titleAr), QString::fromUtf8(look.titleEn)), colour, 11, true));
    auto* sub = new QHBoxLayout;
    sub->addWidget(RL::label(QString::number(rows.size()) + QStringLiteral(" ") +
                                 translateDatabase(QStringLiteral("فاتورة"), QStringLiteral("invoice(s)")) + QStringLiteral("  •  "),
                             RL::grey, 9, false, QStringLiteral("agingBandCount")));
    sub->addWidget(RL::amount(Money::text(sum), RL::grey, 9, false, QStringLiteral("agingBandSum")));
    sub->addStretch(1);
    titles->addLayout(sub);
    h->addLayout(titles, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(AppIcons::pixmap(AppIcon::ChevronDown, colour, 18));
    chevron->setStyleSheet(QStringLiteral("border: none;"));
    h->addWidget(chevron);
    col->addWidget(m_header);

    m_body = new QWidget;
    auto* bv = new QVBoxLayout(m_body);
    bv->setContentsMargins(8, 0, 8, 8);
    m_table = new QTableWidget(int(rows.size()), 4);
    m_table->setObjectName(QStringLiteral("agingBandTable"));
    m_table->setHorizontalHeaderLabels({translateDatabase(QStringLiteral("رقم الفاتورة"), QStringLiteral("Invoice No.")),
                                        customers ? translateDatabase(QStringLiteral("العميل"), QStringLiteral("Customer"))
                                                  : translateDatabase(QStringLiteral("المورد"), QStringLiteral("Supplier")),
                                        translateDatabase(QStringLiteral("الأيام"), QStringLiteral("Days")),
                                        translateDatabase(QStringLiteral("الرصيد"), QStringLiteral("Balance"))});
    RL::reportTable(m_table);
    const QString nameKey = customers ? QStringLiteral("customer_name") : QStringLiteral("supplier_name");
    for (int r = 0; r < rows.size(); ++r) {
        const QVariantMap m = rows.at(r).toMap();
        const QColor back = r % 2 == 0 ? QColor(Qt::white) : RL::cream;
        const QVariant days = m.value(QStringLiteral("days_outstanding"));
        const QVariant number = m.value(QStringLiteral("invoice_number"));
        const QStringList texts = {number.isNull() ? QString() : number.toString(), m.value(nameKey).toString(),
                                   days.isNull() ? QStringLiteral("0") : QString::number(days.toInt()),
                                   Money::text(JsonRead::safeDouble(m.value(QStringLiteral("balance"))))};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            item->setBackground(c == 2 ? RL::tint(colour, 15) : back);
            if (c == 2) item->setTextAlignment(Qt::AlignCenter);
            if (c == 3) {
                item->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
                item->setForeground(colour);
            }
            m_table->setItem(r, c, item);
        }
    }
    auto* hh = m_table->horizontalHeader();
    hh->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setMinimumHeight(std::min(360, 40 + int(rows.size()) * 32));
    bv->addWidget(m_table);
    auto* footer = new QFrame;
    footer->setObjectName(QStringLiteral("agingBandFooter"));
    footer->setStyleSheet(QStringLiteral("QFrame#agingBandFooter { background: ") + KitPalette::css(KitPalette::charcoal) + QStringLiteral("; border-radius: 6px; border: none; }"));
    auto* fh = new QHBoxLayout(footer);
    fh->addWidget(RL::label(translateDatabase(QStringLiteral("مجموع الفئة: "), QStringLiteral("Category Total: ")), Qt::white, 10, true), 1);
    fh->addWidget(RL::amount(Money::text(sum), colour, 11, true, QStringLiteral("agingBandFooterSum")));
    bv->addWidget(footer);
    col->addWidget(m_body);
    m_body->setVisible(false);
}

bool AgingBandGroup::isExpanded() const { return !m_body->isHidden(); }

void AgingBandGroup::setExpanded(bool on) { m_body->setVisible(on); }

bool AgingBandGroup::eventFilter(QObject* o, QEvent* e) {
    if (o == m_header) {
        if (e->type() == QEvent::MouseButtonPress) return true;  // so that the release comes here
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            setExpanded(!isExpanded());
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                setExpanded(!isExpanded());
                return true;
            }
        }
    }
    return QFrame::eventFilter(o, e);
}
