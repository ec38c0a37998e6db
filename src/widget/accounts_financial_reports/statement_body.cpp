/*
 * Builds the body of one account statement from a single QVariantMap and supplies the table model
 * for its ledger lines. The StatementBody constructor splits the map into account, summary and
 * transactions, then stacks a header card, four figure cards and either a notice or a table.
 * LedgerLinesModel holds the same lines and summary and adds one extra row, whose figures come
 * from the summary and not from adding up the lines. fmtStr() formats amounts for both: the cards
 * use its default with the currency symbol, the table cells pass false to leave it out.
 */
#include "widget/accounts_financial_reports/statement_body.h"

#include "core/localization/my_translation.h"
#include "dynamic_currency_image/country_currency.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/general/app_icons.h"
#include "widget/general/padded_box.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include "core/constant/kit_palette.h"
#include "data/model/account_nature.h"

namespace {

using FinancialReportHelpers::safeDouble;
using FinancialReportHelpers::safeInt;

// Colour for the dash that stands in for a debit or credit with nothing to show.
const QColor kDash = KitPalette::steelLine;

// Zero counts as non-negative, so a settled balance is green. The closing-balance card and the
// Balance column share this rule.
QColor balanceColor(double v) { return v >= 0 ? KitPalette::green : KitPalette::red; }

// Takes the fields in the order given and returns the first whose text is not empty; invalid and
// null values are passed over too. With LineDescription "" and EntryDescription "Rent" the result
// is "Rent". The result is empty when no field qualifies, and callers turn that into a dash.
QString firstPresent(const LedgerLines& lines, qsizetype row, std::initializer_list<LedgerLines::Field> fields) {
    for (LedgerLines::Field f : fields) {
        const QVariant v = lines.value(row, f);
        if (v.isValid() && !v.isNull() && !v.toString().isEmpty()) return v.toString();
    }
    return {};
}

}  // namespace

QString fmtStr(double amount, bool currency) {
    QString out = FinancialReportHelpers::formatAmount(amount, false);
    // The selected country is read on each call and nothing is kept here, so a new choice shows in
    // the next text formatted, while labels already built keep their old symbol. With no selection
    // the default record supplies the symbol.
    if (currency) {
        // The chosen currency's own symbol, not a fixed riyal sign.
        const CountryCurrency c = readSelectedCountry().value_or(CountryCurrency::defaultRecord());
        out += QLatin1Char(' ') + c.currencySymbol;
    }
    return out;
}

LedgerLinesModel::LedgerLinesModel(LedgerLines lines, QVariantMap summary, QObject* parent)
    : QAbstractTableModel(parent), m_lines(std::move(lines)), m_summary(std::move(summary)) {}

// The extra row is the totals line, so a model with no lines still reports one row. A valid parent
// gets 0 because a table has no child rows.
int LedgerLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()) + 1; }

// Pixel widths in the order of the Column enum; a new column needs an entry at the matching place.
// An index outside the enum gets 90 and never reaches the array.
int LedgerLinesModel::columnWidth(int column) {
    static const int widths[] = {100, 90, 200, 120, 90, 90, 100};
    return column >= 0 && column < ColumnCount ? widths[column] : 90;
}

QVariant LedgerLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    // Columns from Debit onwards hold amounts and align to the trailing edge. This relies on the
    // enum keeping Debit, Credit and Balance last. The same test in data() keeps each heading over
    // its values.
    if (role == Qt::TextAlignmentRole) return int((section >= Debit ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (section) {
    case EntryNumber: return translateDatabase("رقم القيد", "Entry No.");
    case Date: return translateDatabase("التاريخ", "Date");
    case Description: return translateDatabase("البيان", "Description");
    case CostCenter: return translateDatabase("المركز", "Cost Center");
    case Debit: return translateDatabase("مدين", "Debit");
    case Credit: return translateDatabase("دائن", "Credit");
    case Balance: return translateDatabase("الرصيد", "Balance");
    default: return {};
    }
}

// The view calls this for each cell and role. Alignment is settled first since it is the same for
// ledger lines and totals; the totals row is then handled whole, and only what remains reads from
// m_lines.
QVariant LedgerLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int c = index.column();
    if (role == Qt::TextAlignmentRole) return int((c >= Debit ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    // With 3 lines, rows 0 to 2 are ledger lines and row 3 is this one. Each path in this block
    // returns, because that row number is past the end of m_lines and must not reach the reads
    // below.
    if (index.row() == m_lines.size()) {  // the totals line
        const double closing = safeDouble(m_summary.value(QStringLiteral("closing_balance")));
        if (role == Qt::DisplayRole) {
            if (c == EntryNumber) return translateDatabase("الإجمالي", "Total");
            if (c == Debit) return fmtStr(safeDouble(m_summary.value(QStringLiteral("total_debit"))), false);
            if (c == Credit) return fmtStr(safeDouble(m_summary.value(QStringLiteral("total_credit"))), false);
            if (c == Balance) return fmtStr(closing, false);
            return QString();
        }
        if (role == Qt::BackgroundRole) return KitPalette::darkNavy;
        if (role == Qt::ForegroundRole) {
            if (c == Credit) return KitPalette::gold;
            // The background here is dark, so the sign of the balance is shown in lighter shades
            // than balanceColor() gives. The threshold is the same: zero takes the positive
            // colour.
            if (c == Balance) return closing >= 0 ? KitPalette::lightGreen : KitPalette::coral;
            return KitPalette::powderBlue;
        }
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        // Other roles, tooltips among them, get nothing on the totals line.
        return {};
    }
    const qsizetype row = index.row();
    // The three amounts are fetched before the role is known, since text, colour and weight all
    // depend on them. A debit of 50 is thus formatted, navy and bold together, while 0 gives a
    // plain dash in kDash.
    const double debit = m_lines.amount(row, LedgerLines::Debit);
    const double credit = m_lines.amount(row, LedgerLines::Credit);
    const double balance = m_lines.amount(row, LedgerLines::RunningBalance);
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell's text, so a description cut off by its 200-pixel column can
    // still be read in full.
    case Qt::ToolTipRole:
        switch (c) {
        case EntryNumber: return m_lines.text(row, LedgerLines::EntryNumber);
        case Date: return m_lines.text(row, LedgerLines::EntryDate);
        case Description: {
            // The most specific text wins: the line's own description, then the entry's, then the
            // general field.
            const QString d =
                firstPresent(m_lines, row, {LedgerLines::LineDescription, LedgerLines::EntryDescription, LedgerLines::Description});
            return d.isEmpty() ? QStringLiteral("—") : d;
        }
        case CostCenter: {
            const QString cc = firstPresent(m_lines, row, {LedgerLines::CostCenterName});
            return cc.isEmpty() ? QStringLiteral("—") : cc;
        }
        // Only amounts above zero are printed. The colour and font cases below repeat this test,
        // so change all three together. The balance has no such test and is printed even when it
        // is zero.
        case Debit: return debit > 0 ? fmtStr(debit, false) : QStringLiteral("—");
        case Credit: return credit > 0 ? fmtStr(credit, false) : QStringLiteral("—");
        case Balance: return fmtStr(balance, false);
        default: return {};
        }
    case Qt::ForegroundRole:
        switch (c) {
        case EntryNumber: return KitPalette::navy;
        case CostCenter: return KitPalette::midGrey;
        case Debit: return debit > 0 ? KitPalette::navy : kDash;
        case Credit: return credit > 0 ? KitPalette::gold : kDash;
        case Balance: return balanceColor(balance);
        default: return KitPalette::darkNavy;
        }
    case Qt::FontRole: {
        QFont f;
        if (c == EntryNumber) f.setFamily(QStringLiteral("monospace"));
        if ((c == Debit && debit > 0) || (c == Credit && credit > 0) || c == Balance) f.setBold(true);
        return f;
    }
    // Stripes go by row number: row 0 is white, row 1 cream, row 2 white again.
    case Qt::BackgroundRole: return index.row() % 2 == 1 ? KitPalette::cream : QColor(Qt::white);
    default: return {};
    }
}

// Code "1101" gives "11"; a code of one character is returned whole, as left() stops at the end of
// the string.
QString StatementBody::avatarText(const QString& code) {
    if (code.isEmpty()) return QStringLiteral("##");
    return code.left(2);
}

// Everything is built once from the map, with no way to refresh it; a different statement needs a
// new StatementBody. Missing keys turn into empty maps through toMap(). When there are no lines
// the constructor returns early and m_table stays null, so callers of table() must check for that.
StatementBody::StatementBody(const QVariantMap& statement, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatementBody"));
    const QVariantMap account = statement.value(QStringLiteral("account")).toMap();
    const QVariantMap summary = statement.value(QStringLiteral("summary")).toMap();
    const LedgerLines lines = LedgerLines::of(statement.value(QStringLiteral("transactions")));
    QVBoxLayout* col = paddedColumn(this, 0, 12);

    // The account header.
    QFrame* header = reportCard();
    auto* hr = new QHBoxLayout(header);
    hr->setContentsMargins(14, 12, 14, 12);
    const QString code = account.value(QStringLiteral("code")).toString();
    auto* avatar = new QLabel(avatarText(code));
    avatar->setObjectName(QStringLiteral("ledgerAvatar"));
    avatar->setFixedSize(48, 48);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(QStringLiteral("background:") + KitPalette::css(KitPalette::navy) + QStringLiteral(";color:white;font-weight:bold;font-size:16px;border-radius:10px;"));
    hr->addWidget(avatar);
    auto* hc = new QVBoxLayout;
    const QString name = translateName(account);
    auto* nameLabel = new QLabel(name);
    nameLabel->setObjectName(QStringLiteral("ledgerAccountName"));
    nameLabel->setStyleSheet(QStringLiteral("color:") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";font-size:16px;font-weight:bold;background:transparent;"));
    hc->addWidget(nameLabel);
    auto* chips = new QHBoxLayout;
    chips->addWidget(reportChip(code, KitPalette::navy));
    const QString type = account.value(QStringLiteral("account_type")).toString();
    // Stays empty for a type outside the five below; the chip is added in either case.
    QString typeText;
    if (type == QLatin1String("asset")) typeText = translateDatabase("أصول", "Assets");
    else if (type == QLatin1String("liability")) typeText = translateDatabase("خصوم", "Liabilities");
    else if (type == QLatin1String("equity")) typeText = translateDatabase("حقوق ملكية", "Equity");
    else if (type == QLatin1String("revenue")) typeText = translateDatabase("إيرادات", "Revenue");
    else if (type == QLatin1String("expense")) typeText = translateDatabase("مصروفات", "Expenses");
    chips->addWidget(reportChip(typeText, KitPalette::blue));
    chips->addWidget(reportChip(translateDatabase("طبيعة", "Nature") + QStringLiteral(": ") +
                                    AccountNature::word(account.value(QStringLiteral("account_nature"))),
                                KitPalette::gold));
    chips->addStretch(1);
    hc->addLayout(chips);
    // The stretch factor gives the text column the spare width and leaves the avatar at its fixed
    // 48 pixels.
    hr->addLayout(hc, 1);
    col->addWidget(header);

    // The four figures.
    const double closing = safeDouble(summary.value(QStringLiteral("closing_balance")));
    // The count is the summary's figure, not the number of lines held here. A count of 12 reads
    // "12 transaction(s)" in English and goes under the closing balance.
    const qint64 count = safeInt(summary.value(QStringLiteral("transaction_count")));
    const QString countLine = QString::number(count) + QLatin1Char(' ') +
                              translateDatabase(QStringLiteral("حركة"), QStringLiteral("transaction(s)"));
    auto* cards = new QHBoxLayout;
    cards->addWidget(new ReportKpiCard(translateDatabase("الرصيد الافتتاحي", "Opening Balance"),
                                       fmtStr(safeDouble(summary.value(QStringLiteral("opening_balance")))), KitPalette::grey,
                                       AppIcon::Wallet, QString()));
    cards->addWidget(new ReportKpiCard(translateDatabase("إجمالي المدين", "Total Debit"),
                                       fmtStr(safeDouble(summary.value(QStringLiteral("total_debit")))), KitPalette::navy,
                                       AppIcon::ArrowUpCircle, QString()));
    cards->addWidget(new ReportKpiCard(translateDatabase("إجمالي الدائن", "Total Credit"),
                                       fmtStr(safeDouble(summary.value(QStringLiteral("total_credit")))), KitPalette::gold,
                                       AppIcon::ArrowDownCircle, QString()));
    // This is the one card whose colour depends on its value; the other three keep a fixed colour
    // whatever the sign.
    cards->addWidget(new ReportKpiCard(translateDatabase("الرصيد الختامي", "Closing Balance"), fmtStr(closing),
                                       balanceColor(closing), AppIcon::Balance, countLine));
    col->addLayout(cards);

    // The header and cards above are already in place, so an empty period still shows its opening
    // and closing balances.
    if (lines.isEmpty()) {
        QFrame* empty = reportCard();
        auto* er = new QVBoxLayout(empty);
        er->addWidget(AppIcons::label(AppIcon::Box, KitPalette::grey, 40), 0, Qt::AlignHCenter);
        auto* text = new QLabel(translateDatabase("لا توجد حركات في هذه الفترة", "No transactions in this period"));
        text->setObjectName(QStringLiteral("ledgerEmptyText"));
        text->setStyleSheet(QStringLiteral("color:") + KitPalette::css(KitPalette::grey) + QStringLiteral(";font-size:14px;background:transparent;"));
        er->addWidget(text, 0, Qt::AlignHCenter);
        col->addWidget(empty);
        // Takes up the leftover height that the table would fill, which keeps the cards at the
        // top.
        col->addStretch(1);
        return;
    }
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("ledgerTable"));
    // setModel() does not take ownership, so the table is made the model's parent and deletes it
    // along with itself.
    m_table->setModel(new LedgerLinesModel(lines, summary, m_table));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(36);
    // Fixed rows are neither measured from their contents nor dragged by the user. One line of
    // text fits the 36 pixels, which goes with word wrap being off below.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(300);
    // Must come after setModel(), since the header has no columns to size before that. The widths
    // add up to 790 pixels; the stretch set next lets Balance grow past its 100 to fill the view.
    for (int i = 0; i < LedgerLinesModel::ColumnCount; ++i) m_table->setColumnWidth(i, LedgerLinesModel::columnWidth(i));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setStyleSheet(QStringLiteral("QTableView{background:white;border:1px solid ") + KitPalette::css(KitPalette::softLine) + QStringLiteral(";border-radius:12px;}"
                                          "QHeaderView::section{background:") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";color:white;font-weight:bold;border:none;padding:8px;}"));
    col->addWidget(m_table, 1);
}
