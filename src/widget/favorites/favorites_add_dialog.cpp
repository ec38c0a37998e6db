/*
 * Builds a searchable list of screens in which a click switches a screen in or out of the
 * favorites. The dialog keeps no favorites of its own: redraw asks the favorites callback each
 * time and refills the model from the filtered registry. Typing in the search field and clicking a
 * row both end in redraw, so the marks follow what the callback reports.
 */
#include "widget/favorites/favorites_add_dialog.h"

#include "core/localization/my_translation.h"
#include "favorites/favorites_groups.h"
#include "widget/favorites/favorites_dialog_delegate.h"
#include "widget/favorites/favorites_dialog_model.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/search_list_dialog_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

// Shows the dialog without blocking, so the caller gets the pointer back while it is still open.
// Focus goes to the search field so the user can type right away.
FavoritesAddDialog* FavoritesAddDialog::open(const QList<ScreenEntry>& registry, Calls calls, QWidget* from) {
    auto* d = new FavoritesAddDialog(registry, std::move(calls), from);
    d->QDialog::open();
    d->m_search->setFocus(Qt::OtherFocusReason);
    return d;
}

// The registry is copied because the dialog lives on after open has returned. The closing redraw
// reads the search field, the model, the list and the empty label, so it has to come after all of
// them are made.
FavoritesAddDialog::FavoritesAddDialog(const QList<ScreenEntry>& registry, Calls calls, QWidget* from)
    : PanelDialog(QSize(kWidth, kHeight), from), m_registry(registry), m_calls(std::move(calls)) {
    setObjectName(QStringLiteral("favoritesAddDialog"));
    auto* v = paddedColumn(panel(), {20, 16, 20, 18}, 12);

    auto* header = new QHBoxLayout;
    header->addWidget(SearchListDialogParts::title(
                          translateDatabase(QStringLiteral("إضافة شاشة للمفضلة"), QStringLiteral("Add Screen to Favorites")),
                          panel()),
                      1);
    m_close = new QToolButton(panel());
    m_close->setObjectName(QStringLiteral("favoritesDialogClose"));
    m_close->setText(QStringLiteral("×"));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setAutoRaise(true);
    m_close->setStyleSheet(QStringLiteral("QToolButton { font-size: 20px; color: %1; }").arg(KitPalette::grey.name()));
    header->addWidget(m_close);
    v->addLayout(header);

    m_search = SearchListDialogParts::searchField(
        QStringLiteral("favoritesSearch"),
        translateDatabase(QStringLiteral("بحث عن شاشة..."), QStringLiteral("Search screens...")), panel());
    v->addWidget(m_search);

    m_model = new FavoritesDialogModel(this);
    const SearchListDialogParts::List list = SearchListDialogParts::addList(
        v, QStringLiteral("favoritesDialogList"), translateDatabase(QStringLiteral("لا نتائج"), QStringLiteral("No results")),
        panel());
    m_list = list.view;
    m_noResults = list.noResults;
    m_list->setModel(m_model);
    m_list->setItemDelegate(new FavoritesDialogDelegate(m_list));

    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &FavoritesAddDialog::redraw);
    SearchListDialogParts::onRowPicked(m_list, this, [this](int row) { clickRow(row); });
    redraw();
}

void FavoritesAddDialog::redraw() {
    // An unset callback counts as no favorites.
    const QStringList favorites = m_calls.favorites ? m_calls.favorites() : QStringList();
    m_model->setContent(FavoritesGroups::searchable(m_registry, m_search->text()), favorites);
    // isEmpty counts title rows as well, so a group without entries would still show the list.
    SearchListDialogParts::showList({m_list, m_noResults}, !m_model->isEmpty());
}

void FavoritesAddDialog::clickRow(int row) {
    const QString id = m_model->index(row, 0).data(FavoritesDialogModel::EntryIdRole).toString();
    // Title rows carry an empty id and end here, as does a row outside the model, whose index is
    // invalid.
    if (id.isEmpty()) return;
    for (const ScreenEntry& e : m_registry) {
        if (e.id != id) continue;
        // toggle must have updated the stored favorites by the time it returns, because the redraw
        // below reads them at once.
        if (m_calls.toggle) m_calls.toggle(e);
        break;
    }
    redraw();
}
