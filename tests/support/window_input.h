#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>
#include <Qt>

class CustomDataTable;
class DateField;
class QAbstractItemView;
class QCalendarWidget;
class QComboBox;
class QDate;
class QLineEdit;
class QWidget;

// Input as the platform delivers it: every event goes to the top-level
// window's handle, so Qt's own routing (focus, popups, grabs, editors)
// decides which widget receives it, as it does for a user.
namespace WindowInput {

// Shows and activates w's window and waits until it is exposed.
bool ready(QWidget* anyInWindow);
// Where pos (w's coordinates) lies in the top-level window that shows w,
// through the zoom frame's scene when w is a page's widget.
QPoint inWindow(QWidget* w, QPoint pos);
// Scrolls w into view (as a user would) and clicks at pos in w's
// coordinates (its centre when pos is null).
void click(QWidget* w, QPoint pos = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void doubleClick(QWidget* w, QPoint pos = QPoint(-1, -1));
// A key pressed and released on the active window (the popup while one is open).
void key(QWidget* anyInWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types text one character at a time on the active window.
void type(QWidget* anyInWindow, const QString& text);
// Scrolls the nearest scroll area until w is inside its viewport (as a
// user's wheel would before clicking); then settles.
void scrollTo(QWidget* w);
// Whether w lies wholly inside its window's visible area.
bool visibleInWindow(QWidget* w);
// Clicks action `action` of a kit table's cell.
void clickAction(CustomDataTable* table, int row, int column, int action = 0);
// Clicks at pos in a view's viewport (a painted cell's part), after
// scrolling the scroll area around the view until that point shows.
void clickInView(QAbstractItemView* view, QPoint pos);
// Clicks into a line edit and types text at its end, key by key.
void typeInto(QLineEdit* e, const QString& text);
// Picks a drop-down's entry by its data: opens the list with a click and
// walks to the entry with the arrow keys.
bool pick(QComboBox* box, const QVariant& data);
// Opens the drop-down with a click (scrolled into view) and clicks the first
// entry whose text contains text; true when that entry is then chosen.
bool chooseText(QComboBox* box, const QString& text);
// Walks a shown date picker's calendar to target as a user does: a click on
// its current day, then months with PageUp/PageDown, weeks with Up/Down and
// days with Left/Right; true when target is then the selected day.
bool walkCalendar(QCalendarWidget* calendar, const QDate& target);
// Picks day in the kit's date field: a click on its box, the picker that
// opens walked there, then OK; true when the field then holds day.
bool pickDate(DateField* field, const QDate& day);

}  // namespace WindowInput
