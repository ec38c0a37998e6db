#include "widget/employees/staff_page.h"

#include "widget/employees/staff_page_parts.h"

#include <QHBoxLayout>

QHBoxLayout* StaffPage::statCards(const QString& objectName, const std::array<Card, 4>& cards) {
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        const Card& card = cards[i];
        row->addWidget(StaffPageParts::statCard(objectName, card.labelKey, card.icon, card.colour, &m_cards[i], card.currencySize), 1);
    }
    return row;
}
