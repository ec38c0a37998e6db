#include "widget/sales/pos/local_custom_sales_invoice_categories_list.h"

LocalCustomSalesInvoiceCategoriesList::LocalCustomSalesInvoiceCategoriesList(const QString& text, int position,
                                                                             QWidget* parent)
    : QPushButton(text, parent), m_position(position) {
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(33);
    setChosen(false);
}

void LocalCustomSalesInvoiceCategoriesList::setChosen(bool chosen) {
    m_chosen = chosen;
    setStyleSheet(chosen ? QStringLiteral("QPushButton { background: rgba(31,58,110,0.14); color: #1F3A6E; "
                                          "border: 2px solid #1F3A6E; border-radius: 16px; padding: 0 14px; "
                                          "font-weight: bold; }")
                         : QStringLiteral("QPushButton { background: white; color: #162447; border: 1px solid "
                                          "#E2E6EE; border-radius: 16px; padding: 0 14px; }"));
}
