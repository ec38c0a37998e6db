/*
 * Builds the shared widgets of the statement screens: the date bar with its fields, the cards,
 * rows and banners for figures, and the loading and empty states. Local helpers turn text, colours
 * and icons into styled labels and buttons, which the widgets arrange and name; the names serve as
 * style selectors and for finding children. User actions leave through callbacks given by the
 * screen, while the date bar listens to its controller to swap the print button for a progress
 * chip. ReportStateView keeps a fixed date bar above a body that reportStateBody replaces whenever
 * a new state is applied.
 */
#include "widget/accounts_financial_reports/report_components.h"

#include "widget/general/print_key.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "widget/general/accent_bar.h"
#include "widget/general/app_icons.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include "core/constant/kit_palette.h"

namespace {

using FinancialReportHelpers::formatAmount;

QString css(const QColor& c) { return c.name(); }
// Alpha runs from 0 to 255, so the 30 used behind icons and chips is about 12% opacity.
QString tint(const QColor& c, int alpha) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha);
}

// The transparent background lets the fill of the surrounding card or banner show through. Without
// a parent, the label gets one from the layout it is added to.
QLabel* label(const QString& text, int size, const QColor& color, bool bold = false, QWidget* parent = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;%3background:transparent;")
                         .arg(css(color))
                         .arg(size)
                         .arg(bold ? QStringLiteral("font-weight:bold;") : QString()));
    return l;
}

QLabel* iconSquare(AppIcon icon, const QColor& color, int side = 32) {
    auto* l = new QLabel;
    l->setFixedSize(side, side);
    l->setAlignment(Qt::AlignCenter);
    // The icon takes five eighths of the side, in whole pixels: 32 gives 20, 40 gives 25 and 30
    // gives 18. Multiplying first matters, since 5 / 8 alone would be 0 in integer arithmetic.
    l->setPixmap(AppIcons::pixmap(icon, color, side * 5 / 8));
    l->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;").arg(tint(color, 30)));
    return l;
}

// An outlined button uses ink for both text and border and ignores background. Only the filled
// style has its own disabled look, a silver fill with white text.
QPushButton* barButton(const QString& text, AppIcon icon, const QColor& background, const QColor& ink, bool outlined,
                       const QString& name) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedHeight(46);
    if (icon != AppIcon::None) b->setIcon(AppIcons::icon(icon, ink, 18));
    b->setStyleSheet(outlined ? QStringLiteral("QPushButton{background:white;color:%1;border:1px solid %1;border-radius:8px;"
                                               "padding:0 14px;font-weight:bold;}")
                                    .arg(css(ink))
                              : (QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:8px;padding:0 14px;"
                                               "font-weight:bold;}QPushButton:disabled{background:") + KitPalette::css(KitPalette::silver) + QStringLiteral(";color:white;}"))
                                    .arg(css(background), css(ink)));
    return b;
}

}  // namespace

// The chip gets no object name here, so a caller can set its own without breaking the style, which
// uses no selector.
QLabel* reportChip(const QString& text, const QColor& color, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:6px;padding:2px 8px;font-size:11px;font-weight:600;")
                         .arg(css(color), tint(color, 30)));
    return l;
}

QFrame* reportCard(QWidget* parent) {
    auto* f = new QFrame(parent);
    // The style below is tied to this name; a caller that renames the card loses its fill and
    // border.
    f->setObjectName(QStringLiteral("reportCard"));
    f->setStyleSheet(QStringLiteral("QFrame#reportCard{background:white;border:1px solid ") + KitPalette::css(KitPalette::softLine) + QStringLiteral(";border-radius:12px;}"));
    return f;
}

// --- date field ----------------------------------------------------------------

ReportDateField::ReportDateField(TextEditingController* text, const QString& labelText, std::function<void()> onTap,
                                 QWidget* parent)
    : DayPickerBox(nullptr, parent), m_onTap(std::move(onTap)) {
    setObjectName(QStringLiteral("reportDateField"));
    // Strong focus lets the field be reached by Tab as well as by click, which key presses need in
    // order to arrive here.
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(46);
    setStyleSheet(QStringLiteral("QFrame#reportDateField{background:") + KitPalette::css(KitPalette::snow) + QStringLiteral(";border:1px solid ") + KitPalette::css(KitPalette::frame) + QStringLiteral(";border-radius:8px;}"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 2, 10, 2);
    row->addWidget(AppIcons::label(AppIcon::Calendar, KitPalette::navy, 18));
    auto* col = new QVBoxLayout;
    col->setSpacing(0);
    col->addWidget(label(labelText, 10, KitPalette::grey));
    // The signal connected below reports only later changes, so the present text has to be copied
    // first. Without a controller the field stays blank.
    m_text = label(text ? text->text() : QString(), 13, KitPalette::darkNavy, true);
    col->addWidget(m_text);
    row->addLayout(col, 1);
    // The label is the receiver, so the connection ends by itself when either the controller or
    // the label is destroyed.
    if (text) connect(text, &TextEditingController::textChanged, m_text, &QLabel::setText);
}

QString ReportDateField::shownText() const { return m_text->text(); }

// No field is written here. The caller's onPicked has to put the date into the text controller,
// whose textChanged signal then refreshes the ReportDateField showing it.
QWidget* ReportDatePicker::open(QWidget* owner, const QDate& initial, std::function<void(const QDate&)> onPicked) {
    const DayPickerNames names{QStringLiteral("reportDatePickerDialog"), QStringLiteral("reportDatePickerCalendar"),
                               QStringLiteral("reportDatePickerCancel"), QStringLiteral("reportDatePickerOk")};
    return openDayPicker(owner, names, QDate(2000, 1, 1), QDate(2100, 1, 1), initial, nullptr, std::move(onPicked));
}

// --- date bar ----------------------------------------------------------------------

ReportDateBar::ReportDateBar(Spec spec, QWidget* parent) : QFrame(parent), m_spec(std::move(spec)), m_controller(m_spec.controller) {
    // m_controller is initialised from m_spec, since the spec parameter has been moved from by
    // then. This relies on m_spec being declared before m_controller in the class.
    setObjectName(QStringLiteral("reportDateBar"));
    setStyleSheet(QStringLiteral("QFrame#reportDateBar{background:white;border:1px solid ") + KitPalette::css(KitPalette::softLine) + QStringLiteral(";border-radius:12px;}"));
    QHBoxLayout* row = paddedRow(this, {12, 10, 12, 10}, 10);
    // The filter is optional; when given, it comes first, shares the width equally with the two
    // date fields and becomes a child of the bar.
    if (m_spec.branchFilter) row->addWidget(m_spec.branchFilter, 1);
    // Both fields hold a copy of the same callback and tell it which end was tapped: true for the
    // start date, false for the end date. The test sits inside the lambda because calling an empty
    // std::function throws.
    auto pick = m_spec.onPickDate;
    m_from = new ReportDateField(m_spec.startCtrl, translateDatabase("من", "From"), [pick] { if (pick) pick(true); });
    m_to = new ReportDateField(m_spec.endCtrl, translateDatabase("إلى", "To"), [pick] { if (pick) pick(false); });
    row->addWidget(m_from, 1);
    row->addWidget(m_to, 1);

    m_printArea = new QStackedWidget;
    // The same height as the bar's buttons, so swapping the button for the chip does not move the
    // row.
    m_printArea->setFixedHeight(46);
    m_print = barButton(m_spec.printLabel, AppIcon::Print, KitPalette::darkNavy, Qt::white, false,
                        QStringLiteral("reportPrintButton"));
    connect(m_print, &QPushButton::clicked, this, [this] { if (m_spec.onPrint) m_spec.onPrint(); });
    PrintKey::bind(m_print);
    auto* chip = new QWidget;
    chip->setObjectName(QStringLiteral("reportPrintingChip"));
    auto* chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(8, 0, 8, 0);
    chipRow->addWidget(new StatusAnimation(StatusAnimation::Kind::Loading, 20));
    chipRow->addWidget(label(translateDatabase("جاري الطباعة...", "Printing..."), 12, KitPalette::navy, true));
    // The order matters: the button becomes page 0 and the chip page 1, the indexes that
    // followPrinting and isShowingPrintingChip use.
    m_printArea->addWidget(m_print);
    m_printArea->addWidget(chip);
    row->addWidget(m_printArea);

    m_show = barButton(translateDatabase("عرض", "Show"), AppIcon::Search, KitPalette::gold, KitPalette::darkNavy, false,
                       QStringLiteral("reportShowButton"));
    connect(m_show, &QPushButton::clicked, this, [this] { if (m_spec.onShow) m_spec.onShow(); });
    row->addWidget(m_show);
    m_clear = barButton(translateDatabase("مسح", "Clear"), AppIcon::None, Qt::white, KitPalette::navy, true,
                        QStringLiteral("reportClearButton"));
    connect(m_clear, &QPushButton::clicked, this, [this] { if (m_spec.onClear) m_spec.onClear(); });
    row->addWidget(m_clear);

    if (m_controller)
        connect(m_controller, &AccountsFinancialReportsController::printingReportChanged, this, [this] { followPrinting(); });
    // The signal tells only of later changes, so this call covers a print job that is already
    // running when the bar is built.
    followPrinting();
}

// Compares the controller's current job with this bar's key, so bars that share a controller need
// different keys. If the controller reports "a", a bar with key "b" keeps its button. Once the
// controller is destroyed the QPointer is null and the button comes back.
void ReportDateBar::followPrinting() {
    const bool printing = m_controller && m_controller->printingReport() == m_spec.printKey;
    m_printArea->setCurrentIndex(printing ? 1 : 0);
}

bool ReportDateBar::isShowingPrintingChip() const { return m_printArea->currentIndex() == 1; }

// Changes only the button, not the visible page, so it can be called while the chip is showing and
// takes effect when the button returns.
void ReportDateBar::setPrintEnabled(bool enabled) { m_print->setEnabled(enabled); }

// --- figure cards ----------------------------------------------------------------------

ReportKpiCard::ReportKpiCard(const QString& title, double value, const QColor& color, AppIcon icon, QWidget* parent)
    : ReportKpiCard(title, formatAmount(value), color, icon, QString(), parent) {}

// The constructor taking a number formats it and delegates here, so both kinds of card share one
// layout. The colour marks the right edge, the icon and the value, while the title and second line
// stay grey.
ReportKpiCard::ReportKpiCard(const QString& title, const QString& valueText, const QColor& color, AppIcon icon,
                             const QString& secondLine, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("reportKpiCard"));
    // border-right has to follow the general border rule, which would otherwise override the
    // coloured edge. The outer brackets make arg work on the whole joined string rather than on
    // its last piece.
    setStyleSheet((QStringLiteral("QFrame#reportKpiCard{background:white;border:1px solid ") + KitPalette::css(KitPalette::softLine) + QStringLiteral(";border-radius:12px;"
                                 "border-right:4px solid %1;}"))
                      .arg(css(color)));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(14, 12, 14, 12);
    auto* top = new QHBoxLayout;
    top->addWidget(iconSquare(icon, color));
    top->addWidget(label(title, 12, KitPalette::grey), 1);
    col->addLayout(top);
    m_value = label(valueText, 16, color, true);
    m_value->setObjectName(QStringLiteral("kpiValue"));
    col->addWidget(m_value);
    if (!secondLine.isEmpty()) {
        auto* second = label(secondLine, 11, KitPalette::grey);
        second->setObjectName(QStringLiteral("kpiSecondLine"));
        col->addWidget(second);
    }
}

QString ReportKpiCard::valueText() const { return m_value->text(); }

// isGrandTotal only enlarges the text, from 13 to 14 for the label and from 14 to 17 for the
// amount; the box and colours stay the same. The amount is formatted with its sign.
ReportTotalRow::ReportTotalRow(const QString& text, double amount, const QColor& color, bool isGrandTotal, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("reportTotalRow"));
    setStyleSheet(QStringLiteral("QFrame#reportTotalRow{background:%1;border:1px solid %2;border-radius:10px;}")
                      .arg(tint(color, 18), tint(color, 70)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    m_label = label(text, isGrandTotal ? 14 : 13, KitPalette::darkNavy, true);
    m_amount = label(formatAmount(amount), isGrandTotal ? 17 : 14, color, true);
    m_amount->setObjectName(QStringLiteral("totalAmount"));
    row->addWidget(m_label, 1);
    row->addWidget(m_amount);
}

ReportSectionHeader::ReportSectionHeader(const QString& title, const QColor& color, AppIcon icon, const QString& trailing,
                                         QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 4);
    row->addWidget(accentBar(KitPalette::gold, 24));
    row->addWidget(iconSquare(icon, color, 30));
    // The title takes all the spare width, which pushes the trailing text to the far end of the
    // row.
    row->addWidget(label(title, 16, KitPalette::darkNavy, true), 1);
    if (!trailing.isEmpty()) {
        auto* end = label(trailing, 14, color, true);
        end->setObjectName(QStringLiteral("sectionTrailing"));
        row->addWidget(end);
    }
}

// Whether the sides balance is the caller's decision and is not worked out from the amounts, so
// any rounding tolerance belongs there. With 1000, 950 and isBalanced false, the banner turns red
// and gains a third chip showing 50.
BalanceStatusBanner::BalanceStatusBanner(bool isBalanced, double firstAmount, double secondAmount,
                                         const QString& firstLabel, const QString& secondLabel,
                                         const QString& balancedText, const QString& unbalancedText, QWidget* parent)
    : QFrame(parent) {
    const QColor c = isBalanced ? KitPalette::green : KitPalette::red;
    setObjectName(QStringLiteral("balanceStatusBanner"));
    setStyleSheet(QStringLiteral("QFrame#balanceStatusBanner{background:%1;border:1px solid %2;border-radius:12px;}")
                      .arg(tint(c, 18), tint(c, 90)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->addWidget(iconSquare(isBalanced ? AppIcon::CheckCircle : AppIcon::Cancel, c, 40), 0, Qt::AlignTop);
    auto* col = new QVBoxLayout;
    auto* msg = label(isBalanced ? balancedText : unbalancedText, 13, c, true);
    msg->setObjectName(QStringLiteral("bannerMessage"));
    col->addWidget(msg);
    auto* chips = new QHBoxLayout;
    // Every amount label gets the same object name, which is how chipAmounts collects them. The
    // right padding of 12 separates neighbouring chips.
    auto addChip = [chips](const QString& caption, double amount, const QColor& color) {
        auto* box = new QWidget;
        QVBoxLayout* v = paddedColumn(box, {0, 0, 12, 0}, 0);
        v->addWidget(label(caption, 10, KitPalette::grey));
        auto* value = label(formatAmount(amount), 12, color, true);
        value->setObjectName(QStringLiteral("bannerChipAmount"));
        v->addWidget(value);
        chips->addWidget(box);
    };
    addChip(firstLabel, firstAmount, KitPalette::navy);
    addChip(secondLabel, secondAmount, KitPalette::gold);
    // The absolute value makes the difference independent of which side is larger.
    if (!isBalanced) addChip(translateDatabase("الفرق", "Difference"), std::fabs(firstAmount - secondAmount), KitPalette::red);
    chips->addStretch(1);
    col->addLayout(chips);
    row->addLayout(col, 1);
}

// The search goes through nested children, since each amount sits inside its chip's own box. The
// list has two entries for a balanced banner and three otherwise.
QStringList BalanceStatusBanner::chipAmounts() const {
    QStringList out;
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("bannerChipAmount"))) out.append(l->text());
    return out;
}

QString BalanceStatusBanner::message() const {
    const auto* l = findChild<QLabel*>(QStringLiteral("bannerMessage"));
    return l ? l->text() : QString();
}

// The Retry button exists only when a callback is given; otherwise retryButton() returns null and
// callers must check for that. Equal stretches above and below keep the content centred
// vertically.
ReportEmptyState::ReportEmptyState(const QString& message, std::function<void()> onRetry, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reportEmptyState"));
    auto* col = new QVBoxLayout(this);
    col->addStretch(1);
    col->addWidget(iconSquare(AppIcon::BarChart, KitPalette::navy, 64), 0, Qt::AlignHCenter);
    auto* text = label(message, 15, KitPalette::grey);
    text->setObjectName(QStringLiteral("emptyMessage"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    col->addWidget(text);
    if (onRetry) {
        m_retry = barButton(translateDatabase("إعادة المحاولة", "Retry"), AppIcon::Refresh, KitPalette::navy, Qt::white,
                            false, QStringLiteral("reportRetryButton"));
        connect(m_retry, &QPushButton::clicked, this, [onRetry] { onRetry(); });
        col->addWidget(m_retry, 0, Qt::AlignHCenter);
    }
    col->addStretch(1);
}

// Centred in the same way as ReportEmptyState, so the message stays near the middle when one state
// replaces the other.
ReportLoadingState::ReportLoadingState(const QString& message, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reportLoadingState"));
    auto* col = new QVBoxLayout(this);
    col->addStretch(1);
    col->addWidget(new StatusAnimation(StatusAnimation::Kind::Loading, 48), 0, Qt::AlignHCenter);
    auto* text = label(message, 14, KitPalette::grey);
    text->setObjectName(QStringLiteral("loadingMessage"));
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    col->addStretch(1);
}

ReportStateView::ReportStateView(const QString& name, ReportDateBar* dateBar, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    QVBoxLayout* col = paddedColumn(this, 12, 12);
    // The bar goes into the outer column and not into the body, so it survives each change of
    // state with its dates and connections intact.
    if (dateBar) col->addWidget(dateBar);
    // A layout of its own for the body lets reportStateBody add to it without knowing whether
    // there is a date bar above. It takes all the remaining height.
    m_bodyHost = new QVBoxLayout;
    m_bodyHost->setContentsMargins(0, 0, 0, 0);
    col->addLayout(m_bodyHost, 1);
}

// The body parameter is a reference to the caller's pointer, which must start as null and is then
// kept pointing at the current body. A null return means the body is already complete and nothing
// should be added.
QVBoxLayout* reportStateBody(QVBoxLayout* host, QWidget*& body, const ReportViewState& state,
                             const ReportStateTexts& texts) {
    if (body) {
        // The old body may hold the Retry button whose click led to this call, so deleting it at
        // once would destroy the button while its handler is still running. Hiding it first frees
        // its space in the layout until the event loop deletes it.
        body->hide();
        body->deleteLater();
    }
    body = new QWidget;
    QVBoxLayout* col = paddedColumn(body, 0, 12);
    host->addWidget(body, 1);
    // The flags are tested in a fixed order: loading wins over failed, and failed over empty. A
    // retry that sets loading while failed is still true therefore shows the loading state.
    if (state.loading) {
        col->addWidget(new ReportLoadingState(texts.loading), 1);
        return nullptr;
    }
    if (state.failed) {
        // The wrapping lambda is never empty, so the failure state always has a Retry button;
        // without an onRetry callback a click on it does nothing. The callback is copied because
        // state may be gone by the time of the click.
        col->addWidget(new ReportEmptyState(texts.failed, [retry = state.onRetry] { if (retry) retry(); }), 1);
        return nullptr;
    }
    if (state.empty) {
        // No callback is passed, so the no-data state has no Retry button.
        col->addWidget(new ReportEmptyState(texts.empty), 1);
        return nullptr;
    }
    return col;
}

// Passes m_body by reference, so the member follows each replacement and the next call knows which
// body to remove.
QVBoxLayout* ReportStateView::stateBody(const ReportViewState& state, const ReportStateTexts& texts) {
    return reportStateBody(m_bodyHost, m_body, state, texts);
}
