#include "widget/company_info/company_info_view_content.h"

#include "widget/company_info/company_info_card.h"
#include "widget/company_info/company_info_empty_state.h"
#include "widget/general/padded_box.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kCompanyContentMaxWidth = 900;
}

CompanyInfoViewContent::CompanyInfoViewContent(bool online, Calls calls, QWidget* parent)
    : QWidget(parent), m_online(online), m_calls(std::move(calls)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget;
    auto* centre = new QHBoxLayout(inner);
    centre->setContentsMargins(16, 16, 16, 16);
    auto* column = new QWidget(inner);
    column->setMaximumWidth(kCompanyContentMaxWidth);
    m_column = paddedColumn(column, 0, 16);
    m_column->addStretch();
    centre->addWidget(column, 1);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
    setRecords({});
}

void CompanyInfoViewContent::setRecords(const QList<CompanyInfoModel>& records) {
    for (CompanyInfoCard* c : m_cards) delete c;
    m_cards.clear();
    delete m_empty;
    m_empty = nullptr;
    if (records.isEmpty()) {
        m_empty = new CompanyInfoEmptyState(m_calls.onAdd);
        m_column->insertWidget(0, m_empty);
        return;
    }
    int at = 0;
    for (const CompanyInfoModel& r : records) {
        auto onEdit = m_calls.onEdit;
        auto* card = new CompanyInfoCard(r, m_online, [onEdit, r] {
            if (onEdit) onEdit(r);
        });
        m_column->insertWidget(at++, card);
        m_cards.append(card);
    }
}
