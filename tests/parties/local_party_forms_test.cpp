/*
 * Drives the customer and supplier form controllers directly, with no page, and checks what a save
 * or a validation leaves behind. A test builds a controller over its local store, calls onInit,
 * sets the field texts and then saves or validates. The results are read back by SQL from the
 * party tables and the journal, and from the dialogs and error log that the fixture records.
 */
#include "data/data_source/local/parties/local_parties_store.h"
#include "controller/parties/party_form_controller.h"
#include "controller/parties/party_form_controller.h"
#include "controller/parties/party_form_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "parties_fixture.h"
#include "support/recording_dialogs.h"

namespace {

class LocalPartyFormsTest : public PartiesTest {
protected:
    // The posted opening entry: reference type, id and its lines as "code:debit:credit".
    QStringList entryLines(const QString& referenceType, qint64 id) {
        // The entry is found by reference type and id together, because a customer and a supplier
        // may share the same id. Ordering by line id keeps the lines in the order they were
        // written, so a test can compare the whole list.
        QSqlQuery q = run(QStringLiteral(
                              "SELECT a.code, l.debit, l.credit FROM journal_entries e JOIN journal_entry_lines l ON "
                              "l.journal_entry_id = e.id JOIN accounts a ON a.id = l.account_id WHERE e.reference_type = ? AND "
                              "e.reference_id = ? ORDER BY l.id"),
                          {referenceType, id});
        // Stays empty when no entry was posted, which is what the case with the switch off
        // compares against.
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2:%3").arg(q.value(0).toString()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
        return out;
    }
};

TEST_F(LocalPartyFormsTest, OpeningBalancePostsItsEntryOnlyWhileTheJournalSwitchIsOn) {
    struct Case {
        bool customer;
        bool journalOn;
        QStringList lines;
    };
    // A customer's 500 is owed to the shop, so 1120 is debited and 3100 credited. A supplier's 500
    // is owed by the shop, so 3100 takes the debit and 2110 the credit. With the switch off, no
    // line is expected.
    const QList<Case> cases = {
        {true, true, {"1120:500:0", "3100:0:500"}},
        {false, true, {"2110:0:500", "3100:500:0"}},
        {true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer ? "customer" : "supplier") + (c.journalOn ? " on" : " off"));
        prefs().setBool(QStringLiteral("journal_auto_opening_balance"), c.journalOn);
        std::unique_ptr<PartyFormController> form;
        if (c.customer)
            form = std::make_unique<CustomersAddController>(std::make_unique<LocalCustomersStore>());
        else
            form = std::make_unique<SupplierAddController>(std::make_unique<LocalSuppliersStore>());
        form->onInit();
        form->name.setText(QStringLiteral("حساب"));
        // The spaces are deliberate: the amount must still be read as 500.
        form->openingBalance.setText(QStringLiteral(" 500 "));
        form->saveAdd();
        const QString table = c.customer ? QStringLiteral("customers") : QStringLiteral("supplier");
        // The newest row is the one just saved. The first and third cases both add a customer of
        // the same name, so if the second one were refused, this would give the first customer's
        // id and its two lines, and the third case would fail.
        const qint64 id = scalar(QStringLiteral("SELECT MAX(id) FROM ") + table).toLongLong();
        // MAX over an empty table is NULL, which reads as 0, so this stops the case when nothing
        // was saved.
        ASSERT_GT(id, 0);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT opening_balance FROM %1 WHERE id = ?").arg(table), {id}).toDouble(), 500.0);
        const QString type = c.customer ? QStringLiteral("opening_balance_customer") : QStringLiteral("opening_balance_supplier");
        EXPECT_EQ(entryLines(type, id), c.lines);
    }
}

TEST_F(LocalPartyFormsTest, BlankAmountsStoreZeroAndTheTaxNumberIsStoredTrimmed) {
    CustomersAddController form{std::make_unique<LocalCustomersStore>()};
    form.onInit();
    form.name.setText(QStringLiteral("N"));
    form.taxNumber.setText(QStringLiteral("  300000000000003 "));
    form.saveAdd();
    QSqlQuery q = run(QStringLiteral("SELECT credit_limit, opening_balance, tax_number FROM customers"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 0.0);
    EXPECT_EQ(q.value(1).toDouble(), 0.0);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("300000000000003"));
    // A blank opening balance is stored as zero and gets no entry.
    EXPECT_EQ(count(QStringLiteral("journal_entries")), 0);
}

TEST_F(LocalPartyFormsTest, AFailedOpeningEntryIsToldAndThePartyStaysSaved) {
    // Without the counter account the entry cannot be written.
    run(QStringLiteral("UPDATE accounts SET code = '9999' WHERE code = '3100'"));
    CustomersAddController form{std::make_unique<LocalCustomersStore>()};
    form.onInit();
    form.name.setText(QStringLiteral("Z"));
    form.openingBalance.setText(QStringLiteral("40"));
    form.saveAdd();
    // Saving the party and posting its entry do not stand or fall together: the customer row
    // remains when the entry fails.
    EXPECT_EQ(count(QStringLiteral("customers")), 1);
    // Other dialogs may be shown as well, so all are searched for a warning that names the account
    // code it could not find.
    bool warned = false;
    for (const RecordingDialogs::Shown& s : dialogs->shown())
        if (s.request.kind == DialogPresenter::Kind::Warning && s.request.message.contains(QStringLiteral("3100"))) warned = true;
    EXPECT_TRUE(warned);
    EXPECT_TRUE(ErrorLogService::getEntries().join('\n').contains(QStringLiteral("فشل قيد الرصيد الافتتاحي للعميل")));
}

TEST_F(LocalPartyFormsTest, FieldRulesFollowTheEInvoicingLink) {
    CustomersAddController form{std::make_unique<LocalCustomersStore>()};
    form.onInit();
    struct Rule {
        bool linked;
        // Points into the form above, and validate uses it to tell which field's rules apply.
        TextEditingController* field;
        QString value;
        // No value means the text is accepted.
        std::optional<QString> message;
    };
    // The padded tax number passes, so outer spaces do not count towards its 15 digits. The
    // address is one character over its limit of 100. Without the link, an empty tax number or
    // building number passes, while the name is still required and the credit limit must still be
    // a number.
    const QList<Rule> rules = {
        {true, &form.taxNumber, "", QStringLiteral("يجب أن يكون الرقم الضريبي مكونًا من 15 رقمًا")},
        {true, &form.taxNumber, "100000000000003", QStringLiteral("يجب أن يبدأ الرقم الضريبي بالرقم 3")},
        {true, &form.taxNumber, "3000000000000a3", QStringLiteral("الرقم الضريبي يجب أن يحتوي على أرقام فقط")},
        {true, &form.taxNumber, " 300000000000003 ", std::nullopt},
        {true, &form.buildingNumber, "", txt("79")},
        {true, &form.postalCode, "1", txt("80") + QStringLiteral(" 2")},
        {true, &form.address, QString(101, 'a'), txt("81") + QStringLiteral(" 100")},
        {false, &form.taxNumber, "", std::nullopt},
        {false, &form.buildingNumber, "", std::nullopt},
        {false, &form.name, "", txt("79")},
        {false, &form.creditLimit, "abc", txt("1544")},
        {false, &form.openingBalance, "", std::nullopt},
        {true, &form.openingBalance, " 12.5 ", std::nullopt},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.value.toStdString() + (r.linked ? " linked" : " unlinked"));
        // One form serves all the rules while the switch changes under it, so validate has to read
        // the preference at the time of the call and not keep it from onInit.
        prefs().setBool(QStringLiteral("link_zatca"), r.linked);
        EXPECT_EQ(form.validate(r.field, r.value), r.message);
    }
}

TEST_F(LocalPartyFormsTest, AnUnchangedEditWritesNothing) {
    const qint64 id = customer(QStringLiteral("E"));
    run(QStringLiteral("UPDATE customers SET credit_limit = 5000 WHERE id = ?"), {id});
    CustomersEditController form{std::make_unique<LocalCustomersStore>()};
    // The list hands the record over as it read it.
    QVariantMap record;
    QSqlQuery q = run(QStringLiteral("SELECT * FROM customers WHERE id = ?"), {id});
    ASSERT_TRUE(q.next());
    for (int i = 0; i < q.record().count(); ++i) record.insert(q.record().fieldName(i), q.value(i));
    // "5000.0" and the field's "5000" differ as text but are the same amount. The comparison must
    // be by number, or this edit would count as a change.
    record.insert(QStringLiteral("credit_limit"), QStringLiteral("5000.0"));
    form.setRecordForTest(record);
    form.creditLimit.setText(QStringLiteral("5000"));
    form.saveEdit();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
    // The status must return to none, as the same controller is used for a second save below.
    EXPECT_EQ(form.statusRequest(), StatusRequest::none);

    // One changed field is enough for the save to go through.
    form.email.setText(QStringLiteral("e@x.test"));
    form.saveEdit();
    EXPECT_EQ(scalar(QStringLiteral("SELECT email FROM customers WHERE id = ?"), {id}).toString(), QStringLiteral("e@x.test"));
}

}  // namespace
