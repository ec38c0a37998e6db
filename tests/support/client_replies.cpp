/*
 * Looks for unfinished network replies among the children of the application's owner object and of
 * one optional extra root.
 */
#include "support/client_replies.h"

#include "core/services/app_end.h"

#include <QCoreApplication>
#include <QNetworkReply>

namespace ClientReplies {

namespace {

// The search covers nested children; a null root has nothing to wait for and counts as finished.
bool allFinished(const QObject* root) {
    if (!root) return true;
    for (const QNetworkReply* reply : root->findChildren<QNetworkReply*>())
        if (!reply->isFinished()) return false;
    return true;
}

bool quiet(const QObject* alsoUnder) { return allFinished(AppEnd::owner()) && allFinished(alsoUnder); }

}  // namespace

bool noneInFlight(const QObject* alsoUnder) {
    if (!quiet(alsoUnder)) return false;
    QCoreApplication::processEvents();
    return quiet(alsoUnder);
}

}  // namespace ClientReplies
