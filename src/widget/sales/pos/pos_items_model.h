#pragma once

#include <QAbstractListModel>

class PosItemBrowser;

// The items the item browser shows now, read in place from the browser (no
// copy of the list): the grid of cards and the compact list both show it.
class PosItemsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, ImageRole };

    explicit PosItemsModel(PosItemBrowser* browser, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the name in the interface language.
    QVariant data(const QModelIndex& index, int role) const override;

    // The browser changed its list: the views read it again.
    void reload();

private:
    PosItemBrowser* m_browser;
};
