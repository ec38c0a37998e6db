/*
 * Builds the quotation register: a toolbar over a list of quotations and the details of the
 * selected one. User actions go to the controller, and its change signal leads to refresh, which
 * redraws the status, list, header and details from the controller's state; the page itself
 * remembers only whether it was shown before. The details labels are found again by object name,
 * so the names given while building and those used in showDetails must agree. Lambdas hold the
 * controller by guarded pointer and do nothing once it is gone. Showing the page again later asks
 * the controller to reread the list.
 */
#include "widget/quote_register/quote_register_page.h"

#include "widget/general/print_key.h"

#include "controller/quote_register/quote_register_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "documents/quote_print/quote_document.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"
#include "widget/quote_register/quote_convert_dialog.h"
#include "widget/quote_register/quote_list_model.h"
#include "widget/quote_register/quote_tile_delegate.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString pageText(const char* ar, const char* en) { return QuoteRegisterController::arEn(ar, en); }

// An icon (48 high, pale blue-grey) over a centred grey text; the text's
// label is returned, inside its own page.
QLabel* emptyState(AppIcon icon, const QString& text, const QString& name) {
    // The page gets its parent only when the caller adds it to a stack. Adding the labels to the
    // layout makes them children of the page, which is what lets callers reach it through the
    // returned label's parentWidget().
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addStretch(1);
    auto* picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(AppIcons::pixmap(icon, KitPalette::Material::blueGrey200, 48));
    v->addWidget(picture);
    v->addSpacing(10);
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 13pt;").arg(KitPalette::css(KitPalette::grey)));
    v->addWidget(l);
    v->addStretch(1);
    return l;
}

// The icon is drawn white for the navy band it stands on. As the button has no text, the tip also
// serves as its accessible name.
QToolButton* headerIconButton(AppIcon icon, const QString& tip, const QString& name) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(AppIcons::icon(icon, Qt::white, 20));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setMinimumSize(34, 34);
    return b;
}

}  // namespace

QString QuoteRegisterPage::quantityText(double q) {
    QString t = QString::number(q, 'f', 2);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    return t;
}

// The order matters: both panes and the toolbar are built before the change signal is connected
// and before the closing refresh, which uses their widgets without testing most of them. Without a
// controller the page is still built, and refresh returns at once.
QuoteRegisterPage::QuoteRegisterPage(QuoteRegisterController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    auto* body = new QWidget;
    auto* col = paddedColumn(body, 12, 10);
    col->addWidget(buildToolbar());
    auto* panes = new QWidget;
    auto* row = paddedRow(panes, 0, 0);
    row->addWidget(buildListPane(), 2);
    auto* separator = new QFrame;
    separator->setFixedWidth(1);
    separator->setStyleSheet(QStringLiteral("background: %1;").arg(KitPalette::css(KitPalette::line)));
    row->addWidget(separator);
    row->addWidget(buildDetailsPane(), 3);
    // Only the two panes go inside the status view. The toolbar stays outside it, in the column
    // above.
    m_view = new HandlingDataView(panes);
    m_view->setObjectName(QStringLiteral("quotesStatusView"));
    col->addWidget(m_view, 1);

    const QString title = pageText("عروض الأسعار", "Quotations");
    const bool online = m_c && m_c->isOnline();
    QWidget* frame = online
                         ? static_cast<QWidget*>(new CustomOnlineMainLayout(body, {.showBackButton = true, .title = title}))
                         : static_cast<QWidget*>(new CustomLocalMainLayout(body, {.showBackButton = true, .title = title}));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    // The overlay is in no layout; it is a direct child of the page, created after the frame and
    // so stacked above it.
    m_overlay = new PrintingOverlay(this);
    m_overlay->hide();

    if (m_c) {
        // Only the online page is given a retry action.
        if (online) {
            QPointer<QuoteRegisterController> c = m_c;
            m_view->setRetry([c] { if (c) c->getData(); });
        }
        connect(m_c, &Controller::changed, this, &QuoteRegisterPage::refresh);
    }
    refresh();
}

// Builds the search, branch filter, refresh and new-quotation controls and connects them straight
// to the controller. The page is not told of the clicks; it hears of their effect through the
// controller's change signal.
QWidget* QuoteRegisterPage::buildToolbar() {
    auto* bar = new QWidget;
    auto* h = paddedRow(bar, 0, 8);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("quoteSearch"));
    m_search->setPlaceholderText(pageText("بحث بالرقم أو الاسم...", "Search by number or name..."));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_search->setFixedSize(240, 40);
    h->addWidget(m_search);
    h->addStretch(1);
    // The filter exists only when the controller has branches, so m_branchFilter may stay null and
    // refresh tests it.
    if (m_c && m_c->branches()) {
        QPointer<QuoteRegisterController> c = m_c;
        m_branchFilter = new BranchFilterWidget(
            m_c->branches(),
            {.selectedBranchId = [c]() -> std::optional<QString> { return c ? std::optional<QString>(c->branchFilter) : std::nullopt; },
             .onChanged = [c](const QString& id) { if (c) c->applyBranchFilter(id); }});
        m_branchFilter->setObjectName(QStringLiteral("quoteBranchFilter"));
        h->addWidget(m_branchFilter);
    }
    m_refresh = new QToolButton;
    m_refresh->setObjectName(QStringLiteral("quoteRefresh"));
    m_refresh->setIcon(AppIcons::icon(AppIcon::Refresh, KitPalette::navy, 22));
    m_refresh->setToolTip(pageText("تحديث", "Refresh"));
    m_refresh->setAccessibleName(m_refresh->toolTip());
    m_refresh->setMinimumSize(40, 40);
    h->addWidget(m_refresh);
    m_new = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), pageText("عرض سعر جديد", "New Quotation"));
    m_new->setObjectName(QStringLiteral("quoteNew"));
    m_new->setMinimumHeight(40);
    m_new->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 0 14px; "
                                        "font-weight: bold; }")
                             .arg(KitPalette::css(KitPalette::navy)));
    h->addWidget(m_new);

    QPointer<QuoteRegisterController> c = m_c;
    connect(m_search, &QLineEdit::textChanged, this, [c](const QString& t) {
        if (!c) return;
        // The controller's own copy of the text is set first, so it already matches the field
        // while the filter runs.
        c->searchController.setText(t);
        c->filterByInvoiceNumber(t);
    });
    connect(m_refresh, &QToolButton::clicked, this, [c] { if (c) c->getData(); });
    connect(m_new, &QPushButton::clicked, this, [c] {
        if (!c) return;
        if (Navigator* nav = Navigator::get()) nav->to(c->addRoute());
    });
    return bar;
}

// Builds the counted header over a stack that holds the list and its empty page; refresh switches
// between the two. A row opens its quotation through the controller, and the details pane follows
// from the change signal.
QWidget* QuoteRegisterPage::buildListPane() {
    auto* pane = new QWidget;
    auto* v = paddedColumn(pane, 0, 0);
    m_listHeader = new QLabel;
    m_listHeader->setObjectName(QStringLiteral("quoteListHeader"));
    m_listHeader->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; font-weight: bold; padding: 10px; }")
                                    .arg(KitPalette::css(KitPalette::cream), KitPalette::css(KitPalette::darkNavy)));
    v->addWidget(m_listHeader);
    m_listStack = new QStackedWidget;
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("quoteList"));
    m_list->setUniformItemSizes(true);
    // The view keeps no selection of its own. The highlighted row is the controller's
    // selectedIndex, which the model reports as SelectedRole, so the two can't disagree.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListView { background: white; border: none; }"));
    m_model = new QuoteListModel(m_c, this);
    m_list->setModel(m_model);
    // A view does not take ownership of its delegate, so the list is made its parent to have it
    // deleted along with it.
    m_list->setItemDelegate(new QuoteTileDelegate(m_list));
    m_listStack->addWidget(m_list);
    m_listEmpty = emptyState(AppIcon::Quote, pageText("لا توجد عروض أسعار", "No quotations found"),
                             QStringLiteral("quoteListEmpty"));
    m_listStack->addWidget(m_listEmpty->parentWidget());
    v->addWidget(m_listStack, 1);

    QPointer<QuoteRegisterController> c = m_c;
    const auto open = [c](const QModelIndex& index) {
        if (!c || !index.isValid()) return;
        // The id is read before selectQuote: a change signalled from there resets the model, and
        // the index would no longer be valid for reading.
        const qint64 id = index.data(QuoteListModel::IdRole).toLongLong();
        c->selectQuote(index.row());
        c->loadQuoteDetails(id);
    };
    connect(m_list, &QListView::clicked, this, open);
    // Activation lets the keyboard open a row as well, normally with Enter.
    connect(m_list, &QListView::activated, this, open);
    return pane;
}

// Builds the details stack: page 0 asks for a selection, page 1 holds the header band, info card,
// lines and summary. The texts that depend on the quotation are left empty here and filled by
// showDetails.
QWidget* QuoteRegisterPage::buildDetailsPane() {
    m_detailsStack = new QStackedWidget;
    m_detailsEmpty = emptyState(AppIcon::Target, pageText("اختر عرض سعر لعرض التفاصيل", "Select a quotation to view details"),
                                QStringLiteral("quoteDetailsEmpty"));
    m_detailsStack->addWidget(m_detailsEmpty->parentWidget());

    auto* details = new QWidget;
    auto* v = paddedColumn(details, 0, 0);
    auto* band = new QFrame;
    band->setObjectName(QStringLiteral("quoteHeaderBand"));
    // The background is bound to the band's object name, so it does not spread to the labels
    // inside, which are frames too; they take only the white text.
    band->setStyleSheet(QStringLiteral("QFrame#quoteHeaderBand { background: %1; } QLabel { color: white; }")
                            .arg(KitPalette::css(KitPalette::navy)));
    auto* h = new QHBoxLayout(band);
    h->setContentsMargins(12, 8, 12, 8);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("quoteTitle"));
    m_title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt;"));
    h->addWidget(m_title);
    m_badge = new QLabel;
    m_badge->setObjectName(QStringLiteral("quoteConvertedBadge"));
    m_badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 3px 8px; }")
                               .arg(KitPalette::css(KitPalette::green)));
    h->addWidget(m_badge);
    h->addStretch(1);
    m_print = headerIconButton(AppIcon::Print, pageText("طباعة", "Print"), QStringLiteral("quotePrint"));
    PrintKey::bind(m_print);
    m_delete = headerIconButton(AppIcon::Delete, pageText("حذف", "Delete"), QStringLiteral("quoteDelete"));
    m_convert = new QPushButton(AppIcons::icon(AppIcon::Swap, Qt::white, 18), pageText("تحويل لفاتورة", "Convert"));
    m_convert->setObjectName(QStringLiteral("quoteConvert"));
    m_convert->setMinimumHeight(34);
    m_convert->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 0 12px; "
                                            "font-weight: bold; }")
                                 .arg(KitPalette::css(KitPalette::green)));
    h->addWidget(m_print);
    h->addWidget(m_delete);
    h->addWidget(m_convert);
    v->addWidget(band);

    auto* scrolled = new QWidget;
    auto* s = paddedColumn(scrolled, 12, 12);
    m_infoCard = new QFrame;
    m_infoCard->setObjectName(QStringLiteral("quoteInfoCard"));
    m_infoCard->setStyleSheet(QStringLiteral("QFrame#quoteInfoCard { background: %1; border-radius: 10px; }")
                                  .arg(KitPalette::css(KitPalette::cream)));
    auto* info = new QHBoxLayout(m_infoCard);
    // Makes one caption with its value. The box is named "info_" plus the key and the value label
    // "infoValue_" plus the key, so showDetails can set the text of one and hide the other, taking
    // the caption along.
    const auto infoItem = [&](const QString& key, const QString& label) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("info_") + key);
        auto* b = new QVBoxLayout(box);
        b->setContentsMargins(0, 0, 0, 0);
        auto* caption = new QLabel(label);
        caption->setStyleSheet(QStringLiteral("color: %1; font-size: 9pt;").arg(KitPalette::css(KitPalette::grey)));
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("infoValue_") + key);
        value->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
        b->addWidget(caption);
        b->addWidget(value);
        info->addWidget(box);
    };
    infoItem(QStringLiteral("customer"), pageText("العميل", "Customer"));
    infoItem(QStringLiteral("date"), pageText("التاريخ", "Date"));
    infoItem(QStringLiteral("delivery"), pageText("رقم التوصيل", "Delivery No."));
    s->addWidget(m_infoCard);

    m_lines = new CustomDataTable({QStringLiteral("#"), pageText("الصنف", "Item"), pageText("الوحدة", "Unit"),
                                   pageText("الكمية", "Qty"), pageText("السعر", "Price"), pageText("الإجمالي", "Total")});
    m_lines->setObjectName(QStringLiteral("quoteLines"));
    // One weight for each of the six columns, in the order of the titles; the item name gets the
    // largest share.
    m_lines->setColumnWeights({1, 4, 2, 2, 2, 2});
    m_lines->setMinimumHeight(180);
    // A quotation's lines are read when its tile is tapped.
    m_lines->setNoResultsText(pageText("اضغط على عرض السعر لعرض أصنافه", "Tap the quotation to show its items"));
    s->addWidget(m_lines, 1);

    m_summary = new QFrame;
    m_summary->setObjectName(QStringLiteral("quoteSummary"));
    m_summary->setFixedWidth(280);
    m_summary->setStyleSheet(QStringLiteral("QFrame#quoteSummary { background: %1; border-radius: 10px; }")
                                 .arg(KitPalette::css(KitPalette::cream)));
    auto* sv = new QVBoxLayout(m_summary);
    // These keys must match those of the setRow calls in showDetails, which uses the widgets it
    // finds by name without testing for null. Hiding the "summary_" widget hides the label and
    // value together.
    for (const char* key : {"items", "tax", "discount", "final"}) {
        auto* r = new QWidget;
        r->setObjectName(QStringLiteral("summary_") + QLatin1String(key));
        auto* rh = new QHBoxLayout(r);
        rh->setContentsMargins(0, 2, 0, 2);
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("summaryLabel_") + QLatin1String(key));
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("summaryValue_") + QLatin1String(key));
        rh->addWidget(label);
        rh->addStretch(1);
        rh->addWidget(value);
        sv->addWidget(r);
    }
    // The stretch pushes the fixed-width summary to the trailing end, which is the left side in a
    // right-to-left layout.
    auto* summaryRow = new QHBoxLayout;
    summaryRow->addStretch(1);
    summaryRow->addWidget(m_summary);
    s->addLayout(summaryRow);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(scrolled);
    v->addWidget(scroll, 1);
    // Added second, so it has index 1, which showDetails relies on.
    m_detailsStack->addWidget(details);

    QPointer<QuoteRegisterController> c = m_c;
    connect(m_print, &QToolButton::clicked, this, [c] {
        // The selection is tested at the click, because it can be cleared after the button was
        // drawn.
        if (c && c->selectedQuote) c->reprintQuote(*c->selectedQuote);
    });
    connect(m_delete, &QToolButton::clicked, this, &QuoteRegisterPage::confirmDelete);
    connect(m_convert, &QPushButton::clicked, this, [this, c] {
        // The dialog takes its own copy of the quotation, so it does not depend on the selection
        // staying in place.
        if (c && c->selectedQuote) QuoteConvertDialog::open(this, c, *c->selectedQuote);
    });
    return m_detailsStack;
}

// Returns the label of a summary row, or null when that row is hidden: "tax" gives null for a
// quotation without tax. Visibility is asked relative to the summary frame, so the answer holds
// even while the page itself is not on screen.
QLabel* QuoteRegisterPage::summaryLabel(const QString& row) const {
    auto* l = findChild<QLabel*>(QStringLiteral("summaryLabel_") + row);
    return l && l->parentWidget()->isVisibleTo(m_summary) ? l : nullptr;
}

QLabel* QuoteRegisterPage::summaryValue(const QString& row) const {
    auto* l = findChild<QLabel*>(QStringLiteral("summaryValue_") + row);
    return l && l->parentWidget()->isVisibleTo(m_summary) ? l : nullptr;
}

// Follows the same rule within the info card: "delivery" gives null when the quotation has no
// delivery number.
QLabel* QuoteRegisterPage::infoValue(const QString& item) const {
    auto* l = findChild<QLabel*>(QStringLiteral("infoValue_") + item);
    return l && l->parentWidget()->isVisibleTo(m_infoCard) ? l : nullptr;
}

// Asks before deleting, and does nothing without a selected quotation, its id or a presenter. The
// id is copied before the question is shown, so a yes deletes the quotation named in the message
// even if another has been selected by then. The controller is tested again when the answer comes.
void QuoteRegisterPage::confirmDelete() {
    if (!m_c || !m_c->selectedQuote || !m_c->selectedQuote->id) return;
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    const qint64 id = *m_c->selectedQuote->id;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.id = QStringLiteral("quote_delete");
    r.title = pageText("تأكيد الحذف", "Confirm Delete");
    r.message = MyTranslation::currentLanguage() == QLatin1String("ar")
                    ? QStringLiteral("هل تريد حذف عرض السعر رقم #%1؟").arg(id)
                    : QStringLiteral("Delete quotation #%1?").arg(id);
    r.confirmText = pageText("حذف", "Delete");
    r.cancelText = pageText("إلغاء", "Cancel");
    r.destructive = true;
    QPointer<QuoteRegisterController> c = m_c;
    presenter->show(r, [c, id](bool yes) {
        if (yes && c) c->deleteQuote(id);
    });
}

// Watches for HideToParent instead of overriding hideEvent, since Qt sends a hide event only to a
// widget that was visible, while this one also reaches a page hidden before its first show. The
// event is always passed on to QWidget.
bool QuoteRegisterPage::event(QEvent* e) {
    // Hidden before it was ever shown: built under the route on top (a
    // language switch builds every page of the stack again). Still hidden
    // once the switch is over, the page is given back later by that route,
    // and quotations may be saved, converted or deleted meanwhile: its first
    // show is an arrival too. The top page is shown in the same turn.
    if (e->type() == QEvent::HideToParent && !m_shownBefore) {
        // The zero timer runs once control is back in the event loop, when a page shown in the
        // same turn is no longer hidden. With the page as its context, the call is dropped if the
        // page is deleted first.
        QTimer::singleShot(0, this, [this] {
            if (isHidden()) m_shownBefore = true;
        });
    }
    return QWidget::event(e);
}

void QuoteRegisterPage::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A page given back by the route above it (the cart, Home and whatever
    // was opened from there) reads the list again: quotations may have been
    // saved, converted or deleted meanwhile. The window coming back from the
    // taskbar is no arrival.
    if (e->spontaneous()) return;
    // Test first, then set. The first show finds the flag false and only sets it; a later show
    // finds it true and asks for the reread. Setting it before the test would make the first show
    // reread too, and a page marked by event already rereads on its first show.
    if (m_shownBefore && m_c) m_c->onRevisit();
    m_shownBefore = true;
}

// Redraws the whole page from the controller on each change signal and once at the end of
// construction. It keeps nothing from the previous run, so it can be called at any time after the
// widgets are built.
void QuoteRegisterPage::refresh() {
    if (!m_c) return;
    // A request that has not started is shown as loading, so the page does not look empty before
    // the first read.
    m_view->setStatusRequest(m_c->statusRequest == StatusRequest::none ? StatusRequest::loading : m_c->statusRequest);
    m_overlay->setVisible(m_c->isLoading);
    // Raised each time it appears, to lie above the frame and cover the whole page.
    if (m_overlay->isVisible()) m_overlay->raise();
    // The model reads the controller's list directly, so its views must be reset before they ask
    // for rows that may be gone.
    m_model->reload();
    // The count is of the filtered list, so the header follows the search and the branch, and the
    // empty page also appears when nothing matches.
    const qsizetype n = m_c->filteredQuotes.size();
    m_listHeader->setText(pageText("القائمة (", "List (") + QString::number(n) + QStringLiteral(")"));
    m_listStack->setCurrentWidget(n ? static_cast<QWidget*>(m_list) : m_listEmpty->parentWidget());
    if (m_branchFilter) m_branchFilter->refresh();
    showDetails();
}

// Fills the details page from the selected quotation, or shows the prompt when there is none. It
// uses m_c without a test, so it must be called after refresh has made sure of the controller.
// Each text and visibility is set on every call, so nothing of the quotation shown before remains.
void QuoteRegisterPage::showDetails() {
    if (!m_c->selectedQuote) {
        m_detailsStack->setCurrentWidget(m_detailsEmpty->parentWidget());
        return;
    }
    m_detailsStack->setCurrentIndex(1);
    const QuoteInvoiceModel& q = *m_c->selectedQuote;
    const bool converted = q.isConverted();
    m_title->setText(pageText("عرض السعر #", "Quotation #") + QString::number(q.id.value_or(0)));
    m_badge->setVisible(converted);
    // The text is set even while the badge is hidden; without an invoice id it ends after the "#".
    m_badge->setText(pageText("محول إلى فاتورة #", "Converted to Invoice #") +
                     (q.salesInvoiceId ? QString::number(*q.salesInvoiceId) : QString()));
    // A converted quotation can be neither deleted nor converted again from here; printing stays
    // available.
    m_delete->setVisible(!converted);
    m_convert->setVisible(!converted);

    findChild<QLabel*>(QStringLiteral("infoValue_customer"))->setText(q.customerName.value_or(pageText("غير محدد", "Unspecified")));
    findChild<QLabel*>(QStringLiteral("infoValue_date"))->setText(QuoteDocument::displayDate(q.createdAt));
    const QString delivery = q.deliveryNumber.value_or(QString());
    // A missing and an empty delivery number are treated alike: the whole item goes, caption
    // included.
    findChild<QWidget*>(QStringLiteral("info_delivery"))->setVisible(!delivery.isEmpty());
    findChild<QLabel*>(QStringLiteral("infoValue_delivery"))->setText(delivery);

    QList<TableRow> rows;
    int position = 0;
    for (const QuoteInvoiceDetailModel& d : q.lines()) {
        // Lines are numbered from 1 by their order in the quotation. The number is raised here,
        // before the row is built, so the row id below can fall back on it: a first line without
        // an id gets row id 1.
        TableCell number(QString::number(++position));
        number.foreground = KitPalette::grey;
        number.bold = true;
        TableCell total(Money::text(d.totalPrice));
        total.bold = true;
        rows.append(TableRow{d.id.value_or(position),
                             {number, d.productName.value_or(QString()), d.unit, quantityText(d.quantity),
                              Money::text(d.unitPrice), total}});
    }
    m_lines->setRows(std::move(rows));

    // Sets one summary row whole. The style is replaced on each call, and an empty one returns the
    // value to the default look. Hidden rows are filled as well, so they are correct once they are
    // shown.
    const auto setRow = [this](const char* key, bool shown, const QString& label, const QString& value,
                               const QString& style) {
        findChild<QWidget*>(QStringLiteral("summary_") + QLatin1String(key))->setVisible(shown);
        findChild<QLabel*>(QStringLiteral("summaryLabel_") + QLatin1String(key))->setText(label);
        QLabel* v = findChild<QLabel*>(QStringLiteral("summaryValue_") + QLatin1String(key));
        v->setText(value);
        v->setStyleSheet(style);
    };
    setRow("items", true, pageText("إجمالي الأصناف", "Items Total"), Money::text(q.totalAmount), QString());
    // Shown only for an amount above zero. The percentage is cut to a whole number for the label,
    // so 15.0 reads "Tax (15%)".
    setRow("tax", q.taxAmount > 0,
           pageText("الضريبة (", "Tax (") + QString::number(qint64(q.taxPercent)) + QStringLiteral("%)"),
           Money::text(q.taxAmount), QString());
    // The row appears only for a positive amount, so the minus sign is put in front here to show
    // that it is taken off.
    setRow("discount", q.discountAmount > 0,
           pageText("الخصم (", "Discount (") + QString::number(qint64(q.discountPercent)) + QStringLiteral("%)"),
           QStringLiteral("-") + Money::text(q.discountAmount),
           KitPalette::textSheet(KitPalette::red));
    setRow("final", true, pageText("الإجمالي النهائي", "Final Total"), Money::text(q.finalAmount),
           QStringLiteral("color: %1; font-weight: bold; font-size: 14pt;").arg(KitPalette::css(KitPalette::green)));
}
