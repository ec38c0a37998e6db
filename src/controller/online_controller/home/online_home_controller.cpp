/*
 * Loads the figures of the online start screen. After the branch set-up, loadKpiData turns the
 * cards the user's type may see into a list of steps, and runSteps works through them one at a
 * time. The steps write into one shared HomeKpiFigures, and the last one hands it to
 * finishKpiLoad, so the dashboard gets its figures together. Failed steps clear their own figures
 * and let the chain go on.
 */
#include "controller/online_controller/home/online_home_controller.h"

#include "controller/online_controller/home/online_home_kpi_reader.h"
#include "data/data_source/remote/sent_once/document_steps.h"
#include "data/data_source/remote/crud_access.h"

#include <QDebug>

#include <exception>
#include <memory>

OnlineHomeController::OnlineHomeController(Clock clock, QObject* parent)
    : HomeDashboardController(std::move(clock), parent), m_data(sharedCrudOr(this)) {}

void OnlineHomeController::onInit() {
    // Documents whose save was cut off by a lost reply or a stop are
    // finished at the start: only the steps the server lacks are sent.
    DocumentSteps::finishAll(this);
    // The requests need the selected branch id, so the cards and figures start in this callback.
    // The clock below starts without waiting for it.
    m_branches.ensureBranchesInitialized([this] {
        _initializeData();
        loadKpiData();
    });
    _startClock();
}

void OnlineHomeController::loadKpiData() {
    if (m_kpiStarted) return;  // once per dashboard
    // Set before the first request goes out, so a second call made while replies are still pending
    // starts no second chain.
    m_kpiStarted = true;
    const QString type = preference(QStringLiteral("userType"));
    const QVariantMap fields = OnlineHomeData::fields(m_branches.selectedBranchId().value_or(QString()),
                                                      preference(QStringLiteral("id")), type);
    const QDate today = now().date();
    const int threshold = lowStockThreshold();
    auto figures = std::make_shared<HomeKpiFigures>();

    // Runs one request and hands its readable reply to read; a transport
    // failure or an unreadable reply leaves the figures unread (empty).
    using Request = void (OnlineHomeData::*)(const QVariantMap&, QObject*, Crud::Callback) const;
    // Builds a step from a request, a reader for its reply and a way to clear its figures. The
    // step sends nothing until runSteps calls it. Its callback reaches next() after a good reply,
    // a failed request and a caught exception alike; leaving it out on one path would stop the
    // chain and the figures would not be delivered.
    auto step = [this, fields](Request request, QString label, std::function<void(const QJsonObject&)> read,
                               std::function<void()> markUnread) -> Step {
        return [this, fields, request, label, read, markUnread](std::function<void()> next) {
            (m_data.*request)(fields, this, [label, read, markUnread, next](const CrudResult& r) {
                if (!r.isSuccess()) {
                    markUnread();
                } else {
                    try {
                        read(r.data);
                    } catch (const std::exception& e) {
                        qDebug().noquote() << QStringLiteral("KPI %1 error: ").arg(label) + QString::fromUtf8(e.what());
                        // read may have thrown after setting one of its figures, so they are all
                        // cleared rather than left half filled.
                        markUnread();
                    }
                }
                next();
            });
        };
    };

    QList<Step> steps;
    // The readers hold this plain pointer, which stays valid because the final step owns the
    // figures and waits in the list behind them. A step added after that one would not run.
    HomeKpiFigures* f = figures.get();
    if (HomeCatalog::showsKpi(type, HomeKpi::TodaySales))
        steps.append(step(
            &OnlineHomeData::salesInvoices, QStringLiteral("sales"),
            [f, today](const QJsonObject& reply) {
                const auto s = OnlineHomeKpiReader::sales(OnlineHomeKpiReader::listOf(reply, QStringLiteral("invoices")), today);
                f->todaySales = s.todaySales;
                f->deferredInvoicesCount = s.deferredInvoicesCount;
            },
            [f] {
                f->todaySales.reset();
                f->deferredInvoicesCount.reset();
            }));
    // This card brings two requests: the month's purchases and the stock list for the low-stock
    // count. They fail separately, so a lost stock reply leaves the purchases figure intact.
    if (HomeCatalog::showsKpi(type, HomeKpi::MonthPurchases)) {
        steps.append(step(
            &OnlineHomeData::purchasesInvoices, QStringLiteral("purchases"),
            [f, today](const QJsonObject& reply) {
                f->monthPurchases = OnlineHomeKpiReader::monthPurchases(
                    OnlineHomeKpiReader::listOf(reply, QStringLiteral("invoices")), today);
            },
            [f] { f->monthPurchases.reset(); }));
        steps.append(step(
            &OnlineHomeData::stock, QStringLiteral("stock"),
            [f, threshold](const QJsonObject& reply) {
                f->lowStockCount =
                    OnlineHomeKpiReader::lowStockCount(OnlineHomeKpiReader::listOf(reply, QStringLiteral("stock")), threshold);
            },
            [f] { f->lowStockCount.reset(); }));
    }
    if (HomeCatalog::showsKpi(type, HomeKpi::Treasury))
        steps.append(step(
            &OnlineHomeData::treasuries, QStringLiteral("treasury"),
            [f](const QJsonObject& reply) {
                f->treasuryBalance =
                    OnlineHomeKpiReader::treasuryBalance(OnlineHomeKpiReader::listOf(reply, QStringLiteral("treasuries")));
            },
            [f] { f->treasuryBalance.reset(); }));

    // The shared pointer rides along in the last callback, so the figures
    // live until the chain has ended.
    steps.append([this, figures](std::function<void()>) { finishKpiLoad(*figures); });
    runSteps(std::move(steps));
}

void OnlineHomeController::runSteps(QList<Step> steps) {
    if (steps.isEmpty()) return;
    // The first step is taken off and the rest travel inside its continuation. With sales,
    // treasury and the final step, sales runs holding the other two, its reply starts treasury,
    // and treasury's reply starts the final step. A step must therefore call next once, after its
    // own reply has been handled.
    Step first = steps.takeFirst();
    first([this, steps]() mutable { runSteps(std::move(steps)); });
}
