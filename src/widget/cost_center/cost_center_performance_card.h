#pragma once

#include "widget/cost_center/cost_center_summary_cards.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFrame>
#include <QList>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVariantMap>

#include <functional>
#include <optional>

class BranchesMixin;
class CostCentersPerformanceControllerImp;
using CostCentersPerformanceController = CostCentersPerformanceControllerImp;
class QLabel;
class QLineEdit;
class ReportDateBox;
class ReportPrintControl;

// The colours of the performance screen.
namespace PerformanceLook {
QColor rankColour(int rank);
// The bar's filled share (expenses ÷ revenue within 0…1, full without
// revenue); none when there is neither revenue nor expenses.
std::optional<double> barShare(double revenue, double expenses);
QColor barColour(double net);
// "+0.00" for a net of 0 or more, "-12.50" below.
QString netChipText(double net);
}  // namespace PerformanceLook

// The rows of the performance list: one card per center, drawn by
// CostCenterPerformanceCard. The rank is the row's position + 1.
class CostCenterPerformanceModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RowRole = Qt::UserRole + 1, RankRole };
    using QAbstractListModel::QAbstractListModel;
    void setRows(QList<QVariantMap> rows);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<QVariantMap> m_rows;
};

// One center's card: rank badge, name and code, net chip, the expenses bar
// and the two figures, painted for each visible row.
class CostCenterPerformanceCard : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kHeight = 118;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The card inside a row's rectangle; the bar's track and the rank badge
    // inside the card.
    static QRect cardRect(const QRect& item);
    static QRect barRect(const QRect& card);
    static QRect badgeRect(const QRect& card, Qt::LayoutDirection dir);
};

// A sort key's button: highlighted in its colour with the direction's arrow
// while it is the chosen key.
class SortButton : public QPushButton {
    Q_OBJECT
public:
    SortButton(const QString& key, const QString& label, const QColor& colour, QWidget* parent = nullptr);
    const QString& key() const { return m_key; }
    void setChosen(bool chosen, bool ascending);

private:
    void paintChosen(double strength);

    QString m_key;
    QString m_label;
    QColor m_colour;
    bool m_chosen = false;
    class QVariantAnimation* m_fade = nullptr;
};

// Branch (online administrators), search, the two dates, Apply and print;
// under them the four sort buttons.
class PerformanceFilterBar : public QFrame {
    Q_OBJECT
public:
    explicit PerformanceFilterBar(CostCentersPerformanceController* c, QWidget* parent = nullptr);
    void sync();
    QLineEdit* searchField() const { return m_search; }
    ReportDateBox* fromBox() const { return m_from; }
    ReportDateBox* toBox() const { return m_to; }
    QPushButton* applyButton() const { return m_apply; }
    ReportPrintControl* printControl() const { return m_print; }
    SortButton* sortButton(const QString& key) const;

private:
    // Administrators get the branch filter once the user's record has loaded.
    void ensureBranchFilter();

    CostCentersPerformanceController* m_c;
    class QHBoxLayout* m_firstRow = nullptr;
    QWidget* m_branch = nullptr;
    QLineEdit* m_search;
    ReportDateBox* m_from;
    ReportDateBox* m_to;
    QPushButton* m_apply;
    ReportPrintControl* m_print;
    QList<SortButton*> m_sorts;
};

// The three totals side by side.
class PerformanceSummaryCards : public CostCenterSummaryCards {
    Q_OBJECT
public:
    explicit PerformanceSummaryCards(QWidget* parent = nullptr);
};
