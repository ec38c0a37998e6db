#pragma once

#include <QList>
#include <QWidget>

class LocalCustomSalesInvoiceCategoriesList;
class PosItemBrowser;
class SideScrollRow;

// The point of sale's categories bar: "All", then one chip per category in
// the browser's order. The chips are made again only when the categories
// change; a choice only redraws which chip is chosen.
class PosCategoriesBar : public QWidget {
    Q_OBJECT
public:
    explicit PosCategoriesBar(PosItemBrowser* browser, QWidget* parent = nullptr);

    // Reads the browser again.
    void refresh();
    LocalCustomSalesInvoiceCategoriesList* allChip() const { return m_all; }
    const QList<LocalCustomSalesInvoiceCategoriesList*>& chips() const { return m_chips; }

private:
    PosItemBrowser* m_browser;
    LocalCustomSalesInvoiceCategoriesList* m_all;
    SideScrollRow* m_row;
    QList<LocalCustomSalesInvoiceCategoriesList*> m_chips;
    qsizetype m_madeFor = -1;
};
