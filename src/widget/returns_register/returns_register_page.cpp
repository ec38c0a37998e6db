/*
 * Lays out a returns register: key figures on top, a row of actions, and an area that shows a
 * loading animation, the cards or an empty message. The controller holds the data; its change and
 * printing signals both lead to refresh(), which rewrites the widgets from its fields. User
 * actions go the other way, as calls to the controller or as dialogs opened on it. Opening a
 * return's details is a round trip: a card's id goes to the controller, whose signal then opens
 * the dialog. The builders must run before the first refresh, because they create the widgets it
 * writes to.
 */
#include "widget/returns_register/returns_register_page.h"

#include "widget/general/print_key.h"

#include "controller/returns/returns_register_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"
#include "widget/returns/return_instructions_dialog.h"
#include "widget/returns_register/return_card_delegate.h"
#include "widget/returns_register/return_cards_model.h"
#include "widget/returns_register/return_details_dialog.h"
#include "widget/returns_register/returns_filter_dialog.h"
#include "widget/returns_register/returns_print_results_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Without a label the button becomes a 46 by 46 square that holds only its icon. The disabled
// state uses the same colour at half opacity, so each button stays recognisable.
QPushButton* registerActionButton(const QString& name, const QColor& color, AppIcon icon, const QString& label) {
    auto* b = new QPushButton(AppIcons::icon(icon, Qt::white, 20), label);
    b->setObjectName(name);
    b->setFixedHeight(46);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 10px; font-weight: bold; text-align: center; "
                                    "padding: 0 12px; } QPushButton:disabled { background: %2; }")
                         .arg(KitPalette::css(color), KitPalette::css(KitPalette::alpha(color, 0.5))));
    if (label.isEmpty()) b->setFixedWidth(46);
    return b;
}

}  // namespace

// The flag online only selects the surrounding frame; the body is the same for both. title is
// converted as Latin-1, so characters outside that set would come out garbled. entryRoute is kept
// for the new return button, which passes it to the instructions dialog.
ReturnsRegisterPage::ReturnsRegisterPage(ReturnsRegisterController* controller, const char* title,
                                         const QString& entryRoute, QWidget* parent, bool online)
    : QWidget(parent), m_c(controller), m_entryRoute(entryRoute) {
    auto* body = new QWidget;
    auto* col = paddedColumn(body, 12, 10);
    col->addWidget(buildHeader());
    col->addWidget(buildActions());
    col->addWidget(buildList(), 1);
    MainLayoutArgs args{.showBackButton = true, .title = QString::fromLatin1(title)};
    // Just one branch of the conditional runs, so args is moved from once. The cast gives both
    // branches the common type QWidget*, which the operator needs.
    QWidget* frame = online ? static_cast<QWidget*>(new CustomOnlineMainLayout(body, std::move(args)))
                            : new CustomLocalMainLayout(body, std::move(args));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    // Without a controller nothing is connected and refresh() returns at once, so the page stays
    // on the loading view, the first one in the stack.
    if (m_c) {
        connect(m_c, &Controller::changed, this, &ReturnsRegisterPage::refresh);
        connect(m_c, &ReturnsRegisterController::printingChanged, this, &ReturnsRegisterPage::refresh);
        connect(m_c, &ReturnsRegisterController::showReturnDetailsDialog, this, &ReturnsRegisterPage::showDetailsDialog);
    }
    // Fills the page from what the controller already holds, as the signals only report later
    // changes. It has to stay after the three builders.
    refresh();
}

// value is an output: the label for the figure is created here and stored in the caller's pointer,
// so that refresh() can set its text later. It starts out empty. icon is an AppIcon passed as an
// int and cast back below.
QWidget* ReturnsRegisterPage::_buildCompactStatItem(const QString& label, QLabel*& value, const QColor& color,
                                                    int icon, bool showCurrencySymbol) {
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(4, 0, 4, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(AppIcons::label(static_cast<AppIcon>(icon), color, 16));
    auto* caption = new QLabel(label);
    caption->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; font-size: 12px;"));
    top->addWidget(caption);
    top->addStretch(1);
    col->addLayout(top);
    auto* bottom = new QHBoxLayout;
    value = new QLabel;
    value->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 18px; color: %1;").arg(KitPalette::css(color)));
    bottom->addWidget(value);
    if (showCurrencySymbol) bottom->addWidget(new DynamicCurrencyImage(18, 18));
    bottom->addStretch(1);
    col->addLayout(bottom);
    return w;
}

QWidget* ReturnsRegisterPage::buildHeader() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("returnsHeader"));
    box->setStyleSheet(QStringLiteral("QFrame#returnsHeader { background: white; border: 1px solid %1; border-radius: "
                                      "12px; }")
                           .arg(KitPalette::css(KitPalette::line)));
    auto* col = new QVBoxLayout(box);
    auto* notice = new QFrame;
    notice->setObjectName(QStringLiteral("returnsNotice"));
    notice->setStyleSheet(QStringLiteral("QFrame#returnsNotice { background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::gold, 30)) + QStringLiteral("; border-radius: 8px; }"));
    auto* n = new QHBoxLayout(notice);
    n->addWidget(AppIcons::label(AppIcon::Info, KitPalette::gold, 18));
    auto* noticeText = new QLabel(txt("565"));
    noticeText->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    n->addWidget(noticeText, 1);
    col->addWidget(notice);

    auto* figures = new QHBoxLayout;
    // Makes a new separator on every call, because one widget can only have one place in a layout.
    auto rule = [] {
        auto* r = new QFrame;
        r->setFrameShape(QFrame::VLine);
        r->setFixedHeight(32);
        r->setStyleSheet(KitPalette::textSheet(KitPalette::line));
        return r;
    };
    figures->addWidget(_buildCompactStatItem(txt("566"), m_count, KitPalette::navy, int(AppIcon::Undo)), 1);
    figures->addWidget(rule());
    figures->addWidget(_buildCompactStatItem(txt("280"), m_amount, KitPalette::green, int(AppIcon::Money), true), 1);
    figures->addWidget(rule());
    figures->addWidget(_buildCompactStatItem(txt("567"), m_today, KitPalette::gold, int(AppIcon::Calendar)), 1);
    // The names can only be set here, after _buildCompactStatItem has created the labels and
    // filled in the three pointers.
    m_count->setObjectName(QStringLiteral("returnsFigureCount"));
    m_amount->setObjectName(QStringLiteral("returnsFigureAmount"));
    m_today->setObjectName(QStringLiteral("returnsFigureToday"));
    col->addLayout(figures);
    return box;
}

QWidget* ReturnsRegisterPage::buildActions() {
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    auto* add = registerActionButton(QStringLiteral("returnsNewInvoice"), KitPalette::navy, AppIcon::Plus, txt("388"));
    auto* filter = registerActionButton(QStringLiteral("returnsFilter"), KitPalette::gold, AppIcon::Search, txt("568"));
    m_print = registerActionButton(QStringLiteral("returnsPrint"), KitPalette::green, AppIcon::Print, QString());
    m_print->setToolTip(txt("319"));
    PrintKey::bind(m_print);
    // The button's ring while the list prints, in place of its icon.
    m_printRing = new StatusAnimation(StatusAnimation::Kind::Loading, 26, m_print);
    // Centres the ring in the square print button: (46 - 26) / 2 = 10 on each side. It must be
    // adjusted if the button's size changes.
    m_printRing->setGeometry(10, 10, 26, 26);
    // Mouse events pass through the ring to the button beneath it.
    m_printRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_printRing->hide();
    auto* reload = registerActionButton(QStringLiteral("returnsRefresh"), KitPalette::grey, AppIcon::Refresh, QString());
    // The two labelled buttons share the free width 3 to 2; the icon buttons have a fixed width
    // and take no part in it.
    row->addWidget(add, 3);
    row->addWidget(filter, 2);
    row->addWidget(m_print);
    row->addWidget(reload);
    connect(add, &QPushButton::clicked, this, [this] { ReturnInstructionsDialog::showFor(m_entryRoute, this); });
    connect(filter, &QPushButton::clicked, this, &ReturnsRegisterPage::_showFilterDialog);
    connect(m_print, &QPushButton::clicked, this, &ReturnsRegisterPage::_printFilterResults);
    connect(reload, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->refreshData();
    });
    return w;
}

// The order of adding sets the page numbers that refresh() relies on: 0 is loading, 1 the cards
// and 2 the empty message. A page inserted in between would make refresh() show the wrong one.
QWidget* ReturnsRegisterPage::buildList() {
    m_area = new QStackedWidget;
    m_area->setObjectName(QStringLiteral("returnsListArea"));
    auto* loading = new QWidget;
    auto* l = new QVBoxLayout(loading);
    l->addWidget(new StatusAnimation(StatusAnimation::Kind::Loading, 64), 0, Qt::AlignCenter);
    m_area->addWidget(loading);

    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("returnsCards"));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Cards are not selected or edited by the view; a request for details comes from the
    // delegate's detailsRequested signal.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Batched mode lays the items out in portions and handles events in between, so a long
    // register does not block the window.
    m_list->setLayoutMode(QListView::Batched);
    // The cards share one height: the layout asks the first card only.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListView { background: white; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 12px; }"));
    m_model = new ReturnCardsModel(m_c, this);
    m_list->setModel(m_model);
    // The delegate needs a side even when there is no controller; Sales is used then.
    auto* delegate = new ReturnCardDelegate(m_c ? m_c->side() : ReturnSide::Sales, m_list);
    m_list->setItemDelegate(delegate);
    connect(delegate, &ReturnCardDelegate::detailsRequested, this, &ReturnsRegisterPage::_showReturnDetails);
    m_area->addWidget(m_list);

    auto* empty = new QWidget;
    auto* e = new QVBoxLayout(empty);
    e->addStretch(1);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Undo, KitPalette::alpha(KitPalette::grey, 0.4), 96));
    e->addWidget(icon, 0, Qt::AlignCenter);
    m_emptyTitle = new QLabel;
    m_emptyTitle->setObjectName(QStringLiteral("returnsEmptyTitle"));
    m_emptyTitle->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";"));
    e->addWidget(m_emptyTitle, 0, Qt::AlignCenter);
    m_emptyHint = new QLabel;
    m_emptyHint->setObjectName(QStringLiteral("returnsEmptyHint"));
    m_emptyHint->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    e->addWidget(m_emptyHint, 0, Qt::AlignCenter);
    m_emptyClear = new QPushButton(txt("318"));
    m_emptyClear->setObjectName(QStringLiteral("returnsEmptyClear"));
    m_emptyClear->setStyleSheet(QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::red) + QStringLiteral("; "
                                               "border-radius: 8px; padding: 6px 14px; }"));
    e->addWidget(m_emptyClear, 0, Qt::AlignCenter);
    e->addStretch(1);
    // Clears the filters from the empty view itself. refresh() shows this button only when the
    // register has returns, so that clearing can bring something back.
    connect(m_emptyClear, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->clearFilters();
    });
    m_area->addWidget(empty);
    return m_area;
}

// Rewrites all that depends on the controller and keeps nothing from the previous call, so it may
// run at any time and more than once for the same state. The model is reloaded first, so the cards
// are current before the area switches to them.
void ReturnsRegisterPage::refresh() {
    if (!m_c) return;
    m_model->reload();
    // The three figures come from the controller's own totals and are not counted from the rows in
    // the filtered list.
    m_count->setText(QString::number(m_c->totalReturns));
    m_amount->setText(Money::text(m_c->totalReturnsAmount));
    m_today->setText(QString::number(m_c->todayReturns));
    // With no listed rows the print button disappears, as there is nothing to print. During a
    // printout it stays in place but is disabled, and its icon is removed to make room for the
    // ring.
    m_print->setVisible(!m_c->filteredReturns.isEmpty());
    m_print->setEnabled(!m_c->isPrinting());
    m_print->setIcon(m_c->isPrinting() ? QIcon() : AppIcons::icon(AppIcon::Print, Qt::white, 20));
    m_printRing->setVisible(m_c->isPrinting());
    // Tells an empty register from one whose filters match nothing. With 5 returns and none
    // listed, the texts are 570 and 572 and the clear button is shown; with no returns at all they
    // are 569 and 571, without the button.
    const bool none = m_c->allReturns.isEmpty();
    m_emptyTitle->setText(txt(none ? "569" : "570"));
    m_emptyHint->setText(txt(none ? "571" : "572"));
    m_emptyClear->setVisible(!none);
    // Loading comes first, so neither old cards nor the empty message show while data is fetched.
    // After that, 3 listed returns give page 1 and none give page 2.
    m_area->setCurrentIndex(m_c->isLoading ? 0 : (m_c->filteredReturns.isEmpty() ? 2 : 1));
}

void ReturnsRegisterPage::_showFilterDialog() {
    if (m_c) ReturnsFilterDialog::showFor(m_c, this);
}

void ReturnsRegisterPage::_printFilterResults() {
    if (m_c) ReturnsPrintResultsDialog::showFor(m_c, this);
}

// Only asks the controller for the return, by its id written as text, such as "42" for 42. The
// dialog is not opened here: that follows when the controller emits showReturnDetailsDialog.
void ReturnsRegisterPage::_showReturnDetails(qint64 id) {
    if (m_c) m_c->getReturnDetails(QString::number(id));
}

// Runs on the controller's signal and passes no id, since the dialog reads the controller's
// selected return. The selection must therefore be in place before the signal is emitted.
void ReturnsRegisterPage::showDetailsDialog() { ReturnDetailsDialog::showFor(m_c, this); }
