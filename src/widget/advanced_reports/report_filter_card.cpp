#include "widget/advanced_reports/report_filter_card.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

ReportFilterCard::ReportFilterCard(QList<Field> fields, QWidget* show, QWidget* print, int wideFrom, QWidget* parent)
    : QFrame(parent), m_fields(std::move(fields)), m_show(show), m_print(print), m_wideFrom(wideFrom) {
    setObjectName(QStringLiteral("reportFilterCard"));
    setStyleSheet(QStringLiteral("ReportFilterCard { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    arrange(false);
}

void ReportFilterCard::arrange(bool stacked) {
    if (m_arranged && stacked == m_stacked) return;
    m_arranged = true;
    m_stacked = stacked;
    // A fresh host each time: the widgets move into its layouts, the old
    // host (now empty of them) goes.
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("reportFilterHost"));
    QVBoxLayout* v = paddedColumn(host, 0, 8);
    // The buttons end the fields' row, or have the row to themselves under
    // stacked fields: the row always goes into the column, which frees it.
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (const Field& f : m_fields) {
        if (!f.widget) continue;
        if (stacked) v->addWidget(f.widget);
        else row->addWidget(f.widget, f.flexible ? 1 : 0);
    }
    row->addWidget(m_show, stacked ? 1 : 0);
    if (m_print) row->addWidget(m_print);
    v->addLayout(row);
    layout()->addWidget(host);
    if (m_host) m_host->deleteLater();
    m_host = host;
}

void ReportFilterCard::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    if (m_wideFrom > 0) arrange(e->size().width() < m_wideFrom);
}
