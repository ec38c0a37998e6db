/*
 * Lays out the balance sheet as cards in one column, from a Spec of ready figures and a view
 * state. apply first passes the state to stateBody; if it gets a column back, it adds the balance
 * banner, the main totals, the asset cards, then liabilities and equity. Account cards hand their
 * rows to an AccountListView, with BalanceSheetFigures::rowAmount as the way to read an amount. No
 * sum is worked out here: totals and the balanced verdict are taken from the figures as they come.
 */
#include "widget/accounts_financial_reports/balance_sheet_base_view.h"

#include "data/domain/financial_reports/accounts_statements.h"
#include "core/localization/my_translation.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "widget/accounts_financial_reports/account_list_view.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/general/accent_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {


// A null count means no count label at all, which is what EquityCard asks for with QString(). The
// text "0" is not null, so an empty sub-section still shows its zero.
QHBoxLayout* cardHeader(const QString& title, const QColor& accent, const QString& count) {
    auto* row = new QHBoxLayout;
    row->addWidget(accentBar(accent, 20));
    auto* t = new QLabel(title);
    t->setObjectName(QStringLiteral("cardTitle"));
    t->setStyleSheet(QStringLiteral("color:%1;font-size:14px;font-weight:bold;background:transparent;").arg(accent.name()));
    row->addWidget(t, 1);
    if (!count.isNull()) {
        auto* n = new QLabel(count);
        n->setObjectName(QStringLiteral("cardCount"));
        n->setStyleSheet(QStringLiteral("color:") + KitPalette::css(KitPalette::grey) + QStringLiteral(";font-size:13px;background:transparent;"));
        row->addWidget(n);
    }
    return row;
}

// The parent must really be a QFrame, as the cast is unchecked; both callers pass themselves. The
// style is bound to the object name because QLabel is a QFrame too, and a bare QFrame rule would
// also draw the border round the labels inside.
QFrame* cardFrame(QWidget* parent, const char* name) {
    auto* f = static_cast<QFrame*>(parent);
    f->setObjectName(QLatin1String(name));
    f->setStyleSheet((QStringLiteral("QFrame#%1{background:white;border:1px solid ") + KitPalette::css(KitPalette::softLine) + QStringLiteral(";border-radius:12px;}")).arg(QLatin1String(name)));
    return f;
}

}  // namespace

SubSectionCard::SubSectionCard(const QString& title, const QVariantList& accounts, const QColor& accent,
                               const QString& emptyText, QWidget* parent)
    : QFrame(parent) {
    cardFrame(this, "subSectionCard");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 10, 12, 10);
    col->addLayout(cardHeader(title, accent, QString::number(accounts.size())));
    // With no rows the card ends here, holding just the header with its 0 and the given text.
    if (accounts.isEmpty()) {
        auto* e = new QLabel(emptyText);
        e->setObjectName(QStringLiteral("cardEmpty"));
        e->setStyleSheet(QStringLiteral("color:") + KitPalette::css(KitPalette::grey) + QStringLiteral(";font-size:13px;padding:8px;background:transparent;"));
        col->addWidget(e);
        return;
    }
    // The accent is passed on as the rows' colour. The amount reader is a plain function pointer,
    // so it can't be a lambda with captures.
    col->addWidget(new AccountListView(accounts, accent, &BalanceSheetFigures::rowAmount));
}

// Zero counts as profit. A value that is no number fails the comparison and gets the loss caption.
QString EquityCard::netIncomeCaption(double netIncome) {
    return netIncome >= 0 ? translateDatabase("صافي الربح للفترة", "Net Profit for the Period")
                          : translateDatabase("صافي الخسارة للفترة", "Net Loss for the Period");
}

// The result of the period stands below the accounts as a line of its own and is shown even when
// there are none. In that case no empty text appears, unlike in SubSectionCard.
EquityCard::EquityCard(const QVariantList& accounts, double netIncome, QWidget* parent) : QFrame(parent) {
    cardFrame(this, "equityCard");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 10, 12, 10);
    col->addLayout(cardHeader(translateDatabase("حقوق الملكية", "Equity"), KitPalette::blue, QString()));
    if (!accounts.isEmpty()) col->addWidget(new AccountListView(accounts, KitPalette::blue, &BalanceSheetFigures::rowAmount));
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:") + KitPalette::css(KitPalette::softLine) + QStringLiteral(";"));
    col->addWidget(line);
    // The same test as in netIncomeCaption, and the two must stay alike: 0 gives green with the
    // profit caption, -250 gives red with the loss caption.
    const QColor c = netIncome >= 0 ? KitPalette::green : KitPalette::red;
    auto* row = new QHBoxLayout;
    auto* dot = new QLabel(QStringLiteral("●"));
    dot->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(c.name()));
    row->addWidget(dot);
    auto* caption = new QLabel(netIncomeCaption(netIncome));
    caption->setObjectName(QStringLiteral("equityNetCaption"));
    caption->setStyleSheet(QStringLiteral("color:") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";font-size:13px;background:transparent;"));
    row->addWidget(caption, 1);
    auto* amount = new QLabel(FinancialReportHelpers::formatAmount(netIncome));
    amount->setObjectName(QStringLiteral("equityNetAmount"));
    amount->setStyleSheet(QStringLiteral("color:%1;font-size:13px;font-weight:bold;background:transparent;").arg(c.name()));
    row->addWidget(amount);
    col->addLayout(row);
}

BalanceSheetBaseView::BalanceSheetBaseView(Spec s, ReportDateBar* dateBar, QWidget* parent)
    : ReportStateView(QStringLiteral("BalanceSheetBaseView"), dateBar, parent) {
    // The first Spec takes the same path as later ones, so a new view has its content before it is
    // shown.
    apply(std::move(s));
}

// Nothing is updated in place: whenever there is a column, a full new set of widgets is added to
// it, so this relies on stateBody handing out an empty one.
void BalanceSheetBaseView::apply(Spec s) {
    QVBoxLayout* col = stateBody(s.state,
                                 {translateDatabase("جاري تحميل الميزانية العمومية...", "Loading balance sheet..."),
                                  translateDatabase("حدث خطأ في تحميل البيانات", "An error occurred while loading data"),
                                  translateDatabase("لا توجد بيانات للميزانية العمومية", "No balance sheet data available")});
    if (!col) return;
    // f refers into the by-value parameter s and ends with this call, so nothing that outlives the
    // call may keep the reference.
    const BalanceSheetFigures& f = s.figures;
    col->addWidget(new BalanceStatusBanner(f.isBalanced, f.totalAssets, f.totalLiabilitiesAndEquity,
                                           translateDatabase("الأصول", "Assets"),
                                           translateDatabase("الخصوم + الملكية", "Liabilities + Equity"),
                                           translateDatabase("الميزانية متوازنة ✓", "Balance Sheet is Balanced ✓"),
                                           translateDatabase("الميزانية غير متوازنة ⚠️", "Balance Sheet is Unbalanced ⚠️")));
    auto* cards = new QHBoxLayout;
    cards->addWidget(new ReportKpiCard(translateDatabase("إجمالي الأصول", "Total Assets"), f.totalAssets, KitPalette::navy, AppIcon::Bank));
    cards->addWidget(new ReportKpiCard(translateDatabase("إجمالي الخصوم", "Total Liabilities"), f.totalLiabilities,
                                       KitPalette::gold, AppIcon::Payments));
    cards->addWidget(new ReportKpiCard(translateDatabase("حقوق الملكية", "Equity"), f.totalEquity, KitPalette::blue, AppIcon::People));
    col->addLayout(cards);
    col->addWidget(new ReportSectionHeader(translateDatabase("الأصول", "Assets"), KitPalette::navy, AppIcon::Bank));
    col->addWidget(new SubSectionCard(translateDatabase("أصول متداولة", "Current Assets"), f.currentAssets, KitPalette::navy,
                                      translateDatabase("لا توجد أصول متداولة", "No current assets")));
    col->addWidget(new SubSectionCard(translateDatabase("أصول ثابتة", "Fixed Assets"), f.fixedAssets, KitPalette::navy,
                                      translateDatabase("لا توجد أصول ثابتة", "No fixed assets")));
    col->addWidget(new ReportTotalRow(translateDatabase("إجمالي الأصول", "Total Assets"), f.totalAssets, KitPalette::navy, true));
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:") + KitPalette::css(KitPalette::frame) + QStringLiteral(";"));
    col->addWidget(line);
    col->addWidget(new ReportSectionHeader(translateDatabase("الخصوم وحقوق الملكية", "Liabilities & Equity"), KitPalette::gold,
                                           AppIcon::Business));
    col->addWidget(new SubSectionCard(translateDatabase("خصوم متداولة", "Current Liabilities"), f.currentLiabilities,
                                      KitPalette::gold, translateDatabase("لا توجد خصوم متداولة", "No current liabilities")));
    // Long-term liabilities get a card only when there are some, while the asset and current
    // liability cards are added even when empty.
    if (!f.longTermLiabilities.isEmpty())
        col->addWidget(new SubSectionCard(translateDatabase("خصوم طويلة الأجل", "Long-term Liabilities"), f.longTermLiabilities,
                                          KitPalette::blue,
                                          translateDatabase("لا توجد خصوم طويلة الأجل", "No long-term liabilities")));
    col->addWidget(new EquityCard(f.equityAccounts, f.netIncome));
    col->addWidget(new ReportTotalRow(translateDatabase("إجمالي الخصوم وحقوق الملكية", "Total Liabilities & Equity"),
                                      f.totalLiabilitiesAndEquity, KitPalette::gold, true));
    // Takes up the spare height, so that the cards stay together at the top.
    col->addStretch(1);
}
