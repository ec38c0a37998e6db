#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Route changes asked from inside a form's or a list's own reply: each waits
// for the event loop (the change deletes the controller that is still running
// that reply), and nothing here touches that controller.
namespace LaterNavigation {

// Replaces the current route by route.
void replaceCurrentLater(const QString& route);
// After delayMs replaces every route by route, then runs then (the view
// controller's reload). Without a navigator only then runs, at once.
void replaceStackLater(const QString& route, int delayMs = 0, std::function<void()> then = {});
// Closes the current route once the event loop is back.
void backLater();
// Whether there is a navigator to change routes on.
bool hasNavigator();

// After delayMs replaces every route by route, then has the list controller
// (listOf; none when it gives nullptr) begin a load with start and runs
// afterLoad once the list has ended a load (its loadFinished). Without a
// navigator or a list afterLoad runs at once.
template <class List>
void openListAndThen(const QString& route, int delayMs, std::function<void()> afterLoad, std::function<List*()> listOf,
                     std::function<void(List*)> start) {
    const auto runAfterLoad = [afterLoad] {
        if (afterLoad) afterLoad();
    };
    if (!hasNavigator()) {
        runAfterLoad();
        return;
    }
    replaceStackLater(route, delayMs, [runAfterLoad, listOf, start] {
        List* list = listOf();
        if (!list) {
            runAfterLoad();
            return;
        }
        QObject::connect(list, &List::loadFinished, list, runAfterLoad, Qt::SingleShotConnection);
        start(list);
    });
}

}  // namespace LaterNavigation
