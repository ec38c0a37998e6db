#pragma once

#include "data/model/ledger_lines.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class QTableView;

// The ledger's amount text: two decimals, "-" before a negative amount and,
// with currency, a blank and the chosen currency's symbol.
QString fmtStr(double amount, bool currency = true);

// The ledger lines and their totals line: a line is read only when shown.
class LedgerLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { EntryNumber, Date, Description, CostCenter, Debit, Credit, Balance, ColumnCount };
    LedgerLinesModel(LedgerLines lines, QVariantMap summary, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    static int columnWidth(int column);

private:
    LedgerLines m_lines;
    QVariantMap m_summary;
};

// A loaded account statement: the account header, four figure cards and the
// lines table with its totals, or "No transactions in this period".
class StatementBody : public QWidget {
    Q_OBJECT
public:
    explicit StatementBody(const QVariantMap& statement, QWidget* parent = nullptr);
    QTableView* table() const { return m_table; }
    // The header's avatar text: the code's first two characters, or "##".
    static QString avatarText(const QString& code);

private:
    QTableView* m_table = nullptr;
};
