/*
 * Offers the search field, the item count and the grid and list buttons above the items. The
 * browser holds the search and the preferences hold the view mode; the toolbar writes to them and
 * then shows what they say. Changes come back through the browser's changed signal, which runs
 * refresh, so the buttons and the count follow changes made elsewhere too.
 */
#include "widget/sales/pos/pos_toolbar.h"

#include "controller/sales/pos_item_browser.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

PosToolbar::PosToolbar(PosItemBrowser* browser, QWidget* parent)
    : QWidget(parent), m_browser(browser) {
    setObjectName(QStringLiteral("posToolbar"));
    auto* row = paddedRow(this, 0, 8);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("posSearch"));
    m_search->setFixedHeight(40);
    m_search->setPlaceholderText(translateDatabase("بحث...", "Search..."));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 16), QLineEdit::LeadingPosition);
    m_clear = m_search->addAction(AppIcons::icon(AppIcon::Close, KitPalette::grey, 14), QLineEdit::TrailingPosition);
    connect(m_clear, &QAction::triggered, this, [this] {
        // Clearing in code does not raise textEdited, so the browser is told separately. The field
        // is emptied first, so a refresh started by the browser finds it already blank.
        m_search->clear();
        m_browser->clearSearch();
    });
    // Searched once typing pauses: a key costs the window no pass over the items.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_browser->setSearchQuery(text);
        // Follows the typed text directly, without waiting for the browser to report a change.
        m_clear->setVisible(!text.isEmpty());
    });
    row->addWidget(m_search, 1);

    auto* box = new QLabel(this);
    box->setPixmap(AppIcons::pixmap(AppIcon::Box, KitPalette::navy, 16));
    row->addWidget(box);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("itemCount"));
    row->addWidget(m_count);
    m_grid = _toggleBtn(AppIcon::Category, translateDatabase("عرض شبكي", "Grid View"), true);
    m_list = _toggleBtn(AppIcon::Clipboard, translateDatabase("عرض قائمة", "List View"), false);
    row->addWidget(m_grid);
    row->addWidget(m_list);
    connect(m_browser, &Controller::changed, this, &PosToolbar::refresh);
    // Comes last because refresh uses the count, the clear action and both buttons, which have to
    // exist by then.
    refresh();
}

// Makes one of the two view buttons; showImages is the value its click stores, true for the grid
// and false for the list.
QToolButton* PosToolbar::_toggleBtn(AppIcon icon, const QString& toolTip, bool showImages) {
    auto* b = new QToolButton(this);
    b->setCheckable(true);
    b->setToolTip(toolTip);
    b->setFixedSize(34, 34);
    b->setCursor(Qt::PointingHandCursor);
    // Dimmed while inactive: a pale icon on white; filled while active.
    QIcon look;
    // Off and On are the unchecked and checked states, so the icon changes with setChecked and
    // needs no code in refresh.
    look.addPixmap(AppIcons::pixmap(icon, KitPalette::alpha(KitPalette::navy, 0.4), 18), QIcon::Normal, QIcon::Off);
    look.addPixmap(AppIcons::pixmap(icon, KitPalette::navy, 18), QIcon::Normal, QIcon::On);
    b->setIcon(look);
    b->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 6px; background: white; }"
                                    "QToolButton:checked { background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::navy, 45)) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; }"));
    connect(b, &QToolButton::clicked, this, [this, showImages] {
        // Both preferences are written before the signal, so whoever listens reads the new mode.
        // Choosing either view also leaves barcode mode.
        prefs().setBool(QStringLiteral("show_images"), showImages);
        prefs().setBool(QStringLiteral("use_barcode"), false);
        // A checkable button flips itself on a click, so clicking the active one would leave it
        // unchecked. The signal leads to refresh, which sets both buttons from the preferences
        // again.
        Q_EMIT m_browser->changed();
    });
    return b;
}

void PosToolbar::refresh() {
    m_count->setText(QString::number(m_browser->filteredCount()) + QLatin1Char(' ') + txt("1010"));
    m_clear->setVisible(!m_browser->searchQuery().isEmpty());
    // While the user is in the field its text is left alone, so a late change from the browser
    // cannot overwrite typing or move the cursor. setText raises no textEdited, so no new search
    // starts from here.
    if (m_search->text() != m_browser->searchQuery() && !m_search->hasFocus()) m_search->setText(m_browser->searchQuery());
    const bool barcode = prefs().getBool(QStringLiteral("use_barcode"), false);
    const bool images = prefs().getBool(QStringLiteral("show_images"), true);
    // At most one button is checked: the grid with images on, the list with images off, and
    // neither in barcode mode. With nothing stored yet the defaults give the grid.
    m_grid->setChecked(images && !barcode);
    m_list->setChecked(!images && !barcode);
}
