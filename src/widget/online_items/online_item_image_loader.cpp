/*
 * Loads an item picture by name, from the disk cache when it has a readable copy and otherwise
 * over the network. Every outcome reaches done as a QImage, null on failure, and only after the
 * call has returned, so callers can finish their own setup first. Nothing is delivered once the
 * receiver is gone.
 */
#include "widget/online_items/online_item_image_loader.h"

#include "core/class/crud.h"
#include "core/class/outside_server_request.h"
#include "core/constant/app_link.h"
#include "core/services/app_paths.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace OnlineItemImageLoader {

namespace {
// 64 MiB, or 67,108,864 bytes; above it QNetworkDiskCache expires older entries.
constexpr qint64 kItemImageCacheBytes = 64LL * 1024 * 1024;
}  // namespace

QString cacheFolder() { return AppPaths::localAppData() + QStringLiteral("/NavoCache/item_images"); }

void load(const QString& imageName, QObject* receiver, std::function<void(const QImage&)> done) {
    loadFrom(AppLink::imageItems(), imageName, receiver, std::move(done));
}

void loadFrom(const QString& folder, const QString& imageName, QObject* receiver, std::function<void(const QImage&)> done) {
    if (!receiver) return;
    QPointer<QObject> guard(receiver);
    const auto deliver = [guard, done](const QImage& image) {
        if (guard && done) done(image);
    };
    // Encoding the name keeps it a single path segment: "a/b c.png" becomes "a%2Fb%20c.png".
    const QUrl address(folder + QLatin1Char('/') + QString::fromUtf8(QUrl::toPercentEncoding(imageName)));
    if (imageName.isEmpty() || !address.isValid() || address.host().isEmpty()) {
        // Posted instead of called directly, so a failure found at once arrives in the same way as
        // a network reply.
        QTimer::singleShot(0, receiver, [deliver] { deliver(QImage()); });
        return;
    }
    // Owned by the receiver, so destroying the receiver also ends a request still running; the
    // cache is owned by the manager.
    auto* nam = new QNetworkAccessManager(receiver);
    auto* cache = new QNetworkDiskCache(nam);
    // The folder has to exist before its permissions can be set, and the owner's execute bit is
    // what allows entering it.
    QDir().mkpath(cacheFolder());
    // Pictures of the company's catalogue are the signed-in account's alone.
    QFile::setPermissions(cacheFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    cache->setCacheDirectory(cacheFolder());
    cache->setMaximumCacheSize(kItemImageCacheBytes);
    nam->setCache(cache);
    // A stored picture never changes under its name (an edit uploads a new
    // file and names the old one for removal), so a cached copy is used as
    // it is, whatever freshness headers the server gave or left out.
    if (std::unique_ptr<QIODevice> cached{cache->data(address)}) {
        QImage image;
        image.loadFromData(cached->readAll());
        if (!image.isNull()) {
            nam->deleteLater();
            QTimer::singleShot(0, receiver, [deliver, image] { deliver(image); });
            return;
        }
        // An entry that does not decode is discarded, and the code goes on to the network request.
        cache->remove(address);
    }
    const Crud* crud = Crud::get();
    QNetworkRequest request = OutsideServerRequest::make(address, crud ? crud->timeoutMs() : Crud::kDefaultTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    // Lets the reply be stored, which is what the lookup above finds on the next load.
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, true);
    QNetworkReply* reply = nam->get(request);
    QObject::connect(reply, &QNetworkReply::finished, receiver, [reply, nam, deliver] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QImage image;
        // Anything but an error-free 200 leaves the image null.
        if (reply->error() == QNetworkReply::NoError && status == 200) image.loadFromData(reply->readAll());
        reply->deleteLater();
        nam->deleteLater();
        // Comes last because the callback may destroy the receiver; the image is already a
        // separate copy of the reply's data.
        deliver(image);
    });
}

}  // namespace OnlineItemImageLoader
