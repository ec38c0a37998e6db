#pragma once

class QObject;

// The owner of what must go while the application still stands: an object
// made at the first call and deleted at the start of the application's end
// (a post routine, while its event dispatcher, widgets and network stand).
// A network client or a request's context parented to the application
// object itself would go in its last steps instead, where the client's
// connection thread and open replies race the process's end.
//
//   auto* nam = new QNetworkAccessManager(AppEnd::owner());
namespace AppEnd {

// Interface thread only; null without an application object.
QObject* owner();

}  // namespace AppEnd
