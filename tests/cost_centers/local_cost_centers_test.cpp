/*
 * Runs the cost-center controllers and the local data layer without widgets, on the seeded
 * database. A controller gets a store of its own, is loaded, has its fields set and then saves or
 * deletes; the outcome is read from the recorded dialogs and the table rows. The local calls
 * finish before they return, so the checks follow directly with no waiting. The tests lean on the
 * seed: roots CC-100, CC-200 and CC-300 with three children each, 12 centers in total.
 */
#include "data/data_source/local/cost_centers/local_cost_centers_store.h"
#include "controller/cost_centers/cost_center_tree.h"
#include "controller/cost_centers/cost_center_form_controller.h"
#include "controller/cost_centers/cost_centers_view_controller.h"
#include "core/services/sqlite/sql_runner.h"
#include "cost_centers_fixture.h"
#include "data/data_source/local/cost_centers/cost_center_refusal.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"

#include <QRegularExpression>

namespace {

class LocalCostCentersTest : public CostCentersTest {
protected:
    // Writes the controller's present tree as one line of text: children in brackets behind their
    // parent, siblings parted by spaces. A tree without roots gives an empty string.
    QString treeAfter(CostCentersViewControllerImp& c) { return drawn(c.rootCostCenters()); }
    // An inactive child under the active CC-300.
    void makeInactiveChild() { setActive(QStringLiteral("CC-302"), 0); }
};

TEST_F(LocalCostCentersTest, SeededTreeSearchAndSwitch) {
    CostCentersViewControllerImp c{std::make_unique<LocalCostCentersStore>()};
    c.onInit();
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    // costCenters is the flat list with children included, hence 12, while the tree text below
    // shows how the same rows are nested.
    EXPECT_EQ(c.costCenters().size(), 12);
    EXPECT_EQ(treeAfter(c), QStringLiteral("CC-100(CC-101 CC-102 CC-103) CC-200(CC-201 CC-202 CC-203) "
                                           "CC-300(CC-301 CC-302 CC-303)"));
    // One search is run through both tree builders over the same rows: "local" is what the
    // controller shows, "online" is what buildOnline makes of them. A case where the two differ
    // pins that difference on purpose.
    struct Case {
        const char* search;
        bool inactive;
        const char* local;
        const char* online;
    };
    // Written straight to the table, past the controller, so the reload that follows is needed
    // before the controller knows of the change.
    makeInactiveChild();
    c.getData();
    // Locally the three spellings of "sales" find the same child, and online none of them finds
    // anything. With a blank search and the switch on, the inactive CC-302 stays hidden, since its
    // root CC-300 is active. With the switch off, "CC-30" lists CC-302 next to its active
    // siblings, so that view does not filter by state.
    const QList<Case> cases = {
        {"sales", false, "CC-200(CC-201)", ""},
        {"SALES", false, "CC-200(CC-201)", ""},
        {"Sales", false, "CC-200(CC-201)", ""},
        {"", true, "", ""},
        // Its name brings it back under its active ancestors, locally only.
        {"CC-302", true, "CC-300(CC-302)", ""},
        {"CC-30", false, "CC-300(CC-301 CC-302 CC-303)", "CC-300(CC-301 CC-302 CC-303)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.search);
        // The controller offers a toggle and no setter, and its state carries over from the case
        // before, so it is flipped only when it differs.
        if (c.showInactive() != k.inactive) c.toggleShowInactive();
        c.search(QString::fromUtf8(k.search));
        EXPECT_EQ(treeAfter(c), QString::fromUtf8(k.local));
        EXPECT_EQ(drawn(CostCenterTree::buildOnline(c.costCenters(), QString::fromUtf8(k.search), k.inactive)),
                  QString::fromUtf8(k.online));
    }
    // The search and switch outlive a reload.
    c.getData();
    // The last case left the search at "CC-30" with the switch off. Had the reload dropped the
    // search, all three roots would be drawn.
    EXPECT_EQ(treeAfter(c), QStringLiteral("CC-300(CC-301 CC-302 CC-303)"));
}

TEST_F(LocalCostCentersTest, ParentLinksThatLoopShowNothingAndEnd) {
    // A under B under A, written straight into the table.
    run(QStringLiteral("PRAGMA foreign_keys = OFF"));
    run(QStringLiteral("INSERT INTO cost_centers (id, code, name_ar, name_en, parent_id, level) VALUES "
                       "(501, 'LP-A', 'حلقة أ', 'Loop A', 502, 1), (502, 'LP-B', 'حلقة ب', 'Loop B', 501, 1)"));
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    CostCentersViewControllerImp c{std::make_unique<LocalCostCentersStore>()};
    c.onInit();
    // The flat list holds the two looped rows, 12 and 2 making 14, though the tree leaves them
    // out.
    EXPECT_EQ(c.costCenters().size(), 14);
    EXPECT_FALSE(treeAfter(c).contains(QStringLiteral("LP-")));
    // A local search places a match below its ancestors. Climbing from LP-A leads to LP-B and back
    // to LP-A, so a climb without a stop would hang the test here. Both switch positions are
    // tried.
    c.search(QStringLiteral("loop"));
    EXPECT_EQ(treeAfter(c), QString());
    c.toggleShowInactive();
    c.search(QStringLiteral("LP-A"));
    EXPECT_EQ(treeAfter(c), QString());

    // The edit of A offers neither A nor B, and the store refuses B as A's parent.
    CostCentersEditControllerImp edit{std::make_unique<LocalCostCentersStore>()};
    edit.setCostCenter(center(QStringLiteral("LP-A")));
    edit.loadParentCostCenters();
    // LP-B is at once the parent and the child of LP-A. Collecting what lies below LP-A therefore
    // has to cope with meeting LP-A again, and both must be missing from the list.
    for (const CostCenterModel& p : edit.parentCostCenters()) EXPECT_FALSE(p.code.startsWith(QStringLiteral("LP-")));
}

TEST_F(LocalCostCentersTest, AddWritesLevelNamesAndStampAndRefusesTakenCodes) {
    // A null parent adds a root. storedEn is the name expected in the table, which differs from
    // nameEn when that one is left blank.
    struct Case {
        const char* code;
        const char* parent;
        const char* nameEn;
        qint64 level;
        const char* storedEn;
    };
    // CC-104 goes under CC-101, which has level 1, and so gets 2; the two roots get 0. A blank
    // English name is stored as the Arabic one, while "Branch" is kept as typed.
    const QList<Case> cases = {
        {"CC-104", "CC-101", "", 2, "فرع"},
        {"CC-900", nullptr, "Branch", 0, "Branch"},
        // Codes differ by letter case.
        {"cc-101", nullptr, "", 0, "فرع"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // A fresh controller per case, so that no text and no chosen parent from the case before
        // can leak into the next.
        CostCentersAddControllerImp add{std::make_unique<LocalCostCentersStore>()};
        add.onInit();
        add.code.setText(QString::fromLatin1(k.code));
        add.nameAr.setText(QStringLiteral("فرع"));
        add.nameEn.setText(QString::fromLatin1(k.nameEn));
        if (k.parent) add.setSelectedParentId(centerId(QString::fromLatin1(k.parent)));
        dialogs->clear();
        add.addCostCenter();
        EXPECT_EQ(lastMessage(), QStringLiteral("تم إضافة المركز التكاليفي بنجاح"));
        const QVariantMap row = centerRow(QString::fromLatin1(k.code));
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.value(QStringLiteral("level")).toLongLong(), k.level);
        EXPECT_EQ(row.value(QStringLiteral("name_en")).toString(), QString::fromUtf8(k.storedEn));
        EXPECT_EQ(row.value(QStringLiteral("is_active")).toInt(), 1);
        // An add stores blank texts as empty strings and not as NULL. The null check is needed
        // beside the comparison, because a NULL value also turns into an empty string.
        for (const char* empty : {"manager_name", "description"}) {
            EXPECT_FALSE(row.value(QLatin1String(empty)).isNull()) << empty;
            EXPECT_EQ(row.value(QLatin1String(empty)).toString(), QString()) << empty;
        }
        // The stamp has a T between date and time and exactly six fraction digits, with no zone
        // behind them. Three digits or a trailing Z would fail the anchored pattern.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{6}$"))
                        .match(row.value(QStringLiteral("created_at")).toString())
                        .hasMatch())
            << row.value(QStringLiteral("created_at")).toString().toStdString();
    }

    // A taken code: the refusal, nothing written, the form keeps its values.
    const int before = centerCount();
    CostCentersAddControllerImp dup{std::make_unique<LocalCostCentersStore>()};
    dup.onInit();
    dup.code.setText(QStringLiteral("CC-101"));
    dup.nameAr.setText(QStringLiteral("مكرر"));
    dialogs->clear();
    dup.addCostCenter();
    EXPECT_EQ(lastMessage(), QStringLiteral("رمز المركز موجود مسبقاً"));
    EXPECT_EQ(centerCount(), before);
    EXPECT_EQ(dup.code.text(), QStringLiteral("CC-101"));
    EXPECT_EQ(dup.nameAr.text(), QStringLiteral("مكرر"));
    // The saving flag must be down again after a refusal, or the user could not correct the code
    // and save once more.
    EXPECT_FALSE(dup.isSaving());
}

TEST_F(LocalCostCentersTest, BlankRequiredFieldsSendNothing) {
    struct Case {
        const char* code;
        const char* nameAr;
    };
    const int before = centerCount();
    // Spaces alone count as blank, for the code as for the Arabic name. The controller sends
    // nothing and opens no dialog; marking the fields is checked on the form page.
    for (const Case& k : QList<Case>{{"", "اسم"}, {"CC-777", ""}, {"  ", "اسم"}, {"CC-778", " "}}) {
        CostCentersAddControllerImp add{std::make_unique<LocalCostCentersStore>()};
        add.onInit();
        add.code.setText(QString::fromUtf8(k.code));
        add.nameAr.setText(QString::fromUtf8(k.nameAr));
        dialogs->clear();
        add.addCostCenter();
        EXPECT_EQ(dialogs->count(), 0);
    }
    EXPECT_EQ(centerCount(), before);
}

TEST_F(LocalCostCentersTest, EditKeepsOwnCodeDropsInactiveParentAndLeavesChildLevels) {
    // CC-200's parent list leaves out itself and its children, and offers CC-101.
    CostCentersEditControllerImp edit{std::make_unique<LocalCostCentersStore>()};
    // The center is set before the parents are loaded, because the list depends on it: the center
    // and everything below it must be left out.
    edit.setCostCenter(center(QStringLiteral("CC-200")));
    EXPECT_TRUE(edit.isLoadingParents());
    edit.loadParentCostCenters();
    EXPECT_FALSE(edit.isLoadingParents());
    QStringList offered;
    for (const CostCenterModel& p : edit.parentCostCenters()) offered << p.code;
    // Twelve centers less CC-200 and its three children leave eight. Children such as CC-101 may
    // be parents too, not just the roots.
    EXPECT_EQ(offered, QStringList({"CC-100", "CC-101", "CC-102", "CC-103", "CC-300", "CC-301", "CC-302", "CC-303"}));
    // Moving CC-200 under CC-101 keeps its own code and leaves its children's levels.
    edit.setSelectedParentId(centerId(QStringLiteral("CC-101")));
    edit.managerName.setText(QString());
    edit.description.setText(QString());
    dialogs->clear();
    edit.editCostCenter();
    EXPECT_EQ(lastMessage(), QStringLiteral("تم تعديل المركز التكاليفي بنجاح"));
    QVariantMap row = centerRow(QStringLiteral("CC-200"));
    EXPECT_EQ(row.value(QStringLiteral("level")).toInt(), 2);
    EXPECT_EQ(row.value(QStringLiteral("parent_id")).toLongLong(), centerId(QStringLiteral("CC-101")));
    // A text cleared in an edit is stored as NULL, unlike in an add, which writes an empty string.
    // Code that reads these columns has to accept both.
    EXPECT_TRUE(row.value(QStringLiteral("manager_name")).isNull());
    EXPECT_TRUE(row.value(QStringLiteral("description")).isNull());
    // By depth CC-201 now sits at 3, below CC-200 at 2, but its stored level stays 1: an edit
    // rewrites the edited row and not its children. The level column can thus lag behind the real
    // depth.
    EXPECT_EQ(centerRow(QStringLiteral("CC-201")).value(QStringLiteral("level")).toInt(), 1);

    // Its parent made inactive: no parent shows; the save makes it a root.
    setActive(QStringLiteral("CC-100"), 0);
    CostCentersEditControllerImp second{std::make_unique<LocalCostCentersStore>()};
    second.setCostCenter(center(QStringLiteral("CC-102")));
    second.loadParentCostCenters();
    // The row of CC-102 still names CC-100, but the inactive CC-100 is not among the parents
    // offered, so the selection is dropped. Saving with nothing else changed then writes a NULL
    // parent and level 0.
    EXPECT_FALSE(second.selectedParentId().has_value());
    second.editCostCenter();
    row = centerRow(QStringLiteral("CC-102"));
    EXPECT_TRUE(row.value(QStringLiteral("parent_id")).isNull());
    EXPECT_EQ(row.value(QStringLiteral("level")).toInt(), 0);

    // Another center's code is refused.
    CostCentersEditControllerImp third{std::make_unique<LocalCostCentersStore>()};
    third.setCostCenter(center(QStringLiteral("CC-103")));
    third.loadParentCostCenters();
    third.code.setText(QStringLiteral("CC-102"));
    dialogs->clear();
    third.editCostCenter();
    EXPECT_EQ(lastMessage(), QStringLiteral("رمز المركز موجود مسبقاً"));
    // CC-103 must still be found under its old code; a save that went through would have renamed
    // it to CC-102.
    EXPECT_EQ(centerId(QStringLiteral("CC-103")), *center(QStringLiteral("CC-103")).id);
}

// Calls the data layer directly, past the form, whose parent list would not offer these choices.
// The rule must hold here too, since this is the last step before the table.
TEST_F(LocalCostCentersTest, StoreRefusesAParentBelowTheCenter) {
    LocalCostCentersData data;
    const qint64 root = centerId(QStringLiteral("CC-100"));
    // First the center itself is tried as its own parent, then one of its children. Either would
    // close a loop and take the branch out of the tree.
    for (const char* below : {"CC-100", "CC-101"}) {
        SCOPED_TRACE(below);
        QVariantMap row = centerRow(QStringLiteral("CC-100"));
        row.insert(QStringLiteral("parent_id"), centerId(QString::fromLatin1(below)));
        try {
            data.editData(row);
            // Reached only when editData returns without throwing, which would mean that the
            // parent was accepted.
            ADD_FAILURE() << "not refused";
        } catch (const CostCenterRefusal& r) {
            EXPECT_EQ(r.displayText(), QStringLiteral("لا يمكن جعل المركز تابعاً لأحد فروعه"));
        }
    }
    // After both refusals CC-100 must still be a root, so a refused edit leaves no half-written
    // parent behind.
    EXPECT_TRUE(centerRow(QStringLiteral("CC-100")).value(QStringLiteral("parent_id")).isNull());
    EXPECT_EQ(centerId(QStringLiteral("CC-100")), root);
}

TEST_F(LocalCostCentersTest, DeleteRefusalsAndSuccess) {
    // The rows below tie four centers to other tables, one way each: CC-101 by a journal line,
    // CC-102 by a split of a line, CC-103 by a budget line and CC-201 by an account mapping. The
    // case table further down expects a different outcome depending on the tie.
    const qint64 account = accountId(QStringLiteral("1111"));
    run(QStringLiteral("INSERT INTO journal_entries (id, entry_number, entry_date, description, total_debit, total_credit) "
                       "VALUES (900, 'JE-900', '2026-01-01', 'x', 10, 10)"));
    run(QStringLiteral("INSERT INTO journal_entry_lines (id, journal_entry_id, account_id, debit, credit, line_number, "
                       "cost_center_id) VALUES (9001, 900, ?, 10, 0, 1, ?)"),
        {account, centerId(QStringLiteral("CC-101"))});
    // The second line credits the 10 that the first one debits and names no center itself, so
    // CC-102 is tied to the entry by the split table alone.
    run(QStringLiteral("INSERT INTO journal_entry_lines (id, journal_entry_id, account_id, debit, credit, line_number) "
                       "VALUES (9002, 900, ?, 0, 10, 2)"),
        {account});
    run(QStringLiteral("INSERT INTO journal_entry_cost_centers (journal_entry_line_id, cost_center_id, amount) VALUES (9002, ?, 10)"),
        {centerId(QStringLiteral("CC-102"))});
    run(QStringLiteral("INSERT INTO budgets (id, budget_name, budget_year, start_date, end_date, budget_type) "
                       "VALUES (1, 'b', 2026, '2026-01-01', '2026-12-31', 'annual')"));
    run(QStringLiteral("INSERT INTO budget_lines (budget_id, account_id, cost_center_id, period) VALUES (1, ?, ?, '2026')"),
        {account, centerId(QStringLiteral("CC-103"))});
    run(QStringLiteral("INSERT INTO account_cost_center_mapping (account_id, cost_center_id) VALUES (?, ?)"),
        {account, centerId(QStringLiteral("CC-201"))});

    CostCentersViewControllerImp c{std::make_unique<LocalCostCentersStore>()};
    c.onInit();
    // Every seeded code contains "CC-", so this search hides nothing, yet it leaves a text whose
    // survival can be checked after the deletes.
    c.search(QStringLiteral("CC-"));
    dialogs->setAutoAnswer(true);
    struct Case {
        const char* code;
        const char* message;  // nullptr: the database's own foreign-key text
        bool deleted;
    };
    // A center with children is refused, and so is one used in the journal, whether by a line or
    // by a split. The budget tie has no message of its own, so the database error comes through.
    // An account mapping does not stand in the way of the delete.
    const QList<Case> cases = {
        {"CC-100", "لا يمكن حذف مركز يحتوي على مراكز فرعية", false},
        {"CC-101", "لا يمكن حذف مركز مستخدم في القيود اليومية", false},
        {"CC-102", "لا يمكن حذف مركز مستخدم في القيود اليومية", false},
        {"CC-103", nullptr, false},
        {"CC-201", "تم حذف المركز بنجاح", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // The id is looked up before the call, because a deleted code can no longer be resolved.
        const QString id = QString::number(centerId(QString::fromLatin1(k.code)));
        dialogs->clear();
        c.deleteCostCenter(id);
        // The question and the outcome make two dialogs, for refusals as well: the user is asked
        // first and the store decides afterwards.
        ASSERT_EQ(dialogs->count(), 2);
        EXPECT_EQ(dialogs->shown().first().request.title, QStringLiteral("تأكيد الحذف"));
        if (k.message)
            EXPECT_EQ(lastMessage(), QString::fromUtf8(k.message));
        else
            EXPECT_TRUE(lastMessage().contains(QStringLiteral("FOREIGN KEY"))) << lastMessage().toStdString();
        EXPECT_EQ(centerRow(QString::fromLatin1(k.code)).isEmpty(), k.deleted);
    }
    // Gone without a reload; the search stays.
    EXPECT_EQ(c.searchQuery(), QStringLiteral("CC-"));
    // One of the five deletes went through, so 12 becomes 11.
    EXPECT_EQ(c.costCenters().size(), 11);
    EXPECT_EQ(drawn(c.rootCostCenters()), QStringLiteral("CC-100(CC-101 CC-102 CC-103) CC-200(CC-202 CC-203) "
                                                         "CC-300(CC-301 CC-302 CC-303)"));

    // The local question's English title.
    setLanguage(QStringLiteral("en"));
    // Automatic answers are switched off so that the question stays open and can be declined by
    // hand. Declining must leave CC-202 in the table.
    dialogs->setAutoAnswer(false);
    dialogs->clear();
    c.deleteCostCenter(QString::number(centerId(QStringLiteral("CC-202"))));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->shown().first().request.title, QStringLiteral("Confirm Delete"));
    dialogs->answer(false);
    EXPECT_FALSE(centerRow(QStringLiteral("CC-202")).isEmpty());

    // A cashier gets the permission dialog and nothing else.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    dialogs->clear();
    c.deleteCostCenter(QString::number(centerId(QStringLiteral("CC-202"))));
    c.goToEditCostCenter(center(QStringLiteral("CC-202")));
    // The delete and the edit bring one dialog apiece. Both are refusals, so the cashier is turned
    // away before the delete question is asked.
    ASSERT_EQ(dialogs->count(), 2);
    for (const auto& s : dialogs->shown()) EXPECT_EQ(s.request.kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_FALSE(centerRow(QStringLiteral("CC-202")).isEmpty());
}

}  // namespace
