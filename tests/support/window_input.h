#pragma once

#include "widget/general/custom_data_table.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Input as the user gives it: through the window that holds a widget, so
// that Qt routes it (modal layers, popups, focus) as it would a real click.
namespace WindowInput {

inline QPoint inWindow(const QWidget* w, QPoint at) { return w->mapTo(w->window(), at); }

// Scrolls every scroll area that holds w until w shows, as the user would.
inline void scrollTo(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w, 8, 8);
    QApplication::processEvents();
}

inline void click(QWidget* w, QPoint at = QPoint(-1, -1)) {
    if (!w->isWindow()) scrollTo(w);
    const QPoint local = at == QPoint(-1, -1) ? w->rect().center() : at;
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, inWindow(w, local));
    QApplication::processEvents();
}

// Clicks action `action` of a kit table's cell.
inline void clickAction(CustomDataTable* table, int row, int column, int action = 0) {
    const QRect r = table->actionRect(table->model()->index(row, column), action);
    click(table->viewport(), r.center());
    QApplication::processEvents();
}

// Clicks into a line edit and types text at its end, key by key.
inline void type(QLineEdit* e, const QString& text) {
    click(e);
    e->end(false);
    QWindow* window = e->window()->windowHandle();
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Picks a drop-down's entry by its data: opens the list with a click and
// walks to the entry with the arrow keys.
inline bool pick(QComboBox* box, const QVariant& data) {
    const int target = box->findData(data);
    if (target < 0) return false;
    click(box);
    QAbstractItemView* list = box->view();
    if (!list || !list->isVisible()) return false;
    QWindow* popup = list->window()->windowHandle();
    const int from = box->currentIndex() < 0 ? 0 : box->currentIndex();
    const Qt::Key key = target >= from ? Qt::Key_Down : Qt::Key_Up;
    for (int i = 0; i < std::abs(target - from); ++i) QTest::keyClick(popup, key);
    QTest::keyClick(popup, Qt::Key_Return);
    QApplication::processEvents();
    return box->currentIndex() == target;
}

}  // namespace WindowInput
