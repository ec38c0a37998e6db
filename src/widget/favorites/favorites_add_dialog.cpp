#include "widget/favorites/favorites_add_dialog.h"

#include "core/localization/my_translation.h"
#include "favorites/favorites_groups.h"
#include "widget/favorites/favorites_dialog_delegate.h"
#include "widget/favorites/favorites_dialog_model.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/reading_alignment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

FavoritesAddDialog* FavoritesAddDialog::open(const QList<ScreenEntry>& registry, Calls calls, QWidget* from) {
    auto* d = new FavoritesAddDialog(registry, std::move(calls), from);
    d->QDialog::open();
    d->m_search->setFocus(Qt::OtherFocusReason);
    return d;
}

FavoritesAddDialog::FavoritesAddDialog(const QList<ScreenEntry>& registry, Calls calls, QWidget* from)
    : PanelDialog(QSize(kWidth, kHeight), from), m_registry(registry), m_calls(std::move(calls)) {
    setObjectName(QStringLiteral("favoritesAddDialog"));
    auto* v = new QVBoxLayout(panel());
    v->setContentsMargins(20, 16, 20, 18);
    v->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(translateDatabase(QStringLiteral("إضافة شاشة للمفضلة"), QStringLiteral("Add Screen to Favorites")),
                             panel());
    QFont tf = title->font();
    tf.setPixelSize(18);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::darkNavy.name()));
    title->setAlignment(readingStart(title));
    header->addWidget(title, 1);
    m_close = new QToolButton(panel());
    m_close->setObjectName(QStringLiteral("favoritesDialogClose"));
    m_close->setText(QStringLiteral("×"));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setAutoRaise(true);
    m_close->setStyleSheet(QStringLiteral("QToolButton { font-size: 20px; color: %1; }").arg(KitPalette::grey.name()));
    header->addWidget(m_close);
    v->addLayout(header);

    m_search = new QLineEdit(panel());
    m_search->setObjectName(QStringLiteral("favoritesSearch"));
    m_search->setPlaceholderText(translateDatabase(QStringLiteral("بحث عن شاشة..."), QStringLiteral("Search screens...")));
    m_search->setAlignment(readingStart(m_search));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_search->setMinimumHeight(40);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 10px; "
                                           "padding: 0 8px; }")
                                .arg(KitPalette::cream.name(), KitPalette::line.name()));
    v->addWidget(m_search);

    m_model = new FavoritesDialogModel(this);
    m_list = new QListView(panel());
    m_list->setObjectName(QStringLiteral("favoritesDialogList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new FavoritesDialogDelegate(m_list));
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_noResults = new QLabel(translateDatabase(QStringLiteral("لا نتائج"), QStringLiteral("No results")), panel());
    m_noResults->setAlignment(Qt::AlignCenter);
    m_noResults->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::grey.name()));
    auto* holder = new QWidget(panel());
    auto* stack = new QStackedLayout(holder);
    stack->addWidget(m_list);
    stack->addWidget(m_noResults);
    v->addWidget(holder, 1);

    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &FavoritesAddDialog::redraw);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { clickRow(i.row()); });
    // Enter activates a row; where a single click also activates, clicked alone must act.
    if (!m_list->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, m_list))
        connect(m_list, &QListView::activated, this, [this](const QModelIndex& i) { clickRow(i.row()); });
    redraw();
}

void FavoritesAddDialog::redraw() {
    const QStringList favorites = m_calls.favorites ? m_calls.favorites() : QStringList();
    m_model->setContent(FavoritesGroups::searchable(m_registry, m_search->text()), favorites);
    auto* stack = static_cast<QStackedLayout*>(m_list->parentWidget()->layout());
    stack->setCurrentWidget(m_model->isEmpty() ? static_cast<QWidget*>(m_noResults) : m_list);
}

void FavoritesAddDialog::clickRow(int row) {
    const QString id = m_model->index(row, 0).data(FavoritesDialogModel::EntryIdRole).toString();
    if (id.isEmpty()) return;
    for (const ScreenEntry& e : m_registry) {
        if (e.id != id) continue;
        if (m_calls.toggle) m_calls.toggle(e);
        break;
    }
    redraw();
}
