#pragma once

// The account lines of the income statement and balance sheet cards
// (AccountListTile): a dot and a code tag in the section's colour, the
// Arabic name, and the amount (formatAmount) in that colour, or in red when
// it is negative. Lines are rows of a model painted by one delegate, never
// a widget per account.

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QListView>
#include <QString>
#include <QStyledItemDelegate>
#include <QVariantList>

struct AccountListEntry {
    QString code;
    QString name;
    double amount = 0;
    QColor color;
};

namespace AccountListTile {
// The amount's colour: red for a negative amount or one that is no number.
QColor amountColor(double amount, const QColor& color);
}  // namespace AccountListTile

class AccountListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, AmountTextRole, AmountColorRole, ColorRole };
    explicit AccountListModel(QList<AccountListEntry> entries, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_entries(std::move(entries)) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_entries.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<AccountListEntry> m_entries;
};

class AccountListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kRowHeight = 40;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// As tall as its lines (the page scrolls), no scroll bars of its own.
class AccountListView : public QListView {
    Q_OBJECT
public:
    // rows: statement rows; amountOf gives a row's amount.
    AccountListView(const QVariantList& rows, const QColor& color, double (*amountOf)(const QVariantMap&),
                    QWidget* parent = nullptr);
    AccountListModel* accounts() const { return m_model; }

private:
    AccountListModel* m_model;
};
