#pragma once

#include "data/model/ledger_lines.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The figures of the three accounting statements, as both statements
// controllers hold them, and the rules that make them from rows. Rows are
// maps of column name to value; every amount is read with safeDouble.
struct TrialBalanceFigures {
    QVariantList rows;
    double totalDebit = 0;
    double totalCredit = 0;
    bool isBalanced = true;

    // Totals over every row; balanced when they differ by less than 0.01
    // (a difference that is no number is unbalanced).
    static TrialBalanceFigures of(QVariantList rows);
    // The rows of the type ("all": every type) whose code or Arabic name
    // holds search (as typed, letter case significant).
    QVariantList filtered(const QString& typeFilter, const QString& search) const;
};

struct IncomeStatementFigures {
    QVariantList revenueAccounts;
    QVariantList expenseAccounts;
    double totalRevenue = 0;
    double totalExpenses = 0;
    double netIncome = 0;

    // Sums of each row's amount (rowAmount).
    static IncomeStatementFigures of(QVariantList revenue, QVariantList expenses);
    // The server's trial rows: revenue and expense rows in their order, each
    // with pl_amount (credit - debit for revenue, debit - credit for expenses).
    static IncomeStatementFigures ofTrialRows(const QVariantList& rows);
    bool isEmpty() const { return revenueAccounts.isEmpty() && expenseAccounts.isEmpty(); }
    // A row's amount on the statement: pl_amount when it has one, else current_balance.
    static double rowAmount(const QVariantMap& row);
    // The ledger's rows, whose current_balance is in each account's own
    // nature: a contra account (revenue of nature "debit", expense of nature
    // "credit") takes its balance as a deduction (a negative pl_amount).
    static IncomeStatementFigures ofLedgerRows(const QVariantList& revenue, const QVariantList& expenses);
};

// The amount an account adds to its section of a statement, from a balance
// kept in the account's own nature: a section's normal side is the debit for
// assets and expenses, the credit for revenue, liabilities and equity, and an
// account of the other nature (accumulated depreciation, sales returns)
// counts with a minus sign.
namespace StatementSection {
double signedAmount(const QVariantMap& row, bool debitSection);
}  // namespace StatementSection

struct BalanceSheetFigures {
    QVariantList currentAssets;
    QVariantList fixedAssets;
    QVariantList currentLiabilities;
    QVariantList longTermLiabilities;
    QVariantList equityAccounts;
    double totalAssets = 0;
    double totalLiabilities = 0;
    double totalEquity = 0;
    double totalLiabilitiesAndEquity = 0;
    double netIncome = 0;  // the income inside equity
    bool isBalanced = true;

    // Assets by code ("12", "13": fixed), liabilities ("22", "23": long
    // term), equity plus netIncome; balanced within 0.01.
    static BalanceSheetFigures of(const QVariantList& assets, const QVariantList& liabilities,
                                  const QVariantList& equity, double netIncome);
    // Rows by their account_type, each side in the rows' order; other types are left out.
    struct Sides {
        QVariantList assets;
        QVariantList liabilities;
        QVariantList equity;
    };
    static Sides sidesOf(const QVariantList& rows);
    // The same from the server's trial rows by their account_type.
    static BalanceSheetFigures ofTrialRows(const QVariantList& rows, double netIncome);
    // The ledger's rows (balances in each account's own nature): each row
    // gets sheet_amount, its balance signed for its section, and the totals
    // add those, so a contra account is deducted.
    static BalanceSheetFigures ofLedgerRows(const QVariantList& assets, const QVariantList& liabilities,
                                            const QVariantList& equity, double netIncome);
    // A row's amount on the sheet: sheet_amount when it has one, else current_balance.
    static double rowAmount(const QVariantMap& row);
};

// One account line of a printed statement, read once from a statement row:
// its code, names, debit and credit, and its amount on the statement (the
// income statement's or the sheet's rowAmount). Not a number counts 0.
struct StatementLine {
    QString code;
    QString nameAr;
    QString nameEn;
    double debit = 0;
    double credit = 0;
    double amount = 0;
};

// The three statements as their papers take them: the figures' rows read
// into lines, the totals as the figures hold them.
struct TrialBalanceRecord {
    QList<StatementLine> rows;
    double totalDebit = 0;
    double totalCredit = 0;
    bool isBalanced = true;

    static TrialBalanceRecord of(const TrialBalanceFigures& figures);
};

struct IncomeStatementRecord {
    QList<StatementLine> revenueAccounts;
    QList<StatementLine> expenseAccounts;
    double totalRevenue = 0;
    double totalExpenses = 0;
    double netIncome = 0;

    static IncomeStatementRecord of(const IncomeStatementFigures& figures);
};

struct BalanceSheetRecord {
    QList<StatementLine> currentAssets;
    QList<StatementLine> fixedAssets;
    QList<StatementLine> currentLiabilities;
    QList<StatementLine> longTermLiabilities;
    QList<StatementLine> equityAccounts;
    double totalAssets = 0;
    double totalLiabilities = 0;
    double totalLiabilitiesAndEquity = 0;
    double netIncome = 0;
    bool isBalanced = true;

    static BalanceSheetRecord of(const BalanceSheetFigures& figures);
};

Q_DECLARE_METATYPE(TrialBalanceFigures)
Q_DECLARE_METATYPE(IncomeStatementFigures)
Q_DECLARE_METATYPE(BalanceSheetFigures)

// One account's ledger as a statements controller holds it ("account",
// "summary" and "transactions"), read once for the paper. Amounts that are
// not numbers count 0.
struct AccountStatementFigures {
    QString code;
    QString nameAr;
    QString nameEn;
    double openingBalance = 0;
    double closingBalance = 0;
    double totalDebit = 0;
    double totalCredit = 0;
    LedgerLines lines;

    static AccountStatementFigures of(const QVariantMap& statement);
};

namespace AccountStatementWalk {
// Adds running_balance to every transaction, from opening, by the account's
// nature (a missing nature walks as debit). totals: the sums of debit and credit.
struct Walk {
    QVariantList transactions;
    double totalDebit = 0;
    double totalCredit = 0;
    double closing = 0;
};
Walk walk(const QVariantList& transactions, const QString& accountNature, double opening);
}  // namespace AccountStatementWalk
