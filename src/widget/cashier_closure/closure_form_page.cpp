/*
 * Lets a cashier load the shift's summary, enter the counted cash and close the account. Four
 * cards are built once and then moved between a one-column and a two-column arrangement, while
 * refresh() fills them from the controller at each changed signal. Until the summary is loaded the
 * cashier and load cards show; afterwards the summary and cash cards take the load card's place.
 * Typing goes to the controller's update methods, and pressClose() validates and asks before it
 * closes. Resize events lead to arrange() and arrangeStats(), which remember their last result and
 * return early when it still holds.
 */
#include "widget/cashier_closure/closure_form_page.h"

#include "controller/cashier_closure/cashier_closure_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "widget/cashier_closure/closure_parts.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace ClosureParts;

namespace {

// label is the number of a text for txt(). key serves twice: it finds the kind in the controller's
// summary map and ends the object names of the kind's widgets.
struct StatKind {
    const char* label;
    const char* key;
    AppIcon icon;
    QColor accent;
};

// The order here is the order of the cells, and its index is shared with m_statCards,
// m_statAmounts and m_statCounts. A kind added to this list therefore gets its cell and its
// refresh without further code. The list is built on the first call.
const QList<StatKind>& statKinds() {
    static const QList<StatKind> kinds = {
        {"643", "cash_sales", AppIcon::Payments, KitPalette::green},
        {"645", "network_sales", AppIcon::Bank, KitPalette::navy},
        {"646", "deferred_sales", AppIcon::Clock, KitPalette::gold},
        {"647", "exchange_sales", AppIcon::Swap, ClosureParts::kBlue},
        {"648", "cash_returns", AppIcon::Undo, KitPalette::red},
        {"649", "exchange_returns", AppIcon::Refresh, KitPalette::darkNavy},
    };
    return kinds;
}

// The summary kind's total written with two decimals ("0.00" when absent).
QString fmtVal(const QVariantMap& summary, const QString& kind) {
    // Each kind is a nested map. For cash_sales holding total 120.5 and count 3 this gives
    // "120.50", and fmtCount() gives "3". A missing kind is an invalid variant, so it fails the
    // type test and takes the early return.
    const QVariant v = summary.value(kind);
    if (v.typeId() != QMetaType::QVariantMap) return QStringLiteral("0.00");
    return Money::text(JsonRead::finiteDouble(v.toMap().value(QStringLiteral("total"))));
}

QString fmtCount(const QVariantMap& summary, const QString& kind) {
    const QVariant v = summary.value(kind);
    if (v.typeId() != QMetaType::QVariantMap) return QStringLiteral("0");
    const QVariant c = v.toMap().value(QStringLiteral("count"));
    // The kind can be present with its count absent or null, which also reads "0" instead of an
    // empty text.
    if (!c.isValid() || c.isNull()) return QStringLiteral("0");
    return c.toString();
}

}  // namespace

ClosureFormPage::ClosureFormPage(CashierClosureController* controller, bool online, std::function<void()> onBack,
                                 QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("ClosureFormPage"));
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("closureBody"));
    // The columns must exist before arrange() runs, since it inserts the cards into them. The
    // cards themselves have no place until then.
    m_cols = ClosureParts::Columns::build(m_body, QStringLiteral("closure"), 300, 14);

    m_cashierCard = buildCashierCard();
    m_loadCard = buildLoadCard();
    m_summaryCard = buildSummaryCard();
    m_cashCard = buildCashCard();

    MainLayoutArgs args{.showBackButton = true, .title = txt("634"), .onBack = std::move(onBack)};
    // The casts give both branches of the conditional the one type QWidget*.
    QWidget* frame = online ? static_cast<QWidget*>(new CustomOnlineMainLayout(m_body, args))
                            : static_cast<QWidget*>(new CustomLocalMainLayout(m_body, args));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);

    // The layout choices depend on the widths of the body and the summary card, which can change
    // without a resize of the page itself, so both are watched.
    m_body->installEventFilter(this);
    m_summaryCard->installEventFilter(this);
    // Without a controller the cards are still built, with null text controllers, and refresh()
    // returns at once.
    if (m_c) connect(m_c, &Controller::changed, this, &ClosureFormPage::refresh);
    // The page is placed and filled once by hand, as it cannot count on a resize or a changed
    // signal having arrived yet.
    arrange();
    arrangeStats();
    refresh();
}

QWidget* ClosureFormPage::buildCashierCard() {
    QVBoxLayout* body = nullptr;
    // sectionCard() returns the card and hands back its content column through body, which the
    // fields are then added to.
    QWidget* card = sectionCard(txt("635"), AppIcon::Badge, &body, QStringLiteral("closureCashierCard"));
    CashierClosureController* c = m_c;
    // The name is shown, not edited: the field is read-only and reports no changes. It is still
    // validated in pressClose(), so a name that fails its check stops the closing.
    m_name = new CustomTextForm({.hintText = txt("636"),
                                 .labelText = txt("636"),
                                 .icon = AppIcon::Person,
                                 .controller = c ? &c->cashierNameController : nullptr,
                                 .validator = [](const QString& t) { return CashierClosureController::validateCashierName(t); },
                                 .readOnly = true});
    m_name->setObjectName(QStringLiteral("closureCashierName"));
    m_opening = new CustomTextForm(
        {.hintText = QStringLiteral("0.00"),
         .labelText = txt("640"),
         .icon = AppIcon::Wallet,
         .controller = c ? &c->openingBalanceController : nullptr,
         .validator = [](const QString& t) { return CashierClosureController::validateOpeningBalance(t); },
         .isNumber = true,
         .onChanged = [this](const QString& t) {
             if (m_c) m_c->updateOpeningBalance(t);
         }});
    m_opening->setObjectName(QStringLiteral("closureOpeningBalance"));
    body->addWidget(m_name);
    body->addWidget(m_opening);
    return card;
}

QWidget* ClosureFormPage::buildLoadCard() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("closureLoadCard"));
    card->setStyleSheet(QStringLiteral("QFrame#closureLoadCard { background: white; border: 1px solid %1; border-radius: 10px; }")
                            .arg(KitPalette::css(KitPalette::line)));
    auto* col = paddedColumn(card, {20, 24, 20, 24}, 10);
    col->addWidget(iconLabel(AppIcon::PieChart, KitPalette::navy, 48), 0, Qt::AlignHCenter);
    auto* title = new QLabel(txt("637"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: %1;").arg(KitPalette::css(KitPalette::darkNavy)));
    title->setAlignment(Qt::AlignCenter);
    auto* line = new QLabel(txt("638"));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    col->addWidget(title);
    col->addWidget(line);
    // The animation and the button below take turns in this card: while the summary is loading
    // refresh() shows the animation, otherwise the button.
    m_loading = new StatusAnimation(StatusAnimation::Kind::Loading, 200);
    m_loading->setObjectName(QStringLiteral("closureLoading"));
    col->addWidget(m_loading, 0, Qt::AlignHCenter);
    m_load = new KitButton(txt("639"), AppIcon::Refresh);
    m_load->setObjectName(QStringLiteral("closureLoadButton"));
    connect(m_load, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->getCashierSummary();
    });
    col->addWidget(m_load, 0, Qt::AlignHCenter);
    return card;
}

QWidget* ClosureFormPage::buildSummaryCard() {
    QVBoxLayout* body = nullptr;
    QWidget* card = sectionCard(txt("641"), AppIcon::BarChart, &body, QStringLiteral("closureSummaryCard"));
    // The period sits in a frame of its own so that refresh() can hide icon and text together when
    // the summary names no period.
    m_periodRow = new QFrame;
    m_periodRow->setObjectName(QStringLiteral("closurePeriodRow"));
    m_periodRow->setStyleSheet(QStringLiteral("QFrame#closurePeriodRow { background: %1; border-radius: 6px; }")
                                   .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.06))));
    auto* periodLine = new QHBoxLayout(m_periodRow);
    periodLine->setContentsMargins(10, 6, 10, 6);
    periodLine->addWidget(iconLabel(AppIcon::Clock, KitPalette::navy, 16));
    m_period = new QLabel;
    m_period->setObjectName(QStringLiteral("closurePeriod"));
    periodLine->addWidget(m_period, 1);
    body->addWidget(m_periodRow);

    m_stats = new QWidget;
    m_stats->setObjectName(QStringLiteral("closureStats"));
    // The grid installs itself on m_stats and is fetched again through m_stats->layout() in
    // arrangeStats(). The cells made below stay out of it until that method places them.
    new QGridLayout(m_stats);
    for (const StatKind& k : statKinds()) {
        auto* cell = new QFrame;
        cell->setObjectName(QStringLiteral("closureStat_") + QLatin1String(k.key));
        // The sheet selects the cell by its object name, so the name has to be set first. Without
        // the name the border would also be drawn around the labels inside, as QLabel is a QFrame.
        cell->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                                .arg(cell->objectName(), KitPalette::css(KitPalette::cream), KitPalette::css(KitPalette::line)));
        auto* col = paddedColumn(cell, 10, 4);
        col->addWidget(iconLabel(k.icon, k.accent, 22));
        auto* label = new QLabel(txt(k.label));
        label->setWordWrap(true);
        // Limits the caption to two wrapped lines plus 2 pixels, so one long caption cannot
        // stretch its row of cells. A line spacing of 17 gives 36.
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 2);
        col->addWidget(label);
        QLabel* amount = nullptr;
        col->addWidget(amountWithSymbol(&amount, 16, k.accent));
        amount->setObjectName(QStringLiteral("closureStatAmount_") + QLatin1String(k.key));
        auto* count = new QLabel;
        count->setObjectName(QStringLiteral("closureStatCount_") + QLatin1String(k.key));
        col->addWidget(count);
        // The three lists grow together, one entry per kind, which is what lets refresh() use one
        // index for all of them.
        m_statCards.append(cell);
        m_statAmounts.append(amount);
        m_statCounts.append(count);
    }
    body->addWidget(m_stats);

    // The total of the returns stands apart from the grid. It is not in statKinds(), so it has its
    // own two labels and its own lines in refresh().
    auto* returns = new QFrame;
    returns->setObjectName(QStringLiteral("closureReturnsRow"));
    returns->setStyleSheet(QStringLiteral("QFrame#closureReturnsRow { background: %1; border-radius: 8px; }")
                               .arg(KitPalette::css(KitPalette::alpha(KitPalette::red, 0.08))));
    auto* rrow = new QHBoxLayout(returns);
    rrow->setContentsMargins(10, 8, 10, 8);
    rrow->addWidget(iconLabel(AppIcon::Undo, KitPalette::red, 20));
    auto* rcol = new QVBoxLayout;
    rcol->addWidget(new QLabel(txt("650")));
    m_returnsCount = new QLabel;
    m_returnsCount->setObjectName(QStringLiteral("closureReturnsCount"));
    rcol->addWidget(m_returnsCount);
    rrow->addLayout(rcol, 1);
    rrow->addWidget(amountWithSymbol(&m_returnsAmount, 16, KitPalette::red));
    m_returnsAmount->setObjectName(QStringLiteral("closureReturnsAmount"));
    body->addWidget(returns);
    return card;
}

QWidget* ClosureFormPage::buildCashCard() {
    QVBoxLayout* body = nullptr;
    QWidget* card = sectionCard(txt("651"), AppIcon::Wallet, &body, QStringLiteral("closureCashCard"));
    CashierClosureController* c = m_c;
    // Counted cash is typed here and shown again, formatted, in the second row of the box below,
    // next to the expected amount it is compared with.
    m_actual = new CustomTextForm(
        {.hintText = QStringLiteral("0.00"),
         .labelText = txt("652"),
         .icon = AppIcon::Money,
         .controller = c ? &c->actualCashController : nullptr,
         .validator = [](const QString& t) { return CashierClosureController::validateActualCash(t); },
         .isNumber = true,
         .onChanged = [this](const QString& t) {
             if (m_c) m_c->updateActualCash(t);
         }});
    m_actual->setObjectName(QStringLiteral("closureActualCash"));
    body->addWidget(m_actual);

    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("closureCashBox"));
    box->setStyleSheet(QStringLiteral("QFrame#closureCashBox { border: 1px solid %1; border-radius: 8px; }")
                           .arg(KitPalette::css(KitPalette::line)));
    auto* boxCol = paddedColumn(box, 0, 0);
    // Makes one line of the cash box and returns its frame. amount must point to a label pointer,
    // because it is used after being filled; iconOut may be null when the icon will not change
    // later.
    const auto cashRow = [boxCol](const QString& label, AppIcon icon, const QColor& color, bool tinted, QLabel** amount,
                                  QLabel** iconOut, const QString& name) {
        auto* r = new QFrame;
        // The frame's name is the amount's name plus "Row". refresh() writes a sheet for
        // closureDifferenceRow, so changing this suffix would make its tint stop matching.
        r->setObjectName(name + QStringLiteral("Row"));
        if (tinted)
            r->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(r->objectName(), KitPalette::css(KitPalette::alpha(color, 0.08))));
        auto* line = new QHBoxLayout(r);
        line->setContentsMargins(10, 8, 10, 8);
        QLabel* i = iconLabel(icon, color, 18);
        if (iconOut) *iconOut = i;
        line->addWidget(i);
        line->addWidget(new QLabel(label), 1);
        line->addWidget(amountWithSymbol(amount, 15, color));
        (*amount)->setObjectName(name);
        boxCol->addWidget(r);
        return r;
    };
    cashRow(txt("653"), AppIcon::Balance, KitPalette::navy, true, &m_expected, nullptr, QStringLiteral("closureExpected"));
    cashRow(txt("654"), AppIcon::Wallet, KitPalette::green, false, &m_actualShown, nullptr,
            QStringLiteral("closureActualShown"));
    // This row keeps its frame and icon as members because its colour and arrow follow the sign of
    // the difference. The other two rows keep the look they get here.
    m_differenceRow = cashRow(txt("655"), AppIcon::TrendingUp, kDiffGreen, true, &m_difference, &m_differenceIcon,
                              QStringLiteral("closureDifference"));
    body->addWidget(box);

    m_notes = new CustomTextForm({.hintText = txt("656"),
                                  .labelText = txt("657"),
                                  .icon = AppIcon::Edit,
                                  .controller = c ? &c->notesController : nullptr,
                                  .onChanged = [this](const QString& t) {
                                      if (m_c) m_c->updateNotes(t);
                                  },
                                  .maxLines = 3});
    m_notes->setObjectName(QStringLiteral("closureNotes"));
    body->addWidget(m_notes);

    m_close = new KitButton(txt("658"), AppIcon::Lock);
    m_close->setObjectName(QStringLiteral("closureCloseButton"));
    m_close->setFixedHeight(44);
    connect(m_close, &QPushButton::clicked, this, &ClosureFormPage::pressClose);
    // Stands in for the close button while the closing runs. It has the button's height of 44, so
    // the card keeps roughly its shape when refresh() swaps them.
    m_closing = new StatusAnimation(StatusAnimation::Kind::Loading, 44);
    m_closing->setObjectName(QStringLiteral("closureClosing"));
    body->addWidget(m_close);
    body->addWidget(m_closing, 0, Qt::AlignHCenter);
    return card;
}

// Checks the fields, asks for confirmation and only then has the controller close the account. A
// failed check ends it before the question is asked.
void ClosureFormPage::pressClose() {
    if (!m_c) return;
    bool valid = true;
    // validateField() stands before && so that it runs for each field even after one has failed.
    // If the opening balance fails, valid turns false, the actual cash and notes are still
    // checked, and valid stays false. The other way round, the first failure would skip the
    // remaining checks.
    for (CustomTextForm* f : {m_name, m_opening, m_actual, m_notes}) valid = f->validateField() && valid;
    if (!valid) return;
    // The answer may come after this method has returned. The callback therefore holds a QPointer
    // and not this, and does nothing if the controller has gone by then.
    QPointer<CashierClosureController> c(m_c);
    DialogPresenter::confirmMoney(txt("659"), txt("660"), txt("661"), txt("141"),
                                  [c](bool accepted) {
                                      if (accepted && c) c->closeCashierAccount();
                                  },
                                  QStringLiteral("closureConfirm"));
}

void ClosureFormPage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    arrange();
}

bool ClosureFormPage::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Resize) {
        // arrange() measures the body, and the stats grid depends on the summary card, so each
        // widget's resize leads to the one method that needs it.
        if (o == m_body) arrange();
        if (o == m_summaryCard) arrangeStats();
    }
    // The event is passed to the base class and not consumed, so the watched widgets still handle
    // their own resize.
    return QWidget::eventFilter(o, e);
}

// Chooses between one and two columns and moves the cards. Two columns need both a loaded summary
// and a body of at least 800 pixels: at 1000 pixels the page stays narrow until the summary
// arrives, and at 799 it stays narrow afterwards too.
void ClosureFormPage::arrange() {
    const bool loaded = m_c && m_c->isSummaryLoaded;
    const bool wide = loaded && m_body->width() >= 800;
    // Resizes come in quick succession, so cards are moved only when the mode flips or nothing has
    // been placed yet.
    if (m_arranged && wide == m_wide) return;
    m_arranged = true;
    m_wide = wide;
    if (wide) {
        // Inserting a widget into another layout takes it out of the one it was in, so no removal
        // is needed. The explicit positions keep the cards at the top, ahead of whatever else the
        // column holds.
        m_cols.leftCol->insertWidget(0, m_cashierCard);
        m_cols.leftCol->insertWidget(1, m_cashCard);
        m_cols.rightCol->insertWidget(0, m_summaryCard);
        // The load card has no place in the two columns, as that mode implies a loaded summary.
        // Showing it again is left to refresh().
        m_loadCard->hide();
        m_cols.modes->setCurrentWidget(m_cols.wideArea);
    } else {
        m_cols.narrowCol->insertWidget(0, m_cashierCard);
        m_cols.narrowCol->insertWidget(1, m_loadCard);
        m_cols.narrowCol->insertWidget(2, m_summaryCard);
        m_cols.narrowCol->insertWidget(3, m_cashCard);
        m_cols.modes->setCurrentWidget(m_cols.narrowScroll);
    }
    m_cols.endWithStretch();
}

void ClosureFormPage::arrangeStats() {
    // While the grid has no width yet, its width is estimated from the card. A card of 528 gives
    // 500 and so three columns; 527 gives 499 and so two.
    const int inner = m_stats->width() > 0 ? m_stats->width() : m_summaryCard->width() - 28;
    const int columns = inner >= 500 ? 3 : 2;
    if (columns == m_statsColumns) return;
    m_statsColumns = columns;
    auto* grid = static_cast<QGridLayout*>(m_stats->layout());
    // removeWidget() takes the cells out of the grid without deleting them, so the same widgets
    // can be placed again below.
    for (QWidget* w : m_statCards) grid->removeWidget(w);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // Cells fill row by row. The fifth, i = 4, lands in row 1, column 1 with three columns, and in
    // row 2, column 0 with two.
    for (int i = 0; i < m_statCards.size(); ++i) grid->addWidget(m_statCards.at(i), i / columns, i % columns);
    // The loop covers three columns even when two are used. After a change from three to two, the
    // third would otherwise keep its stretch and hold an empty strip of width.
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, c < columns ? 1 : 0);
}

void ClosureFormPage::refresh() {
    if (!m_c) return;
    const bool loaded = m_c->isSummaryLoaded;
    const bool loadingSummary = m_c->summaryStatus == StatusRequest::loading;
    const bool closing = m_c->closeStatus == StatusRequest::loading;
    // Comes before the visibility lines because loading the summary can switch the page to two
    // columns, and the next line reads the m_wide that arrange() sets.
    arrange();
    m_loadCard->setVisible(!loaded && !m_wide);
    m_summaryCard->setVisible(loaded);
    m_cashCard->setVisible(loaded);
    // Loading has one of the two visible: the animation replaces the button, so a second request
    // cannot be started by a click meanwhile. The close button below is exchanged in the same way.
    m_loading->setVisible(!loaded && loadingSummary);
    m_load->setVisible(!loadingSummary);
    m_close->setVisible(!closing);
    m_closing->setVisible(closing);

    // Before loading, the map may lack the kinds; fmtVal() and fmtCount() then supply "0.00" and
    // "0", so the lines below need no test for it.
    const QVariantMap& s = m_c->cashierSummary;
    const QVariant period = s.value(QStringLiteral("period_info"));
    m_periodRow->setVisible(period.isValid() && !period.isNull());
    // Dates inside the right-to-left line keep their order.
    static const QRegularExpression date(QStringLiteral("(\\d{4}-\\d{2}-\\d{2})"));
    QString periodText = period.toString();
    // ltrIsolate() wraps the placeholder \1 once, and replace() then puts each date found in its
    // place, so the isolating marks end up around the date alone.
    periodText.replace(date, ltrIsolate(QStringLiteral("\\1")));
    m_period->setText(txt("642") + periodText);
    for (int i = 0; i < statKinds().size(); ++i) {
        const QString key = QString::fromLatin1(statKinds().at(i).key);
        m_statAmounts.at(i)->setText(fmtVal(s, key));
        m_statCounts.at(i)->setText(fmtCount(s, key) + u' ' + txt("644"));
    }
    m_returnsAmount->setText(fmtVal(s, QStringLiteral("total_returns")));
    m_returnsCount->setText(fmtCount(s, QStringLiteral("total_returns")) + u' ' + txt("644"));

    m_expected->setText(Money::text(m_c->getExpectedCash()));
    // The shown amount is read from the typed text. Text that numberOf() cannot turn into a
    // number, such as an empty field, counts as 0.
    m_actualShown->setText(
        Money::text(CashierClosureController::numberOf(m_c->actualCashController.text()).value_or(0)));
    const double diff = m_c->getCashDifference();
    // The sign is taken from the written amount, not from the number, so colour and text agree. A
    // difference written "-12.50" is a shortage; one so small that its text carries no minus is
    // not.
    const bool shortage = Money::text(diff).startsWith(u'-');
    const QColor color = shortage ? kDiffRed : kDiffGreen;
    m_difference->setText(Money::text(diff));
    m_difference->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::css(color)));
    m_difference->setProperty("shortage", shortage);
    m_differenceIcon->setPixmap(AppIcons::pixmap(shortage ? AppIcon::TrendingDown : AppIcon::TrendingUp, color, 18));
    // The sheet is replaced as a whole at each refresh, so the tint from cashRow() gives way to
    // one in the same colour as the amount and the arrow.
    m_differenceRow->setStyleSheet(QStringLiteral("QFrame#closureDifferenceRow { background: %1; }")
                                       .arg(KitPalette::css(KitPalette::alpha(color, 0.08))));
}
