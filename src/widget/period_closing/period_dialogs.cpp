/*
 * Builds the four period dialogs from the values handed in and keeps nothing between calls. The
 * three read-only ones share a path: frameDialog makes the card and hands back an empty column,
 * the function fills it from its view, and openWithRowsOnTop ends it with a stretch and opens the
 * dialog, so rows must be added before that call. The reopen dialog builds its own card because it
 * takes input, and its Reopen button closes it only when the controller accepts the text. A view's
 * online flag chooses between two presentations. Totals are shown as the view gives them, not
 * summed here.
 */
#include "widget/period_closing/period_dialogs.h"

#include "controller/period_closing/period_closing_controller.h"
#include "widget/general/app_icons.h"
#include "widget/general/fitting_scroll_area.h"
#include "widget/items/item_panel_dialog.h"
#include "core/functions/money.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

using PeriodClosingLook::tr2;

namespace {

const QColor kInk = KitPalette::darkNavy;
const QColor kGrey = KitPalette::grey;
const QColor kBorder = KitPalette::steelLine;

// The size that dialog widths and heights are worked out from. Without a widget it falls back to
// 1366 x 768, so the sums below still have numbers to work with.
QSize windowSize(QWidget* from) {
    QWidget* w = from ? from->window() : nullptr;
    return w ? w->size() : QSize(1366, 768);
}

// The card with its content area (a share of the window) and its Close button.
ItemPanelDialog* frameDialog(AppIcon icon, const QString& title, double widthShare, QWidget* from, QVBoxLayout** body,
                             const char* name) {
    // Width is a share of the window plus 48 px, capped to leave 32 px free. For a 1366 px window
    // and a share of 0.5 that is 683 + 48 = 731, well under the cap of 1334; the cap keeps the
    // card inside a narrow window.
    const QSize window = windowSize(from);
    const int cardWidth = qMin(int(window.width() * widthShare) + 48, window.width() - 32);
    auto* dlg = new ItemPanelDialog(icon, title, cardWidth);
    dlg->setObjectName(QString::fromLatin1(name));
    // A window 768 px high allows 537 + 140 = 677 px; beyond the limit the rows scroll inside the
    // card.
    dlg->setPanelMaxHeight(int(window.height() * 0.7) + 140);
    dlg->panel()->setMinimumWidth(cardWidth);
    auto* scroll = new FittingScrollArea;
    // The content is resized with the viewport, so rows follow the card's width and the horizontal
    // bar can stay off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("periodDialogContent"));
    // The selector names this one widget, so the background does not cascade to the labels and
    // frames placed in it.
    content->setStyleSheet(QStringLiteral("QWidget#periodDialogContent { background: ") + KitPalette::css(KitPalette::cream) + QStringLiteral("; }"));
    *body = new QVBoxLayout(content);
    (*body)->setContentsMargins(4, 4, 4, 4);
    (*body)->setSpacing(8);
    // The content must have its layout before setWidget, or Qt would not show it. From here the
    // scroll area owns the content and, through it, the rows the caller adds to *body.
    scroll->setWidget(content);
    dlg->body()->addWidget(scroll);
    QPointer<ItemPanelDialog> d(dlg);
    dlg->addFooterButton(tr2("Close", "إغلاق"), [d] {
        if (d) d->accept();
    });
    return dlg;
}

// Opens a frame made by frameDialog, its rows kept at the top of the content.
void openWithRowsOnTop(ItemPanelDialog* dlg, QVBoxLayout* body, QWidget* from) {
    // The stretch has to come last: it takes the spare height that would otherwise be spread
    // between the rows. A row added after it would sink to the bottom.
    body->addStretch(1);
    dlg->openOver(from);
}

// Makes a label with its own text colour and font. A pointDelta of 0 keeps the default size, and a
// null name leaves the object name unset.
QLabel* coloured(const QString& text, const QColor& color, bool bold = false, int pointDelta = 0, const char* name = nullptr) {
    auto* l = new QLabel(text);
    if (name) l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(bold);
    if (pointDelta) f.setPointSize(f.pointSize() + pointDelta);
    l->setFont(f);
    QPalette p = l->palette();
    // WindowText is the role a QLabel draws its text with. The colour goes in by palette, not
    // style sheet, and its name is repeated in the colorName property so that it can be read back
    // from the label.
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setProperty("colorName", color.name());
    return l;
}

// Label at the start, value at the end.
QWidget* lineOf(QLabel* label, QLabel* value) {
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(value);
    return w;
}

QFrame* divider() {
    auto* f = new QFrame;
    f->setFrameShape(QFrame::HLine);
    f->setStyleSheet(KitPalette::textSheet(KitPalette::paleBlue));
    return f;
}

// The net result: profit (0 or more) green, loss red, the absolute amount.
QFrame* resultBox(const QString& profit, const QString& loss, double net, bool large, const char* name) {
    // Zero counts as profit. The sign is carried by the wording and the colour alone: a net of
    // -250 shows the loss text in red with the amount 250.
    const bool gain = net >= 0;
    const QColor color = gain ? PeriodClosingLook::kOpen : PeriodClosingLook::kLocked;
    auto* box = new QFrame;
    box->setObjectName(QString::fromLatin1(name));
    // QLabel is itself a QFrame, so a plain QFrame rule would also draw this border around the two
    // labels inside. The #name selector limits it to the box, which is why the object name is set
    // first.
    box->setStyleSheet(QStringLiteral("QFrame#%1 { border: 2px solid %2; border-radius: 10px; }").arg(box->objectName(), color.name()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(coloured(gain ? profit : loss, color, true, large ? 2 : 0, "resultLabel"));
    row->addStretch(1);
    row->addWidget(coloured(Money::text(std::abs(net)), color, true, large ? 4 : 2, "resultAmount"));
    return box;
}

}  // namespace

namespace PeriodDialogs {

// Asks for the reason and hands it to the controller with periodId. The dialog does not check the
// text itself: submitReopenReason's answer decides whether it closes.
void showReopenReason(PeriodClosingController* controller, qint64 periodId, QWidget* from) {
    auto* dlg = new ItemPanelDialog(AppIcon::Undo, tr2("Reopen Period", "إعادة فتح الفترة"), 480);
    dlg->setObjectName(QStringLiteral("reopenReasonDialog"));
    // A stray click beside the card must not throw away a half-typed reason.
    dlg->setClosesOnOutsideTap(false);
    auto* prompt = new QLabel(tr2("Please enter a reason for reopening:", "يرجى إدخال سبب إعادة الفتح:"));
    prompt->setWordWrap(true);
    dlg->body()->addWidget(prompt);
    auto* reason = new QPlainTextEdit;
    reason->setObjectName(QStringLiteral("reopenReason"));
    reason->setPlaceholderText(tr2("Reason", "السبب"));
    // Online gets three lines, otherwise two, also when there is no controller. With a line
    // spacing of 16 px the box is 16 * 3 + 18 = 66 px high, or 50 px for two lines.
    const int lines = controller && controller->isOnline() ? 3 : 2;
    reason->setFixedHeight(reason->fontMetrics().lineSpacing() * lines + 18);
    reason->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid ") + KitPalette::css(KitPalette::steelLine) + QStringLiteral("; border-radius: 8px; padding: 4px; }"));
    dlg->body()->addWidget(reason);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(tr2("Cancel", "إلغاء"));
    cancel->setObjectName(QStringLiteral("reopenCancel"));
    auto* confirm = new QPushButton(tr2("Reopen", "إعادة فتح"));
    confirm->setObjectName(QStringLiteral("reopenConfirm"));
    confirm->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; padding: 8px 12px; }"));
    cancel->setStyleSheet(QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::steelLine) + QStringLiteral("; border-radius: 8px; padding: 8px 12px; }"));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(confirm, 1);
    dlg->body()->addLayout(buttons);
    QPointer<ItemPanelDialog> d(dlg);
    // The dialog opens without waiting, so the controller may be destroyed while it is still on
    // screen. The guarded pointer turns null then and the click below does nothing.
    QPointer<PeriodClosingController> c(controller);
    QObject::connect(cancel, &QPushButton::clicked, dlg, [d] {
        if (d) d->reject();
    });
    QObject::connect(confirm, &QPushButton::clicked, dlg, [d, c, periodId, reason] {
        if (!d || !c) return;
        // On false the dialog stays open with the typed text in place, so the user can correct it
        // and try again. The bare reason pointer is usable here because the editor belongs to the
        // dialog, which was checked just above.
        if (c->submitReopenReason(periodId, reason->toPlainText())) d->accept();
    });
    dlg->openOver(from);
    // Focus is given after opening, so that typing can start at once in the box and not on a
    // button.
    reason->setFocus();
}

void showClosingLog(const ClosingLogView& v, QWidget* from) {
    QVBoxLayout* body = nullptr;
    ItemPanelDialog* dlg = frameDialog(AppIcon::History, v.title, 0.5, from, &body, "closingLogDialog");
    // With no rows the loop below adds nothing, so this text is all the dialog shows.
    if (v.rows.isEmpty()) {
        QLabel* empty = coloured(v.emptyText, kGrey, false, 0, "closingLogEmpty");
        if (v.online) empty->setAlignment(Qt::AlignCenter);
        body->addWidget(empty);
    }
    for (const ClosingLogView::Row& r : v.rows) {
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("closingLogCard"));
        const QColor light = KitPalette::mix(KitPalette::white, r.color, 0.3);
        // Online cards have an outline tinted from the row's colour, the others a plain filled
        // background. Both use the #name selector because the labels inside are QFrames too and
        // would take the same border or fill.
        card->setStyleSheet(v.online ? QStringLiteral("QFrame#closingLogCard { border: 1px solid %1; border-radius: 10px; }").arg(light.name())
                                     : (QStringLiteral("QFrame#closingLogCard { background: ") + KitPalette::css(KitPalette::cream) + QStringLiteral("; border-radius: 10px; }")));
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(10, 8, 10, 8);
        auto* badge = new QLabel;
        // A fixed 36 px square with the 18 px radius set below makes a circle.
        badge->setFixedSize(36, 36);
        badge->setAlignment(Qt::AlignCenter);
        if (v.online) {
            const QColor pale = KitPalette::mix(KitPalette::white, r.color, 0.15);
            badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 18px;").arg(pale.name()));
            // Close and lock share the padlock, so the title has to tell them apart. An action not
            // listed here gets the info icon.
            const AppIcon icon = r.action == QLatin1String("close")    ? AppIcon::Lock
                                 : r.action == QLatin1String("reopen") ? AppIcon::Undo
                                 : r.action == QLatin1String("lock")   ? AppIcon::Lock
                                                                       : AppIcon::Info;
            badge->setPixmap(AppIcons::icon(icon, r.color, 20).pixmap(20, 20));
        } else {
            // The title's first character stands in for an icon; an empty title gives an empty
            // circle.
            badge->setText(r.title.left(1));
            badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 18px; font-weight: bold;").arg(r.color.name()));
        }
        row->addWidget(badge);
        auto* texts = new QVBoxLayout;
        texts->addWidget(coloured(r.title, r.color, true, 0, "closingLogTitle"));
        if (v.online) {
            texts->addWidget(coloured(r.date, kInk, false, 0, "closingLogDate"));
            if (!r.reason.isEmpty()) texts->addWidget(coloured(r.reason, kGrey, false, -1, "closingLogReason"));
        } else {
            // Date and reason share one wrapping label here, so an empty reason leaves its line
            // blank. The online branch leaves the reason label out instead.
            QLabel* detail = coloured(r.date + QLatin1Char('\n') + r.reason, kInk, false, 0, "closingLogDetail");
            detail->setWordWrap(true);
            texts->addWidget(detail);
        }
        row->addLayout(texts, 1);
        body->addWidget(card);
    }
    openWithRowsOnTop(dlg, body, from);
}

void showPeriodSummary(const PeriodSummaryView& v, QWidget* from) {
    QVBoxLayout* body = nullptr;
    ItemPanelDialog* dlg = frameDialog(AppIcon::PieChart, v.title, v.online ? 0.5 : 0.55, from, &body, "periodSummaryDialog");
    // Adds one caption and value line to the body. It captures by reference, so it may only be
    // used inside this function, before the dialog is opened.
    const auto info = [&](const QString& label, const QString& value, const char* name) {
        body->addWidget(lineOf(coloured(label, kGrey), coloured(value, kInk, true, 0, name)));
    };
    info(tr2("From:", "من:"), v.from, "summaryFrom");
    info(tr2("To:", "إلى:"), v.to, "summaryTo");
    info(v.online ? tr2("Entries count:", "عدد القيود:") : tr2("Entries:", "عدد القيود:"), QString::number(v.entries), "summaryEntries");
    body->addWidget(divider());
    const QColor green = PeriodClosingLook::kOpen;
    const QColor red = PeriodClosingLook::kLocked;
    // An account's line (bold for a total) in its section's colour.
    const auto amountLine = [](const QString& label, double amount, const QColor& colour, bool total, const char* name) {
        return lineOf(coloured(label, total ? colour : kInk, total), coloured(Money::text(amount), colour, total, 0, name));
    };
    // Takes the column to add to because the result ends the body itself in one layout and the
    // tinted panel in the other.
    const auto netResult = [&v](QVBoxLayout* col) {
        col->addWidget(divider());
        col->addWidget(resultBox(tr2("Net Profit", "صافي الربح"), tr2("Net Loss", "صافي الخسارة"), v.netIncome, true, "periodResult"));
    };
    // This layout lists each account under its heading; the online one shows only the two totals
    // and the result. A section without accounts still gets its heading and its total.
    if (!v.online) {
        body->addWidget(coloured(tr2("Revenues", "الإيرادات"), green, true, 1, "revenuesHeading"));
        for (const PeriodSummaryView::Account& a : v.revenues) body->addWidget(amountLine(a.name, a.total, green, false, "revenueAmount"));
        // The total comes from the view and is not added up from the account lines above, so the
        // two agree only if the view was filled consistently.
        body->addWidget(amountLine(tr2("Total Revenues", "إجمالي الإيرادات"), v.totalRevenue, green, true, "totalRevenue"));
        body->addSpacing(8);
        body->addWidget(coloured(tr2("Expenses", "المصروفات"), red, true, 1, "expensesHeading"));
        for (const PeriodSummaryView::Account& a : v.expenses) body->addWidget(amountLine(a.name, a.total, red, false, "expenseAmount"));
        body->addWidget(amountLine(tr2("Total Expenses", "إجمالي المصروفات"), v.totalExpenses, red, true, "totalExpenses"));
        netResult(body);
    } else {
        auto* panel = new QFrame;
        panel->setObjectName(QStringLiteral("summaryTable"));
        panel->setStyleSheet(QStringLiteral("QFrame#summaryTable { background: ") + KitPalette::css(KitPalette::rowWash) + QStringLiteral("; border-radius: 10px; }"));
        auto* col = new QVBoxLayout(panel);
        col->addWidget(coloured(tr2("Financial Summary", "ملخص مالي"), PeriodClosingLook::kNavy, true, 1));
        col->addWidget(divider());
        col->addWidget(amountLine(tr2("Total Revenue", "إجمالي الإيرادات"), v.totalRevenue, green, true, "totalRevenue"));
        col->addWidget(amountLine(tr2("Total Expenses", "إجمالي المصروفات"), v.totalExpenses, red, true, "totalExpenses"));
        netResult(col);
        body->addWidget(panel);
    }
    openWithRowsOnTop(dlg, body, from);
}

void showFiscalYearSummary(const FiscalYearSummaryView& v, QWidget* from) {
    QVBoxLayout* body = nullptr;
    // The same width shares, 0.65 and 0.6, are used again for the column widths below; change them
    // together.
    ItemPanelDialog* dlg = frameDialog(AppIcon::BarChart, v.title, v.online ? 0.65 : 0.6, from, &body, "fiscalYearSummaryDialog");
    // The dialog is the model's parent because setModel does not take ownership: this way the
    // model lives as long as the table and goes with the dialog.
    auto* model = new QStandardItemModel(int(v.rows.size()), 5, dlg);
    model->setHorizontalHeaderLabels({tr2("Period", "الفترة"), tr2("Revenue", "إيرادات"), tr2("Expenses", "مصروفات"), tr2("Net", "صافي"),
                                      tr2("Status", "الحالة")});
    const auto cell = [&](int r, int c, const QString& text, const QColor& color) {
        auto* item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(false);
        // An invalid colour, as passed for the period name, keeps the table's default text colour.
        if (color.isValid()) item->setForeground(color);
        model->setItem(r, c, item);
    };
    for (int r = 0; r < v.rows.size(); ++r) {
        const FiscalYearSummaryView::Row& row = v.rows[r];
        // The rows round to whole numbers; the totals below keep the cents.
        cell(r, 0, row.name, QColor());
        cell(r, 1, QString::number(row.revenue, 'f', 0), PeriodClosingLook::kOpen);
        cell(r, 2, QString::number(row.expenses, 'f', 0), PeriodClosingLook::kLocked);
        // The colour is chosen from the exact value, not the rounded text: -0.4 rounds to zero but
        // is still red.
        cell(r, 3, QString::number(row.net, 'f', 0), row.net >= 0 ? PeriodClosingLook::kOpen : PeriodClosingLook::kLocked);
        cell(r, 4, row.statusName, row.statusColor);
    }
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("fiscalYearTable"));
    table->setModel(model);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(28);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The outer parentheses matter: arg must run on the joined sheet. Without them it would fill
    // only the last piece, and the %1 marks in the first would stay as text.
    table->setStyleSheet((QStringLiteral("QTableView { gridline-color: %1; border: 1px solid %1; font-size: 12px; }"
                                        "QHeaderView::section { background: ") + KitPalette::css(KitPalette::blueMist) + QStringLiteral("; font-weight: bold; border: 1px solid %1; }"))
                             .arg(kBorder.name()));
    // Tall enough for every row, since the table's own scroll bars are off and the dialog's scroll
    // area does the scrolling. The 28 must match the section size set above: 12 rows need 336 px,
    // plus the header and 4 px.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + 28 * int(v.rows.size()) + 4);
    // Relative widths 2, 1.5, 1.5, 1.5, 1 over the table's width.
    const int width = qMin(int(windowSize(from).width() * (v.online ? 0.65 : 0.6)), windowSize(from).width() - 80) - 24;
    const double weights[] = {2, 1.5, 1.5, 1.5, 1};
    // Interactive mode is needed for setColumnWidth to count; a stretching or content-fitting
    // header would override the widths.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < 5; ++c) table->setColumnWidth(c, int(width * weights[c] / 7.5) - 2);
    // The last column takes up what rounding and the 2 px deductions left over.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->addWidget(table);

    auto* totals = new QFrame;
    totals->setObjectName(QStringLiteral("yearTotals"));
    const QColor result = v.net >= 0 ? PeriodClosingLook::kOpen : PeriodClosingLook::kLocked;
    totals->setStyleSheet(QStringLiteral("QFrame#yearTotals { border: 2px solid %1; border-radius: 10px; }").arg(result.name()));
    auto* col = new QVBoxLayout(totals);
    col->addWidget(lineOf(coloured(tr2("Total Year Revenue:", "إجمالي إيرادات السنة:"), kInk),
                          coloured(Money::text(v.revenue), PeriodClosingLook::kOpen, true, 0, "yearRevenue")));
    col->addWidget(lineOf(coloured(tr2("Total Year Expenses:", "إجمالي مصروفات السنة:"), kInk),
                          coloured(Money::text(v.expenses), PeriodClosingLook::kLocked, true, 0, "yearExpenses")));
    col->addWidget(divider());
    // Only the English word order differs between the two systems; the Arabic is the same.
    const QString profit = v.online ? tr2("Net Year Profit:", "صافي ربح السنة:") : tr2("Year Net Profit:", "صافي ربح السنة:");
    const QString loss = v.online ? tr2("Net Year Loss:", "صافي خسارة السنة:") : tr2("Year Net Loss:", "صافي خسارة السنة:");
    col->addWidget(lineOf(coloured(v.net >= 0 ? profit : loss, result, true, 2, "yearResultLabel"),
                          coloured(Money::text(std::abs(v.net)), result, true, 2, "yearResult")));
    body->addWidget(totals);
    openWithRowsOnTop(dlg, body, from);
}

}  // namespace PeriodDialogs
