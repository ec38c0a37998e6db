#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

// Item pictures of the company server ("<server>/upload/items/<name>"),
// fetched with the application's trust context and kept in a disk cache
// under the data root ("NavoCache/item_images"), so a picture that was shown
// once opens again without the network. done gets the decoded picture, or a
// null image for an empty name, any status but 200, a transport failure or
// bytes that are no picture; it is dropped when receiver is gone.
namespace OnlineItemImageLoader {

QString cacheFolder();
void load(const QString& imageName, QObject* receiver, std::function<void(const QImage&)> done);
// The same for a picture of another server folder (the expense invoices:
// AppLink::imageExpenses()); one cache serves both.
void loadFrom(const QString& folder, const QString& imageName, QObject* receiver,
              std::function<void(const QImage&)> done);

}  // namespace OnlineItemImageLoader
