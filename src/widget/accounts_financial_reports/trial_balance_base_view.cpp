/*
 * Shows a trial balance below a row of filters that outlives each refresh. The constructor builds
 * the date bar, search field and type chips once, and apply() then replaces only what lies under
 * them. Nothing is filtered here: typing or clicking a chip calls a callback in the Spec, and the
 * owner answers by calling apply() with a new Spec whose shownRows are already chosen.
 * TrialBalanceTableModel lists those rows and closes with totals handed to it separately, so they
 * do not shrink with the filter.
 */
#include "widget/accounts_financial_reports/trial_balance_base_view.h"

#include "core/localization/my_translation.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/general/app_icons.h"
#include "widget/general/padded_box.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {
using FinancialReportHelpers::formatAmount;
using FinancialReportHelpers::safeDouble;
}  // namespace

// The totals are passed in and not summed from rows, because rows may be just the part that
// matches the current filter.
TrialBalanceTableModel::TrialBalanceTableModel(QVariantList rows, double totalDebit, double totalCredit, QObject* parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows)), m_totalDebit(totalDebit), m_totalCredit(totalCredit) {}

// One more than the rows given, for the totals line. If a filter matches nothing, the table still
// has that single line.
int TrialBalanceTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()) + 1; }

// Names both the Type cells and the filter chips. "all" is a key for the chips, and a type not
// listed here is returned unchanged, so it still shows as text.
QString TrialBalanceTableModel::typeLabel(const QString& type) {
    if (type == QLatin1String("asset")) return translateDatabase("أصول", "Assets");
    if (type == QLatin1String("liability")) return translateDatabase("خصوم", "Liabilities");
    if (type == QLatin1String("equity")) return translateDatabase("ملكية", "Equity");
    if (type == QLatin1String("revenue")) return translateDatabase("إيرادات", "Revenue");
    if (type == QLatin1String("expense")) return translateDatabase("مصروفات", "Expenses");
    if (type == QLatin1String("all")) return translateDatabase("الكل", "All");
    return type;
}

// Grey is the answer for a type outside the five, "all" included.
QColor TrialBalanceTableModel::typeColor(const QString& type) {
    if (type == QLatin1String("asset")) return KitPalette::navy;
    if (type == QLatin1String("liability")) return KitPalette::gold;
    if (type == QLatin1String("equity")) return KitPalette::blue;
    if (type == QLatin1String("revenue")) return KitPalette::green;
    if (type == QLatin1String("expense")) return KitPalette::red;
    return KitPalette::midGrey;
}

QVariant TrialBalanceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case Code: return translateDatabase("الكود", "Code");
        case Name: return translateDatabase("اسم الحساب", "Account Name");
        case Type: return translateDatabase("النوع", "Type");
        case Debit: return translateDatabase("مدين", "Debit");
        case Credit: return translateDatabase("دائن", "Credit");
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int((section >= Debit ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    return {};
}

QVariant TrialBalanceTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int c = index.column();
    // With 5 rows, indexes 0 to 4 are accounts and 5 is the totals line.
    const bool totals = index.row() == m_rows.size();
    // Each role is answered inside this block, the final return included, because m_rows.at()
    // further down must not be called with an index equal to the size.
    if (totals) {
        if (role == Qt::DisplayRole) {
            if (c == Code) return translateDatabase("الإجمالي", "Total");
            if (c == Debit) return formatAmount(m_totalDebit, false);
            if (c == Credit) return formatAmount(m_totalCredit, false);
            return QString();
        }
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        if (role == Qt::BackgroundRole) return KitPalette::ghostBlue;
        // Credit keeps the gold it has in the account rows; the other cells, label included, are
        // navy.
        if (role == Qt::ForegroundRole) return c == Credit ? KitPalette::gold : KitPalette::navy;
        if (role == Qt::TextAlignmentRole)
            return int((c >= Debit ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
        return {};
    }
    const QVariantMap row = m_rows.at(index.row()).toMap();
    // Both amounts are read for each cell, whatever its column, since text, colour and font test
    // them against zero. A row with debit 250 and credit 0 shows a bold navy 250 and a pale dash.
    const double debit = safeDouble(row.value(QStringLiteral("debit")));
    const double credit = safeDouble(row.value(QStringLiteral("credit")));
    const QString type = row.value(QStringLiteral("account_type")).toString();
    switch (role) {
    case Qt::DisplayRole:
        switch (c) {
        case Code: return row.value(QStringLiteral("code")).toString();
        case Name: return translateName(row);
        case Type: return typeLabel(type);
        case Debit: return debit > 0 ? formatAmount(debit, false) : QStringLiteral("—");
        case Credit: return credit > 0 ? formatAmount(credit, false) : QStringLiteral("—");
        default: return {};
        }
    case Qt::ForegroundRole:
        // The type's colour comes from the stored key and not the translated label, so it is the
        // same in both languages.
        if (c == Type) return typeColor(type);
        if (c == Debit) return debit > 0 ? KitPalette::navy : KitPalette::steelLine;
        if (c == Credit) return credit > 0 ? KitPalette::gold : KitPalette::steelLine;
        if (c == Code) return KitPalette::navy;
        return KitPalette::darkNavy;
    case Qt::FontRole: {
        QFont f;
        if (c == Code) f.setFamily(QStringLiteral("monospace"));
        if ((c == Debit && debit > 0) || (c == Credit && credit > 0)) f.setBold(true);
        return f;
    }
    // Odd row numbers are tinted, so the first account is white. The totals line never gets here
    // and has its own background.
    case Qt::BackgroundRole: return index.row() % 2 == 1 ? KitPalette::faintWash : QColor(Qt::white);
    case Qt::TextAlignmentRole: return int((c >= Debit ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    default: return {};
    }
}

// The order here is the order of the chips on screen. Each key is also what onType receives and
// what styleChips() compares with the Spec's typeFilter, so the spelling must match the owner's.
QStringList TrialBalanceBaseView::typeKeys() {
    return {QStringLiteral("all"), QStringLiteral("asset"), QStringLiteral("liability"), QStringLiteral("equity"),
            QStringLiteral("revenue"), QStringLiteral("expense")};
}

// Looks the chip up by the typeKey property set in the constructor, not by its translated text.
// Returns null for a key that has no chip.
QPushButton* TrialBalanceBaseView::chip(const QString& type) const {
    for (QPushButton* b : m_chips)
        if (b->property("typeKey").toString() == type) return b;
    return nullptr;
}

// The filters and m_bodyHost must exist before the closing call to apply(), which styles the chips
// and fills the host. The date bar is optional and may be null.
TrialBalanceBaseView::TrialBalanceBaseView(Spec spec, ReportDateBar* dateBar, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrialBalanceBaseView"));
    QVBoxLayout* col = paddedColumn(this, 12, 12);
    if (dateBar) col->addWidget(dateBar);

    // The search and the chips show in every state and are never rebuilt.
    auto* filters = new QHBoxLayout;
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("trialSearchField"));
    m_search->setPlaceholderText(translateDatabase("بحث بالكود أو الاسم...", "Search by code or name..."));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_search->setFixedHeight(42);
    // Read before spec is moved away at the end. This is the one place where searchText reaches
    // the field; apply() leaves the field alone, so a refresh cannot overwrite what is being
    // typed.
    m_search->setText(spec.searchText);
    // textEdited fires for the user's typing but not for setText(), so presetting the text above
    // does not start a search. The callback is looked up in m_spec at the time of the event, so
    // the latest apply() decides who is called, and an unset callback is skipped.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& t) { if (m_spec.onSearch) m_spec.onSearch(t); });
    filters->addWidget(m_search, 2);
    for (const QString& key : typeKeys()) {
        auto* b = new QPushButton(TrialBalanceTableModel::typeLabel(key));
        b->setProperty("typeKey", key);
        b->setObjectName(QStringLiteral("trialTypeChip_") + key);
        b->setCursor(Qt::PointingHandCursor);
        // The key is captured by copy because the loop's reference is gone by the time of a click.
        // The click itself restyles nothing; the chips change when apply() arrives with the new
        // typeFilter.
        connect(b, &QPushButton::clicked, this, [this, key] { if (m_spec.onType) m_spec.onType(key); });
        m_chips.append(b);
        filters->addWidget(b);
    }
    col->addLayout(filters);
    m_bodyHost = new QVBoxLayout;
    m_bodyHost->setContentsMargins(0, 0, 0, 0);
    m_bodyHost->setSpacing(12);
    // The body takes all the height left over by the filters.
    col->addLayout(m_bodyHost, 1);
    apply(std::move(spec));
}

// Restyles each chip, so the one selected before loses its highlight. A key that matches no chip
// leaves them all in the plain style.
void TrialBalanceBaseView::styleChips(const QString& selected) {
    const QString navy = KitPalette::navy.name();
    for (QPushButton* b : m_chips) {
        const bool on = b->property("typeKey").toString() == selected;
        b->setChecked(on);
        // The brackets around the plain style matter: arg() binds tighter than +, and without them
        // it would act on the last piece alone and leave the %1 in the first one unfilled.
        b->setStyleSheet(on ? QStringLiteral("QPushButton{background:%1;color:white;font-weight:600;border:2px solid %1;"
                                             "border-radius:16px;padding:6px 14px;}")
                                  .arg(navy)
                            : (QStringLiteral("QPushButton{background:white;color:%1;border:1px solid ") + KitPalette::css(KitPalette::frame) + QStringLiteral(";"
                                             "border-radius:16px;padding:6px 14px;}"))
                                  .arg(navy));
    }
}

// Stores the Spec first, as the callbacks and everything below read m_spec; the parameter has been
// moved from and must not be used after that. Each call builds a new body, so pointers taken
// earlier from table() should not be kept across it.
void TrialBalanceBaseView::apply(Spec spec) {
    m_spec = std::move(spec);
    styleChips(m_spec.typeFilter);
    // Cleared before the body is replaced, so table() returns null while loading, after a failure
    // or with no data, and not the previous table.
    m_table = nullptr;
    const Spec& s = m_spec;
    ReportViewState state = s.state;
    // Emptiness is judged by the full set of rows, not by shownRows. With 40 accounts and a search
    // that matches none, the cards, banner and totals line stay; the no-data text is for a balance
    // with no accounts at all.
    state.empty = s.figures.rows.isEmpty();
    QVBoxLayout* col = reportStateBody(m_bodyHost, m_body, state,
                                       {translateDatabase("جاري تحميل ميزان المراجعة...", "Loading trial balance..."),
                                        translateDatabase("حدث خطأ في تحميل البيانات", "An error occurred loading data"),
                                        translateDatabase("لا توجد بيانات لميزان المراجعة", "No trial balance data available")});
    m_body->setObjectName(QStringLiteral("trialBalanceBody"));
    // No layout means one of the message states is showing, so there is nothing more to build.
    if (!col) return;
    auto* cards = new QHBoxLayout;
    cards->addWidget(new ReportKpiCard(translateDatabase("إجمالي المدين", "Total Debit"), s.figures.totalDebit, KitPalette::navy,
                                       AppIcon::ArrowUpCircle));
    cards->addWidget(new ReportKpiCard(translateDatabase("إجمالي الدائن", "Total Credit"), s.figures.totalCredit,
                                       KitPalette::gold, AppIcon::ArrowDownCircle));
    col->addLayout(cards);
    col->addWidget(new BalanceStatusBanner(s.figures.isBalanced, s.figures.totalDebit, s.figures.totalCredit, translateDatabase("المدين", "Debit"),
                                           translateDatabase("الدائن", "Credit"),
                                           translateDatabase("ميزان المراجعة متوازن ✓", "Trial Balance is Balanced ✓"),
                                           translateDatabase("ميزان المراجعة غير متوازن ⚠️", "Trial Balance is Unbalanced ⚠️")));
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("trialBalanceTable"));
    // The table is the model's parent, because setModel() does not take ownership; both go when
    // the body is replaced.
    m_table->setModel(new TrialBalanceTableModel(s.shownRows, s.figures.totalDebit, s.figures.totalCredit, m_table));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(36);
    m_table->setShowGrid(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(260);
    QHeaderView* h = m_table->horizontalHeader();
    h->setMinimumSectionSize(90);
    // Runs after setModel(), since a resize mode can be set only for a section that exists. Four
    // columns are fixed at 140 pixels, 560 together, and Name stretches over the rest.
    for (int i = 0; i < TrialBalanceTableModel::ColumnCount; ++i) {
        h->setSectionResizeMode(i, i == TrialBalanceTableModel::Name ? QHeaderView::Stretch : QHeaderView::Fixed);
        if (i != TrialBalanceTableModel::Name) m_table->setColumnWidth(i, 140);
    }
    m_table->setStyleSheet(QStringLiteral("QTableView{background:white;border:1px solid ") + KitPalette::css(KitPalette::softLine) + QStringLiteral(";border-radius:12px;}"
                                          "QHeaderView::section{background:") + KitPalette::css(KitPalette::navy) + QStringLiteral(";color:white;font-weight:bold;border:none;"
                                          "padding:8px;}"));
    col->addWidget(m_table, 1);
}
