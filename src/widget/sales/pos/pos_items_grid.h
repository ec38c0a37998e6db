#pragma once

#include <QListView>

class CustomSalesInvoiceItemsList;

// The grid of item cards: a list view in icon mode over the items model,
// every card painted by one delegate (no widget per item). The number of
// columns follows the width the point-of-sale body gives it, cart included.
class PosItemsGrid : public QListView {
    Q_OBJECT
public:
    static constexpr int kSpacing = 6;
    // Card width over card height.
    static constexpr double kCardAspect = 0.85;

    explicit PosItemsGrid(QWidget* parent = nullptr);

    // Columns for the width of the whole body (the cart's pane included).
    static int columnsFor(double bodyWidth);
    void setBodyWidth(double width);
    int columns() const { return m_columns; }
    CustomSalesInvoiceItemsList* cards() const { return m_cards; }

Q_SIGNALS:
    void itemTapped(int row);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void placeCards();

    CustomSalesInvoiceItemsList* m_cards;
    double m_bodyWidth = 0;
    int m_columns = 1;
};
