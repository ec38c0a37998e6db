/*
 * Checks what the account tree model hands to a view: balance text and colour, kind and nature
 * labels, nesting, code lookup and the tooltip of the action cell. Each test builds accounts with
 * modelAccount(), loads them with setRoots() and reads cells back through data(). The first two
 * tests expect Arabic labels before any language is chosen, so they rely on the fixture starting
 * in Arabic. setLanguage() then shows that labels follow the current language.
 */
#include "support/navo_test.h"
#include "widget/accounts/account_tree_model.h"

#include <QBrush>

namespace {

class AccountTreeModelTest : public NavoTest {};

// The code is derived from the id, so id 2 gets "1002", which the lookup by code relies on. The
// English name is left unset, and the nested test needs that gap.
AccountModel modelAccount(qint64 id, std::optional<qint64> isParent, std::optional<double> balance, qint64 isSystem = 0) {
    AccountModel a;
    a.id = id;
    a.code = QString::number(1000 + id);
    a.nameAr = QStringLiteral("حساب");
    a.accountType = QStringLiteral("asset");
    a.accountNature = QStringLiteral("debit");
    a.isParent = isParent;
    a.currentBalance = balance;
    a.isSystem = isSystem;
    return a;
}

TEST_F(AccountTreeModelTest, CardsShowBalancesOfFinalAccountsOnlyInTheirColours) {
    // A missing parent flag and a zero flag both read as final in the kind column, yet the row
    // with the missing flag expects no balance text: its 12 stays hidden, just like the 99 of the
    // main account.
    struct CardCase {
        AccountModel account;
        const char* balance;
        QColor colour;
        const char* kind;
    };
    const QList<CardCase> cases = {
        {modelAccount(1, 0, 0), "0.00", QColor(0x3D6B2A), "نهائي"},
        {modelAccount(2, 0, -80), "-80.00", QColor(0xC0392B), "نهائي"},
        {modelAccount(3, 0, 1250.5), "1250.50", QColor(0x3D6B2A), "نهائي"},
        {modelAccount(4, std::nullopt, 12), "", QColor(0x3D6B2A), "نهائي"},
        {modelAccount(5, 1, 99), "", QColor(0x3D6B2A), "رئيسي"},
    };
    QList<AccountModel> roots;
    for (const CardCase& c : cases) roots << c.account;
    AccountTreeModel model;
    model.setRoots(roots);
    ASSERT_EQ(model.rowCount(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const QModelIndex balance = model.index(i, AccountTreeModel::Balance);
        EXPECT_EQ(model.data(balance).toString(), QString::fromLatin1(cases[i].balance));
        // The dereference looks at the first character, so a row that expects no balance text
        // skips the colour check.
        if (*cases[i].balance) {
            EXPECT_EQ(model.data(balance, Qt::ForegroundRole).value<QBrush>().color(), cases[i].colour);
        }
        EXPECT_EQ(model.data(model.index(i, AccountTreeModel::Kind)).toString(), QString::fromUtf8(cases[i].kind));
    }
}

TEST_F(AccountTreeModelTest, NestedRowsLockOnSystemAccountsAndNoFallbackName) {
    AccountModel parent = modelAccount(1, 1, 0);
    AccountModel child = modelAccount(2, 0, 5, 1);
    // The children must be in place before setRoots(), because the initializer list there takes a
    // copy of the parent.
    parent.children = QList<AccountModel>{child};
    AccountTreeModel model;
    model.setRoots({parent});
    const QModelIndex p = model.index(0, 0);
    ASSERT_EQ(model.rowCount(p), 1);
    const QModelIndex c = model.index(0, 0, p);
    // Index equality compares row, column, internal id and model, so parent() has to answer with
    // the column 0 index of the row.
    EXPECT_EQ(model.parent(c), p);
    EXPECT_TRUE(model.data(p, AccountTreeModel::HasChildrenRole).toBool());
    // The lookup has to descend below the top level: 1002 is the child, 1000 plus id 2.
    EXPECT_EQ(model.indexOfCode(QStringLiteral("1002")), c);
    EXPECT_EQ(model.data(c.siblingAtColumn(AccountTreeModel::Actions), Qt::ToolTipRole).toString(),
              QStringLiteral("حساب نظامي محمي"));
    EXPECT_TRUE(model.data(p.siblingAtColumn(AccountTreeModel::Actions), Qt::ToolTipRole).toString().isEmpty());

    // The model is already filled when the language changes, so the labels must be worked out when
    // data() is called.
    setLanguage(QStringLiteral("en"));
    // No English name: the name stays empty rather than showing the Arabic one.
    EXPECT_EQ(model.data(p).toString().trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(model.data(p.siblingAtColumn(AccountTreeModel::Type)).toString(), QStringLiteral("Assets"));
}



// An account's nature is named by the one reader: an account whose nature
// says nothing is walked as debit, so it is labelled "Debit", in both
// languages.
TEST_F(AccountTreeModelTest, TheNatureColumnNamesEachNatureAsTheLedgerWalksIt) {
    struct Case {
        std::optional<QString> nature;
        const char* ar;
        const char* en;
    };
    // The comparison is exact: "Debit" with a capital letter is expected to come out as credit,
    // while a missing nature comes out as debit.
    const Case cases[] = {
        {QStringLiteral("debit"), "مدين", "Debit"},
        {QStringLiteral("credit"), "دائن", "Credit"},
        {QStringLiteral(""), "مدين", "Debit"},
        {std::nullopt, "مدين", "Debit"},
        {QStringLiteral("Debit"), "دائن", "Credit"},
    };
    QList<AccountModel> roots;
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        AccountModel a = modelAccount(i + 1, 0, 0);
        // Replaces the "debit" that modelAccount() sets; the optional is copied whole, so a
        // missing nature stays missing.
        a.accountNature = cases[i].nature;
        roots << a;
    }
    for (const char* lang : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(lang));
        AccountTreeModel model;
        model.setRoots(roots);
        for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
            SCOPED_TRACE(testing::Message() << lang << ", nature \"" << cases[i].nature.value_or("(none)").toStdString() << "\"");
            EXPECT_EQ(model.data(model.index(int(i), AccountTreeModel::Nature)).toString(),
                      QString::fromUtf8(std::string_view(lang) == "ar" ? cases[i].ar : cases[i].en));
        }
    }
}

}  // namespace
