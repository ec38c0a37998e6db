#include "widget/general/dialog_host.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

QWidget* dialogHost(QWidget* from) {
    if (!from) from = QApplication::activeWindow();
    if (!from) from = QApplication::focusWidget();
    if (!from) return nullptr;
    QWidget* top = from->window();
    // Nested proxies are not used here; one hop reaches the real window.
    if (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        if (QGraphicsScene* scene = proxy->scene(); scene && !scene->views().isEmpty())
            return scene->views().constFirst()->window();
    }
    return top;
}
