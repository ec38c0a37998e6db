#pragma once

#include <QPushButton>
#include <QVariantMap>

// One category chip of the point of sale's categories bar (also the "All"
// chip, which has no category). Drawn as chosen, tinted with a stronger
// border and bold text, while its position is the browser's choice.
class LocalCustomSalesInvoiceCategoriesList : public QPushButton {
    Q_OBJECT
public:
    // position -1: the "All" chip.
    LocalCustomSalesInvoiceCategoriesList(const QString& text, int position, QWidget* parent = nullptr);

    int position() const { return m_position; }
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }

private:
    int m_position;
    bool m_chosen = false;
};
