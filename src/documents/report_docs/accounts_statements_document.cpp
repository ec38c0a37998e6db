/*
 * Lays out four accounting statements as print blocks: trial balance, income statement, balance
 * sheet and the statement of one account. Each function takes figures that are already worked out
 * and only arranges them; totals and balance flags come from the records and are not added up
 * again here. Row names follow the arabic argument, while the headings and captions are fixed
 * Arabic texts. The small helpers keep amounts, boxes and colours alike across the statements.
 */
#include "documents/report_docs/accounts_statements_document.h"

#include "core/localization/bidi_text.h"
#include "data/model/ledger_lines.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "documents/print/plain_list_cell.h"
#include "documents/print/print_helper.h"

#include <QHash>

#include <cmath>
#include "core/constant/kit_palette.h"

namespace {

using FinancialReportHelpers::formatAmount;

const QColor kLineGrey = KitPalette::Material::grey400;
const QColor kGreen = KitPalette::Material::green500;
const QColor kRed = KitPalette::Material::red500;

// The amounts in tables, lines and total boxes go through here with the second argument false.
// Only the difference in statusBox calls formatAmount with its default.
QString plain(double amount) { return formatAmount(amount, false); }

// Returns a reference into the line, so the line must outlive its use. There is no fallback to the
// other language: an empty name prints as empty.
const QString& nameOf(const StatementLine& line, bool arabic) { return arabic ? line.nameAr : line.nameEn; }

Print::BlockPtr headerCell(const QString& text, const Print::PrintFont& font) {
    return PrintHelper::buildTableHeaderCell(text, font);
}

Print::BlockPtr bodyCell(const QString& text, const Print::PrintFont& font, bool bold = false) {
    return PrintHelper::buildTableCell(text, font, {.bold = bold});
}

// A label and an amount at the two ends of a line; the amount in a block of
// its own, so it reads back whole.
Print::BlockPtr labelled(const QString& label, const QString& amount, Print::TextStyle style,
                         Print::TextStyle amountStyle) {
    using namespace Print;
    // The label has share 1 and takes the free width, while the amount has share 0 and keeps its
    // own. ltrIsolate holds a minus sign and the digits together in the right-to-left line.
    return row(QList<RowItem>{{text(label, style), 1}, {text(ltrIsolate(amount), amountStyle), 0}}, Spread::SpaceBetween);
}

// One colour serves both the frame and the text: green when good, red when not. The difference is
// added only when not good, so the caller's line has to end ready for a number in that case.
Print::BlockPtr statusBox(bool good, const QString& line, double difference) {
    using namespace Print;
    const QColor c = good ? kGreen : kRed;
    const TextStyle style{.size = 11, .bold = true, .color = c};
    Blocks parts{text(line, style)};
    if (!good) parts.append(text(ltrIsolate(formatAmount(difference)), style));
    return box(row(parts, Spread::Start), {.padding = Edges::all(8), .border = c, .borderWidth = 1.5, .radius = 4});
}

}  // namespace

namespace AccountsStatementsDocument {

// An empty record still gives the column names, a total row and the status box.
Print::Blocks trialBalance(const TrialBalanceRecord& f, const QString& totalLabel, bool arabic, const Print::PrintFont& font) {
    using namespace Print;
    TableSpec spec{.columnShares = {1.5, 3, 2, 2}, .borderWidth = 0.5, .borderColor = kLineGrey};
    spec.headerRows = {{.cells = {headerCell(QStringLiteral("الكود"), font), headerCell(QStringLiteral("الحساب"), font),
                                  headerCell(QStringLiteral("مدين"), font), headerCell(QStringLiteral("دائن"), font)},
                        .background = KitPalette::Tailwind::red500}};
    spec.repeatHeader = true;
    // One more than the accounts, for the total row added after the loop.
    spec.rows.reserve(f.rows.size() + 1);
    for (const StatementLine& row : f.rows)
        spec.rows.append({.cells = {bodyCell(row.code, font), bodyCell(nameOf(row, arabic), font), bodyCell(plain(row.debit), font),
                                    bodyCell(plain(row.credit), font)}});
    // Has the same four cells as the rows above, with the code left empty, so both totals stand
    // under their own columns.
    spec.rows.append({.cells = {bodyCell(QString(), font, true), bodyCell(totalLabel, font, true),
                                bodyCell(plain(f.totalDebit), font, true), bodyCell(plain(f.totalCredit), font, true)},
                      .background = KitPalette::Tailwind::gray100});
    // The record's flag chooses the wording and colour; the difference is only the figure shown.
    // Debit 1000 against credit 950 gives 50, and fabs keeps it positive whichever side is larger.
    return {table(std::move(spec)), gap(12),
            statusBox(f.isBalanced, f.isBalanced ? QStringLiteral("الميزان متوازن") : QStringLiteral("الميزان غير متوازن - الفرق: "),
                      std::fabs(f.totalDebit - f.totalCredit))};
}

namespace {

// Serves revenues and expenses alike. The tint marks the header and the total row, which sets them
// off from the plain account rows between them.
Print::BlockPtr amountsTable(const QList<StatementLine>& rows, const QString& totalLabel, double total, const QColor& tint,
                             bool arabic, const Print::PrintFont& font) {
    using namespace Print;
    // The header cells are made here with dark text instead of through headerCell, because they
    // stand on the caller's light tint.
    const TextStyle head{.size = 10, .bold = true, .color = KitPalette::Tailwind::gray800};
    TableSpec spec{.columnShares = {4, 2}, .borderWidth = 0.5, .borderColor = kLineGrey};
    spec.headerRows = {{.cells = {cell(QStringLiteral("الحساب"), head), cell(QStringLiteral("المبلغ"), head)}, .background = tint}};
    spec.repeatHeader = true;
    for (const StatementLine& row : rows)
        spec.rows.append({.cells = {bodyCell(nameOf(row, arabic), font), bodyCell(plain(row.amount), font)}});
    // The total is the one passed in, so a list without accounts still closes with its total row.
    spec.rows.append({.cells = {bodyCell(totalLabel, font, true), bodyCell(plain(total), font, true)}, .background = tint});
    return table(std::move(spec));
}

}  // namespace

// Revenues come first, then expenses, then the net income box; each table has a coloured heading
// above it in a matching shade.
Print::Blocks incomeStatement(const IncomeStatementRecord& f, bool arabic, const Print::PrintFont& font) {
    using namespace Print;
    const QColor blue = KitPalette::Tailwind::blue600;
    const QColor red = KitPalette::Tailwind::red600;
    const double net = f.netIncome;
    // Only the amount changes colour with the result: zero and above is green, below zero is red.
    // The amount keeps its sign, as it goes through plain unchanged.
    BlockPtr netBox = box(labelled(QStringLiteral("صافي الدخل"), plain(net), {.size = 12, .bold = true},
                                   {.size = 14, .bold = true, .color = net >= 0 ? kGreen : kRed}),
                          {.padding = Edges::all(10), .border = KitPalette::Tailwind::green600, .borderWidth = 1.5,
                           .radius = 4});
    return {text(QStringLiteral("الإيرادات"), {.size = 12, .bold = true, .color = blue}),
            gap(8),
            amountsTable(f.revenueAccounts, QStringLiteral("إجمالي الإيرادات"), f.totalRevenue, KitPalette::Tailwind::blue50, arabic, font),
            gap(16),
            text(QStringLiteral("المصروفات"), {.size = 12, .bold = true, .color = red}),
            gap(8),
            amountsTable(f.expenseAccounts, QStringLiteral("إجمالي المصروفات"), f.totalExpenses, KitPalette::Tailwind::red50, arabic, font),
            gap(16),
            netBox};
}

namespace {

// Adds to the caller's blocks instead of returning a table, so the balance sheet stays one flat
// run of lines. An empty list adds nothing and leaves its group heading standing alone.
void appendAccountRows(Print::Blocks& out, const QList<StatementLine>& rows, bool arabic) {
    using namespace Print;
    for (const StatementLine& row : rows)
        out.append(box(labelled(nameOf(row, arabic), plain(row.amount), {.size = 9}, {.size = 9}),
                       {.padding = Edges::symmetric(12, 3)}));
}

// Label and amount share one style here, unlike the net income box, where the amount is larger and
// coloured.
Print::BlockPtr totalBox(const QString& label, double amount, const QColor& background) {
    using namespace Print;
    const TextStyle style{.size = 10, .bold = true};
    return box(labelled(label, plain(amount), style, style),
               {.padding = Edges::all(8), .background = background, .radius = 4});
}

// Its side padding is 4 against the 12 of the account lines, so the accounts stand indented under
// their group.
Print::BlockPtr groupHeading(const QString& title) {
    return Print::box(Print::text(title, {.size = 10, .bold = true}), {.padding = Print::Edges::symmetric(4, 4)});
}

}  // namespace

// The order of the appends is the order on paper: assets with their total, then liabilities with
// theirs, then equity and the total of both. The font is unnamed because no table cells are built
// here, only texts and boxes.
Print::Blocks balanceSheet(const BalanceSheetRecord& f, bool arabic, const Print::PrintFont&) {
    using namespace Print;
    Blocks out;
    out.append(text(QStringLiteral("الأصول"), {.size = 11, .bold = true, .color = KitPalette::Tailwind::blue600}));
    out.append(groupHeading(QStringLiteral("الأصول المتداولة")));
    appendAccountRows(out, f.currentAssets, arabic);
    out.append(groupHeading(QStringLiteral("الأصول الثابتة")));
    appendAccountRows(out, f.fixedAssets, arabic);
    out.append(totalBox(QStringLiteral("إجمالي الأصول"), f.totalAssets, KitPalette::Tailwind::blue50));
    out.append(gap(10));
    out.append(text(QStringLiteral("الخصوم وحقوق الملكية"), {.size = 11, .bold = true, .color = KitPalette::Tailwind::red600}));
    out.append(groupHeading(QStringLiteral("الخصوم المتداولة")));
    appendAccountRows(out, f.currentLiabilities, arabic);
    out.append(groupHeading(QStringLiteral("الخصوم طويلة الأجل")));
    appendAccountRows(out, f.longTermLiabilities, arabic);
    out.append(totalBox(QStringLiteral("إجمالي الخصوم"), f.totalLiabilities, KitPalette::Tailwind::red50));
    out.append(groupHeading(QStringLiteral("حقوق الملكية")));
    appendAccountRows(out, f.equityAccounts, arabic);
    // Net income is a line of its own after the equity accounts, padded like them but bold, and
    // coloured by its sign with zero as green.
    out.append(box(labelled(QStringLiteral("صافي الدخل"), plain(f.netIncome), {.size = 9, .bold = true},
                            {.size = 9, .bold = true, .color = f.netIncome >= 0 ? kGreen : kRed}),
                   {.padding = Edges::symmetric(12, 3)}));
    out.append(totalBox(QStringLiteral("إجمالي الخصوم وحقوق الملكية"), f.totalLiabilitiesAndEquity, KitPalette::Tailwind::green50));
    out.append(gap(10));
    // Compares the two closing totals of the sheet: assets of 5000 against 4800 for liabilities
    // and equity show a difference of 200. As in the trial balance, the record's flag decides
    // which text appears.
    out.append(statusBox(f.isBalanced,
                         f.isBalanced ? QStringLiteral("الميزانية متوازنة") : QStringLiteral("الميزانية غير متوازنة - الفرق: "),
                         std::fabs(f.totalAssets - f.totalLiabilitiesAndEquity)));
    return out;
}

// Three parts under each other: a box with the account and its opening and closing balance, the
// table of entries, and a box with the two totals. The table has no total row, so an account
// without entries shows only the column names there.
Print::Blocks accountStatement(const AccountStatementFigures& statement, bool arabic, const Print::PrintFont& font) {
    using namespace Print;
    // A reference to the lines inside statement, not a copy; they are read row by row through text
    // and amount.
    const LedgerLines& rows = statement.lines;

    const TextStyle nine{.size = 9};
    // Caption and value are separate blocks inside a nested row, so the value can have its own
    // weight and the code its own reading direction.
    BlockPtr first = row(QList<RowItem>{{row(Blocks{text(QStringLiteral("الحساب: "), {.size = 10}),
                                                    text(arabic ? statement.nameAr : statement.nameEn, {.size = 10, .bold = true})}), 1},
                                        {row(Blocks{text(QStringLiteral("الكود: "), {.size = 10}),
                                                    text(ltrIsolate(statement.code), {.size = 10})}), 0}},
                         Spread::SpaceBetween);
    BlockPtr second = row(QList<RowItem>{{row(Blocks{text(QStringLiteral("الرصيد الافتتاحي: "), nine),
                                                     text(ltrIsolate(plain(statement.openingBalance)), nine)}), 1},
                                         {row(Blocks{text(QStringLiteral("الرصيد الختامي: "), nine),
                                                     text(ltrIsolate(plain(statement.closingBalance)), nine)}), 0}},
                          Spread::SpaceBetween);
    BlockPtr accountBox = box(column({first, gap(6), second}),
                              {.padding = Edges::all(10), .background = KitPalette::Tailwind::gray100, .radius = 4});

    // Five shares for date, description, debit, credit and running balance; the cells built in the
    // loop follow the same order.
    TableSpec spec{.columnShares = {1.2, 2.5, 1.5, 1.5, 1.5}, .borderWidth = 0.5, .borderColor = kLineGrey};
    spec.headerRows = {{.cells = {headerCell(QStringLiteral("التاريخ"), font), headerCell(QStringLiteral("البيان"), font),
                                  headerCell(QStringLiteral("مدين"), font), headerCell(QStringLiteral("دائن"), font),
                                  headerCell(QStringLiteral("الرصيد"), font)},
                        .background = KitPalette::Tailwind::red500}};
    spec.repeatHeader = true;
    spec.rows.reserve(rows.size());
    // A long ledger repeats its dates and amounts: a shared cell is shaped once.
    QHash<QString, BlockPtr> shared;
    const TextStyle cellStyle{.size = 8};
    // The text alone is the key, which is enough only because each cached cell has the same style.
    // The same block may stand in many places of the table, so it must not be changed for one row.
    auto cached = [&](const QString& t) {
        auto it = shared.constFind(t);
        if (it != shared.constEnd()) return *it;
        BlockPtr b = plainCell(t, cellStyle);
        // Past 20000 different texts new cells are still made but no longer kept, which bounds the
        // size of the map; texts already in it go on being shared.
        if (shared.size() < 20000) shared.insert(t, b);
        return b;
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Dates and amounts use one map, so equal debit and credit texts share a single block even
        // across columns. Descriptions are built anew for each row and take no place in it.
        spec.rows.append({.cells = {cached(rows.text(i, LedgerLines::EntryDate)),
                                    plainCell(rows.text(i, LedgerLines::Description), cellStyle),
                                    cached(plain(rows.amount(i, LedgerLines::Debit))),
                                    cached(plain(rows.amount(i, LedgerLines::Credit))),
                                    cached(plain(rows.amount(i, LedgerLines::RunningBalance)))}});
    }
    // Built like the lines in the account box, with the debit total in the stretching part and the
    // credit total at its own width. Both figures are the statement's, not a sum of the rows.
    BlockPtr totals = box(row(QList<RowItem>{{row(Blocks{text(QStringLiteral("إجمالي المدين: "), nine),
                                                         text(ltrIsolate(plain(statement.totalDebit)), nine)}), 1},
                                             {row(Blocks{text(QStringLiteral("إجمالي الدائن: "), nine),
                                                         text(ltrIsolate(plain(statement.totalCredit)), nine)}), 0}},
                              Spread::SpaceBetween),
                          {.padding = Edges::all(10), .border = kLineGrey, .borderWidth = 1, .radius = 4});
    return {accountBox, gap(12), table(std::move(spec)), gap(12), totals};
}

}  // namespace AccountsStatementsDocument
