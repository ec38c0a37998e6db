#pragma once

#include "data/model/aging_report.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

class CountedRowsTableModel;
class CustomDataTable;

// One band as the details show it: its key, how many invoices it has, what
// they still owe, and its invoice at a position (read as the table asks).
struct AgingBandShown {
    QString key;
    qsizetype count = 0;
    double sum = 0;
    std::function<AgingInvoice(qsizetype row)> at;
};

// The open invoices of an aging, one collapsed group per band that has any:
// count and sum in its title; expanded, the invoices (number, party, days,
// balance) in a table that builds the rows it shows, and the band's total.
class AgingDetailsWidget : public QFrame {
    Q_OBJECT
public:
    AgingDetailsWidget(const QList<AgingBandShown>& bands, bool customers, QWidget* parent = nullptr);
    // The band's rows built again: a page of them was read since.
    void rowsRead(const QString& key);
};

// One band's group: a tappable header that shows and hides its table.
class AgingBandGroup : public QFrame {
    Q_OBJECT
public:
    AgingBandGroup(const AgingBandShown& band, bool customers, QWidget* parent = nullptr);
    QWidget* header() const { return m_header; }
    CustomDataTable* table() const { return m_table; }
    CountedRowsTableModel* rows() const { return m_rows; }
    bool isExpanded() const;
    void setExpanded(bool on);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_header;
    QWidget* m_body;
    CustomDataTable* m_table;
    CountedRowsTableModel* m_rows;
};
