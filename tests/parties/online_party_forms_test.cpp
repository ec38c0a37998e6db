/*
 * Exercises the add and edit controllers of customers and suppliers without any window, each built
 * on its online store. A test fills the controller's fields or gives it a record, saves, waits for
 * the status or the request, and then compares what reached the server. Names and their order are
 * taken from the raw body, values from the parsed form. The remaining cases cover saves that must
 * send nothing and the texts returned by validate.
 */
#include "data/data_source/remote/parties/online_parties_store.h"
#include "controller/parties/party_form_controller.h"
#include "controller/parties/party_form_controller.h"
#include "controller/parties/party_form_controller.h"
#include "controller/parties/party_form_controller.h"
#include "data/services/branch_manager.h"
#include "core/localization/my_translation.h"
#include "online_parties_fixture.h"
#include "support/recording_dialogs.h"

namespace {

// The field names of a form body, in the order they went on the wire.
QStringList wireOrder(const QByteArray& body) {
    // Cuts the body at each & and keeps what stands before the first =, so "name=S&phone=" gives
    // name, phone. Escapes are not decoded, so a field name sent with escapes would be compared in
    // its escaped form.
    QStringList names;
    for (const QByteArray& pair : body.split('&')) names << QString::fromUtf8(pair.left(pair.indexOf('=')));
    return names;
}

class OnlinePartyFormsTest : public OnlinePartiesTest {
protected:
    // Sets the device's branch, which is separate from the signed-in user's. The fixture gives the
    // user branch 3, yet a form without this call is expected to refuse to save.
    void selectBranch(const QString& id) { prefs().setString(BranchManager::kIdKey, id); }
};

TEST_F(OnlinePartyFormsTest, AddSendsTheFieldsInTheServersOrderWithAmountsTrimmedOrZero) {
    selectBranch(QStringLiteral("3"));
    server->replyJson("/customers/addcustomers.php", {{"status", "success"}, {"data", QJsonObject{{"id", 5}}}});
    server->replyJson("/supplier/addsupplier.php", {{"status", "success"}, {"data", QJsonObject{{"id", 6}}}});
    // Read back below as journal_auto "0"; the supplier half turns it on and expects "1".
    prefs().setBool(QStringLiteral("journal_auto_enabled"), false);

    CustomersAddController customer{std::make_unique<OnlineCustomersStore>()};
    customer.onInit();
    customer.name.setText(QStringLiteral(" Ali "));
    customer.taxNumber.setText(QStringLiteral(" 300000000000003 "));
    customer.creditLimit.setText(QStringLiteral(" 150 "));
    customer.saveAdd();
    // saveAdd returns before the reply is in. Once the status is success the request has been
    // recorded, so first() has an element to return.
    ASSERT_TRUE(waitFor([&] { return customer.statusRequest() == StatusRequest::success; }));
    const auto sent = requestsTo("/customers/addcustomers.php").first();
    // The whole list is compared, so a field that is added, dropped or moved fails the test.
    // Fields the user left empty are sent too.
    EXPECT_EQ(wireOrder(sent.body), (QStringList{"name", "address", "phone", "taxnumber", "email", "branch_id", "commercial_register",
                                     "building_number", "street_name", "district", "city", "postal_code", "additional_number",
                                     "credit_limit", "opening_balance", "journal_auto"}));
    // The name travels as typed, spaces included, while the tax number and the credit limit are
    // trimmed: " 150 " becomes "150". The opening balance was never filled in and goes out as "0".
    EXPECT_EQ(sent.form.value("name"), QStringLiteral(" Ali "));
    EXPECT_EQ(sent.form.value("taxnumber"), QStringLiteral("300000000000003"));
    EXPECT_EQ(sent.form.value("credit_limit"), QStringLiteral("150"));
    EXPECT_EQ(sent.form.value("opening_balance"), QStringLiteral("0"));
    EXPECT_EQ(sent.form.value("branch_id"), QStringLiteral("3"));
    EXPECT_EQ(sent.form.value("journal_auto"), QStringLiteral("0"));

    prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
    // Only the name is filled in; the device branch chosen at the start of the test still applies.
    SupplierAddController supplier{std::make_unique<OnlineSuppliersStore>()};
    supplier.onInit();
    supplier.name.setText(QStringLiteral("S"));
    supplier.saveAdd();
    ASSERT_TRUE(waitFor([&] { return supplier.statusRequest() == StatusRequest::success; }));
    const auto sentSupplier = requestsTo("/supplier/addsupplier.php").first();
    // Credit limit is a customer field, so the supplier body must not contain the key at all.
    EXPECT_FALSE(sentSupplier.form.contains("credit_limit"));
    EXPECT_EQ(sentSupplier.form.value("journal_auto"), QStringLiteral("1"));
}

TEST_F(OnlinePartyFormsTest, WithoutADeviceBranchNothingIsSent) {
    CustomersAddController form{std::make_unique<OnlineCustomersStore>()};
    form.onInit();
    // Opening the form already warns with message 1352; saving then adds 1351. The first check
    // therefore reads the first dialog and the later one the last.
    ASSERT_GE(dialogs->count(), 1);
    EXPECT_EQ(dialogs->shown().first().request.message, txt("1352"));
    form.name.setText(QStringLiteral("N"));
    form.saveAdd();
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));
    // A fixed pause, as the condition never holds, so that a request sent by mistake would have
    // time to show up.
    waitFor([] { return false; }, 200);
    EXPECT_TRUE(requestsTo("/customers/addcustomers.php").isEmpty());
}

TEST_F(OnlinePartyFormsTest, EditSendsItsOrderAndAnUnchangedEditSendsNothing) {
    SupplierEditController form{std::make_unique<OnlineSuppliersStore>()};
    form.setRecordForTest({{"id", "8"}, {"name", "S"}, {"address", ""}, {"phone", ""}, {"tax_number", ""}, {"email", ""},
                           {"commercial_register", ""}, {"building_number", ""}, {"street_name", ""}, {"district", ""},
                           {"city", ""}, {"postal_code", ""}, {"additional_number", ""}, {"branch_id", "3"}});
    // Selecting the record's own branch 3 leaves the draft equal to the record. The message is
    // checked without a wait, so saveEdit must refuse before it returns.
    form.branchesMixin()->setSelectedBranchId(QStringLiteral("3"));
    form.saveEdit();
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
    QStringList order;
    // An unchanged edit puts nothing on the wire, so the order is first taken from the store
    // itself. The same list is compared with the real body once a change has been sent.
    for (const auto& f : OnlineSuppliersStore().editFields(form.draft())) order << f.first;
    EXPECT_EQ(order, (QStringList{"name", "address", "phone", "taxnumber", "email", "id", "branch_id", "commercial_register",
                                  "building_number", "street_name", "district", "city", "postal_code", "additional_number"}));

    server->replyJson("/supplier/editsupplier.php", {{"status", "success"}});
    // Moving from branch 3 to 30 is the only difference from the record, and it is enough to make
    // the edit go out.
    form.branchesMixin()->setSelectedBranchId(QStringLiteral("30"));
    form.saveEdit();
    ASSERT_TRUE(waitFor([&] { return requestsTo("/supplier/editsupplier.php").size() == 1; }));
    EXPECT_EQ(requestsTo("/supplier/editsupplier.php").first().form.value("branch_id"), QStringLiteral("30"));
    EXPECT_EQ(wireOrder(requestsTo("/supplier/editsupplier.php").first().body), order);

    // A draft with no record loaded is enough here, because the full list of fields is expected
    // whatever their values. The customer order differs from the supplier one: branch_id comes
    // second and id last.
    CustomersEditController customer{std::make_unique<OnlineCustomersStore>()};
    QStringList customerOrder;
    for (const auto& f : OnlineCustomersStore().editFields(customer.draft())) customerOrder << f.first;
    EXPECT_EQ(customerOrder, (QStringList{"name", "branch_id", "address", "phone", "taxnumber", "email", "commercial_register",
                                          "building_number", "street_name", "district", "city", "postal_code",
                                          "additional_number", "credit_limit", "id"}));
}

TEST_F(OnlinePartyFormsTest, TaxMessagesFollowTheInterfaceLanguage) {
    // The tax number check below is made with this setting on; "12" has two digits where the
    // message asks for 15.
    prefs().setBool(QStringLiteral("link_zatca"), true);
    setLanguage(QStringLiteral("en"));
    CustomersAddController form{std::make_unique<OnlineCustomersStore>()};
    EXPECT_EQ(form.validate(&form.taxNumber, QStringLiteral("12")), QStringLiteral("Tax number must be 15 digits"));
    // 51 characters is one more than the 50 named at the end of the message.
    EXPECT_EQ(form.validate(&form.address, QString(51, 'a')), txt("81") + QStringLiteral(" 50"));
    EXPECT_EQ(form.validate(&form.openingBalance, QStringLiteral("abc")), txt("1544"));
}

}  // namespace
