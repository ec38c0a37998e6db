/*
 * Lays out the open invoices of an aging as collapsible groups, each with a clickable header and a
 * hidden body that holds a table and a total. Groups follow the order of
 * AgingChartWidget::bands(), whatever order the caller's list has. A group's header has no click
 * signal, so the group watches the header's events through an event filter and toggles the body
 * from there. Table rows are made on demand through the band's `at` function, which may be called
 * long after construction. When invoices arrive later, rowsRead finds the group by its object
 * name, built from the band key, and has its rows rebuilt.
 */
#include "widget/advanced_reports/aging_details_widget.h"

#include "widget/advanced_reports/aging_chart_widget.h"
#include "widget/general/report_look.h"
#include "widget/general/app_icons.h"
#include "core/functions/money.h"
#include "core/table/counted_rows_table_model.h"
#include "widget/general/custom_data_table.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

AgingDetailsWidget::AgingDetailsWidget(const QList<AgingBandShown>& bands, bool customers, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("agingDetails"));
    QVBoxLayout* col = RL::titledPanel(
        this, translateDatabase(QStringLiteral("تفاصيل الفواتير حسب الفئة"), QStringLiteral("Invoice Details by Category")));
    // The outer loop fixes the order and the inner one looks up the matching data. A band whose
    // key is not in bands() gets no group, and neither does one with a count of 0.
    for (const AgingChartWidget::Band& b : AgingChartWidget::bands()) {
        for (const AgingBandShown& band : bands)
            if (band.key == QLatin1String(b.key) && band.count > 0) col->addWidget(new AgingBandGroup(band, customers));
    }
}

void AgingDetailsWidget::rowsRead(const QString& key) {
    // The prefix must match the object name set in the AgingBandGroup constructor. A band without
    // invoices has no group, so findChild returns null and the call does nothing.
    if (auto* group = findChild<AgingBandGroup*>(QStringLiteral("agingBand_") + key)) group->rows()->rebuild();
}

AgingBandGroup::AgingBandGroup(const AgingBandShown& band, bool customers, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("agingBand_") + band.key);
    // The first band's look stands in when the key matches none, so bands() must not be empty:
    // first() needs at least one element.
    AgingChartWidget::Band look = AgingChartWidget::bands().first();
    for (const AgingChartWidget::Band& b : AgingChartWidget::bands())
        if (band.key == QLatin1String(b.key)) look = b;
    const QColor colour = look.colour;
    // The selector names this object because QLabel and the footer are QFrames too, and a plain
    // QFrame rule would draw the border around them as well. The object name has to be set before
    // this line reads it.
    setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 10px; background: white; }")
                      .arg(objectName(), colour.name()));
    // Header and footer both show this given sum. It is not added up from the rows, so no invoice
    // has to be read for a collapsed group.
    const double sum = band.sum;

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    m_header = new QWidget;
    m_header->setObjectName(QStringLiteral("agingBandHeader"));
    m_header->setCursor(Qt::PointingHandCursor);
    // Strong focus lets the header be reached with Tab as well as by a click; without focus the
    // key presses handled in eventFilter would not arrive.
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
    sub->addWidget(RL::label(QString::number(band.count) + QStringLiteral(" ") +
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
    m_table = new CustomDataTable({translateDatabase(QStringLiteral("رقم الفاتورة"), QStringLiteral("Invoice No.")),
                                   customers ? translateDatabase(QStringLiteral("العميل"), QStringLiteral("Customer"))
                                             : translateDatabase(QStringLiteral("المورد"), QStringLiteral("Supplier")),
                                   translateDatabase(QStringLiteral("الأيام"), QStringLiteral("Days")),
                                   translateDatabase(QStringLiteral("الرصيد"), QStringLiteral("Balance"))});
    m_table->setObjectName(QStringLiteral("agingBandTable"));
    m_table->setColumnWeights({2, 3, 1, 2});
    m_table->setElasticColumn(1);
    // The table is the model's parent, so the model lives as long as the table; m_rows is a plain
    // pointer to it for rowsRead.
    auto* rows = new CountedRowsTableModel(m_table);
    m_rows = rows;
    m_table->showModel(rows);
    // The invoices the table paints, built as it asks for them: a band of a
    // quarter of a million invoices builds a screenful.
    const QColor daysTint = RL::tint(colour, 15);
    // The function runs after the constructor has returned, so it holds its own copy of `at` and
    // the colours and no reference to `band`. With an empty `at` a row shows a default
    // AgingInvoice.
    rows->setRows(int(band.count), [at = band.at, colour, daysTint](int row) {
        const AgingInvoice inv = at ? at(row) : AgingInvoice{};
        TableCell balance(Money::text(inv.balance));
        balance.foreground = colour;
        // The position is the length of the text, just past its last character, so it has to be
        // taken from the finished amount text.
        balance.currencyAfter = int(balance.text.size());
        return TableRow{row,
                        {inv.invoiceNumber, inv.partyName, TableCell::badged(QString::number(qint64(inv.daysOutstanding)), daysTint, colour),
                         balance}};
    });
    // 40 pixels plus 32 per invoice, at most 360: 3 invoices give 136, 10 give exactly 360, and a
    // longer list stays at 360. The minimum is taken in qsizetype, before the cast to int.
    m_table->setMinimumHeight(int(std::min<qsizetype>(360, 40 + band.count * 32)));
    bv->addWidget(m_table);
    auto* footer = new QFrame;
    footer->setObjectName(QStringLiteral("agingBandFooter"));
    footer->setStyleSheet(QStringLiteral("QFrame#agingBandFooter { background: ") + KitPalette::css(KitPalette::charcoal) + QStringLiteral("; border-radius: 6px; border: none; }"));
    auto* fh = new QHBoxLayout(footer);
    fh->addWidget(RL::label(translateDatabase(QStringLiteral("مجموع الفئة: "), QStringLiteral("Category Total: ")), Qt::white, 10, true), 1);
    fh->addWidget(RL::amount(Money::text(sum), colour, 11, true, QStringLiteral("agingBandFooterSum")));
    bv->addWidget(footer);
    col->addWidget(m_body);
    // Each group starts collapsed, also when the page is redrawn with new groups.
    m_body->setVisible(false);
}

// isHidden() tells only whether the body itself was hidden. isVisible() would also be false while
// the page around it is not on screen, and an expanded group would then count as collapsed.
bool AgingBandGroup::isExpanded() const { return !m_body->isHidden(); }

void AgingBandGroup::setExpanded(bool on) { m_body->setVisible(on); }

// Handles the header's events only. Returning true ends an event here; whatever is not handled
// goes on to QFrame, so Tab still moves the focus.
bool AgingBandGroup::eventFilter(QObject* o, QEvent* e) {
    if (o == m_header) {
        if (e->type() == QEvent::MouseButtonPress) return true;  // so that the release comes here
        // Only the left button toggles. Presses of every button are taken above, but the release
        // of another one changes nothing.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            setExpanded(!isExpanded());
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Key_Return is the main key and Key_Enter the one on the number pad, so both are
            // needed.
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                setExpanded(!isExpanded());
                return true;
            }
        }
    }
    return QFrame::eventFilter(o, e);
}
