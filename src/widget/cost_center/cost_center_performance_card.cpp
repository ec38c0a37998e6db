/*
 * Draws the ranked cards of cost-center performance and builds the bar that filters and sorts
 * them. The model holds one map per center and derives the rank from the row's position; the card
 * delegate reads both through the model's roles and paints badge, net chip, name, expense bar and
 * figures. The filter bar passes the user's input to its controller and takes the resulting state
 * back in sync(), which also lights the sort button in use. The PerformanceLook functions hold the
 * colour, share and text rules that the painting relies on.
 */
#include "widget/cost_center/cost_center_performance_card.h"

#include "controller/cost_centers/cost_centers_performance_controller.h"
#include "core/localization/bidi_text.h"
#include "controller/branches/branches_mixin.h"
#include "core/functions/json_read.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/report_look.h"
#include "widget/general/app_icons.h"
#include "core/functions/money.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

namespace PerformanceLook {

QColor rankColour(int rank) {
    switch (rank) {
    case 1: return KitPalette::mustard;
    case 2: return KitPalette::grey;
    case 3: return KitPalette::bronze;
    default: return KitPalette::blue;
    }
}

// The part of revenue that expenses use up, kept within 0 and 1: expenses of 250 on a revenue of
// 1000 give 0.25, and 1500 on 1000 give 1. Expenses without revenue fill the bar, which also
// avoids a division by zero. When neither is above zero there is no share, and paint() leaves the
// bar out.
std::optional<double> barShare(double revenue, double expenses) {
    if (revenue <= 0 && expenses <= 0) return std::nullopt;
    if (revenue <= 0) return 1.0;
    return std::clamp(expenses / revenue, 0.0, 1.0);
}

QColor barColour(double net) { return net >= 0 ? RL::navy : RL::red; }

// Zero counts as a gain here, in barColour() and in the chip's colours, so breaking even shows a
// plus sign and the positive colours.
QString netChipText(double net) { return net >= 0 ? QStringLiteral("+") + Money::text(net) : Money::text(net); }

}  // namespace PerformanceLook

void CostCenterPerformanceModel::setRows(QList<QVariantMap> rows) {
    // The rows are replaced between the two reset calls, so attached views drop their old indexes
    // and read everything again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// The list is flat: only the invisible root has rows, and a card has no children.
int CostCenterPerformanceModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant CostCenterPerformanceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const QVariantMap& r = m_rows.at(index.row());
    switch (role) {
    case RowRole: return r;
    // Rank is the row's place in the given order, the first row being 1, so sorting the rows
    // another way renumbers the cards.
    case RankRole: return index.row() + 1;
    case Qt::DisplayRole:
        // What a screen reader says for the card.
        return QStringLiteral("#%1 %2 %3 %4")
            .arg(index.row() + 1)
            .arg(r.value(QStringLiteral("name_ar")).toString(), r.value(QStringLiteral("code")).toString(),
                 PerformanceLook::netChipText(JsonRead::safeDouble(r.value(QStringLiteral("net_income")))));
    default: return {};
    }
}

namespace {

// A pill of text in colour on its tint, placed in the rectangle's start side.
void perfPaintPill(QPainter* p, const QRect& r, const QString& text, const QColor& colour, const QColor& ground, bool bold) {
    // Changes the painter's pen, brush and font without putting them back. The family and size
    // come from the font already set, so the caller must first set the one it measured with
    // perfPillWidth().
    p->setPen(Qt::NoPen);
    p->setBrush(ground);
    p->drawRoundedRect(r, 8, 8);
    QFont f = p->font();
    f.setBold(bold);
    p->setFont(f);
    p->setPen(colour);
    p->drawText(r, Qt::AlignCenter, text);
}

// The 24 leaves 12 pixels on either side of the centred text.
int perfPillWidth(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text) + 24; }

}  // namespace

// The margins make the gaps between cards: an item 320 wide holds a card of 308.
QRect CostCenterPerformanceCard::cardRect(const QRect& item) { return item.adjusted(6, 4, -6, -4); }

// Worked out for left to right and mirrored inside the card by visualRect(). In a card from 0 and
// 308 wide the badge starts at 12, or at 256 when the direction is right to left.
QRect CostCenterPerformanceCard::badgeRect(const QRect& card, Qt::LayoutDirection dir) {
    return QStyle::visualRect(dir, card, QRect(card.left() + 12, card.top() + 10, 40, 40));
}

// Both sides are inset by 14, so the track needs no mirroring.
QRect CostCenterPerformanceCard::barRect(const QRect& card) {
    return QRect(card.left() + 14, card.top() + 60, card.width() - 28, 6);
}

// A card is at most 320 wide and shrinks with a narrower option rectangle. The offsets in paint()
// reach 102 below the card's top, which with the margins of 4 above and below means kHeight must
// not fall under 110.
QSize CostCenterPerformanceCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(qMin(option.rect.width(), 320), kHeight);
}

void CostCenterPerformanceCard::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariantMap r = index.data(CostCenterPerformanceModel::RowRole).toMap();
    const int rank = index.data(CostCenterPerformanceModel::RankRole).toInt();
    const double revenue = JsonRead::safeDouble(r.value(QStringLiteral("total_revenue")));
    const double expenses = JsonRead::safeDouble(r.value(QStringLiteral("total_expenses")));
    const double net = JsonRead::safeDouble(r.value(QStringLiteral("net_income")));
    const Qt::LayoutDirection dir = option.direction;
    const QRect card = cardRect(option.rect);
    // Positions below are written for left to right and go through this to be mirrored for the
    // other direction.
    const auto place = [dir, &card](const QRect& ltr) { return QStyle::visualRect(dir, card, ltr); };

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(option.state & QStyle::State_HasFocus ? RL::navy : KitPalette::border, 1));
    p->setBrush(Qt::white);
    // The half-pixel inset centres the one-pixel outline on the pixel grid, so it stays sharp and
    // inside the card.
    p->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    QFont base = option.font;
    // Rank badge.
    const QRect badge = badgeRect(card, dir);
    p->setPen(Qt::NoPen);
    p->setBrush(PerformanceLook::rankColour(rank));
    p->drawRoundedRect(badge, 8, 8);
    QFont bold = base;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(Qt::white);
    p->drawText(badge, Qt::AlignCenter, QStringLiteral("#%1").arg(rank));

    // Net chip at the end.
    const QString chip = ltrIsolate(PerformanceLook::netChipText(net));
    // Measured in bold because the pill is drawn in bold; the plain font would give too small a
    // width.
    const int chipW = perfPillWidth(bold, chip);
    const QRect chipRect = place(QRect(card.right() - 12 - chipW, card.top() + 16, chipW, 28));
    perfPaintPill(p, chipRect, chip, net >= 0 ? RL::green : RL::red, net >= 0 ? KitPalette::paleGreen : KitPalette::paleRed, true);

    // Name and code between them.
    const QRect names = place(QRect(card.left() + 62, card.top() + 10, card.width() - 86 - chipW, 40));
    QFont nameFont = bold;
    nameFont.setPointSizeF(base.pointSizeF() + 1);
    p->setFont(nameFont);
    p->setPen(KitPalette::darkNavy);
    // The painter follows the view's direction: absolute sides, not swapped again.
    const Qt::Alignment side = (dir == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    const QRect nameLine(names.left(), names.top(), names.width(), 22);
    // The name is shortened with an ellipsis, measured in the larger bold font it is drawn in.
    p->drawText(nameLine, side | Qt::AlignVCenter,
                QFontMetrics(nameFont).elidedText(r.value(QStringLiteral("name_ar")).toString(), Qt::ElideRight, names.width()));
    p->setFont(base);
    p->setPen(KitPalette::grey);
    // A null code leaves the line empty.
    p->drawText(QRect(names.left(), names.top() + 22, names.width(), 18), side | Qt::AlignVCenter,
                ltrIsolate(JsonRead::isNull(r.value(QStringLiteral("code"))) ? QString() : JsonRead::textOf(r.value(QStringLiteral("code")))));

    // The bar of expenses against revenue.
    if (const std::optional<double> share = PerformanceLook::barShare(revenue, expenses)) {
        const QRect track = barRect(card);
        p->setPen(Qt::NoPen);
        p->setBrush(KitPalette::paleGreen);
        p->drawRoundedRect(track, 3, 3);
        // Adding 0.5 rounds to the nearest pixel: a track of 280 with a share of 0.25 fills 70. A
        // share too small for half a pixel gives 0 and draws no fill.
        const int filled = int(track.width() * *share + 0.5);
        if (filled > 0) {
            p->setBrush(PerformanceLook::barColour(net));
            // Mirrored, so the fill grows from the right when the direction is right to left.
            p->drawRoundedRect(place(QRect(track.left(), track.top(), filled, track.height())), 3, 3);
        }
    }

    // The two figures.
    p->setFont(base);
    const QString rev = translateDatabase(QStringLiteral("الإيرادات"), QStringLiteral("Revenues")) + QStringLiteral(": ") + ltrIsolate(Money::text(revenue));
    const QString exp = translateDatabase(QStringLiteral("المصروفات"), QStringLiteral("Expenses")) + QStringLiteral(": ") + ltrIsolate(Money::text(expenses));
    const int revW = perfPillWidth(base, rev) + 8;
    const int expW = perfPillWidth(base, exp) + 8;
    perfPaintPill(p, place(QRect(card.left() + 12, card.top() + 76, revW, 26)), rev, RL::green, RL::tint(RL::green, 10), false);
    // Starts 8 pixels after the revenue pill: with revW at 130 that pill covers 12 to 142 and this
    // one begins at 150.
    perfPaintPill(p, place(QRect(card.left() + 20 + revW, card.top() + 76, expW, 26)), exp, RL::red, RL::tint(RL::red, 10), false);
    // Puts back the pen, brush, fonts and render hint changed since save(), so the next card
    // starts clean.
    p->restore();
}

SortButton::SortButton(const QString& key, const QString& label, const QColor& colour, QWidget* parent)
    : QPushButton(parent), m_key(key), m_label(label), m_colour(colour) {
    setObjectName(QStringLiteral("sort_") + key);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(34);
    setChosen(false, false);
}

// Strength runs from 0 to 1 and scales only the background and border tints, 5 and 20 at one half;
// the text has its full colour throughout.
void SortButton::paintChosen(double strength) {
    setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2; color: %3; font-weight: bold;"
                                 " border-radius: 8px; padding: 0 12px; }")
                      .arg(RL::tint(m_colour, int(10 * strength)).name(), RL::tint(m_colour, int(40 * strength)).name(),
                           m_colour.name()));
}

// The text is set on every call, so reversing the direction of the button already chosen turns its
// arrow without a new fade.
void SortButton::setChosen(bool chosen, bool ascending) {
    const bool changed = chosen != m_chosen;
    m_chosen = chosen;
    if (chosen) {
        setText((ascending ? QStringLiteral("↑ ") : QStringLiteral("↓ ")) + m_label);
        // The final look is painted at once, so a hidden or already chosen button that returns
        // below is complete without the animation.
        paintChosen(1.0);
        if (!changed || !isVisible()) return;
        // The highlight comes in over 180 ms.
        if (!m_fade) {
            m_fade = new QVariantAnimation(this);
            m_fade->setDuration(180);
            m_fade->setStartValue(0.0);
            m_fade->setEndValue(1.0);
            connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
                // A fade may still be running when the button loses the choice; without this test
                // its next step would paint the highlight back.
                if (m_chosen) paintChosen(v.toDouble());
            });
        }
        // Stopping first makes a fade that is still running start over from 0.
        m_fade->stop();
        m_fade->start();
    } else {
        setText(QStringLiteral("⇅ ") + m_label);
        setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral(";"
                                     " border-radius: 8px; padding: 0 12px; }"));
    }
}

PerformanceFilterBar::PerformanceFilterBar(CostCentersPerformanceController* c, QWidget* parent) : QFrame(parent), m_c(c) {
    setObjectName(QStringLiteral("performanceFilterBar"));
    setStyleSheet(QStringLiteral("QFrame#performanceFilterBar { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 10, 12, 10);
    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    m_firstRow = first;
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("performanceSearch"));
    m_search->setPlaceholderText(translateDatabase(QStringLiteral("بحث"), QStringLiteral("Search")));
    m_search->setMinimumHeight(46);
    m_search->addAction(AppIcons::icon(AppIcon::Search, RL::grey), QLineEdit::LeadingPosition);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: ") + KitPalette::css(KitPalette::offWhite) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::cardLine) + QStringLiteral("; border-radius: 10px; padding: 0 8px; }"));
    // The stored query is put in before textChanged is connected, so building the bar doesn't
    // start a search.
    if (c) m_search->setText(c->searchQuery());
    connect(m_search, &QLineEdit::textChanged, this, [c](const QString& t) {
        if (c) c->search(t);
    });
    first->addWidget(m_search, 2);
    // In setPickedDate() and pickerDate() true stands for the start date and false for the end
    // date.
    m_from = new ReportDateBox(translateDatabase(QStringLiteral("من"), QStringLiteral("From")), c ? c->startDate() : QString(), false,
                               [c](const QDate& d) { if (c) c->setPickedDate(true, d); });
    m_from->setObjectName(QStringLiteral("performanceFrom"));
    m_to = new ReportDateBox(translateDatabase(QStringLiteral("إلى"), QStringLiteral("To")), c ? c->endDate() : QString(), false,
                             [c](const QDate& d) { if (c) c->setPickedDate(false, d); });
    m_to->setObjectName(QStringLiteral("performanceTo"));
    first->addWidget(m_from, 1);
    first->addWidget(m_to, 1);
    m_apply = new QPushButton(AppIcons::icon(AppIcon::Search, Qt::white), translateDatabase(QStringLiteral("تطبيق"), QStringLiteral("Apply")));
    m_apply->setObjectName(QStringLiteral("performanceApply"));
    m_apply->setFixedHeight(46);
    m_apply->setCursor(Qt::PointingHandCursor);
    m_apply->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 10px; padding: 0 18px; font-weight: bold; }")
                               .arg(RL::navy.name()));
    // The bar asks for a fetch only here; typing in the search box calls search() on each change
    // instead.
    connect(m_apply, &QPushButton::clicked, this, [c] {
        if (c) c->fetchData();
    });
    first->addWidget(m_apply);
    m_print = new ReportPrintControl([c] {
        if (c) c->printReport();
    });
    m_print->button()->setToolTip(translateDatabase(QStringLiteral("طباعة"), QStringLiteral("Print")));
    first->addWidget(m_print);
    col->addLayout(first);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(KitPalette::textSheet(KitPalette::border));
    col->addWidget(line);
    auto* second = new QHBoxLayout;
    second->setSpacing(8);
    second->addWidget(RL::label(translateDatabase(QStringLiteral("ترتيب حسب:"), QStringLiteral("Sort by:")), RL::grey, 10));
    struct SortSpec {
        const char* key;
        const char* ar;
        const char* en;
        QColor colour;
    };
    // The keys go to changeSort() and are compared with sortBy() in sync(), so they must match the
    // controller's spelling or no button lights up.
    const SortSpec specs[] = {{"net_income", "صافي الدخل", "Net Income", RL::navy},
                              {"revenue", "الإيرادات", "Revenues", RL::green},
                              {"expenses", "المصروفات", "Expenses", RL::red},
                              {"code", "الكود", "Code", RL::blue}};
    for (const SortSpec& s : specs) {
        auto* button = new SortButton(QString::fromLatin1(s.key), translateDatabase(QString::fromUtf8(s.ar), QString::fromLatin1(s.en)), s.colour);
        const QString key = button->key();
        connect(button, &QPushButton::clicked, this, [c, key] {
            if (c) c->changeSort(key);
        });
        m_sorts.append(button);
        second->addWidget(button);
    }
    second->addStretch(1);
    col->addLayout(second);
    // Comes last because it writes to the date boxes, the print control and the sort buttons made
    // above.
    sync();
}

// Null when no button has the key.
SortButton* PerformanceFilterBar::sortButton(const QString& key) const {
    for (SortButton* s : m_sorts)
        if (s->key() == key) return s;
    return nullptr;
}

// Called on every sync(), so the filter can still appear if the right to view all branches is only
// known after the bar is built. Once m_branch is set, further calls do nothing.
void PerformanceFilterBar::ensureBranchFilter() {
    BranchesMixin* b = m_c ? m_c->branchesMixin() : nullptr;
    if (m_branch || !b || !b->canViewAllBranches()) return;
    CostCentersPerformanceController* c = m_c;
    auto* filter = new BranchFilterWidget(b, {.selectedBranchId = [c] { return std::optional<QString>(c->selectedBranch()); },
                                              .onChanged = [c](const QString& id) { c->filterByBranch(id); },
                                              .width = BranchFilterWidget::kDefaultWidth});
    filter->setObjectName(QStringLiteral("performanceBranch"));
    // Position 0 puts the filter before the search box, although it is made later.
    m_firstRow->insertWidget(0, filter);
    m_branch = filter;
}

// Copies the controller's state into the bar and can be repeated: a button that was already chosen
// doesn't fade in again. Without a controller the widgets keep the values they were built with.
void PerformanceFilterBar::sync() {
    if (!m_c) return;
    ensureBranchFilter();
    m_from->setValue(m_c->startDate(), false);
    m_from->setInitial(m_c->pickerDate(true));
    m_to->setValue(m_c->endDate(), false);
    m_to->setInitial(m_c->pickerDate(false));
    m_print->setPrinting(m_c->isPrinting());
    for (SortButton* s : m_sorts) s->setChosen(s->key() == m_c->sortBy(), m_c->sortAscending());
}

PerformanceSummaryCards::PerformanceSummaryCards(QWidget* parent)
    : CostCenterSummaryCards(QStringLiteral("performance"), "Total Revenues", parent) {}
