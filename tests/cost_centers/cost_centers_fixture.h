/*
 * Gives the cost center tests short ways to look at the stored centers, as a tree text, a column
 * map or a model, and at the messages the dialogs have shown. The rows are read from the database
 * at each call, so a change made by the tested code is visible at once.
 */
#pragma once

#include "core/services/my_services.h"
#include "data/model/cost_center_model.h"
#include "posting/posting_fixture.h"

#include <QSqlRecord>
#include <QStringList>

// The seeded cost centers on the real database file, an administrator
// signed in.
class CostCentersTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }

    // "CC-100(CC-101 CC-102)": the drawn tree, siblings separated by blanks.
    static QString drawn(const QList<CostCenterModel>& nodes) {
        QStringList parts;
        for (const CostCenterModel& n : nodes) {
            QString s = n.code;
            // Brackets appear only around existing children: a node whose list is unset or empty
            // is drawn as its bare code, so the two cases look alike. The call repeats itself for
            // each deeper level.
            if (n.children && !n.children->isEmpty()) s += QLatin1Char('(') + drawn(*n.children) + QLatin1Char(')');
            parts << s;
        }
        return parts.join(QLatin1Char(' '));
    }
    static qint64 centerId(const QString& code) {
        return scalar(QStringLiteral("SELECT id FROM cost_centers WHERE code = ?"), {code}).toLongLong();
    }
    static QVariantMap centerRow(const QString& code) {
        QSqlQuery q = run(QStringLiteral("SELECT * FROM cost_centers WHERE code = ?"), {code});
        QVariantMap m;
        // An unknown code gives an empty map, and center() then builds its model from that.
        if (!q.next()) return m;
        // Keys are the table's column names, so new columns turn up without a change here.
        for (int i = 0; i < q.record().count(); ++i) m.insert(q.record().fieldName(i), q.value(i));
        return m;
    }
    static CostCenterModel center(const QString& code) { return CostCenterModel::fromJson(centerRow(code)); }
    static int centerCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM cost_centers")).toInt(); }
    static void setActive(const QString& code, int active) {
        run(QStringLiteral("UPDATE cost_centers SET is_active = ? WHERE code = ?"), {active, code});
    }
    QStringList shownMessages() const {
        QStringList out;
        for (const auto& s : dialogs->shown()) out << s.request.message;
        return out;
    }
    // Empty when no dialog has been shown, since last() may not be called on an empty list.
    QString lastMessage() const { return dialogs->shown().isEmpty() ? QString() : dialogs->shown().last().request.message; }
};
