/*
 * Builds the widgets that the sales and purchase registers share and writes state into them,
 * holding none itself. Each larger part comes as a pair: a build function returns a struct of
 * plain pointers, and a show function takes that struct with the current values and can be called
 * again on every redraw. The widgets belong to their frame through its layouts, so the pointers
 * last as long as the frame does. stackBody and mountPage then put the finished parts into the
 * scrolling page.
 */
#include "widget/register_kit/register_page_parts.h"

#include "widget/general/print_key.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/date_field.h"
#include "widget/general/field_label.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <algorithm>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace RegisterPageParts {

// Designated initializers have to keep the order in which Kind declares its fields. The numbers
// are translation keys, not text, so they still have to go through the translation before they are
// shown.
Kind salesKind() {
    return {.prefix = QStringLiteral("register"),
            .addKey = QStringLiteral("616"),
            .partyName = QStringLiteral("registerCustomer"),
            .partyPlaceholderKey = QStringLiteral("418"),
            .partyIcon = AppIcon::Person,
            .columnKeys = {QStringLiteral("45"), QStringLiteral("418"), QStringLiteral("444"), QStringLiteral("89"),
                           QStringLiteral("280"), QStringLiteral("281"), QStringLiteral("282")},
            .partyChipName = QStringLiteral("registerCustomerChip"),
            .partyCaptionKey = QStringLiteral("411"),
            .titleKey = QStringLiteral("419")};
}

// Six columns against the seven of sales, and in other places: key 89 is at index 1 here and at
// index 3 there. Code shared by both kinds can't rely on a fixed column index.
Kind purchasesKind() {
    return {.prefix = QStringLiteral("purchase"),
            .addKey = QStringLiteral("100"),
            .partyName = QStringLiteral("purchaseSupplier"),
            .partyPlaceholderKey = QStringLiteral("122"),
            .partyIcon = AppIcon::Business,
            .columnKeys = {QStringLiteral("45"), QStringLiteral("89"), QStringLiteral("279"), QStringLiteral("280"),
                           QStringLiteral("281"), QStringLiteral("282")},
            .partyChipName = QStringLiteral("purchaseSupplierChip"),
            .partyCaptionKey = QStringLiteral("185"),
            .titleKey = QStringLiteral("208")};
}

// The name serves as object name and as style selector, which keeps the border and background off
// the widgets inside. The frame has no parent until the caller places it.
QFrame* card(const QString& name) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; border-radius: 10px; }")
                         .arg(name, KitPalette::css(KitPalette::line)));
    return f;
}

QToolButton* iconButton(const QString& name, AppIcon icon, const QString& tip) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(AppIcons::icon(icon, KitPalette::navy, 20));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

// The one colour argument fills both %1 marks, so border and text match.
QLabel* chip(const QString& name, const QColor& color) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 8px; padding: 6px; color: %1; }")
                         .arg(KitPalette::css(color)));
    return l;
}

QString shortAmount(double value) { return Money::text(value); }

// Cuts an ISO style timestamp at its T: "2024-05-01T10:30:00" gives "2024-05-01". Text without a T
// comes back whole, an empty one included.
QString datePart(const QString& createdAt) {
    const qsizetype t = createdAt.indexOf(QLatin1Char('T'));
    return t < 0 ? createdAt : createdAt.left(t);
}

// Only the two date fields get their callbacks here, from the spec; the other controls are
// returned for the caller to connect. The values shown at first are placeholders until
// showFilterState() runs.
TopBar buildTopBar(const TopBarSpec& spec) {
    const QString& p = spec.prefix;
    TopBar bar;
    bar.frame = card(p + QStringLiteral("Top"));
    auto* col = new QVBoxLayout(bar.frame);

    auto* row1 = new QHBoxLayout;
    // Guillemets and angle quotes mirror with the reading direction by themselves.
    bar.first = iconButton(p + QStringLiteral("First"), AppIcon::None, txt("239"));
    bar.previous = iconButton(p + QStringLiteral("Previous"), AppIcon::None, txt("240"));
    bar.next = iconButton(p + QStringLiteral("Next"), AppIcon::None, txt("241"));
    bar.last = iconButton(p + QStringLiteral("Last"), AppIcon::None, txt("242"));
    // Same order as the buttons in the loop below, which takes one glyph for each.
    const QString glyphs[4] = {QStringLiteral("«"), QStringLiteral("‹"), QStringLiteral("›"), QStringLiteral("»")};
    int g = 0;
    for (QToolButton* b : {bar.first, bar.previous, bar.next, bar.last}) {
        // A tool button shows its text by default only when it has no icon, so the icon is cleared
        // before the glyph is set.
        b->setIcon(QIcon());
        b->setText(glyphs[g++]);
        b->setStyleSheet(QStringLiteral("QToolButton { font-size: 20px; font-weight: bold; color: %1; padding: 0 6px; }")
                             .arg(KitPalette::css(KitPalette::navy)));
        row1->addWidget(b);
    }
    bar.search = new QLineEdit;
    bar.search->setObjectName(p + QStringLiteral("Search"));
    bar.search->setPlaceholderText(txt("209"));
    bar.search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    row1->addWidget(bar.search, 1);
    bar.add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), spec.addText);
    bar.add->setObjectName(p + QStringLiteral("AddInvoice"));
    bar.add->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 8px 14px;")
                               .arg(KitPalette::css(KitPalette::navy)));
    row1->addWidget(bar.add);
    col->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    auto* filterTitle = new QLabel(txt("267"));
    filterTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row2->addWidget(filterTitle);
    bar.pill = new QLabel;
    bar.pill->setObjectName(p + QStringLiteral("FilterState"));
    row2->addWidget(bar.pill);
    row2->addStretch(1);
    bar.clearAll = new QPushButton(txt("270"));
    bar.clearAll->setObjectName(p + QStringLiteral("ClearAll"));
    bar.clearAll->setStyleSheet(QStringLiteral("color: %1; border: 1px solid %1; border-radius: 8px; padding: 4px 10px;")
                                    .arg(KitPalette::css(KitPalette::red)));
    row2->addWidget(bar.clearAll);
    col->addLayout(row2);

    auto* row3 = new QHBoxLayout;
    // Pairs a date field with its clear button as one cell of the row. row3 is captured as a
    // pointer by value, and both cells share the stretch of the other filters.
    const auto dateBox = [row3](DateField* field, QToolButton* clear) {
        // The box alone: its placeholder already names it.
        for (FieldLabel* label : field->findChildren<FieldLabel*>()) label->hide();
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(field, 1);
        h->addWidget(clear);
        row3->addLayout(h, 1);
    };
    // Starts without a date; showFilterState() fills it in and shows the clear button only while a
    // date is set.
    bar.from = new DateField(QString(), txt("271"), std::nullopt, spec.onFromPicked, {}, false);
    bar.from->setObjectName(p + QStringLiteral("FromDate"));
    bar.clearFrom = iconButton(p + QStringLiteral("ClearFrom"), AppIcon::Close, txt("270"));
    dateBox(bar.from, bar.clearFrom);
    bar.to = new DateField(QString(), txt("272"), std::nullopt, spec.onToPicked, {}, false);
    bar.to->setObjectName(p + QStringLiteral("ToDate"));
    bar.clearTo = iconButton(p + QStringLiteral("ClearTo"), AppIcon::Close, txt("270"));
    dateBox(bar.to, bar.clearTo);
    bar.party = new QLineEdit;
    bar.party->setObjectName(spec.partyName);
    bar.party->setPlaceholderText(spec.partyPlaceholder);
    bar.party->setClearButtonEnabled(true);
    bar.party->addAction(AppIcons::icon(spec.partyIcon, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    row3->addWidget(bar.party, 1);
    bar.payment = new QComboBox;
    bar.payment->setObjectName(p + QStringLiteral("Payment"));
    // The second argument is the value showFilterState() looks up, so the visible words can change
    // with the language without breaking the match. The first entry stands for no payment filter.
    bar.payment->addItem(txt("274"), QString());
    bar.payment->addItem(Print::arEn(QStringLiteral("نقدي"), QStringLiteral("Cash")), QStringLiteral("cash"));
    bar.payment->addItem(Print::arEn(QStringLiteral("آجل"), QStringLiteral("Deferred")), QStringLiteral("deferred"));
    row3->addWidget(bar.payment, 1);
    // Optional: a null pointer leaves the row without it. Otherwise the layout takes it in just
    // before the print button.
    if (spec.extraFilter) row3->addWidget(spec.extraFilter, 1);
    bar.printResults = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white, 18), txt("273"));
    bar.printResults->setObjectName(p + QStringLiteral("PrintResults"));
    bar.printResults->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }"
                                                   "QPushButton:disabled { background: %2; }")
                                        .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    row3->addWidget(bar.printResults);
    col->addLayout(row3);
    return bar;
}

// Writes the controller's filter state back into the bar. Search and payment are set with their
// signals blocked, so that a redraw isn't taken for user input and sent round again.
void showFilterState(const TopBar& bar, const FilterState& state) {
    // Setting the same text again would move the cursor to the end while the user is typing in the
    // middle of a number.
    if (bar.search->text() != state.searchText) {
        const QSignalBlocker block(bar.search);
        bar.search->setText(state.searchText);
    }
    bar.pill->setText(QStringLiteral("● ") + txt(state.active ? "268" : "269"));
    bar.pill->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(state.active ? KitPalette::green : KitPalette::grey)));
    bar.clearAll->setVisible(state.active);
    // The state holds a date with a time; the field takes the day alone.
    bar.from->setDate(state.from ? std::optional<QDate>(state.from->date()) : std::nullopt);
    bar.to->setDate(state.to ? std::optional<QDate>(state.to->date()) : std::nullopt);
    bar.clearFrom->setVisible(state.from.has_value());
    bar.clearTo->setVisible(state.to.has_value());
    {
        const QSignalBlocker block(bar.payment);
        // findData gives -1 for a value the list doesn't hold, and max turns that into 0, the
        // unfiltered entry. "cash" gives 1 and "deferred" 2.
        bar.payment->setCurrentIndex(std::max(0, bar.payment->findData(state.payment.value_or(QString()))));
    }
    // The list can be printed only while a filter is active. A running printout changes the text,
    // not the enabled state.
    bar.printResults->setEnabled(state.active);
    bar.printResults->setText(state.printingList ? txt("258") : txt("273"));
}

// Stacks the loading text, heading, table, "show more" and the no-match text in one column.
// Nothing is hidden here; showResults() picks which of them are seen.
Results buildResults(const QString& prefix, const QStringList& columns) {
    Results r;
    r.area = card(prefix + QStringLiteral("Results"));
    auto* col = new QVBoxLayout(r.area);
    r.loading = new QLabel(txt("258"));
    r.loading->setObjectName(prefix + QStringLiteral("ResultsLoading"));
    r.loading->setAlignment(Qt::AlignCenter);
    r.loading->setMinimumHeight(200);
    col->addWidget(r.loading);
    r.heading = new QLabel;
    r.heading->setObjectName(prefix + QStringLiteral("ResultsHeading"));
    r.heading->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    col->addWidget(r.heading);
    r.table = new CustomDataTable(columns);
    r.table->setObjectName(prefix + QStringLiteral("ResultsTable"));
    col->addWidget(r.table);
    r.showMore = new QPushButton(txt("294"));
    r.showMore->setObjectName(prefix + QStringLiteral("ShowMore"));
    col->addWidget(r.showMore);
    r.noMatch = new QLabel(txt("276"));
    r.noMatch->setObjectName(prefix + QStringLiteral("NoMatch"));
    r.noMatch->setAlignment(Qt::AlignCenter);
    col->addWidget(r.noMatch);
    return r;
}

// Picks one of four views: no filter hides the whole area, loading shows the loading text alone, a
// total of 0 shows the no-match text, and anything else shows the heading and table. It returns
// true only in the last case, which tells the caller that the table is on view and its rows are
// worth filling.
bool showResults(const Results& results, bool active, bool loading, qsizetype total, int visible) {
    results.area->setVisible(active);
    if (!active) return false;
    results.loading->setVisible(loading);
    const bool any = !loading && total > 0;
    results.heading->setVisible(any);
    results.table->setVisible(any);
    results.noMatch->setVisible(!loading && total == 0);
    // `visible` counts the rows now listed, `total` all matches: 50 of 120 keeps the button, 120
    // of 120 hides it.
    results.showMore->setVisible(any && visible < total);
    if (!any) return false;
    // Up to eight rows in view, then the list scrolls inside; a short result
    // leaves no empty band above the invoice card.
    constexpr int kRowsInView = 8;
    CustomDataTable* table = results.table;
    // Header, both frame edges and the rows: 3 visible rows give three row heights, 50 give eight,
    // and 0 still gives one. The sum assumes rows at the default section size, so taller rows
    // would show fewer at once.
    table->setFixedHeight(CustomDataTable::kHeaderHeight + 2 * table->frameWidth() +
                          std::clamp(visible, 1, kRowsInView) * table->verticalHeader()->defaultSectionSize());
    // The heading counts all matches, not just the rows listed so far.
    results.heading->setText(Print::arEn(QStringLiteral("النتائج"), QStringLiteral("Results")) +
                             QStringLiteral(" (%1)").arg(total));
    return true;
}

TableCell numberBadge(qint64 id) {
    return TableCell::badged(QString::number(id), KitPalette::alpha(KitPalette::navy, 0.12), KitPalette::navy);
}

// The language comes from the caller's flag here, not from Print::arEn as in the filter box. Green
// marks cash and gold deferred.
TableCell paymentBadge(bool cash, bool arabic) {
    return cash ? TableCell::badged(arabic ? QStringLiteral("نقدي") : QStringLiteral("Cash"),
                                    KitPalette::alpha(KitPalette::green, 0.15), KitPalette::green)
                : TableCell::badged(arabic ? QStringLiteral("آجل") : QStringLiteral("Deferred"),
                                    KitPalette::alpha(KitPalette::gold, 0.2), KitPalette::gold);
}

// The row's key must convert to the invoice id, since toLongLong gives 0 for one that doesn't.
// `open` is called unchecked and must hold a callable.
TableAction detailsAction(std::function<void(qint64)> open) {
    return TableAction{.id = QStringLiteral("details"), .text = txt("282"), .icon = AppIcon::Visibility,
                       .look = TableAction::Look::Outlined,
                       .onTriggered = [open = std::move(open)](const QVariant& key) { open(key.toLongLong()); }};
}

// Title, date and chips stay empty until showInvoiceCard() fills them. The print button is left
// for the caller to connect.
InvoiceCard buildInvoiceCard(const QString& prefix, const QString& partyChipName) {
    InvoiceCard c;
    c.frame = card(prefix + QStringLiteral("InvoiceCard"));
    auto* col = new QVBoxLayout(c.frame);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Receipt, KitPalette::navy, 22));
    head->addWidget(icon);
    c.title = new QLabel;
    c.title->setObjectName(prefix + QStringLiteral("CardTitle"));
    c.title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: %1;").arg(KitPalette::css(KitPalette::navy)));
    head->addWidget(c.title);
    c.date = new QLabel;
    c.date->setObjectName(prefix + QStringLiteral("CardDate"));
    head->addWidget(c.date);
    c.paidBadge = new QLabel(txt("288"));
    c.paidBadge->setObjectName(prefix + QStringLiteral("PaidBadge"));
    c.paidBadge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 3px 8px;")
                                   .arg(KitPalette::css(KitPalette::green)));
    head->addWidget(c.paidBadge);
    head->addStretch(1);
    c.print = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white, 18), txt("213"));
    c.print->setObjectName(prefix + QStringLiteral("PrintInvoice"));
    c.print->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 6px 12px;")
                               .arg(KitPalette::css(KitPalette::navy)));
    head->addWidget(c.print);
    PrintKey::bind(c.print);
    col->addLayout(head);

    auto* info = new QHBoxLayout;
    c.partyChip = chip(partyChipName, KitPalette::darkNavy);
    c.paymentChip = chip(prefix + QStringLiteral("PaymentChip"), KitPalette::darkNavy);
    info->addWidget(c.partyChip, 1);
    info->addWidget(c.paymentChip, 1);
    col->addLayout(info);

    auto* totals = new QHBoxLayout;
    // Colours and names run in parallel and fix the order of c.totals: total, tax, discount, net.
    // showInvoiceCard() fills the chips by the same index, so a reordering has to be made in both
    // places.
    const QColor colors[4] = {KitPalette::navy, KitPalette::gold, KitPalette::red, KitPalette::green};
    const char* names[4] = {"Total", "Tax", "Discount", "Net"};
    for (int i = 0; i < 4; ++i) {
        c.totals[i] = chip(prefix + QString::fromLatin1(names[i]), colors[i]);
        totals->addWidget(c.totals[i], 1);
    }
    // Appended after the chip's own rule, so the later border width of 2px wins over 1px while the
    // colour, radius and padding stay. Index 3 is the net amount.
    c.totals[3]->setStyleSheet(c.totals[3]->styleSheet() + QStringLiteral(" QLabel { border-width: 2px; font-weight: bold; }"));
    col->addLayout(totals);
    return c;
}

// Overwrites every value on the card, so nothing of the invoice shown before is left. The paid
// badge follows the cash flag alone.
void showInvoiceCard(const InvoiceCard& card, const CardValues& v) {
    card.title->setText(txt("243") + QString::number(v.id));
    card.date->setText(v.date);
    card.paidBadge->setVisible(v.cash);
    card.print->setText(v.printing ? txt("258") : txt("213"));
    // An invoice without a party name hides the chip instead of showing a bare caption.
    card.partyChip->setVisible(!v.partyName.isEmpty());
    card.partyChip->setText(v.partyCaption + QStringLiteral("  ") + v.partyName);
    card.paymentChip->setText(txt("187") + QStringLiteral("  ") + txt(v.cash ? "142" : "143"));
    // Captions and values follow the index order set in buildInvoiceCard(). Each chip gets two
    // lines, the caption over the amount.
    const char* captions[4] = {"103", "211", "212", "194"};
    const double values[4] = {v.total, v.tax, v.discount, v.net};
    for (int i = 0; i < 4; ++i) card.totals[i]->setText(txt(captions[i]) + QStringLiteral("\n") + Print::money(values[i]));
}

// The stretches above and below keep the icon and both texts centred in the height of the card.
QFrame* buildEmpty(const QString& prefix) {
    QFrame* empty = card(prefix + QStringLiteral("Empty"));
    empty->setMinimumHeight(280);
    auto* col = new QVBoxLayout(empty);
    col->addStretch(1);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Receipt, KitPalette::grey, 64));
    icon->setAlignment(Qt::AlignCenter);
    col->addWidget(icon);
    auto* a = new QLabel(txt("215"));
    a->setAlignment(Qt::AlignCenter);
    a->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    col->addWidget(a);
    auto* b = new QLabel(txt("245"));
    b->setAlignment(Qt::AlignCenter);
    col->addWidget(b);
    col->addStretch(1);
    return empty;
}

// The parts become children of the body in list order. Hidden ones take up no room, and the
// stretch at the end collects the spare height so that the others stay at the top.
QWidget* stackBody(const QList<QWidget*>& parts) {
    auto* body = new QWidget;
    auto* col = paddedColumn(body, 12, 10);
    for (QWidget* part : parts) col->addWidget(part);
    col->addStretch(1);
    return body;
}

// Nests the body in a scroll area, that in the data view, and that in the local or online layout,
// which then fills the page. `page` must not have a layout yet. The view is returned so that the
// caller can go on showing states through it.
HandlingDataView* mountPage(QWidget* page, QWidget* body, const QString& titleKey, bool online) {
    auto* scroll = new QScrollArea;
    // Lets the body follow the width of the window; without it the body would keep its own size
    // inside the scroll area.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto* view = new HandlingDataView(scroll);
    // The two layouts are different types, so one branch is cast to QWidget* to give the
    // conditional a common type. The title is passed on as a key, not translated here.
    QWidget* frame = online ? static_cast<QWidget*>(new CustomOnlineMainLayout(view, {.showBackButton = true, .title = titleKey}))
                            : new CustomLocalMainLayout(view, {.showBackButton = true, .title = titleKey});
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    return view;
}

}  // namespace RegisterPageParts
