// A fixed asset whose add lost its reply, saved again as the user would:
// the server keeps the asset once, with one purchase summary, whatever the
// server's clock.
#include "online_fixed_assets/online_assets_fixture.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"
#include "support/sent_once_table.h"

class SentOnce : public OnlineAssetsTest {
protected:
    void SetUp() override {
        OnlineAssetsTest::SetUp();
        setLanguage(QStringLiteral("en"));
        dialogs->setAutoAnswer(true);
    }
    int summaries(const QString& id) const {
        int n = 0;
        for (const FakeCompanyServer::Request& r : to(kSummary)) n += r.form.value("reference_id") == id;
        return n;
    }
    // A car of 1,500.00 paid from the first box.
    SentOnceDoc car() {
        const auto face = [](const FakeCompanyServer::Request& r) {
            QJsonObject row;
            for (const char* key : {"asset_number", "name_ar", "acquisition_date", "purchase_cost", "branch_id"})
                row.insert(key, r.form.value(key));
            return row;
        };
        return {"fixed asset",
                {QStringLiteral("/fixed_assets/add.php"), QStringLiteral("/fixed_assets/view.php"), QStringLiteral("asset_id"),
                 QString(), {}, face},
                [this] {
                    c = std::make_unique<FixedAssetsAddControllerImp>(std::make_unique<OnlineFixedAssetsStore>());
                    c->onInit();
                    ASSERT_TRUE(waitFor([&] {
                        return !c->banks.isEmpty() && !c->assetAccounts.isEmpty() && c->assetNumber.text() == "FA-2026-044";
                    }));
                    c->nameAr.setText(QStringLiteral("سيارة"));
                    c->purchaseCost.setText(QStringLiteral("1500"));
                    c->onCategoryChanged(QStringLiteral("building"));
                },
                [this] {
                    shownBefore = dialogs->count();
                    c->addAsset();
                },
                [this] { return shownSince(DialogPresenter::Kind::Error) || shownSince(DialogPresenter::Kind::Success); },
                [this] { return shownSince(DialogPresenter::Kind::Success); },
                [this](const QString& id) { return summaries(id); },
                [this] { c.reset(); }};
    }
    bool shownSince(DialogPresenter::Kind kind) const {
        for (int i = shownBefore; i < dialogs->count(); ++i)
            if (dialogs->shown()[i].request.kind == kind) return true;
        return false;
    }

    std::unique_ptr<FixedAssetsAddControllerImp> c;
    int shownBefore = 0;
};

TEST_F(SentOnce, AnAssetWhoseAddLostItsReplyIsKeptOnceWithOneSummary) {
    qint64 first = 300;
    runSentOnce(car(), *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}

// The purchase summary whose own reply was lost is looked for on the
// entries' list before it is sent again: one save, one summary.
TEST_F(SentOnce, AnAssetsSummaryWhoseReplyWasLostIsKeptOnce) {
    qint64 first = 3000;
    runSummaryOnce(car(), *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}
