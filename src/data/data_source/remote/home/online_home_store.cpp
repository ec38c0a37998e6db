#include "data/data_source/remote/home/online_home_store.h"

#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/home/online_home_kpi_reader.h"
#include "data/data_source/remote/sent_once/document_steps.h"

#include <QDebug>

#include <exception>
#include <memory>

void OnlineHomeStore::start(QObject* receiver) {
    // Only the steps the server lacks are sent.
    DocumentSteps::finishAll(receiver);
}

void OnlineHomeStore::figures(const HomeFiguresAsked& asked, StoreReply<HomeFigures> reply) {
    if (m_started) return;
    m_started = true;
    QObject* receiver = reply.receiver();
    if (!m_data) m_data.emplace(m_crud ? m_crud : sharedCrudOr(receiver));
    const OnlineHomeData* data = &*m_data;
    const QVariantMap fields = OnlineHomeData::fields(asked.branchId, asked.userId, asked.userType);
    const QDate today = asked.today;
    const int threshold = asked.lowStockThreshold;
    auto figures = std::make_shared<HomeFigures>();

    // Runs one request and hands its readable reply to read; a transport
    // failure or an unreadable reply leaves the figures unread (empty).
    using Request = void (OnlineHomeData::*)(const QVariantMap&, QObject*, Crud::Callback) const;
    auto step = [data, receiver, fields](Request request, QString label, std::function<void(const QJsonObject&)> read,
                                         std::function<void()> markUnread) -> Step {
        return [data, receiver, fields, request, label, read, markUnread](std::function<void()> next) {
            (data->*request)(fields, receiver, [label, read, markUnread, next](const CrudResult& r) {
                if (!r.isSuccess()) {
                    markUnread();
                } else {
                    try {
                        read(r.data);
                    } catch (const std::exception& e) {
                        qDebug().noquote() << QStringLiteral("KPI %1 error: ").arg(label) + QString::fromUtf8(e.what());
                        markUnread();
                    }
                }
                next();
            });
        };
    };

    QList<Step> steps;
    HomeFigures* f = figures.get();
    if (asked.sales)
        steps.append(step(
            &OnlineHomeData::salesInvoices, QStringLiteral("sales"),
            [f, today](const QJsonObject& r) {
                const auto s = OnlineHomeKpiReader::sales(OnlineHomeKpiReader::listOf(r, QStringLiteral("invoices")), today);
                f->todaySales = s.todaySales;
                f->deferredInvoicesCount = s.deferredInvoicesCount;
            },
            [f] {
                f->todaySales.reset();
                f->deferredInvoicesCount.reset();
            }));
    if (asked.purchases) {
        steps.append(step(
            &OnlineHomeData::purchasesInvoices, QStringLiteral("purchases"),
            [f, today](const QJsonObject& r) {
                f->monthPurchases =
                    OnlineHomeKpiReader::monthPurchases(OnlineHomeKpiReader::listOf(r, QStringLiteral("invoices")), today);
            },
            [f] { f->monthPurchases.reset(); }));
        steps.append(step(
            &OnlineHomeData::stock, QStringLiteral("stock"),
            [f, threshold](const QJsonObject& r) {
                f->lowStockCount =
                    OnlineHomeKpiReader::lowStockCount(OnlineHomeKpiReader::listOf(r, QStringLiteral("stock")), threshold);
            },
            [f] { f->lowStockCount.reset(); }));
    }
    if (asked.treasury)
        steps.append(step(
            &OnlineHomeData::treasuries, QStringLiteral("treasury"),
            [f](const QJsonObject& r) {
                f->treasuryBalance =
                    OnlineHomeKpiReader::treasuryBalance(OnlineHomeKpiReader::listOf(r, QStringLiteral("treasuries")));
            },
            [f] { f->treasuryBalance.reset(); }));

    // The shared pointer rides along in the last callback, so the figures
    // live until the chain has ended.
    steps.append([reply, figures](std::function<void()>) { reply(StoreAnswer<HomeFigures>::done(*figures)); });
    runSteps(std::move(steps));
}

void OnlineHomeStore::runSteps(QList<Step> steps) {
    if (steps.isEmpty()) return;
    Step first = steps.takeFirst();
    first([steps]() mutable { runSteps(std::move(steps)); });
}
