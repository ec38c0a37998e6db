#pragma once

#include "favorites/favorites_groups.h"

#include <QAbstractListModel>
#include <QStringList>

// The add dialog's rows: each listed category's title, then its entries.
// Titles are plain rows that cannot be clicked; an entry row knows whether
// its screen is a favorite now.
class FavoritesDialogModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IsHeaderRole = Qt::UserRole + 1, IsFavoriteRole, EntryIdRole, IconRole };

    using QAbstractListModel::QAbstractListModel;

    void setContent(const QList<FavoritesGroup>& groups, const QStringList& favorites);
    // The row of the entry with this id, or -1.
    int rowOf(const QString& id) const;
    bool isEmpty() const { return m_rows.isEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        bool header = false;
        QString text;
        QString id;
        int icon = 0;
        bool favorite = false;
    };
    QList<Row> m_rows;
};
