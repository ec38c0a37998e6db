/*
 * Prints charts of accounts through the local and the online print helper, then checks the words,
 * row contents and colours of the resulting PDF. A test passes printed() a lambda that starts the
 * print, and reads the returned bytes back with PdfText or pixelsOfWord. Where English output is
 * expected the language is set before printing. Filter descriptions, titles and type names are
 * also checked by calling AccountsListDocument directly, and a last table covers
 * JsonRead::safeDouble without the fixture.
 */
#include "report_docs_fixture.h"

#include "core/functions/json_read.h"
#include "documents/report_docs/accounts_list_document.h"

namespace {

class AccountsListDocumentTest : public ReportDocsTest {
protected:
    // The type is fixed to "revenue", so rows differ only in the passed values. The optionals are
    // stored as they come, so std::nullopt reaches the document as a missing value rather than as
    // zero. The code is read as Latin-1 and the name as UTF-8, since names hold Arabic.
    static AccountModel account(const char* code, const char* name, const std::optional<QString>& nature,
                                std::optional<double> balance, std::optional<qint64> active) {
        AccountModel a;
        a.code = QString::fromLatin1(code);
        a.nameAr = QString::fromUtf8(name);
        a.accountType = QStringLiteral("revenue");
        a.accountNature = nature;
        a.currentBalance = balance;
        a.isActive = active;
        return a;
    }
    // Three revenue accounts as the tree hands them over: a credit balance
    // below zero, one without a nature and one without a balance whose
    // active flag is not 1.
    static QList<AccountModel> revenueAccounts() {
        return {account("4301", "فوائد بنك", QStringLiteral("credit"), -500, 1),
                account("4302", "عمولة بنك", std::nullopt, 120.5, 1),
                account("4303", "أرباح بنك", QStringLiteral("debit"), std::nullopt, 2)};
    }
};

TEST_F(AccountsListDocumentTest, LocalEnglishNamesTheFiltersAndKeepsTheTablesTypeWords) {
    setLanguage(QStringLiteral("en"));
    const auto doc = printed([](ReportPrintDone done) {
        // The flags are active-only true and final-only false, which is why the heading expected
        // below has "Active only" but no word about final accounts.
        LocalAdvancedPrintHelper::printAccountsList(revenueAccounts(), QStringLiteral("بنك"), true, false,
                                                    QStringLiteral("revenue"), done);
    });
    EXPECT_EQ(doc.fileName, QStringLiteral("accounts_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    // The expected text stops at "Search:". The Arabic search word is looked for by itself, so its
    // position in a line of mixed direction is not pinned down.
    EXPECT_TRUE(text.contains(QStringLiteral("Chart of Accounts (Revenue | Active only | Search:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Filter: Revenue | Active only | Search:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("بنك")));
    // The filter says "Revenue" and the table "Revenues", so this match can only come from the
    // table.
    EXPECT_TRUE(text.contains(QStringLiteral("Revenues")));
    EXPECT_TRUE(PdfText::inOrder(text, {"Code", "Account Name", "Type", "Nature", "Balance", "Active"}));

    // Columns left to right; the nature follows "account_nature", not the sign.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "4301"), "4301.*Revenues\\s+Credit\\s+500\\.00\\s+Yes"));
    // The amount is printed as a magnitude: -500 becomes "500.00", and only the colour checked
    // further down shows that it was negative.
    EXPECT_FALSE(text.contains(QStringLiteral("-500")));
    EXPECT_TRUE(matches(PdfText::lineWith(text, "4302"), "Revenues\\s+Debit\\s+120\\.50\\s+Yes"))
        << "no nature is debit, as the ledger walks it";
    EXPECT_TRUE(matches(PdfText::lineWith(text, "4303"), "Revenues\\s+Debit\\s+0\\.00\\s+No")) << "only a flag of 1 is active";
    EXPECT_TRUE(text.contains(QStringLiteral("Total Accounts: 3")));

    // A negative balance is red; a positive one black.
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("500.00"), QColor(244, 67, 54)), 10);
    EXPECT_EQ(pixelsOfWord(doc.pdf, QStringLiteral("120.50"), QColor(244, 67, 54)), 0);
}

TEST_F(AccountsListDocumentTest, FilterWordsOfBothSystemsInBothLanguages) {
    struct Case {
        const char* what;
        bool online;
        const char* lang;
        AccountsListFilters filters;
        QString description;
        QString title;
    };
    // With every filter set, the parts must come out in the order type, final, active, search,
    // joined by " | ".
    const AccountsListFilters all{QStringLiteral("بنك"), true, true, QStringLiteral("revenue")};
    // Online rows expect Arabic even with "en" set, and shorter words than the local Arabic ones.
    // A type without a known word appears as its own key.
    const QList<Case> cases{
        {"local en", false, "en", all, QStringLiteral("Revenue | Final accounts only | Active only | Search: بنك"),
         QStringLiteral("Chart of Accounts (Revenue | Final accounts only | Active only | Search: بنك)")},
        {"local ar", false, "ar", all, QStringLiteral("إيرادات | حسابات نهائية فقط | النشطة فقط | بحث: بنك"),
         QStringLiteral("دليل الحسابات (إيرادات | حسابات نهائية فقط | النشطة فقط | بحث: بنك)")},
        {"online en", true, "en", all, QStringLiteral("إيرادات | نهائية | نشطة | بحث: بنك"),
         QStringLiteral("دليل الحسابات (إيرادات | نهائية | نشطة | بحث: بنك)")},
        {"local en, expense alone", false, "en", {{}, false, false, QStringLiteral("expense")}, QStringLiteral("Expenses"),
         QStringLiteral("Chart of Accounts (Expenses)")},
        {"unknown type shows its key", true, "en", {{}, false, false, QStringLiteral("other")}, QStringLiteral("other"),
         QStringLiteral("دليل الحسابات (other)")},
        {"no filter", false, "en", {}, QString(), QStringLiteral("Chart of Accounts")},
        {"no filter online", true, "en", {}, QString(), QStringLiteral("دليل الحسابات")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLanguage(QString::fromLatin1(c.lang));
        // The description feeds the title: "Expenses" gives "Chart of Accounts (Expenses)", while
        // an empty description must leave out the brackets as well.
        const QString description = AccountsListDocument::filterDescription(c.filters, c.online);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(AccountsListDocument::title(description, c.online), c.title);
    }
}

TEST_F(AccountsListDocumentTest, OnlinePrintIsArabicWhateverTheLanguage) {
    startServer();
    setLanguage(QStringLiteral("en"));
    const auto doc = printed([](ReportPrintDone done) {
        OnlineAdvancedPrintHelper::printAccountsList(revenueAccounts(), QStringLiteral("بنك"), true, false,
                                                     QStringLiteral("revenue"), done);
    });
    const QString text = PdfText::text(doc.pdf);
    // Either form of the company name passes, so the language of the page header is left open
    // here.
    EXPECT_TRUE(text.contains(QStringLiteral("شركة الواحة")) || text.contains(QStringLiteral("Oasis")));
    EXPECT_TRUE(text.contains(QStringLiteral("دليل الحسابات"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("نشطة")));
    // The interface is English, so the absence of these English words shows that the online title
    // and filter words ignore the language setting.
    EXPECT_FALSE(text.contains(QStringLiteral("Chart of Accounts")));
    EXPECT_FALSE(text.contains(QStringLiteral("Active only")));
    // The table itself follows the interface language.
    EXPECT_TRUE(text.contains(QStringLiteral("Revenues")));
}

TEST_F(AccountsListDocumentTest, EmptyListPrintsTheHeadingRowAndACountOfNought) {
    // No language is set here although Arabic words are expected, so the test relies on the
    // language the fixture starts with. The type "all" must count as no filter.
    const auto doc = printed([](ReportPrintDone done) {
        LocalAdvancedPrintHelper::printAccountsList({}, QString(), false, false, QStringLiteral("all"), done);
    });
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("الكود"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("الرصيد")));
    EXPECT_FALSE(text.contains(QStringLiteral("الفلتر"))) << "no filter box without filters";
    // Text extracted from a right-to-left line can have the number on either side of its label, so
    // both orders are accepted.
    EXPECT_TRUE(matches(text, QStringLiteral("إجمالي الحسابات\\s*:?\\s*0|0\\s*:?\\s*إجمالي الحسابات"))) << text.toStdString();
    EXPECT_EQ(PdfText::pageCount(doc.pdf), 1);
}

TEST_F(AccountsListDocumentTest, TypeNamesOfTheTable) {
    struct Case {
        std::optional<QString> key;
        const char* ar;
        const char* en;
    };
    // An unknown key such as "bank" comes back unchanged in both languages, and a missing key
    // gives an empty name.
    const QList<Case> cases{{"asset", "أصول", "Assets"},       {"liability", "خصوم", "Liabilities"},
                            {"equity", "حقوق الملكية", "Equity"}, {"revenue", "إيرادات", "Revenues"},
                            {"expense", "مصروفات", "Expenses"}, {"bank", "bank", "bank"},
                            {std::nullopt, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.value_or(QString()).toStdString());
        setLanguage(QStringLiteral("ar"));
        EXPECT_EQ(AccountsListDocument::_accountTypeName(c.key), QString::fromUtf8(c.ar));
        setLanguage(QStringLiteral("en"));
        EXPECT_EQ(AccountsListDocument::_accountTypeName(c.key), QString::fromUtf8(c.en));
    }
}

TEST(SafeDoubleTest, ReadsAnyValueWithoutFailing) {
    struct Case {
        QVariant value;
        double expected;
    };
    // Null, unreadable text, lists and maps must all give 0, while text with blanks around it is
    // still read: " -7 " gives -7. The value 3000000000 lies above the 32-bit signed limit of
    // 2147483647, so narrowing it to int on the way would be caught.
    const QList<Case> cases{{QVariant(), 0},
                            {QVariant(-500), -500},
                            {QVariant(12.5), 12.5},
                            {QVariant(QStringLiteral("120.5")), 120.5},
                            {QVariant(QStringLiteral(" -7 ")), -7},
                            {QVariant(QStringLiteral("abc")), 0},
                            {QVariant(QVariantList{1, 2}), 0},
                            {QVariant(QVariantMap{{"a", 1}}), 0},
                            {QVariant(qint64(3000000000)), 3000000000.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(JsonRead::safeDouble(c.value), c.expected) << JsonRead::textOf(c.value).toStdString();
}

}  // namespace
