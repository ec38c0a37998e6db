/*
 * Checks the lifetime rules of the service registry by counting how often a controller's onInit
 * and onClose run. Each test registers instances directly, lazily or under a name, then compares
 * the counters with what should have been started or closed. The counters are shared by every
 * instance, so the fixture zeroes them before each test.
 */
#include "core/class/controller.h"
#include "core/services/service_registry.h"
#include "support/navo_test.h"

namespace {

class Counted : public Controller {
    Q_OBJECT
public:
    static inline int inits = 0;
    static inline int closes = 0;
    void onInit() override { ++inits; }
    void onClose() override { ++closes; }
};

class RegistryTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        Counted::inits = Counted::closes = 0;
    }
};

TEST_F(RegistryTest, KeepsTheFirstRegistrationAndDropsTheNewOneUnstarted) {
    auto* first = Services::put<Counted>(new Counted);
    // The caller gets the first instance back. The new one sees neither onInit nor onClose, hence
    // one init and no close.
    auto* second = Services::put<Counted>(new Counted);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Counted::inits, 1);
    EXPECT_EQ(Counted::closes, 0);
}

TEST_F(RegistryTest, LazyInstanceIsBuiltAtFirstLookup) {
    int built = 0;
    Services::lazyPut<Counted>([&] { ++built; return new Counted; });
    EXPECT_TRUE(Services::isRegistered<Counted>());
    EXPECT_EQ(built, 0);
    auto* a = Services::find<Counted>();
    auto* b = Services::find<Counted>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Counted::inits, 1);
}

TEST_F(RegistryTest, PermanentNeedsForceAndRouteScopeReleasesOnlyItsOwn) {
    // What is registered between these two calls belongs to scope 7. Scope 0 is set again before
    // the release, so that 7 is no longer current.
    Services::setCurrentScope(7);
    Services::put<Counted>(new Counted, true);
    Services::putNamed(QStringLiteral("RouteBound"), new Counted);
    Services::setCurrentScope(0);
    Services::releaseScope(7);
    EXPECT_TRUE(Services::isRegistered<Counted>());
    EXPECT_FALSE(Services::isRegisteredNamed(QStringLiteral("RouteBound")));
    EXPECT_FALSE(Services::remove<Counted>());
    EXPECT_TRUE(Services::remove<Counted>(true));
    // One close comes from releasing RouteBound with its scope, the other from the forced removal;
    // the refused removal adds none.
    EXPECT_EQ(Counted::closes, 2);
}

}  // namespace

#include "registry_test.moc"
