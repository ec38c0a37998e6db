/*
 * Lets Qt fill in the paint option, then passes the text through isolateIfNeutral(), so the
 * model's own data stays unchanged.
 */
#include "widget/general/reading_item_delegate.h"

#include "core/localization/bidi_text.h"

void ReadingItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->features & QStyleOptionViewItem::HasDisplay) option->text = isolateIfNeutral(option->text);
}
