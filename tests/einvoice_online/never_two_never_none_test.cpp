// Online requests still in flight when the program ends go at the start of
// its end, while Qt still stands: a network client or a request's context
// left for the application object's own last steps has its connection
// thread and open replies race the process's exit.
#include "einvoice_online_fixture.h"

#include "backup/backup_online_service.h"
#include "core/class/crud.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QApplication>
#include <QNetworkAccessManager>

class NeverTwoNeverNone : public EInvoiceOnlineTest {};

TEST_F(NeverTwoNeverNone, RequestsInFlightLeaveNothingForTheApplicationObjectsLastSteps) {
    FakeCompanyServer::Reply silent;
    silent.never = true;
    server->setDefaultReply(silent);
    const QObjectList before = qApp->children();

    QObject receiver;
    int answered = 0;
    Crud crud;
    crud.postData(server->baseUrl() + QStringLiteral("/anything.php"), {}, &receiver, [&](const CrudResult&) { ++answered; });
    ZatcaWebService::getSettings(&receiver, [&](const QVariantMap&) { ++answered; });
    BackupOnlineService::getBackupsList(&receiver, [&](const QVariantMap&) { ++answered; });
    OnlineAdvancedPrintHelper::printReport({.title = QStringLiteral("T"), .fileName = QStringLiteral("t")},
                                           [&] { ++answered; });
    ASSERT_TRUE(waitFor([&] { return server->requests().size() >= 4; }));

    for (QObject* child : qApp->children())
        EXPECT_TRUE(before.contains(child)) << "left for the application object: " << child->metaObject()->className();
    for (QNetworkAccessManager* client : qApp->findChildren<QNetworkAccessManager*>())
        ADD_FAILURE() << "a network client under the application object, below "
                      << client->parent()->metaObject()->className();

    server.reset();  // each request ends unanswered
    ASSERT_TRUE(waitFor([&] { return answered == 4; }, 10000));
}
