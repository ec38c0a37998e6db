/*
 * Checks that a sale to a customer hands e-invoicing the street, district, city, building and
 * postal columns, not the one-line address. A recording service is registered in place of the
 * working one, so saveInvoice takes its usual path and the test reads back what was captured.
 */
#include "sale_complete_fixture.h"

#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_main_service.h"

namespace {

// Keeps the customer's address as the sale hands it to e-invoicing.
class AddressRecordingZatca : public ZatcaMainService {
public:
    // Leaves the callback uncalled: the test needs the input alone, not an outcome.
    void sendInvoice(const ZatcaSendInput& in, QObject*, SendDone) override { sent.append(in); }
    QList<ZatcaSendInput> sent;
};

}  // namespace

class BooksAddUp : public SaleCompleteTest {};

// A customer's sale names the customer's national address, not the general
// address line kept for the customer's card.
TEST_F(BooksAddUp, ACustomersSaleSendsTheNationalAddressForEInvoicing) {
    auto* zatca = static_cast<AddressRecordingZatca*>(Services::put<ZatcaMainService>(new AddressRecordingZatca));
    prefs().setBool("link_zatca", true);
    ASSERT_TRUE(ZatcaDatabase().getSettings().has_value());
    // The update changes nothing unless a row with id 1 exists, which is why the settings are
    // asserted readable first.
    run("UPDATE zatca_settings SET isActive = 1 WHERE id = 1");
    const qint64 customer = addCustomerWithLimit(0, 0);
    run("UPDATE customers SET address = 'Near the old market', street_name = 'King Fahd Rd', district = 'Olaya', "
        "city = 'Riyadh', building_number = '1234', postal_code = '12211' WHERE id = ?",
        {customer});
    SalesCartController& c = cartOf100();
    c.selectCustomer(customerModel(customer));
    c.saveInvoice();
    // Stops here when nothing was sent, since first() must not be called on an empty list; the
    // last dialog's text then tells why.
    ASSERT_EQ(zatca->sent.size(), 1) << dialogs->lastRequest().message.toStdString();
    const ZatcaSendInput& in = zatca->sent.first();
    EXPECT_EQ(in.invoiceType, "standard");
    EXPECT_EQ(in.customerStreet, "King Fahd Rd");
    EXPECT_EQ(in.customerDistrict, "Olaya");
    EXPECT_EQ(in.customerCity, "Riyadh");
    EXPECT_EQ(in.customerBuilding, "1234");
    EXPECT_EQ(in.customerPostal, "12211");
}
