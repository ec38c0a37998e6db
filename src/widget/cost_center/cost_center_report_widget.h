#pragma once

#include "widget/cost_center/cost_center_summary_cards.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFrame>
#include <QList>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVariantMap>

#include <functional>
#include <optional>

class CostCenterReportControllerImp;
using CostCenterReportController = CostCenterReportControllerImp;
class QLabel;
class QListView;
class QPushButton;
class QToolButton;
class ReportDateBox;
class ReportPrintControl;

// Texts and colours the report screen's parts decide on.
namespace CostCenterReportLook {
// "12.50" from a number or numeric text; 0.00 for anything else.
QString amount(const QVariant& value);
// net ÷ revenue × 100 with one decimal; "0.0" without revenue.
QString margin(double revenue, double net);
// The description line of a journal row: the line's own text when it has
// one (even empty), else the entry's; none when neither is there.
std::optional<QString> descriptionLine(const QVariantMap& row);
// The pill of a journal row: the debit when above 0, else the credit.
struct Pill {
    QString text;
    QColor colour;
};
Pill transactionPill(const QVariantMap& row);
}  // namespace CostCenterReportLook

// From, To (taps open the picker), Show and the print control.
class ReportDateFilterBar : public QFrame {
    Q_OBJECT
public:
    explicit ReportDateFilterBar(CostCenterReportController* c, QWidget* parent = nullptr);
    void sync();
    ReportDateBox* fromBox() const { return m_from; }
    ReportDateBox* toBox() const { return m_to; }
    QPushButton* showButton() const { return m_show; }
    ReportPrintControl* printControl() const { return m_print; }

private:
    CostCenterReportController* m_c;
    ReportDateBox* m_from;
    ReportDateBox* m_to;
    QPushButton* m_show;
    ReportPrintControl* m_print;
};

// Total revenue, total expenses and net income.
class ReportSummaryCards : public CostCenterSummaryCards {
    Q_OBJECT
public:
    explicit ReportSummaryCards(QWidget* parent = nullptr);
};

// Summary, Revenue, Expenses, Transactions; the chosen one filled navy.
class ReportTabBar : public QFrame {
    Q_OBJECT
public:
    ReportTabBar(std::function<void(int)> onSelect, QWidget* parent = nullptr);
    void setSelected(int index);
    QToolButton* tab(int index) const { return m_tabs.value(index); }

private:
    void paintTab(int index, double selected);

    QList<QToolButton*> m_tabs;
    int m_selected = -1;
    class QVariantAnimation* m_fade = nullptr;
};

// The period, the result banner with the margin, and the counts.
class ReportSummaryTab : public QFrame {
    Q_OBJECT
public:
    explicit ReportSummaryTab(QWidget* parent = nullptr);
    void setFigures(double revenue, double net, int revenueRows, int expenseRows, int transactionRows, const QString& from,
              const QString& to);
    QLabel* periodLabel() const { return m_period; }
    QLabel* bannerLabel() const { return m_banner; }
    QLabel* marginLabel() const { return m_margin; }
    QFrame* banner() const { return m_bannerFrame; }
    QColor bannerColour() const { return m_bannerColour; }
    QLabel* countLabel(int i) const { return m_counts.value(i); }

private:
    QLabel* m_period;
    QFrame* m_bannerFrame;
    QLabel* m_bannerIcon;
    QLabel* m_banner;
    QLabel* m_margin;
    QColor m_bannerColour;
    QList<QLabel*> m_counts;
};

// Rows of a report list as data; the delegates paint them.
class ReportRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int RowRole = Qt::UserRole + 1;
    ReportRowsModel(std::function<QString(const QVariantMap&)> spoken, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_spoken(std::move(spoken)) {}
    void setRows(QList<QVariantMap> rows);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<QVariantMap> m_rows;
    std::function<QString(const QVariantMap&)> m_spoken;
};

// A list of row cards or, without rows, the empty state. The derived
// tables give the empty state, what a card says aloud and the card painter.
class ReportCardsTable : public QStackedWidget {
    Q_OBJECT
public:
    void setRows(QList<QVariantMap> rows);
    QListView* list() const { return m_list; }
    ReportRowsModel* model() const { return m_model; }
    bool showsEmpty() const { return currentIndex() == 0; }

protected:
    ReportCardsTable(QWidget* emptyState, const QString& listName, std::function<QString(const QVariantMap&)> spoken,
                     QWidget* parent);

private:
    QListView* m_list;
    ReportRowsModel* m_model;
};

// Account cards or, without rows, the empty state.
class AccountsTable : public ReportCardsTable {
    Q_OBJECT
public:
    AccountsTable(const QColor& accent, const QString& emptyText, QWidget* parent = nullptr);
};

// Journal-line cards or, without rows, the empty state.
class TransactionsTable : public ReportCardsTable {
    Q_OBJECT
public:
    explicit TransactionsTable(QWidget* parent = nullptr);
};

class AccountCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    AccountCardDelegate(const QColor& accent, QObject* parent = nullptr) : QStyledItemDelegate(parent), m_accent(accent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QColor m_accent;
};

class TransactionCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
