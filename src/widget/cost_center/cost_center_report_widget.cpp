/*
 * Supplies the parts of a cost-center report: date bar, tab bar, summary tab and the account and
 * transaction lists. The widgets hold no report logic: their owner pushes figures and rows in
 * through sync(), setSelected(), setFigures() and setRows(), while clicks and picked dates go out
 * to the controller or a callback. Each list keeps its rows as variant maps in a ReportRowsModel,
 * and a delegate reads the whole map and paints it as a card. The painting helpers lay a card out
 * left to right and mirror it for right-to-left views.
 */
#include "widget/cost_center/cost_center_report_widget.h"

#include "controller/cost_centers/cost_center_report_controller.h"
#include "core/localization/bidi_text.h"
#include "core/functions/json_read.h"
#include "widget/general/report_look.h"
#include "widget/general/app_icons.h"
#include "widget/general/padded_box.h"
#include "core/functions/money.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

namespace CostCenterReportLook {

QString amount(const QVariant& value) { return Money::text(JsonRead::safeDouble(value)); }

// Net as a percentage of revenue with one decimal: revenue 400 and net -100 give "-25.0". Revenue
// of 0 or less gives "0.0", which avoids dividing by zero, so a center with expenses but no
// revenue also reads 0.0.
QString margin(double revenue, double net) {
    if (revenue <= 0) return QStringLiteral("0.0");
    return QString::number(net / revenue * 100.0, 'f', 1);
}

// The line's own description wins over the entry's. When both are null the result is nullopt,
// which tells the painter to draw no text at all.
std::optional<QString> descriptionLine(const QVariantMap& row) {
    const QVariant line = row.value(QStringLiteral("line_description"));
    if (!JsonRead::isNull(line)) return line.toString();
    const QVariant entry = row.value(QStringLiteral("description"));
    if (!JsonRead::isNull(entry)) return entry.toString();
    return std::nullopt;
}

// A debit above 0 decides the pill, whatever the credit holds. Debit 150 gives a red debit pill;
// debit 0 with credit 40 gives a green credit pill, and so does a row where both are 0.
Pill transactionPill(const QVariantMap& row) {
    const double debit = JsonRead::safeDouble(row.value(QStringLiteral("debit")));
    // The amount is isolated as left-to-right text so its digits and sign keep their order inside
    // an Arabic label.
    if (debit > 0) return {translateDatabase(QStringLiteral("مدين"), QStringLiteral("Debit")) + QStringLiteral(": ") + ltrIsolate(Money::text(debit)), RL::red};
    return {translateDatabase(QStringLiteral("دائن"), QStringLiteral("Credit")) + QStringLiteral(": ") +
                ltrIsolate(amount(row.value(QStringLiteral("credit")))),
            RL::green};
}

}  // namespace CostCenterReportLook

namespace {

// A null value becomes an empty string, so callers can join fields without checking each one.
QString ccRowText(const QVariantMap& r, const char* key) {
    const QVariant v = r.value(QLatin1String(key));
    return JsonRead::isNull(v) ? QString() : JsonRead::textOf(v);
}

// Returned without a parent; the stacked widget it is added to takes ownership. The equal
// stretches above and below keep the icon and text centred vertically.
QWidget* ccEmptyState(AppIcon icon, const QString& text, const QString& objectName) {
    auto* w = new QWidget;
    w->setObjectName(objectName);
    auto* v = new QVBoxLayout(w);
    v->addStretch(1);
    auto* circle = new QLabel;
    circle->setFixedSize(88, 88);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(AppIcons::pixmap(icon, RL::grey, 40));
    // The radius is half the label's fixed 88 pixels, which turns the square into a circle.
    circle->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::readOnlyFill) + QStringLiteral("; border-radius: 44px;"));
    v->addWidget(circle, 0, Qt::AlignHCenter);
    auto* label = RL::label(text, RL::grey, 11, false, objectName + QStringLiteral("Text"));
    label->setAlignment(Qt::AlignCenter);
    v->addWidget(label, 0, Qt::AlignHCenter);
    v->addStretch(1);
    return w;
}

QListView* ccCardList(const QString& objectName) {
    auto* list = new QListView;
    list->setObjectName(objectName);
    // Lets the view measure one row and reuse the size. This holds because each delegate returns
    // one fixed height; a height that depended on the row's content would break the layout.
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    return list;
}

// Draws the text in the painter's current font, so the caller must set the font it measured the
// pill with beforehand. The pen and brush stay changed afterwards, so the caller sets its own pen
// before drawing more text.
void paintCardPill(QPainter* p, const QRect& r, const QString& text, const QColor& colour, bool filled) {
    p->setPen(Qt::NoPen);
    p->setBrush(filled ? colour : RL::tint(colour, 12));
    p->drawRoundedRect(r, 8, 8);
    p->setPen(filled ? Qt::white : colour);
    p->drawText(r, Qt::AlignCenter, text);
}

// A list card: the row inset a little, laid out left to right and mirrored
// into the view's direction.
struct CardArea {
    QRect card;
    Qt::LayoutDirection dir;
    // Takes a rectangle in the view's coordinates, as offsets from the card's left edge, and
    // mirrors it within the card for right-to-left. In a card spanning x 0 to 299, a box at 12 to
    // 47 moves to 252 to 287, keeping its 12 pixel margin. Applying it twice would undo the
    // mirroring.
    QRect place(const QRect& ltr) const { return QStyle::visualRect(dir, card, ltr); }
    // The painter follows the view's direction: absolute sides, not swapped again.
    Qt::Alignment side() const { return (dir == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute; }
};

// Saves the painter and draws the card's rounded frame on its ground; the
// caller restores the painter when done.
CardArea beginCard(QPainter* p, const QStyleOptionViewItem& option, const QColor& ground) {
    // Three pixels off the top and bottom leave a gap of 6 between neighbouring cards: a 68 pixel
    // row holds a card 62 high, a 96 pixel row one of 90.
    const CardArea area{option.rect.adjusted(4, 3, -4, -3), option.direction};
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(KitPalette::border, 1));
    p->setBrush(ground);
    // The half-pixel inset puts the 1 pixel outline on whole pixels; on the integer edge
    // antialiasing would smear it over two.
    p->drawRoundedRect(QRectF(area.card).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    return area;
}

}  // namespace

// Works with a null controller too: the date boxes then start empty and the buttons do nothing.
ReportDateFilterBar::ReportDateFilterBar(CostCenterReportController* c, QWidget* parent) : QFrame(parent), m_c(c) {
    setObjectName(QStringLiteral("reportDateFilterBar"));
    setStyleSheet(QStringLiteral("QFrame#reportDateFilterBar { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }"));
    QHBoxLayout* row = paddedRow(this, {12, 10, 12, 10}, 8);
    // The flag passed to the controller tells the two dates apart: true is the start, false the
    // end. sync() uses the same flag with pickerDate().
    m_from = new ReportDateBox(translateDatabase(QStringLiteral("من"), QStringLiteral("From")), c ? c->startDate() : QString(), false,
                               [c](const QDate& d) { if (c) c->setPickedDate(true, d); });
    m_from->setObjectName(QStringLiteral("reportFrom"));
    m_to = new ReportDateBox(translateDatabase(QStringLiteral("إلى"), QStringLiteral("To")), c ? c->endDate() : QString(), false,
                             [c](const QDate& d) { if (c) c->setPickedDate(false, d); });
    m_to->setObjectName(QStringLiteral("reportTo"));
    m_show = RL::showButton(QStringLiteral("reportShow"));
    // Picking a date just hands it to the controller; this button is where the bar asks for the
    // report to be fetched.
    connect(m_show, &QPushButton::clicked, this, [c] {
        if (c) c->fetchReport();
    });
    m_print = new ReportPrintControl([c] {
        if (c) c->printReport();
    });
    m_print->button()->setToolTip(translateDatabase(QStringLiteral("طباعة"), QStringLiteral("Print")));
    row->addWidget(m_from, 1);
    row->addWidget(m_to, 1);
    row->addWidget(m_show);
    row->addWidget(m_print);
    sync();
}

// Copies the controller's dates and printing state into the bar. Without a controller it leaves
// the values set by the constructor.
void ReportDateFilterBar::sync() {
    if (!m_c) return;
    m_from->setValue(m_c->startDate(), false);
    m_from->setInitial(m_c->pickerDate(true));
    m_to->setValue(m_c->endDate(), false);
    m_to->setInitial(m_c->pickerDate(false));
    m_print->setPrinting(m_c->isPrinting());
}

ReportSummaryCards::ReportSummaryCards(QWidget* parent)
    : CostCenterSummaryCards(QStringLiteral("report"), "Total Revenue", parent) {}

// A click reports the tab's index and does not move the highlight itself; that waits for the owner
// to call setSelected(), so the bar shows the owner's choice. An empty callback is allowed.
ReportTabBar::ReportTabBar(std::function<void(int)> onSelect, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("reportTabBar"));
    setStyleSheet(QStringLiteral("QFrame#reportTabBar { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }"));
    QHBoxLayout* row = paddedRow(this, 6, 6);
    // The position in this table is the index passed to onSelect, so it must match the page order
    // of the stack that the owner switches.
    const struct {
        const char* ar;
        const char* en;
        AppIcon icon;
    } specs[] = {{"ملخص", "Summary", AppIcon::PieChart},
                 {"إيرادات", "Revenue", AppIcon::TrendingUp},
                 {"مصروفات", "Expenses", AppIcon::TrendingDown},
                 {"الحركة", "Transactions", AppIcon::Receipt}};
    int i = 0;
    for (const auto& s : specs) {
        auto* tab = new QToolButton;
        tab->setObjectName(QStringLiteral("reportTab%1").arg(i));
        tab->setText(translateDatabase(QString::fromUtf8(s.ar), QString::fromLatin1(s.en)));
        // The icon's id is kept on the button because its colour depends on the selection, so
        // paintTab() has to build the icon again each time.
        tab->setProperty("tabIcon", int(s.icon));
        tab->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tab->setMinimumHeight(56);
        tab->setCursor(Qt::PointingHandCursor);
        // A copy for this pass of the loop, so each button's handler keeps its own index while i
        // moves on.
        const int index = i;
        connect(tab, &QToolButton::clicked, this, [onSelect, index] {
            if (onSelect) onSelect(index);
        });
        m_tabs.append(tab);
        row->addWidget(tab, 1);
        ++i;
    }
    setSelected(0);
}

// selected 0: the plain look; 1: filled navy; between: the fill fading in.
void ReportTabBar::paintTab(int index, double selected) {
    QToolButton* t = m_tabs.at(index);
    // Any strength above 0 switches the text and icon to white at once; the fade affects just the
    // background. A strength of 0.3 becomes a 30 percent tint of navy, 1.0 the full colour.
    const bool on = selected > 0;
    t->setIcon(AppIcons::icon(AppIcon(t->property("tabIcon").toInt()), on ? Qt::white : KitPalette::grey, 22));
    t->setStyleSheet(on ? QStringLiteral("QToolButton { background: %1; color: white; font-weight: bold; border: none; border-radius: 10px; }")
                              .arg(RL::tint(RL::navy, int(selected * 100)).name())
                        : (QStringLiteral("QToolButton { background: transparent; color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; border: none; border-radius: 10px; }")));
}

// Repeating the current index returns early, so an owner may call this on every refresh without
// restarting the fade. An index outside the tabs is accepted: all tabs go plain and nothing is
// animated.
void ReportTabBar::setSelected(int index) {
    if (index == m_selected) return;
    const bool animate = m_selected >= 0 && index >= 0 && index < m_tabs.size();
    m_selected = index;
    // Paints every tab in its final look first, which clears the previous tab; the fade then
    // repaints the chosen one alone.
    for (int i = 0; i < m_tabs.size(); ++i) paintTab(i, i == index ? 1.0 : 0.0);
    if (!animate) return;
    // The newly chosen tab fills in over 200 ms.
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        m_fade->setDuration(200);
        m_fade->setStartValue(0.3);
        m_fade->setEndValue(1.0);
        // Reads m_selected on each tick, so the one animation serves whichever tab is current. The
        // range check matters because selecting an index outside the tabs returns without stopping
        // a fade that is still running.
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            if (m_selected >= 0 && m_selected < m_tabs.size()) paintTab(m_selected, v.toDouble());
        });
    }
    // start() has no effect on a running animation, so stopping first makes a quick second choice
    // fade from the beginning.
    m_fade->stop();
    m_fade->start();
}

// Lays out the period, the banner and the three counters inside a scroll area. The period and
// banner texts stay blank and the banner uncoloured until the first setFigures().
ReportSummaryTab::ReportSummaryTab(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("reportSummaryTab"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* body = new QWidget;
    QVBoxLayout* col = paddedColumn(body, 0, 10);

    auto* info = RL::card(QStringLiteral("summaryPeriodTile"));
    auto* ih = new QHBoxLayout(info);
    ih->addWidget(RL::iconSquare(AppIcon::CalendarCheck, RL::navy, 40));
    auto* iv = new QVBoxLayout;
    iv->addWidget(RL::label(translateDatabase(QStringLiteral("الفترة الزمنية"), QStringLiteral("Time Period")), RL::navy, 11, true));
    m_period = RL::label(QString(), RL::grey, 10, false, QStringLiteral("summaryPeriod"));
    iv->addWidget(m_period);
    ih->addLayout(iv, 1);
    col->addWidget(info);

    m_bannerFrame = new QFrame;
    m_bannerFrame->setObjectName(QStringLiteral("summaryBanner"));
    auto* bh = new QHBoxLayout(m_bannerFrame);
    bh->setContentsMargins(16, 14, 16, 14);
    m_bannerIcon = new QLabel;
    m_bannerIcon->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    bh->addWidget(m_bannerIcon);
    auto* bv = new QVBoxLayout;
    m_banner = RL::label(QString(), Qt::white, 12, true, QStringLiteral("summaryBannerText"));
    m_margin = RL::label(QString(), Qt::white, 10, false, QStringLiteral("summaryMargin"));
    bv->addWidget(m_banner);
    bv->addWidget(m_margin);
    bh->addLayout(bv, 1);
    col->addWidget(m_bannerFrame);

    auto* stats = RL::card(QStringLiteral("summaryStats"));
    QVBoxLayout* sv = RL::titledPanel(stats, translateDatabase(QStringLiteral("إحصائيات البيانات"), QStringLiteral("Data Statistics")));
    // The order here fixes the positions in m_counts, which setFigures() fills by index: 0 revenue
    // accounts, 1 expense accounts, 2 transactions.
    const struct {
        const char* ar;
        const char* en;
        QColor colour;
    } rows[] = {{"عدد حسابات الإيرادات", "Revenue Accounts", RL::green},
                {"عدد حسابات المصروفات", "Expense Accounts", RL::red},
                {"عدد حركات القيود", "Journal Transactions", RL::navy}};
    int i = 0;
    for (const auto& r : rows) {
        auto* h = new QHBoxLayout;
        auto* dot = new QLabel;
        dot->setFixedSize(10, 10);
        dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px; border: none;").arg(r.colour.name()));
        h->addWidget(dot);
        h->addWidget(RL::label(translateDatabase(QString::fromUtf8(r.ar), QString::fromLatin1(r.en)), KitPalette::darkNavy, 10), 1);
        auto* count = new QLabel(QStringLiteral("0"));
        count->setObjectName(QStringLiteral("summaryCount%1").arg(i));
        count->setAlignment(Qt::AlignCenter);
        count->setMinimumWidth(44);
        count->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 2px 10px; font-weight: bold; border: none;")
                                 .arg(RL::tint(r.colour, 15).name(), r.colour.name()));
        h->addWidget(count);
        sv->addLayout(h);
        m_counts.append(count);
        ++i;
    }
    col->addWidget(stats);
    col->addStretch(1);
    scroll->setWidget(body);
}

// Net is taken as given and not worked out from the other figures. It must run after the
// constructor has filled m_counts, as it writes the three entries by position.
void ReportSummaryTab::setFigures(double revenue, double net, int revenueRows, int expenseRows, int transactionRows,
                                  const QString& from, const QString& to) {
    m_period->setText(translateDatabase(QStringLiteral("من"), QStringLiteral("From")) + QLatin1Char(' ') + ltrIsolate(from) + QLatin1Char(' ') +
                      translateDatabase(QStringLiteral("إلى"), QStringLiteral("to")) + QLatin1Char(' ') + ltrIsolate(to));
    // A net of exactly 0 counts as profit and gets the green banner. Revenue 0 with net -80 gives
    // the red banner beside a margin of 0.0%, because the banner follows net and margin() follows
    // revenue first.
    const bool profit = net >= 0;
    m_bannerColour = profit ? RL::green : RL::red;
    // The selector names the banner frame, so the background does not spread to the labels inside
    // it.
    m_bannerFrame->setStyleSheet(QStringLiteral("QFrame#summaryBanner { background: %1; border-radius: 12px; }").arg(m_bannerColour.name()));
    m_bannerIcon->setPixmap(AppIcons::pixmap(profit ? AppIcon::CheckCircle : AppIcon::Cancel, Qt::white, 32));
    m_banner->setText(profit ? translateDatabase(QStringLiteral("المركز محقق للأرباح"), QStringLiteral("Cost center is profitable"))
                             : translateDatabase(QStringLiteral("المركز يُسجّل خسارة"), QStringLiteral("Cost center is recording a loss")));
    m_margin->setText(translateDatabase(QStringLiteral("هامش الربح"), QStringLiteral("Profit Margin")) + QStringLiteral(": ") +
                      ltrIsolate(CostCenterReportLook::margin(revenue, net) + QLatin1Char('%')));
    m_counts.at(0)->setText(QString::number(revenueRows));
    m_counts.at(1)->setText(QString::number(expenseRows));
    m_counts.at(2)->setText(QString::number(transactionRows));
}

// Replaces all rows in one reset. The swap has to sit between the begin and end calls so that the
// view drops its old indexes and reads the new count.
void ReportRowsModel::setRows(QList<QVariantMap> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// The list is flat, so a valid parent has no children.
int ReportRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

// RowRole returns the whole map for the delegates to paint from, while DisplayRole returns a
// one-line text built by the function given at construction. Other roles and rows past the end
// give an invalid value.
QVariant ReportRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    if (role == RowRole) return m_rows.at(index.row());
    if (role == Qt::DisplayRole && m_spoken) return m_spoken(m_rows.at(index.row()));
    return {};
}

// Takes over the empty-state widget by adding it to the stack. The order of the two pages matters:
// setRows() relies on the empty state being 0 and the list being 1.
ReportCardsTable::ReportCardsTable(QWidget* emptyState, const QString& listName,
                                   std::function<QString(const QVariantMap&)> spoken, QWidget* parent)
    : QStackedWidget(parent) {
    addWidget(emptyState);
    m_list = ccCardList(listName);
    m_model = new ReportRowsModel(std::move(spoken), this);
    m_list->setModel(m_model);
    addWidget(m_list);
}

void ReportCardsTable::setRows(QList<QVariantMap> rows) {
    // Tested before the move on the next line, since a moved-from list can no longer be relied on
    // to tell whether there were rows.
    setCurrentIndex(rows.isEmpty() ? 0 : 1);
    m_model->setRows(std::move(rows));
}

AccountsTable::AccountsTable(const QColor& accent, const QString& emptyText, QWidget* parent)
    : ReportCardsTable(ccEmptyState(AppIcon::Box, emptyText, QStringLiteral("accountsEmpty")), QStringLiteral("accountsList"),
                       [](const QVariantMap& r) { return ccRowText(r, "name_ar") + QLatin1Char(' ') + ccRowText(r, "code"); },
                       parent) {
    // A view does not take ownership of its delegate, so the list is also made its parent and
    // deletes it.
    list()->setItemDelegate(new AccountCardDelegate(accent, list()));
}

TransactionsTable::TransactionsTable(QWidget* parent)
    : ReportCardsTable(ccEmptyState(AppIcon::Receipt,
                                    translateDatabase(QStringLiteral("لا توجد حركات في هذه الفترة"), QStringLiteral("No transactions in this period")),
                                    QStringLiteral("transactionsEmpty")),
                       QStringLiteral("transactionsList"),
                       [](const QVariantMap& r) {
                           // Reuses the pill's text, so the row's one-line text names the same
                           // side and amount as the painted card.
                           return ccRowText(r, "entry_number") + QLatin1Char(' ') + ccRowText(r, "entry_date") + QLatin1Char(' ') +
                                  CostCenterReportLook::transactionPill(r).text;
                       },
                       parent) {
    list()->setItemDelegate(new TransactionCardDelegate(list()));
}

// The width hint is capped at 320 so that it does not grow with the view; paint() works from the
// row's actual rectangle instead. The fixed 68 matches the offsets used there.
QSize AccountCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(qMin(option.rect.width(), 320), 68);
}

void AccountCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariantMap r = index.data(ReportRowsModel::RowRole).toMap();
    // Even rows get a faint tint of the accent and odd rows are white, giving a striped list.
    const CardArea area = beginCard(p, option, index.row() % 2 == 0 ? RL::tint(m_accent, 4) : QColor(Qt::white));
    const QRect& card = area.card;
    const auto place = [&area](const QRect& ltr) { return area.place(ltr); };
    const Qt::Alignment side = area.side();
    // In a card 62 high, 13 pixels above a 36 pixel icon leaves 13 below; the 26 pixel pill is
    // centred the same way at 18.
    const QRect icon = place(QRect(card.left() + 12, card.top() + 13, 36, 36));
    p->setPen(Qt::NoPen);
    p->setBrush(RL::tint(m_accent, 15));
    p->drawRoundedRect(icon, 8, 8);
    p->drawPixmap(icon.adjusted(8, 8, -8, -8), AppIcons::pixmap(AppIcon::AccountTree, m_accent, 20));
    QFont bold = option.font;
    bold.setBold(true);
    const QString total = ltrIsolate(CostCenterReportLook::amount(r.value(QStringLiteral("total"))));
    // Measured in bold because the total is drawn in bold, plus 12 pixels of padding on each side.
    // The name's width below depends on this value, so it has to be known first.
    const int pillW = QFontMetrics(bold).horizontalAdvance(total) + 24;
    p->setFont(bold);
    paintCardPill(p, place(QRect(card.right() - 12 - pillW, card.top() + 18, pillW, 26)), total, m_accent, false);
    // The text takes what the icon and pill leave. In a card 300 wide with a 90 pixel pill it is
    // 300 - 82 - 90 = 128 wide, spanning 58 to 185, and the pill starts at 197. The rectangle is
    // mirrored here once, so the name and code lines are cut from it without calling place()
    // again.
    const QRect texts = place(QRect(card.left() + 58, card.top() + 10, card.width() - 82 - pillW, 44));
    p->setPen(KitPalette::darkNavy);
    p->drawText(QRect(texts.left(), texts.top(), texts.width(), 22), side | Qt::AlignVCenter,
                QFontMetrics(bold).elidedText(ccRowText(r, "name_ar"), Qt::ElideRight, texts.width()));
    p->setFont(option.font);
    p->setPen(KitPalette::grey);
    p->drawText(QRect(texts.left(), texts.top() + 22, texts.width(), 20), side | Qt::AlignVCenter,
                translateDatabase(QStringLiteral("كود"), QStringLiteral("Code")) + QStringLiteral(": ") + ltrIsolate(ccRowText(r, "code")));
    p->restore();
}

QSize TransactionCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(qMin(option.rect.width(), 320), 96);
}

// Paints three lines at fixed offsets in a card 90 high: the pills and date at 8 to 32, the
// description at 38 to 58 and the account at 62 to 84. These rely on the 96 pixel height from
// sizeHint().
void TransactionCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariantMap r = index.data(ReportRowsModel::RowRole).toMap();
    const CardArea area = beginCard(p, option, Qt::white);
    const QRect& card = area.card;
    const auto place = [&area](const QRect& ltr) { return area.place(ltr); };
    const Qt::Alignment side = area.side();
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    // Line 1: number pill, date, amount pill at the far end.
    const QString number = ccRowText(r, "entry_number");
    // The number's width moves the date: with a 60 pixel pill starting at 12, the date starts at
    // 80, leaving a gap of 8.
    const int numberW = QFontMetrics(bold).horizontalAdvance(number) + 20;
    paintCardPill(p, place(QRect(card.left() + 12, card.top() + 8, numberW, 24)), ltrIsolate(number), RL::navy, true);
    p->setFont(option.font);
    // The filled pill leaves a white pen behind, which would make the date invisible on the white
    // card.
    p->setPen(KitPalette::grey);
    p->drawText(place(QRect(card.left() + 20 + numberW, card.top() + 8, 110, 24)), side | Qt::AlignVCenter,
                ltrIsolate(ccRowText(r, "entry_date")));
    const CostCenterReportLook::Pill pill = CostCenterReportLook::transactionPill(r);
    p->setFont(bold);
    const int pillW = QFontMetrics(bold).horizontalAdvance(pill.text) + 24;
    paintCardPill(p, place(QRect(card.right() - 12 - pillW, card.top() + 8, pillW, 24)), pill.text, pill.colour, false);
    // Line 2: the description, when there is one.
    p->setFont(option.font);
    // The top is 0 as a base, and the line is shifted down to its place when drawn. Without a
    // description this band stays blank and the account line keeps its position, so every card has
    // the same height.
    const QRect textLine(card.left() + 12, 0, card.width() - 24, 20);
    if (const std::optional<QString> desc = CostCenterReportLook::descriptionLine(r)) {
        p->setPen(KitPalette::darkNavy);
        p->drawText(place(textLine.translated(0, card.top() + 38)), side | Qt::AlignVCenter,
                    QFontMetrics(option.font).elidedText(*desc, Qt::ElideRight, textLine.width()));
    }
    // Line 3: the account.
    const QRect accountIcon = place(QRect(card.left() + 12, card.top() + 64, 18, 18));
    p->drawPixmap(accountIcon, AppIcons::pixmap(AppIcon::AccountTree, RL::grey, 18));
    // The Arabic name is preferred, and account_name is used when that field is null. With code
    // 4101 and name Sales the line reads "4101 - Sales"; if both names are null, the code and dash
    // remain.
    QString name = ccRowText(r, "account_name_ar");
    if (JsonRead::isNull(r.value(QStringLiteral("account_name_ar")))) name = ccRowText(r, "account_name");
    const QString account = ltrIsolate(ccRowText(r, "account_code")) + QStringLiteral(" - ") + name;
    p->setPen(KitPalette::slateGrey);
    // Starts 6 pixels after the 18 pixel icon (12 + 18 + 6 = 36) and ends 12 short of the card's
    // edge, hence the 48. The icon at 64 and this line at 62 share the same vertical centre, 73.
    const QRect accountLine(card.left() + 36, card.top() + 62, card.width() - 48, 22);
    p->drawText(place(accountLine), side | Qt::AlignVCenter,
                QFontMetrics(option.font).elidedText(account, Qt::ElideRight, accountLine.width()));
    p->restore();
}
