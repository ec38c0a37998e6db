#pragma once

#include "data/model/depreciation_entry_model.h"

#include <QAbstractListModel>
#include <QPixmap>
#include <QStyledItemDelegate>

// The calculated records as rows of a list view (cards drawn by
// DepreciationCardDelegate): no widget per record.
class DepreciationCardsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        PositionRole = Qt::UserRole + 1,  // "1", "2", ... in list order
        TitleRole,                        // the asset's name in the interface language
        SubtitleRole,                     // "No.: " + the asset id
        AmountRole,                       // two decimals
        BookValueRole,                    // "Book Value: " + two decimals
    };
    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QList<DepreciationEntryModel>& entries);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<DepreciationEntryModel> m_entries;
};

// One record's card: the position badge, name and number, and at the end
// the amount with the currency symbol over the book value.
class DepreciationCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DepreciationCardDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The chosen currency's symbol, read again when the list is refilled.
    void reloadCurrency();

private:
    QPixmap m_currency;
};
