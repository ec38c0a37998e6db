/*
 * Builds the printed chart of accounts and the request that carries it to the report frame.
 * request turns the filters into one description, which goes into the title and, through the
 * stored body function, into the box above the table. The body is built only when the frame calls
 * that function with a font, so the request owns the accounts until then. Account types are named
 * from one small word table, used by both the filter line and the type column.
 */
#include "documents/report_docs/accounts_list_document.h"

#include "core/functions/app_clock.h"

#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/report_doc_parts.h"

#include <QDate>
#include "core/constant/kit_palette.h"
#include "data/model/account_nature.h"

namespace {

// The Arabic words are UTF-8 bytes and must be read with fromUtf8; the keys are plain ASCII and
// are compared as Latin-1.
struct AccountTypeWords {
    const char* key;
    const char* ar;
    const char* en;
};

constexpr AccountTypeWords kAccountTypeWords[] = {
    {"asset", "أصول", "Assets"},         {"liability", "خصوم", "Liabilities"}, {"equity", "حقوق الملكية", "Equity"},
    {"revenue", "إيرادات", "Revenues"}, {"expense", "مصروفات", "Expenses"},
};

// The match is exact, upper and lower case included. The pointer leads into the constant table, so
// it stays valid; null means an unknown key, and both callers then print the key itself.
const AccountTypeWords* accountTypeWords(const QString& key) {
    for (const AccountTypeWords& w : kAccountTypeWords)
        if (key == QLatin1String(w.key)) return &w;
    return nullptr;
}

// Follows the interface language for the local system but is always Arabic for a known type
// online, like the other parts of the filter line.
QString accountsFilterTypePart(const QString& type, bool online) {
    const AccountTypeWords* w = accountTypeWords(type);
    if (!w) return type;
    if (online) return QString::fromUtf8(w->ar);
    // The filter line names the single type where the table names the group.
    if (type == QLatin1String("revenue")) return Print::arEn(QString::fromUtf8(w->ar), QStringLiteral("Revenue"));
    return Print::arEn(QString::fromUtf8(w->ar), QString::fromUtf8(w->en));
}

}  // namespace

QString AccountsListDocument::_accountTypeName(const std::optional<QString>& type) {
    if (!type) return {};
    const AccountTypeWords* w = accountTypeWords(*type);
    return w ? Print::arEn(QString::fromUtf8(w->ar), QString::fromUtf8(w->en)) : *type;
}

// The parts come in a fixed order: type, final, active, search. The type "asset" with activeOnly
// gives "Assets | Active only" on a local English interface. With no filter set the result is
// empty, which title and the filter box both take as nothing to show.
QString AccountsListDocument::filterDescription(const AccountsListFilters& f, bool online) {
    QStringList parts;
    if (f.typeFilter != QLatin1String("all")) parts << accountsFilterTypePart(f.typeFilter, online);
    if (f.finalOnly)
        parts << (online ? QStringLiteral("نهائية")
                         : Print::arEn(QStringLiteral("حسابات نهائية فقط"), QStringLiteral("Final accounts only")));
    if (f.activeOnly)
        parts << (online ? QStringLiteral("نشطة") : Print::arEn(QStringLiteral("النشطة فقط"), QStringLiteral("Active only")));
    // The search text is added as typed, after its caption, and is not trimmed or translated.
    if (!f.searchText.isEmpty())
        parts << (online ? QStringLiteral("بحث: ") : Print::arEn(QStringLiteral("بحث: "), QStringLiteral("Search: "))) +
                     f.searchText;
    return parts.join(QStringLiteral(" | "));
}

// The description goes in brackets after the name, as in "Chart of Accounts (Assets | Active
// only)"; an empty one leaves no empty brackets.
QString AccountsListDocument::title(const QString& description, bool online) {
    const QString base = online ? QStringLiteral("دليل الحسابات")
                                : Print::arEn(QStringLiteral("دليل الحسابات"), QStringLiteral("Chart of Accounts"));
    return description.isEmpty() ? base : base + QStringLiteral(" (") + description + QStringLiteral(")");
}

Print::Blocks AccountsListDocument::buildAccountsListPdf(const QList<AccountModel>& accounts,
                                                        const QString& description, const Print::PrintFont& font) {
    using namespace Print;
    Blocks body;
    // The gap is added with the box, so a list without filters starts directly with the table.
    if (!description.isEmpty()) {
        body.append(box(text(arEn(QStringLiteral("الفلتر"), QStringLiteral("Filter")) + QStringLiteral(": ") + description,
                             {.size = 9}),
                        {.padding = Edges::all(8), .background = KitPalette::Tailwind::blue50, .radius = 4}));
        body.append(gap(10));
    }
    TableSpec spec;
    spec.readsFromTheLeft = true;
    // Six shares for six columns: code, name, type, nature, balance, active. The header texts and
    // the cells of each row below must keep this number and order.
    spec.columnShares = {1.5, 3, 2, 1.5, 1.5, 1};
    spec.borderWidth = 1;
    spec.borderColor = ReportDocParts::lineGrey();
    spec.headerRows = {ReportDocParts::headerRow(
        {arEn(QStringLiteral("الكود"), QStringLiteral("Code")), arEn(QStringLiteral("اسم الحساب"), QStringLiteral("Account Name")),
         arEn(QStringLiteral("النوع"), QStringLiteral("Type")), arEn(QStringLiteral("الطبيعة"), QStringLiteral("Nature")),
         arEn(QStringLiteral("الرصيد"), QStringLiteral("Balance")), arEn(QStringLiteral("نشط"), QStringLiteral("Active"))},
        font)};
    // Looked up once before the loop, as the two words are the same for every account.
    const QString yes = arEn(QStringLiteral("نعم"), QStringLiteral("Yes"));
    const QString no = arEn(QStringLiteral("لا"), QStringLiteral("No"));
    spec.rows.reserve(accounts.size());
    // Used for the columns whose texts repeat from row to row; codes and names are built directly.
    // A cache is tied to one style, so red amounts need the second one.
    ReportDocParts::CellCache sharedCell(font, {});
    ReportDocParts::CellCache redCell(font, {.color = ReportDocParts::red()});
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        const AccountModel& a = accounts.at(i);
        // A missing balance counts as 0. The sign is not printed: the table shows the absolute
        // amount and red marks a negative one, so -250 appears as 250 in red.
        const double balance = a.currentBalance.value_or(0);
        const bool isActive = a.isActive == 1;
        const QString nature = AccountNature::word(a.accountNature.value_or(QString()));
        TableRow r;
        r.cells = {PrintHelper::buildTableCell(a.code.value_or(QString()), font),
                   PrintHelper::buildTableCell(a.nameAr.value_or(QString()), font),
                   sharedCell(_accountTypeName(a.accountType)),
                   sharedCell(nature),
                   balance < 0 ? redCell(money(qAbs(balance))) : sharedCell(money(qAbs(balance))),
                   sharedCell(isActive ? yes : no)};
        // Shades the second, fourth and later even rows; the first keeps the plain ground.
        if (i % 2 == 1) r.background = KitPalette::Tailwind::gray50;
        spec.rows.append(std::move(r));
    }
    // The table takes over spec here, so nothing may read it afterwards.
    body.append(table(std::move(spec)));
    body.append(gap(8));
    body.append(text(arEn(QStringLiteral("إجمالي الحسابات"), QStringLiteral("Total Accounts")) + QStringLiteral(": ") +
                         QString::number(accounts.size()),
                     {.size = 9, .color = KitPalette::Material::grey600}));
    return body;
}

ReportPrintRequest AccountsListDocument::request(QList<AccountModel> accounts, const AccountsListFilters& filters,
                                                 bool online) {
    // Made once and used for both the title and the body, so the two name the same filters.
    const QString description = filterDescription(filters, online);
    ReportPrintRequest r;
    r.title = title(description, online);
    r.fileName = QStringLiteral("accounts_") + AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    // The list is moved into the function, which may run after request has returned and needs its
    // own data. The two images handed in are not used by this body.
    r.body = [accounts = std::move(accounts), description](const Print::PrintFont& font, const QImage&,
                                                             const std::optional<QImage>&) {
        return buildAccountsListPdf(accounts, description, font);
    };
    return r;
}
