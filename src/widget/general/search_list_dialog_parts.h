#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QObject;
class QWidget;

// The parts of a dialog that finds one row of a list as its user types (the
// country picker, the favourites' screen picker): a title, a search field,
// and a flat list that gives way to a "no results" line.
namespace SearchListDialogParts {

// 18 px, bold, dark navy, at the reading start.
QLabel* title(const QString& text, QWidget* parent);

// Cream, rounded, 40 px high, with the search icon at its start.
QLineEdit* searchField(const QString& name, const QString& placeholder, QWidget* parent);

// A frameless list with no selection and no editing that follows the mouse,
// stacked over a centred grey `noResultsText`; the stack goes into `into`,
// stretching. The caller gives the list its model and delegate.
struct List {
    QListView* view = nullptr;
    QLabel* noResults = nullptr;
};
List addList(QBoxLayout* into, const QString& name, const QString& noResultsText, QWidget* parent);

// Shows the list, or its "no results" line when nothing matches.
void showList(const List& list, bool anyRow);

// Calls `onRow` with the row a click picks, or Enter where a single click
// does not already activate a row (then the click alone must act).
void onRowPicked(QListView* view, QObject* context, const std::function<void(int)>& onRow);

}  // namespace SearchListDialogParts
