/*
 * Builds a read-only list dialog from entries given once. One loop makes each entry's tile and its
 * line in m_texts, so shownTexts has the order of the tiles. No entries give an empty list with
 * the title and the footer button.
 */
#include "widget/items/item_list_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include "widget/general/fitting_scroll_area.h"
#include "widget/general/padded_box.h"
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kItemListWidth = 320;
constexpr int kItemListMaxH = 240;
}  // namespace

ItemListDialog::ItemListDialog(const QString& title, const QList<Entry>& entries, QWidget* parent)
    : ItemPanelDialog(AppIcon::Layers, title, kItemListWidth, parent) {
    setObjectName(QStringLiteral("ItemListDialog"));
    // This sets minimum and maximum to 320, but fitPanel of the base class may lower the minimum
    // again: embedded in a window 300 wide, it becomes 300 - 2 * 16 = 268.
    panel()->setFixedWidth(kItemListWidth);
    auto* list = new QWidget;
    auto* col = paddedColumn(list, 0, 6);
    for (const Entry& e : entries) {
        // Both bars are kept when trailing is empty, so "Box" and "12" give "Box|12|".
        m_texts.append(e.main + QLatin1Char('|') + e.second + QLatin1Char('|') + e.trailing);
        auto* tile = new QWidget;
        tile->setObjectName(QStringLiteral("itemListTile"));
        tile->setStyleSheet(QStringLiteral("QWidget#itemListTile { background: %1; border-radius: 8px; }")
                                .arg(KitPalette::css(KitPalette::cream)));
        auto* row = new QHBoxLayout(tile);
        row->setContentsMargins(10, 6, 10, 6);
        auto* texts = new QVBoxLayout;
        auto* main = new QLabel(e.main);
        main->setStyleSheet(QStringLiteral("font-weight: bold;"));
        main->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        auto* second = new QLabel(e.second);
        second->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
        second->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        texts->addWidget(main);
        texts->addWidget(second);
        row->addLayout(texts, 1);
        if (!e.trailing.isEmpty()) row->addWidget(new QLabel(e.trailing));
        col->addWidget(tile);
    }
    auto* scroll = new FittingScrollArea;
    scroll->setWidget(list);
    // Only a maximum is set, so 240 is a limit and not a fixed height.
    scroll->setMaximumHeight(kItemListMaxH);
    body()->addWidget(scroll);
    addFooterButton(txt("152"), [this] { accept(); });
}

ItemListDialog* ItemListDialog::showFor(const QString& title, const QList<Entry>& entries, QWidget* from) {
    // The dialog deletes itself on closing; the returned pointer is valid only until then.
    auto* d = new ItemListDialog(title, entries);
    d->openOver(from);
    return d;
}
