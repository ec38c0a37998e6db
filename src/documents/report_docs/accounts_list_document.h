#pragma once

// The printed chart of accounts: the accounts a tree screen shows after its
// filters, under a box naming those filters, with their count at the end.

#include "data/model/account_model.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QList>
#include <QString>

#include <optional>

struct AccountsListFilters {
    QString searchText{};
    bool activeOnly = false;
    bool finalOnly = false;
    QString typeFilter = QStringLiteral("all");
};

class AccountsListDocument {
public:
    // The body: filter box (only with a description), the six-column table
    // and the count line.
    // Only an account whose active flag is 1 prints as active.
    static Print::Blocks buildAccountsListPdf(const QList<AccountModel>& accounts, const QString& filterDescription,
                                              const Print::PrintFont& font);
    // The table's name of an account type in the interface language; an
    // unknown key prints as itself, none as empty text.
    static QString _accountTypeName(const std::optional<QString>& type);

    // The filters joined with " | "; the online system writes them in Arabic.
    static QString filterDescription(const AccountsListFilters& filters, bool online);
    static QString title(const QString& filterDescription, bool online);

    // What both systems' entry points hand the report frame.
    static ReportPrintRequest request(QList<AccountModel> accounts, const AccountsListFilters& filters, bool online);
};
