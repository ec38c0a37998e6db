/*
 * Gives the account tests a shared fixture on top of PostingTest, with helpers that insert
 * accounts, read them back and turn trees, lists and dialogs into values that are easy to compare.
 * The SQL helpers go through the run(), scalar() and accountId() calls they get from the base, so
 * they need SetUp() to have finished.
 */
#pragma once

#include "core/services/my_services.h"
#include "data/model/account_model.h"
#include "posting/posting_fixture.h"

#include <QStringList>

// The seeded chart on the real database file, an administrator signed in.
class AccountsScreensTest : public PostingTest {
protected:
    void SetUp() override {
        // The base goes first, so nothing it stores can replace the role written after it.
        PostingTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }

    // "1000(1100(1110(1111)))": the drawn tree, siblings separated by blanks.
    static QString drawn(const QList<AccountModel>& nodes) {
        QStringList parts;
        for (const AccountModel& n : nodes) {
            QString s = n.code.value_or(QString());
            // An empty child list is drawn like a missing one, without brackets.
            if (n.children && !n.children->isEmpty()) s += QLatin1Char('(') + drawn(*n.children) + QLatin1Char(')');
            parts << s;
        }
        return parts.join(QLatin1Char(' '));
    }
    static QStringList codes(const QList<AccountModel>& list) {
        QStringList out;
        // A missing code still adds an empty entry, so positions match those of the list.
        for (const AccountModel& a : list) out << a.code.value_or(QString());
        return out;
    }
    // A plain account row; the id.
    static qint64 plainAccount(const QString& code, const QString& parentCode, int level, bool isParent = false,
                               bool active = true) {
        // The parent is looked up by its code, so it must be inserted first; an empty parent code
        // binds NULL and makes a top account. The level is stored as given and is not worked out
        // from the parent.
        return run(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, "
                                  "account_nature, is_parent, is_active) VALUES (?, ?, ?, ?, ?, 'asset', 'debit', ?, ?)"),
                   {code, QStringLiteral("حساب ") + code, QStringLiteral("Account ") + code,
                    parentCode.isEmpty() ? QVariant() : QVariant(accountId(parentCode)), level, isParent ? 1 : 0,
                    active ? 1 : 0})
            .lastInsertId()
            .toLongLong();
    }
    static QVariantMap accountRow(const QString& code) {
        QSqlQuery q = run(QStringLiteral("SELECT * FROM accounts WHERE code = ?"), {code});
        QVariantMap m;
        // An unknown code gives an empty map, which callers use to tell whether the account still
        // exists.
        if (!q.next()) return m;
        for (int i = 0; i < q.record().count(); ++i) m.insert(q.record().fieldName(i), q.value(i));
        return m;
    }
    static int entriesOf(const QString& referenceType) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = ?"), {referenceType}).toInt();
    }
    QStringList shownMessages() const {
        QStringList out;
        for (const auto& s : dialogs->shown()) out << s.request.message;
        return out;
    }
};
