/*
 * Lays out a budget's analysis as a control bar, a row of totals and a table of lines, and keeps
 * them in step with the controller. The constructor builds the widgets once; follow() then
 * rewrites their contents from the controller on each change, and followPrinting() swaps the print
 * button for a spinner. User actions go straight to the controller, and their results come back
 * through its signals. Several parts are matched by position alone: the totals with their labels,
 * the table's cells with its headings, and the stack's two pages.
 */
#include "widget/budgets/budget_analysis_page.h"

#include "controller/budgets/budget_analysis_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/budgets/budget_amount_delegate.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/kit_palette.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QColor kAnalysisGreen = KitPalette::green;
const QColor kAnalysisRed = KitPalette::red;

// Zero counts as favourable and is green, the same bound as the arrow in the table's variance
// cell.
QColor varianceColour(double v) { return v >= 0 ? kAnalysisGreen : kAnalysisRed; }
// One digit after the point: 12.34 becomes 12.3%.
QString oneDecimalPercent(double v) { return QString::number(v, 'f', 1) + QLatin1Char('%'); }

}  // namespace

BudgetAnalysisPage::BudgetAnalysisPage(BudgetAnalysisController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("BudgetAnalysisPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Without a controller the page stays an empty frame: no widgets are made and no signals
    // connected, and follow() returns at once.
    if (!controller) return;
    BudgetAnalysisController* c = controller;
    // The handlers below end with the page, but the controller may be destroyed before it; the
    // guard then turns null and a click does nothing.
    QPointer<BudgetAnalysisController> guard(c);

    auto* body = new QWidget;
    QVBoxLayout* col = paddedColumn(body, 12, 10);

    // Control bar.
    auto* bar = new QHBoxLayout;
    m_name = new QLabel;
    m_name->setObjectName(QStringLiteral("budgetNameChip"));
    m_name->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; border-radius: 12px; padding: 6px 12px; font-weight: bold;"));
    bar->addWidget(m_name);
    m_period = new QComboBox;
    m_period->setObjectName(QStringLiteral("budgetPeriod"));
    m_period->setPlaceholderText(translateDatabase("اختر الفترة", "Select Period"));
    bar->addWidget(m_period, 1);
    m_update = new QPushButton(AppIcons::icon(AppIcon::Refresh, KitPalette::navy, 18), translateDatabase("تحديث الفعلي", "Update Actual"));
    m_update->setObjectName(QStringLiteral("budgetUpdateActual"));
    bar->addWidget(m_update);
    m_print = new QPushButton(AppIcons::icon(AppIcon::Print, KitPalette::navy, 18), QString());
    m_print->setObjectName(QStringLiteral("budgetPrint"));
    m_print->setToolTip(translateDatabase("طباعة", "Print"));
    m_print->setFixedSize(36, 36);
    bar->addWidget(m_print);
    auto* spinner = new QProgressBar;
    // Equal ends of the range make the bar run as a busy sign, since no progress is known.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(36, 8);
    m_spinner = spinner;
    m_spinner->setObjectName(QStringLiteral("budgetPrintSpinner"));
    m_spinner->hide();
    bar->addWidget(m_spinner);
    col->addLayout(bar);
    // activated reports the user's choice alone, so follow() can set the period shown without
    // asking the controller to change it again. The entry's text is the period itself.
    connect(m_period, qOverload<int>(&QComboBox::activated), this, [this, guard](int i) {
        if (guard && i >= 0) guard->changePeriod(m_period->itemText(i));
    });
    // Queued, so the controller's work starts from the event loop, once the button has finished
    // handling its click.
    connect(m_update, &QPushButton::clicked, this, [guard] {
        if (guard) guard->updateActualAmounts();
    }, Qt::QueuedConnection);
    // Queued for the same reason, and here the button itself is hidden and disabled when printing
    // starts, which then does not happen inside its own click.
    connect(m_print, &QPushButton::clicked, this, [guard] {
        if (guard) guard->printReport();
    }, Qt::QueuedConnection);

    // Summary row.
    auto* summary = new QFrame;
    summary->setObjectName(QStringLiteral("budgetSummary"));
    summary->setStyleSheet(QStringLiteral("#budgetSummary { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; border-radius: 12px; }"));
    auto* sr = new QHBoxLayout(summary);
    sr->setContentsMargins(12, 10, 12, 10);
    // The order here is the order of shown[] in follow(): both are read by the index that picks
    // the label in m_totals, so a change in one needs the same change in the other.
    const QStringList labels = {translateDatabase("المخطط", "Budgeted"), translateDatabase("الفعلي", "Actual"),
                                translateDatabase("الانحراف", "Variance"), translateDatabase("النسبة %", "Ratio %")};
    for (int i = 0; i < 4; ++i) {
        // A rule goes before each column but the first, giving three rules between four columns.
        if (i > 0) {
            auto* ruleLine = new QFrame;
            ruleLine->setFrameShape(QFrame::VLine);
            ruleLine->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::white, 80)) + QStringLiteral(";"));
            sr->addWidget(ruleLine);
        }
        auto* sumCol = new QWidget;
        auto* v = new QVBoxLayout(sumCol);
        v->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(labels[i]);
        label->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::periwinkleLine) + QStringLiteral("; font-size: 11px;"));
        label->setAlignment(Qt::AlignCenter);
        v->addWidget(label);
        auto* valueRow = new QHBoxLayout;
        valueRow->addStretch(1);
        m_totals[i] = new QLabel;
        m_totals[i]->setObjectName(QStringLiteral("budgetTotal%1").arg(i));
        valueRow->addWidget(m_totals[i]);
        // The first three totals are amounts of money and get the currency symbol; the fourth is a
        // percentage.
        if (i < 3) valueRow->addWidget(new DynamicCurrencyImage(14, 14));
        valueRow->addStretch(1);
        v->addLayout(valueRow);
        sr->addWidget(sumCol, 1);
    }
    col->addWidget(summary);

    // Lines.
    auto* tableBox = new QWidget;
    auto* tv = new QVBoxLayout(tableBox);
    tv->setContentsMargins(0, 0, 0, 0);
    auto* strip = new QHBoxLayout;
    strip->addWidget(AppIcons::label(AppIcon::MenuBook, KitPalette::navy, 18));
    auto* heading = new QLabel(translateDatabase("بنود الموازنة", "Budget Lines"));
    heading->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    strip->addWidget(heading, 1);
    m_badge = new QLabel;
    m_badge->setObjectName(QStringLiteral("budgetLinesBadge"));
    m_badge->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; border-radius: 10px; padding: 2px 10px;"));
    strip->addWidget(m_badge);
    tv->addLayout(strip);
    // follow() appends its cells in this order, and the column names used below for the elastic
    // column and the delegates count on it too.
    m_table = new CustomDataTable({translateDatabase("رمز الحساب", "Code"), translateDatabase("اسم الحساب", "Account Name"),
                                   translateDatabase("مركز التكلفة", "Cost Center"), translateDatabase("المخطط", "Budgeted"),
                                   translateDatabase("الفعلي", "Actual"), translateDatabase("الانحراف", "Variance"),
                                   translateDatabase("النسبة %", "Ratio %")});
    m_table->setObjectName(QStringLiteral("budgetLinesTable"));
    m_table->setElasticColumn(Account);
    // A view does not take ownership of its delegates, so each gets the table as its parent and is
    // deleted with it. The two columns have a delegate each; the variance column keeps the table's
    // own and shows no symbol.
    m_table->setItemDelegateForColumn(Budgeted, new BudgetAmountDelegate(m_table));
    m_table->setItemDelegateForColumn(Actual, new BudgetAmountDelegate(m_table));
    tv->addWidget(m_table, 1);
    auto* noLinesBox = new QWidget;
    // At the top: the view's no-data picture stands centred over this box.
    auto* noLinesColumn = paddedColumn(noLinesBox, 24, 8);
    auto* noLinesIcon = new QLabel;
    noLinesIcon->setObjectName(QStringLiteral("budgetNoLinesIcon"));
    noLinesIcon->setPixmap(AppIcons::pixmap(AppIcon::Balance, KitPalette::grey, 64));
    noLinesIcon->setAlignment(Qt::AlignCenter);
    noLinesColumn->addWidget(noLinesIcon);
    m_noLines = new QLabel(translateDatabase("لا توجد بنود موازنة", "No budget lines"));
    m_noLines->setObjectName(QStringLiteral("budgetNoLines"));
    m_noLines->setAlignment(Qt::AlignCenter);
    m_noLines->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; font-size: 15px;"));
    noLinesColumn->addWidget(m_noLines);
    noLinesColumn->addStretch(1);
    m_stack = new QStackedWidget;
    // The order of adding gives the indexes follow() uses: 0 for the box without lines, 1 for the
    // table.
    m_stack->addWidget(noLinesBox);
    m_stack->addWidget(tableBox);
    m_view = new HandlingDataView(m_stack);
    col->addWidget(m_view, 1);

    MainLayoutArgs args{.showBackButton = true, .title = translateDatabase("تحليل الموازنة", "Budget Analysis")};
    // Online or local is read once, when the page is built; a later change of the controller does
    // not change the layout around it.
    root->addWidget(systemMainLayout(c->isOnline() ? AppSystem::Online : AppSystem::Local, body, args));
    // Connected only now that the widgets exist, because follow() writes to the labels, the table
    // and the stack without testing them.
    connect(c, &Controller::changed, this, &BudgetAnalysisPage::follow);
    connect(c, &BudgetAnalysisController::printingChanged, this, &BudgetAnalysisPage::followPrinting);
    // The signals tell of changes still to come, so the present state is read once by hand. That
    // covers a budget already loaded and a print already under way when the page opens.
    follow();
    followPrinting(c->isPrinting());
}

// The button and the spinner stand next to each other in the bar and are shown in turn, so one
// takes the other's place.
void BudgetAnalysisPage::followPrinting(bool printing) {
    m_print->setVisible(!printing);
    m_print->setEnabled(!printing);
    m_spinner->setVisible(printing);
}

// Rebuilds what is shown from the controller's present state instead of from what changed, so it
// can be called at any time and any number of times.
void BudgetAnalysisPage::follow() {
    if (!m_c) return;
    BudgetAnalysisController* c = m_c;
    const QString name = c->budget() ? c->budget()->budget_name.value_or(QString()) : QString();
    m_name->setText(name.isEmpty() ? translateDatabase("الموازنة", "Budget") : name);
    {
        // Clearing and filling the list moves its current index; the blocker keeps those moves
        // silent until the right period is set, and ends with this block.
        const QSignalBlocker block(m_period);
        m_period->clear();
        const QStringList periods = c->getAvailablePeriods();
        for (const QString& p : periods) m_period->addItem(p, p);
        // A selected period that is not in the list gives -1, which shows the placeholder and
        // leaves no entry bold.
        const int at = periods.indexOf(c->selectedPeriod());
        m_period->setCurrentIndex(at);
        if (at >= 0) {
            QFont bold = m_period->font();
            bold.setBold(true);
            m_period->setItemData(at, bold, Qt::FontRole);
        }
    }
    const BudgetAnalysisController::Totals& t = c->totals();
    const QColor vc = varianceColour(t.variance);
    // One entry for each label of the summary row, in the same order. The percentage takes the
    // colour of the variance, not of its own sign.
    const struct {
        QString text;
        QColor colour;
    } shown[4] = {{Money::text(t.budgeted), Qt::white},
                  {Money::text(t.actual), kAnalysisGreen},
                  {Money::text(t.variance), vc},
                  {oneDecimalPercent(t.variancePercentage), vc}};
    for (int i = 0; i < 4; ++i) {
        m_totals[i]->setText(shown[i].text);
        // Keeps the colour as a plain value on the label, beside the style sheet that paints it.
        m_totals[i]->setProperty("colorName", shown[i].colour.name());
        m_totals[i]->setStyleSheet(QStringLiteral("color: %1; font-size: 18px; font-weight: bold;").arg(shown[i].colour.name()));
    }

    const QList<BudgetAnalysisLine>& lines = c->lines();
    // The singular is for exactly one line; none reads "0 lines". Arabic uses the same word for
    // both.
    m_badge->setText(QString::number(lines.size()) + QLatin1Char(' ') +
                     (lines.size() == 1 ? translateDatabase("بند", "line") : translateDatabase("بند", "lines")));
    QList<TableRow> rows;
    rows.reserve(lines.size());
    const QString dash = QStringLiteral("—");
    // Returns a copy, so it may be given a temporary, as with the cost center below. An absent
    // name and an empty one both end as the dash.
    const auto textOr = [&dash](const QString& s) { return s.isEmpty() ? dash : s; };
    for (int i = 0; i < lines.size(); ++i) {
        const BudgetAnalysisLine& l = lines[i];
        const double budgeted = l.budgetedAmount;
        const double actual = l.actualAmount;
        const double variance = l.variance();
        const double ratio = l.ratio();
        const QColor colour = varianceColour(variance);
        TableCell center(textOr(l.costCenterName.value_or(QString())));
        center.foreground = KitPalette::Material::grey600;
        // The arrow tells the direction without relying on colour. A variance of 0 gets the upward
        // one, matching its green.
        TableCell varianceCell((variance >= 0 ? QStringLiteral("▲ ") : QStringLiteral("▼ ")) + Money::text(variance));
        varianceCell.foreground = colour;
        varianceCell.bold = true;
        // The row carries the line's index in lines(), and its cells follow the headings given to
        // the table. The ratio's badge puts the variance colour as text over a much lighter shade
        // of it.
        rows.append(TableRow{i,
                             {textOr(l.accountCode), textOr(l.accountName), center,
                              Money::text(budgeted), Money::text(actual), varianceCell,
                              TableCell::badged(oneDecimalPercent(ratio), colour.lighter(190), colour)}});
    }
    m_table->setRows(std::move(rows));
    // An empty result shows the page's own box, index 0, in place of a table with headings and no
    // rows.
    m_stack->setCurrentIndex(lines.isEmpty() ? 0 : 1);
    // A period without lines: the view's no-data message over the page's
    // own "No budget lines".
    m_view->setStatusRequest(c->statusRequest());
}
