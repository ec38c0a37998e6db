#include "support/window_input.h"
#include "support/navo_test.h"

#include "widget/general/custom_data_table.h"
#include "widget/general/date_field.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace {

// The top-level window that shows w and the point in it, following the
// zoom frame: a page (and a pop-up opened from it) is a widget embedded in a
// graphics scene, seen through the view of the real window.
QWindow* handleAndPoint(QWidget* w, QPoint local, QPoint* out) {
    QWidget* top = w->window();
    QPoint p = w->mapTo(top, local);
    while (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        const QList<QGraphicsView*> views = proxy->scene() ? proxy->scene()->views() : QList<QGraphicsView*>{};
        if (views.isEmpty()) break;
        QGraphicsView* view = views.first();
        const QPoint inViewport = view->mapFromScene(proxy->mapToScene(QPointF(p)));
        top = view->window();
        p = view->viewport()->mapTo(top, inViewport);
    }
    if (out) *out = p;
    return top->windowHandle();
}

QWindow* handleOf(QWidget* w) { return handleAndPoint(w, QPoint(), nullptr); }

QPoint pointInWindow(QWidget* w, QPoint pos) {
    QPoint p;
    handleAndPoint(w, pos == QPoint(-1, -1) ? w->rect().center() : pos, &p);
    return p;
}

// Key events go where the platform sends them: the active popup's window
// while a popup is open, otherwise the focused top-level window.
QWindow* keyTarget(QWidget* anyInWindow) {
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->windowHandle() && !popup->graphicsProxyWidget())
        return popup->windowHandle();
    if (QWidget* modal = QApplication::activeModalWidget()) return modal->windowHandle();
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    return handleOf(anyInWindow);
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

namespace WindowInput {

bool ready(QWidget* anyInWindow) {
    QWidget* top = anyInWindow->window();
    while (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        if (!proxy->scene() || proxy->scene()->views().isEmpty()) break;
        top = proxy->scene()->views().first()->window();
    }
    top->show();
    top->activateWindow();
    top->raise();
    if (!QTest::qWaitForWindowExposed(top)) return false;
    return QTest::qWaitForWindowActive(top);
}

QPoint inWindow(QWidget* w, QPoint pos) { return pointInWindow(w, pos); }

// A widget the program replaces while the scroll lets events run is a
// fault of the page, reported as such rather than clicked once freed.
void click(QWidget* w, QPoint pos, Qt::MouseButton button) {
    const QPointer<QWidget> alive(w);
    const QString name = w->objectName();
    if (!w->isWindow()) scrollTo(w);
    if (!alive) {
        ADD_FAILURE() << "the widget to click went away as the page settled: " << name.toStdString();
        return;
    }
    // A user aims at what shows: while a loading layer of the page still
    // lies over the widget, the click waits for it (and after a limit goes
    // all the same, to whatever covers it).
    const QPoint local = pos == QPoint(-1, -1) ? w->rect().center() : pos;
    (void)QTest::qWaitFor(
        [&] {
            if (!alive) return true;
            const QWidget* top = w->window();
            const QWidget* at = top->childAt(w->mapTo(top, local));
            return !at || at == w || w->isAncestorOf(at);
        },
        testTimeLimit(4000));
    if (!alive) {
        ADD_FAILURE() << "the widget to click went away as the page settled: " << name.toStdString();
        return;
    }
    QTest::mouseClick(handleOf(w), button, Qt::NoModifier, pointInWindow(w, pos));
    settle();
}

void doubleClick(QWidget* w, QPoint pos) {
    QTest::mouseDClick(handleOf(w), Qt::LeftButton, Qt::NoModifier, pointInWindow(w, pos));
    settle();
}

void key(QWidget* anyInWindow, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(keyTarget(anyInWindow), key, modifiers);
    settle();
}

void type(QWidget* anyInWindow, const QString& text) {
    for (const QChar ch : text) {
        QWindow* target = keyTarget(anyInWindow);
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        settle();
    }
}

// Layouts still pending (a page just opened, a row that grew with a reply)
// are run first, so the scroll goes by the widget's real place; every
// scroll area around it takes part, the innermost first. A busy machine can
// leave a second layout pass behind the first: the scroll is tried again
// until the widget stands in the window.
void scrollTo(QWidget* w) {
    const QPointer<QWidget> alive(w);
    for (int attempt = 0; attempt < 3 && alive; ++attempt) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w))
                area->ensureWidgetVisible(w, 0, 0);
        settle();
        if (!alive || visibleInWindow(w)) return;
    }
}

bool visibleInWindow(QWidget* w) {
    QPoint topLeft, bottomRight;
    QWindow* handle = handleAndPoint(w, QPoint(0, 0), &topLeft);
    handleAndPoint(w, QPoint(w->width() - 1, w->height() - 1), &bottomRight);
    if (!handle || !w->isVisible()) return false;
    const QRect inside(QPoint(0, 0), handle->size());
    return inside.contains(topLeft) && inside.contains(bottomRight);
}

void clickAction(CustomDataTable* table, int row, int column, int action) {
    const QRect r = table->actionRect(table->model()->index(row, column), action);
    click(table->viewport(), r.center());
}

void clickInView(QAbstractItemView* view, QPoint pos) {
    QWidget* viewport = view->viewport();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* p = view->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(view)) {
            const QPoint at = viewport->mapTo(area->widget(), pos);
            area->ensureVisible(at.x(), at.y(), 20, 20);
        }
    settle();
    QTest::mouseClick(handleOf(viewport), Qt::LeftButton, Qt::NoModifier, pointInWindow(viewport, pos));
    settle();
}

void typeInto(QLineEdit* e, const QString& text) {
    click(e);
    e->end(false);
    type(e, text);
}

bool walkCalendar(QCalendarWidget* cal, const QDate& target) {
    auto* view = cal ? cal->findChild<QTableView*>() : nullptr;
    if (!view) return false;
    click(view->viewport(), view->visualRect(view->currentIndex()).center());
    for (int guard = 0; guard < 400 && cal->selectedDate() != target; ++guard) {
        const QDate now = cal->selectedDate();
        const int months = (target.year() - now.year()) * 12 + target.month() - now.month();
        if (months < 0)
            key(view, Qt::Key_PageUp);
        else if (months > 0)
            key(view, Qt::Key_PageDown);
        else if (now.daysTo(target) <= -7)
            key(view, Qt::Key_Up);
        else if (now.daysTo(target) >= 7)
            key(view, Qt::Key_Down);
        else {
            // Left is a day back or forward by the calendar's direction, and
            // stays put on the last day offered.
            const qint64 before = std::abs(now.daysTo(target));
            key(view, Qt::Key_Left);
            const qint64 after = std::abs(cal->selectedDate().daysTo(target));
            if (after > before) key(view, Qt::Key_Right);
            if (after >= before) key(view, Qt::Key_Right);
        }
    }
    return cal->selectedDate() == target;
}

bool pickDate(DateField* field, const QDate& day) {
    if (!field) return false;
    click(field->box());
    QDialog* picker = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("datePickerDialog") && w->isVisible()) picker = qobject_cast<QDialog*>(w);
        return picker != nullptr;
    });
    if (!shown || !walkCalendar(picker->findChild<QCalendarWidget*>(QStringLiteral("datePickerCalendar")), day)) return false;
    QPointer<QDialog> open = picker;
    click(picker->findChild<QPushButton*>(QStringLiteral("datePickerOk")));
    return QTest::qWaitFor([&] { return (!open || !open->isVisible()) && field->value() == day; });
}

bool pick(QComboBox* box, const QVariant& data) {
    const int target = box->findData(data);
    if (target < 0) return false;
    click(box);
    QAbstractItemView* list = box->view();
    if (!list || !list->isVisible()) return false;
    const int from = box->currentIndex() < 0 ? 0 : box->currentIndex();
    const Qt::Key step = target >= from ? Qt::Key_Down : Qt::Key_Up;
    for (int i = 0; i < std::abs(target - from); ++i) key(box, step);
    key(box, Qt::Key_Return);
    return box->currentIndex() == target;
}

bool chooseText(QComboBox* box, const QString& text) {
    if (!box) return false;
    scrollTo(box);
    click(box);
    QAbstractItemView* list = box->view();
    if (!list || !list->isVisible()) return false;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).contains(text)) {
            const QModelIndex index = list->model()->index(i, box->modelColumn(), box->rootModelIndex());
            list->scrollTo(index);
            click(list->viewport(), list->visualRect(index).center());
            return box->currentIndex() == i;
        }
    return false;
}

}  // namespace WindowInput
