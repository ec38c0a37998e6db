/*
 * Builds the title, search field and result list of a search dialog and wires up picking a row.
 * addList() puts the view and its "no results" label in one stack, and showList() later switches
 * between them, so it works only on a List that addList() returned. Filling the view with a model
 * and filtering it are left to the dialog.
 */
#include "widget/general/search_list_dialog_parts.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/reading_alignment.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedLayout>
#include <QStyle>

namespace SearchListDialogParts {

QLabel* title(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    QFont tf = title->font();
    tf.setPixelSize(18);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
    // Worked out once from the direction the label has now, inherited from parent; a later change
    // of direction does not update it.
    title->setAlignment(readingStart(title));
    return title;
}

QLineEdit* searchField(const QString& name, const QString& placeholder, QWidget* parent) {
    auto* search = new QLineEdit(parent);
    search->setObjectName(name);
    search->setPlaceholderText(placeholder);
    search->setAlignment(readingStart(search));
    search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    search->setMinimumHeight(40);
    search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 10px; "
                                         "padding: 0 8px; }")
                              .arg(KitPalette::cream.name(), KitPalette::line.name()));
    return search;
}

List addList(QBoxLayout* into, const QString& name, const QString& noResultsText, QWidget* parent) {
    List list;
    list.view = new QListView(parent);
    list.view->setObjectName(name);
    // Lets the view receive mouse moves with no button held, which hover effects on rows depend
    // on.
    list.view->setMouseTracking(true);
    list.view->setFrameShape(QFrame::NoFrame);
    list.view->setSelectionMode(QAbstractItemView::NoSelection);
    list.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.noResults = new QLabel(noResultsText, parent);
    list.noResults->setAlignment(Qt::AlignCenter);
    list.noResults->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    // The stack sits on a widget of its own, because showList() finds it again as the layout of
    // the view's parent.
    auto* holder = new QWidget(parent);
    auto* stack = new QStackedLayout(holder);
    stack->addWidget(list.view);
    stack->addWidget(list.noResults);
    into->addWidget(holder, 1);
    return list;
}

void showList(const List& list, bool anyRow) {
    // The stack made the holder the view's parent. Moving the view into another layout would make
    // this unchecked cast wrong.
    auto* stack = static_cast<QStackedLayout*>(list.view->parentWidget()->layout());
    stack->setCurrentWidget(anyRow ? static_cast<QWidget*>(list.view) : list.noResults);
}

// onRow gets the row in the view's model, which in a filtered model is not the source row. The
// connections end when context or the view is destroyed.
void onRowPicked(QListView* view, QObject* context, const std::function<void(int)>& onRow) {
    QObject::connect(view, &QListView::clicked, context, [onRow](const QModelIndex& i) { onRow(i.row()); });
    // Where the style activates on a single click, one click would send both signals and run onRow
    // twice. activated is therefore connected only for other styles, where it adds picking by
    // keyboard.
    if (!view->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, view))
        QObject::connect(view, &QListView::activated, context, [onRow](const QModelIndex& i) { onRow(i.row()); });
}

}  // namespace SearchListDialogParts
