#pragma once

#include <QFrame>
#include <QVariantMap>

class QTableWidget;

// The open invoices of an aging map, one collapsed group per band that has
// any: count and sum in its title; expanded, the invoices (number, party,
// days, balance) and the band's total.
class AgingDetailsWidget : public QFrame {
    Q_OBJECT
public:
    AgingDetailsWidget(const QVariantMap& agedInvoices, bool customers, QWidget* parent = nullptr);
};

// One band's group: a tappable header that shows and hides its table.
class AgingBandGroup : public QFrame {
    Q_OBJECT
public:
    AgingBandGroup(const QString& band, const QVariantList& rows, bool customers, QWidget* parent = nullptr);
    QWidget* header() const { return m_header; }
    QTableWidget* table() const { return m_table; }
    bool isExpanded() const;
    void setExpanded(bool on);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_header;
    QWidget* m_body;
    QTableWidget* m_table;
};
