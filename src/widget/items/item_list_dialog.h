#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QList>

// The units or add-ons of one item, 320 wide: each entry a main line, a
// second line and an optional text at its end; the entries scroll past 240
// high; a full-width "Close" button.
class ItemListDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    struct Entry {
        QString main;
        QString second;
        QString trailing;
    };

    ItemListDialog(const QString& title, const QList<Entry>& entries, QWidget* parent = nullptr);
    // The entries' texts as shown, "main|second|trailing" each.
    QStringList shownTexts() const { return m_texts; }

    static ItemListDialog* showFor(const QString& title, const QList<Entry>& entries, QWidget* from);

private:
    QStringList m_texts;
};
