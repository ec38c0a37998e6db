/*
 * Checks which rows the customer and supplier list controllers show and who may open their forms.
 * The filter and search tests call a controller built over a local store and read back its shown
 * rows. The rights test opens the real customers page instead, so that the navigator's route tells
 * whether a call was let through.
 */
#include "data/data_source/local/parties/local_parties_store.h"
#include "app/app_navigator.h"
#include "controller/parties/party_list_controller.h"
#include "controller/parties/party_list_controller.h"
#include "parties_fixture.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"

namespace {

class LocalPartyListTest : public PartiesTest {
protected:
    // Indexes run over the rows left by the filters, not over all the rows loaded. A row without a
    // name gives an empty string, so positions still match.
    static QStringList shownNames(const PartyListController& c) {
        QStringList out;
        for (int i = 0; i < c.shownCount(); ++i) out << c.shownAt(i).name.value_or(QString());
        return out;
    }
};

TEST_F(LocalPartyListTest, FiltersCombineAndClearShowsEveryRowAgain) {
    customer(QStringLiteral("Omar debt"), 150);
    customer(QStringLiteral("omar zero"));
    customer(QStringLiteral("Huda credit"), -20);
    CustomersViewController c{std::make_unique<LocalCustomersStore>()};
    c.onInit();
    ASSERT_EQ(c.statusRequest(), StatusRequest::success);
    // For customers the choice runs against the stored sign: 150 owed by the customer is
    // "negative", and -20 is "positive".
    c.applyBalanceFilter(QStringLiteral("negative"));
    EXPECT_EQ(shownNames(c), QStringList{QStringLiteral("Omar debt")});
    c.applyBalanceFilter(QStringLiteral("positive"));
    EXPECT_EQ(shownNames(c), QStringList{QStringLiteral("Huda credit")});
    // Both filters hold at once: the name matches two rows whatever their case, and "zero" leaves
    // one of them.
    c.applyNameFilter(QStringLiteral("OMAR"));
    c.applyBalanceFilter(QStringLiteral("zero"));
    EXPECT_EQ(shownNames(c), QStringList{QStringLiteral("omar zero")});
    c.clearFilters();
    EXPECT_EQ(c.shownCount(), 3);
    EXPECT_TRUE(c.nameFilter().isEmpty());
    EXPECT_EQ(c.balanceFilter(), QStringLiteral("all"));

    // A supplier at 150 is owed money: the creditor side.
    supplier(QStringLiteral("S"), 150);
    SupplierViewController s{std::make_unique<LocalSuppliersStore>()};
    s.onInit();
    s.applyBalanceFilter(QStringLiteral("positive"));
    EXPECT_EQ(s.shownCount(), 1);
    s.applyBalanceFilter(QStringLiteral("negative"));
    EXPECT_EQ(s.shownCount(), 0);
}

TEST_F(LocalPartyListTest, SearchMatchesTheNumberOrTheName) {
    // Ids run from 1 to 112 in the order of adding. Customer 40 has 12 only in its name, so it can
    // be found by name alone, while 12 and 112 match by number.
    for (int i = 1; i <= 112; ++i) customer(i == 40 ? QStringLiteral("shop 12b") : QStringLiteral("p%1").arg(i * 1000));
    CustomersViewController c{std::make_unique<LocalCustomersStore>()};
    c.onInit();
    c.search(QStringLiteral("12"));
    QStringList ids;
    for (int i = 0; i < c.shownCount(); ++i) ids << c.shownAt(i).id.value_or(QString());
    EXPECT_EQ(ids, (QStringList{"12", "40", "112"}));
}

TEST_F(LocalPartyListTest, AddAndEditNeedTheManageRightUnlessAdministrator) {
    customer(QStringLiteral("A"));
    auto screens = std::make_unique<RealScreens>(appRoutes());
    screens->nav()->offAllNamed(QStringLiteral("/localCustomersView"));
    RealScreens::settle();
    auto* c = Services::find<CustomersViewController>();
    ASSERT_TRUE(c);
    // The role and the right change after the page is open, so goToAdd and goToEdit must check
    // them on each call.
    signInAs(QStringLiteral("cashier"));
    prefs().setBool(QStringLiteral("can_manage_customers"), false);
    c->goToAdd();
    c->goToEdit(0);
    RealScreens::settle();
    EXPECT_EQ(screens->nav()->currentRoute(), QStringLiteral("/localCustomersView"));
    ASSERT_EQ(dialogs->count(), 2);
    EXPECT_EQ(dialogs->shown().at(0).request.kind, DialogPresenter::Kind::PermissionDenied);

    // The right is still switched off here, so the administrator gets through by role alone.
    signInAs(QStringLiteral("admin"));
    c->goToEdit(0);
    RealScreens::settle();
    EXPECT_EQ(screens->nav()->currentRoute(), QStringLiteral("/localCustomersEdit"));
    screens.reset();
}

}  // namespace
