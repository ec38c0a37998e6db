/*
 * Shows one cashier closure as a report. The constructor fills the cards once, from the record the
 * controller holds at that moment; later change signals only update the print button and the
 * printing overlay. The same five widgets serve both arrangements: when the body is resized,
 * arrange() moves them between the columns instead of building them again. The controller is held
 * weakly, and without one the cards are built from an empty record and printing does nothing.
 */
#include "widget/cashier_closure/closure_report_page.h"

#include "controller/cashier_closure/closure_report_controller.h"
#include "core/class/navigator.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "widget/cashier_closure/closure_parts.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"
#include "core/functions/money.h"

#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace ClosureParts;

namespace {

// Isolated: a date and time inside a right-to-left line keeps its order.
QString madeAt(const ClosureReportController* c) {
    // Without a controller the date is taken from an empty record, so the callers need no check of
    // their own.
    return ltrIsolate(ClosureFigures::createdAt(c ? c->shownRecord() : QVariantMap{}));
}

QFrame* thinLine() {
    auto* l = new QFrame;
    l->setFixedHeight(1);
    l->setStyleSheet(QStringLiteral("background: %1;").arg(KitPalette::css(KitPalette::line)));
    return l;
}

// The text up to the first space, or all of it when there is none: "Net sales" gives "Net",
// "Sales" stays "Sales".
QString firstWord(const QString& text) { return text.section(u' ', 0, 0); }

// A row of icon, label and amount; tinted when a background is given.
QWidget* figureRow(const QString& label, double value, AppIcon icon, const QColor& color, bool tinted, bool bold,
                   const QString& name, const QString& shown = {}) {
    auto* r = new QFrame;
    // The frame and the amount label get related names: "reportCash" names the label and
    // "reportCashRow" the frame. The frame's name limits the tint to this row, and the label's
    // name lets a caller find the amount again.
    r->setObjectName(name + QStringLiteral("Row"));
    if (tinted)
        r->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                             .arg(r->objectName(), KitPalette::css(KitPalette::alpha(color, 0.08)),
                                  KitPalette::css(KitPalette::alpha(color, 0.3))));
    auto* line = new QHBoxLayout(r);
    line->setContentsMargins(10, 7, 10, 7);
    line->addWidget(iconLabel(icon, color, 18));
    auto* l = new QLabel(label);
    l->setWordWrap(true);
    if (bold) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    line->addWidget(l, 1);
    QLabel* amount = nullptr;
    // The amount is bold in every row; the bold argument affects only the label text.
    line->addWidget(amountWithSymbol(&amount, 16, color, true));
    amount->setObjectName(name);
    // A ready-made text replaces the formatted value. An empty one counts as not given.
    amount->setText(shown.isEmpty() ? Money::text(value) : shown);
    return r;
}

QWidget* caption(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(KitPalette::css(KitPalette::grey)));
    return l;
}

QWidget* statBox(const QString& label, const QString& value, AppIcon icon, const QColor& color, const QString& name) {
    auto* b = new QFrame;
    b->setObjectName(name + QStringLiteral("Box"));
    // Limited by name to the box, so the tint is not painted again behind the labels inside it.
    b->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 8px; }")
                         .arg(b->objectName(), KitPalette::css(KitPalette::alpha(color, 0.08))));
    auto* col = new QVBoxLayout(b);
    col->setContentsMargins(6, 8, 6, 8);
    col->addWidget(iconLabel(icon, color, 20), 0, Qt::AlignHCenter);
    auto* v = new QLabel(value);
    v->setObjectName(name);
    v->setAlignment(Qt::AlignCenter);
    v->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;").arg(KitPalette::css(color)));
    col->addWidget(v);
    auto* l = new QLabel(label);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Caps the caption at two lines plus 2 pixels, so with a line spacing of 15 it is at most 32
    // high. This keeps a long translation from making one box much taller than its neighbours; a
    // third line would be cut off.
    l->setMaximumHeight(l->fontMetrics().lineSpacing() * 2 + 2);
    col->addWidget(l);
    return b;
}

}  // namespace

ClosureReportPage::ClosureReportPage(ClosureReportController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("ClosureReportPage"));
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("closureReportBody"));
    // A left column of 320 pixels, with the right column's spacing left to the style.
    m_cols = ClosureParts::Columns::build(m_body, QStringLiteral("closureReport"), 320, -1);

    // The five parts have no parent until arrange() puts them into a column, so they must all
    // exist before it is called below.
    m_header = buildHeader();
    m_info = buildInfoCard();
    m_sales = buildSalesCard();
    m_cash = buildCashCard();
    m_buttons = buildButtons();

    const bool online = m_c && m_c->isOnline();
    // Kept as a copy, so that the back action does not depend on the controller still being alive.
    const QString home = m_c ? m_c->homeRoute() : QStringLiteral("/localHome");
    MainLayoutArgs args{.showBackButton = true, .title = txt("662"), .onBack = [home] {
                            if (Navigator* nav = Navigator::get()) nav->off(home);
                        }};
    // The casts give both branches the same type, which the conditional needs because neither
    // layout class converts to the other.
    QWidget* frame = online ? static_cast<QWidget*>(new CustomOnlineMainLayout(m_body, args))
                            : static_cast<QWidget*>(new CustomLocalMainLayout(m_body, args));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    m_overlay = new PrintingOverlay(m_body);
    m_overlay->hide();

    // The body's width decides the arrangement, and the frame around it may leave it less than the
    // page has. That is why the body's resizes are watched and not the page's own.
    m_body->installEventFilter(this);
    if (m_c) connect(m_c, &Controller::changed, this, &ClosureReportPage::refreshPrinting);
    // Places the cards for the first time, whatever width the body has by now; a later resize
    // corrects the choice.
    arrange();
    refreshPrinting();
}

QWidget* ClosureReportPage::buildHeader() {
    auto* band = new QFrame;
    band->setObjectName(QStringLiteral("closureReportHeader"));
    // The QLabel rule has no name and so reaches the labels inside the band. The title's own sheet
    // sets only the font, and its white still comes from here.
    band->setStyleSheet(QStringLiteral("QFrame#closureReportHeader { background: %1; border-radius: 10px; } QLabel { color: white; }")
                            .arg(KitPalette::css(KitPalette::navy)));
    auto* col = new QVBoxLayout(band);
    col->setContentsMargins(14, 14, 14, 14);
    col->addWidget(iconLabel(AppIcon::Receipt, Qt::white, 32), 0, Qt::AlignHCenter);
    auto* title = new QLabel(txt("662"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    col->addWidget(title);
    m_headerDate = new QLabel(txt("663") + u' ' + madeAt(m_c));
    m_headerDate->setAlignment(Qt::AlignCenter);
    col->addWidget(m_headerDate);
    return band;
}

QWidget* ClosureReportPage::buildInfoCard() {
    QVBoxLayout* body = nullptr;
    QWidget* card = sectionCard(txt("664"), AppIcon::Info, &body, QStringLiteral("closureInfoCard"));
    // Captures the body pointer by value, so it has to be defined after sectionCard has filled it
    // in. It returns the value label for callers that want to keep it.
    const auto infoRow = [body](const QString& label, const QString& value, const QString& name, const QColor& color) {
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(label), 1);
        auto* v = new QLabel(value);
        v->setObjectName(name);
        v->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(KitPalette::css(color)));
        r->addWidget(v);
        body->addLayout(r);
        return v;
    };
    const QString id = m_c ? m_c->shownClosureId() : QString();
    // An empty id is shown as a dash, so the row never looks unfinished.
    infoRow(txt("665"), id.isEmpty() ? QStringLiteral("—") : id, QStringLiteral("closureReportNumber"), KitPalette::darkNavy);
    body->addWidget(thinLine());
    m_infoDate = infoRow(txt("666"), madeAt(m_c), QStringLiteral("closureReportDate"), KitPalette::darkNavy);
    body->addWidget(thinLine());
    // The status is a fixed text and not read from the record.
    infoRow(txt("667"), txt("668"), QStringLiteral("closureReportStatus"), KitPalette::green);
    return card;
}

QWidget* ClosureReportPage::buildSalesCard() {
    QVBoxLayout* body = nullptr;
    QWidget* card = sectionCard(txt("669"), AppIcon::BarChart, &body, QStringLiteral("closureSalesCard"));
    // All rows below read from this one set of figures, so the totals and the single amounts
    // belong to the same record.
    const ClosureFigures f = ClosureFigures::of(m_c ? m_c->shownRecord() : QVariantMap{});
    // The group caption is the first word of the label of the row below it, which saves a separate
    // translation. Changing that label changes the caption too.
    body->addWidget(caption(firstWord(txt("643"))));
    body->addWidget(figureRow(txt("643"), f.cash, AppIcon::Payments, KitPalette::green, false, false, QStringLiteral("reportCash")));
    body->addWidget(figureRow(txt("645"), f.network, AppIcon::Bank, KitPalette::navy, false, false, QStringLiteral("reportNetwork")));
    body->addWidget(figureRow(txt("647"), f.exchange, AppIcon::Swap, kBlue, false, false, QStringLiteral("reportExchange")));
    body->addWidget(figureRow(txt("646"), f.deferred, AppIcon::Clock, KitPalette::gold, false, false, QStringLiteral("reportDeferred")));
    // Totals and nets are tinted and bold, which sets them apart from the plain rows they sum up.
    body->addWidget(figureRow(txt("670"), f.totalSales(), AppIcon::BarChart, KitPalette::navy, true, true, QStringLiteral("reportTotalSales")));
    body->addWidget(thinLine());
    // Taken from the label of the returns total, the last row of this group, and not from its
    // first row as above.
    body->addWidget(caption(firstWord(txt("650"))));
    body->addWidget(figureRow(txt("648"), f.cashReturns, AppIcon::Undo, KitPalette::red, false, false, QStringLiteral("reportCashReturns")));
    body->addWidget(figureRow(txt("649"), f.exchangeReturns, AppIcon::Refresh, KitPalette::darkNavy, false, false, QStringLiteral("reportExchangeReturns")));
    body->addWidget(figureRow(txt("650"), f.totalReturns(), AppIcon::Undo, KitPalette::red, true, true, QStringLiteral("reportTotalReturns")));
    body->addWidget(thinLine());
    body->addWidget(figureRow(txt("671"), f.netCashNetwork(), AppIcon::TrendingUp, KitPalette::navy, true, true, QStringLiteral("reportNetCashNetwork")));
    body->addWidget(figureRow(txt("672"), f.netAll(), AppIcon::Bank, kDarkGreen, true, true, QStringLiteral("reportNetAll")));
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(8);
    // Equal stretches share the row evenly: 616 pixels less two gaps of 8 leave 200 for each of
    // the three boxes, as long as none needs more.
    boxes->addWidget(statBox(txt("673"), f.salesCount, AppIcon::Receipt, KitPalette::navy, QStringLiteral("reportSalesCount")), 1);
    boxes->addWidget(statBox(txt("674"), f.returnsCount, AppIcon::Undo, KitPalette::red, QStringLiteral("reportReturnsCount")), 1);
    boxes->addWidget(statBox(txt("675"), f.exchangeCount, AppIcon::Swap, kBlue, QStringLiteral("reportExchangeCount")), 1);
    body->addLayout(boxes);
    return card;
}

QWidget* ClosureReportPage::buildCashCard() {
    QVBoxLayout* body = nullptr;
    QWidget* card = sectionCard(txt("676"), AppIcon::Wallet, &body, QStringLiteral("closureCashSummaryCard"));
    const ClosureFigures f = ClosureFigures::of(m_c ? m_c->shownRecord() : QVariantMap{});
    body->addWidget(figureRow(txt("640"), f.opening, AppIcon::Wallet, KitPalette::navy, false, false, QStringLiteral("reportOpening")));
    body->addWidget(thinLine());
    body->addWidget(figureRow(txt("678"), f.expected, AppIcon::Balance, KitPalette::gold, false, false, QStringLiteral("reportExpected")));
    body->addWidget(thinLine());
    body->addWidget(figureRow(txt("654"), f.actual, AppIcon::Payments, KitPalette::green, false, false, QStringLiteral("reportActual")));
    body->addWidget(thinLine());
    // One flag chooses the arrow, the colour and the property below, so they cannot contradict
    // each other.
    const bool shortage = f.shortage();
    QWidget* diff = figureRow(txt("679"), f.difference, shortage ? AppIcon::TrendingDown : AppIcon::TrendingUp,
                              shortage ? kDiffRed : kDiffGreen, true, true, QStringLiteral("reportDifference"),
                              ClosureFigures::differenceText(f.difference));
    // Relies on figureRow naming the amount label exactly as passed above. If the two names
    // differ, findChild returns null and this line crashes.
    diff->findChild<QLabel*>(QStringLiteral("reportDifference"))->setProperty("shortage", shortage);
    body->addWidget(diff);
    // The sales card already uses reportNetwork on this page, and a search by name needs the two
    // labels to differ.
    body->addWidget(figureRow(txt("680"), f.expectedNetwork, AppIcon::Bank, KitPalette::gold, true, true, QStringLiteral("reportNetwork2")));
    body->addWidget(figureRow(txt("681"), f.closingBalance, AppIcon::Lock, KitPalette::navy, true, true, QStringLiteral("reportClosingBalance")));
    return card;
}

QWidget* ClosureReportPage::buildButtons() {
    auto* w = new QWidget;
    QVBoxLayout* col = paddedColumn(w, 0, 10);
    m_print = new KitButton(txt("682"), AppIcon::Print);
    m_print->setObjectName(QStringLiteral("closureReportPrint"));
    m_print->setFixedHeight(44);
    // The controller is tested at the click and not when the button is built, because it can be
    // gone by then.
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->printReport();
    });
    auto* home = new QPushButton(AppIcons::icon(AppIcon::Home, KitPalette::navy), txt("683"));
    home->setObjectName(QStringLiteral("closureReportHome"));
    home->setFixedHeight(44);
    home->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 10px; color: %1; background: white; }")
                            .arg(KitPalette::css(KitPalette::navy)));
    // The route is copied now, so the home button still works after the controller has been
    // destroyed.
    const QString route = m_c ? m_c->homeRoute() : QStringLiteral("/localHome");
    connect(home, &QPushButton::clicked, this, [route] {
        if (Navigator* nav = Navigator::get()) nav->off(route);
    });
    col->addWidget(m_print);
    col->addWidget(home);
    return w;
}

// Called once by the constructor and then at each change of the controller. Disabling the button
// keeps a second print from being started there while one is running. Without a controller the
// button stays enabled, but its click does nothing.
void ClosureReportPage::refreshPrinting() {
    const bool printing = m_c && m_c->isPrinting();
    m_print->setEnabled(!printing);
    m_print->setText(printing ? txt("505") : txt("682"));
    m_overlay->setVisible(printing);
}

// Only watches the resize and passes the event on, so the body still handles it itself.
bool ClosureReportPage::eventFilter(QObject* o, QEvent* e) {
    if (o == m_body && e->type() == QEvent::Resize) arrange();
    return QWidget::eventFilter(o, e);
}

// Switches at a body width of 900: 899 gives one column, 900 gives two areas. Resizes that stay on
// the same side return early, so the cards are not moved at every pixel.
void ClosureReportPage::arrange() {
    const bool wide = m_body->width() >= 900;
    // m_wide starts as false, so without m_arranged a narrow first call would look like no change
    // and the cards would never be placed.
    if (m_arranged && wide == m_wide) return;
    m_arranged = true;
    m_wide = wide;
    if (wide) {
        int i = 0;
        // Inserting a widget into another layout takes it out of its old one and gives it the new
        // parent. Counting from 0 puts the cards in front of the stretch that an earlier pass may
        // have left in the column.
        for (QWidget* w : {m_header, m_info, m_cash, m_buttons}) m_cols.leftCol->insertWidget(i++, w);
        m_cols.rightCol->insertWidget(0, m_sales);
        m_cols.modes->setCurrentWidget(m_cols.wideArea);
    } else {
        int i = 0;
        // The sales card returns to its place between the information and the cash summary, so all
        // five are inserted again in reading order.
        for (QWidget* w : {m_header, m_info, m_sales, m_cash, m_buttons}) m_cols.narrowCol->insertWidget(i++, w);
        m_cols.modes->setCurrentWidget(m_cols.narrowScroll);
    }
    // Has to follow the inserts, and adds a stretch only to columns that do not have one yet.
    m_cols.endWithStretch();
}
