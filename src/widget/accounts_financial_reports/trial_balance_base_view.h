#pragma once

#include "data/domain/financial_reports/accounts_statements.h"
#include "widget/accounts_financial_reports/report_components.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableView;
class ReportDateBar;

// The trial balance table: one line per listed row, then the totals of all rows.
class TrialBalanceTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Code, Name, Type, Debit, Credit, ColumnCount };
    TrialBalanceTableModel(QVariantList rows, double totalDebit, double totalCredit, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString typeLabel(const QString& type);
    static QColor typeColor(const QString& type);

private:
    QVariantList m_rows;
    double m_totalDebit;
    double m_totalCredit;
};

// The trial balance screen's body: the date bar; loading, failure (with
// retry) or no data; else the figure cards, the balance banner, the search
// box and type chips, and the table of the rows to list.
class TrialBalanceBaseView : public QWidget {
    Q_OBJECT
public:
    struct Spec {
        TrialBalanceFigures figures;
        QVariantList shownRows;
        ReportViewState state{};  // its no-data state is the view's own
        std::function<void(const QString&)> onSearch{};
        std::function<void(const QString&)> onType{};
        QString typeFilter = QStringLiteral("all");
        QString searchText{};  // the field keeps what was typed across rebuilds
    };
    TrialBalanceBaseView(Spec spec, ReportDateBar* dateBar, QWidget* parent = nullptr);
    // Shows new state below the filters; the date bar and the search field
    // stay (the field keeps its text and focus while the user types).
    void apply(Spec spec);

    QLineEdit* searchField() const { return m_search; }
    QPushButton* chip(const QString& type) const;
    QTableView* table() const { return m_table; }

    // The type keys of the chips, in order.
    static QStringList typeKeys();

private:
    void styleChips(const QString& selected);

    Spec m_spec;
    class QVBoxLayout* m_bodyHost = nullptr;
    QWidget* m_body = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_table = nullptr;
    QList<QPushButton*> m_chips;
};
