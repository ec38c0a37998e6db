/*
 * Shows a summary of the listed returns before they are printed, then starts the printout and
 * follows it to its end. The controller's printing flag is the shared state: _executePrint sets
 * it, printingChanged brings it to followPrinting, which locks or unlocks the dialog, and reject
 * and mousePressEvent ask for it before they let the dialog go. The printout reports back through
 * a callback that may come after the dialog or the controller is gone, so it works with guarded
 * pointers only. Success closes the dialog through accept(), which is not blocked by the flag.
 */
#include "widget/returns_register/returns_print_results_dialog.h"

#include "controller/returns/returns_register_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Wrapping lets a long translation grow downwards in the panel, whose width is fixed.
QLabel* summaryText(const QString& text, bool strong = false) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setWordWrap(true);
    if (strong) l->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    return l;
}

}  // namespace

// The controller must not be null here: its rows, total, filters and printing state are read
// without a check. Later calls go through m_c, which turns null when the controller is destroyed.
ReturnsPrintResultsDialog::ReturnsPrintResultsDialog(ReturnsRegisterController* controller, QWidget* parent)
    : ItemPanelDialog(AppIcon::Print, txt("598"), 440, parent), m_c(controller) {
    setObjectName(QStringLiteral("returnsPrintResultsDialog"));
    panel()->setFixedWidth(432);
    // Taken once: the dialog shows what was listed when it opened.
    const qsizetype count = controller->filteredReturns.size();
    const double total = controller->filteredTotal();

    // The summary, filters and note share this one widget so that the printing layer can cover
    // them together. The button row is added to the body separately and stays uncovered, so the
    // print button's changed text remains visible.
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    auto* summary = new QFrame;
    summary->setObjectName(QStringLiteral("returnsPrintSummary"));
    summary->setStyleSheet(QStringLiteral("QFrame#returnsPrintSummary { background: ") + KitPalette::css(KitPalette::readOnlyFill) + QStringLiteral("; border-radius: 8px; }"));
    auto* s = new QVBoxLayout(summary);
    s->addWidget(summaryText(txt("599"), true));
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(summaryText(txt("522")));
    auto* countValue = summaryText(QString::number(count) + QLatin1Char(' ') + txt("600"), true);
    countValue->setObjectName(QStringLiteral("returnsPrintCount"));
    countRow->addWidget(countValue, 0, Qt::AlignTrailing);
    s->addLayout(countRow);
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(summaryText(txt("601")));
    totalRow->addStretch(1);
    auto* totalValue = summaryText(Money::text(total), true);
    totalValue->setObjectName(QStringLiteral("returnsPrintTotal"));
    totalRow->addWidget(totalValue);
    totalRow->addWidget(new DynamicCurrencyImage(18, 18));
    s->addLayout(totalRow);
    col->addWidget(summary);

    // The filters that made the shown rows, not choices not (or no longer) applied.
    if (controller->hasAppliedFilters()) {
        // "all" and an empty search mean no restriction and get no line. With period "week",
        // method "all" and search "12", two lines appear: the period and the search. The period is
        // stored as a code and needs _getDateFilterText, while the method is shown as the word it
        // is stored under.
        const QVariantMap applied = controller->filterMap();
        const QString period = applied.value(QStringLiteral("date_filter")).toString();
        const QString method = applied.value(QStringLiteral("refund_method")).toString();
        const QString search = applied.value(QStringLiteral("search")).toString();
        auto* heading = summaryText(txt("602"), true);
        heading->setObjectName(QStringLiteral("returnsPrintFiltersHeading"));
        col->addWidget(heading);
        if (period != QLatin1String("all")) col->addWidget(_buildFilterInfo(txt("587"), _getDateFilterText(period)));
        if (method != QLatin1String("all")) col->addWidget(_buildFilterInfo(txt("511"), method));
        if (!search.isEmpty()) col->addWidget(_buildFilterInfo(txt("230"), search));
    }
    auto* note = new QFrame;
    note->setObjectName(QStringLiteral("returnsPrintNote"));
    note->setStyleSheet(QStringLiteral("QFrame#returnsPrintNote { background: ") + KitPalette::css(KitPalette::hoverWash) + QStringLiteral("; border-radius: 8px; }"));
    auto* n = new QHBoxLayout(note);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Info, KitPalette::navy, 18));
    n->addWidget(icon, 0, Qt::AlignTop);
    n->addWidget(summaryText(txt("603")), 1);
    col->addWidget(note);
    body()->addWidget(content);

    // The printing layer over the content.
    m_layer = new QFrame(content);
    // The layer is a child of the content but is not in its layout, so nothing sizes it
    // automatically; followPrinting sets its geometry when printing starts.
    m_layer->setObjectName(QStringLiteral("returnsPrintingLayer"));
    m_layer->setStyleSheet(QStringLiteral("QFrame#returnsPrintingLayer { background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::white, 230)) + QStringLiteral("; }"));
    auto* l = new QVBoxLayout(m_layer);
    auto* printing = new QLabel(txt("505"));
    printing->setAlignment(Qt::AlignCenter);
    l->addWidget(printing);
    m_layer->hide();

    auto* row = new QHBoxLayout;
    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("returnsPrintCancel"));
    m_print = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white, 18), txt("319"));
    m_print->setObjectName(QStringLiteral("returnsPrintStart"));
    m_print->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; font-weight: bold; "
                                          "padding: 8px 18px; border-radius: 8px; } QPushButton:disabled { "
                                          "background: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; }"));
    row->addWidget(m_cancel);
    row->addStretch(1);
    row->addWidget(m_print);
    body()->addLayout(row);

    // This goes to the class's own reject(), so the check for a running printout applies to the
    // button as well.
    connect(m_cancel, &QPushButton::clicked, this, &ReturnsPrintResultsDialog::reject);
    connect(m_print, &QPushButton::clicked, this, &ReturnsPrintResultsDialog::_executePrint);
    connect(controller, &ReturnsRegisterController::printingChanged, this, &ReturnsPrintResultsDialog::followPrinting);
    // The signal only tells of later changes, so the present state is applied once by hand. A
    // dialog opened while a printout is already running starts locked. All the widgets that
    // followPrinting touches must exist by now.
    followPrinting(controller->isPrinting());
}

ReturnsPrintResultsDialog* ReturnsPrintResultsDialog::showFor(ReturnsRegisterController* controller, QWidget* from) {
    auto* dialog = new ReturnsPrintResultsDialog(controller);
    dialog->openOver(from);
    return dialog;
}

// The text keys are the same ones the filter dialog uses for its period entries; change them
// together, or the summary will name a period differently from the box it was picked in.
QString ReturnsPrintResultsDialog::_getDateFilterText(const QString& period) {
    if (period == QLatin1String("today")) return txt("567");
    if (period == QLatin1String("week")) return txt("589");
    if (period == QLatin1String("month")) return txt("590");
    return txt("588");
}

QWidget* ReturnsPrintResultsDialog::_buildFilterInfo(const QString& label, const QString& value) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("returnsPrintFilterLine"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(4, 0, 4, 0);
    auto* bullet = new QLabel(QStringLiteral("•"));
    row->addWidget(bullet);
    auto* name = new QLabel(label + QStringLiteral(": "));
    name->setStyleSheet(QStringLiteral("font-size: 12pt; color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral(";"));
    row->addWidget(name);
    auto* v = new QLabel(value);
    v->setObjectName(QStringLiteral("returnsPrintFilterValue"));
    v->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: 600;"));
    row->addWidget(v);
    row->addStretch(1);
    return w;
}

// Called with true and false alike, so each property is set both ways and the dialog returns to
// its normal look after a failed printout. The layer takes the content's current size before it is
// shown, and raise() puts it above its sibling widgets.
void ReturnsPrintResultsDialog::followPrinting(bool printing) {
    m_cancel->setEnabled(!printing);
    m_print->setEnabled(!printing);
    m_print->setText(printing ? txt("505") : txt("319"));
    if (printing && m_layer->parentWidget()) m_layer->setGeometry(m_layer->parentWidget()->rect());
    m_layer->setVisible(printing);
    if (printing) m_layer->raise();
}

// A request to dismiss the dialog is dropped while the printout runs. Once the controller is gone
// m_c is null and the dialog can be closed again.
void ReturnsPrintResultsDialog::reject() {
    if (m_c && m_c->isPrinting()) return;
    ItemPanelDialog::reject();
}

// Presses do not reach the base class during a printout, so nothing it does with a click can
// happen then.
void ReturnsPrintResultsDialog::mousePressEvent(QMouseEvent* e) {
    if (m_c && m_c->isPrinting()) return;
    ItemPanelDialog::mousePressEvent(e);
}

// The flag is checked and then set before the printout is started, so a second call made meanwhile
// returns at once instead of starting another one.
void ReturnsPrintResultsDialog::_executePrint() {
    if (!m_c || m_c->isPrinting()) return;
    m_c->setPrinting(true);
    // The callback captures these copies rather than this, because the dialog or the controller
    // may be deleted before the printout reports back. Each one turns null by itself when its
    // object goes.
    QPointer<ReturnsPrintResultsDialog> self(this);
    QPointer<ReturnsRegisterController> c(m_c);
    m_c->printFilteredResults([self, c](const QString& error) {
        if (!c) return;
        // An empty text means success. On failure the flag is cleared before the message is shown,
        // which gives the buttons back, and the dialog is left open for another try. The message
        // does not depend on the dialog still being there.
        if (!error.isEmpty()) {
            qWarning().noquote() << QStringLiteral("❌ ") + error;
            c->setPrinting(false);
            CustomDefaultDialogs::error(txt("105"), txt("604") + error);
            return;
        }
        // The controller is the timer's context, so the timer does nothing if the controller is
        // destroyed during the pause. The flag is cleared even when the dialog has gone, since the
        // register page disables its print button by the same flag.
        QTimer::singleShot(c->printPauseMs(), c.data(), [self, c] {
            if (c) c->setPrinting(false);
            if (self) self->accept();
        });
    });
}
