#pragma once

class QDialog;
class QString;
class QWidget;

// The window a dialog opened from `from` belongs to. Pages live inside the
// zoom frame (a graphics scene), where a dialog parented to the page would be
// drawn into the scene instead of over the window; dialogs therefore hang on
// the real window that shows the scene.
QWidget* dialogHost(QWidget* from);

// Makes dialog a layer of the window `from` belongs to rather than a window
// of its own: a child covering the whole window, fitted to its size and kept
// over the pages, that holds the keyboard while it shows (Tab stays inside,
// the window's shortcuts wait, keys never reach the page) and gives the
// focus back when it goes. A translucent window of its own comes out black
// on a desktop without a compositor; a child is drawn by the window itself.
// Call before the dialog is shown. Returns the window, or nullptr when
// there is none (the dialog then stays a window of its own).
QWidget* embedInWindow(QDialog* dialog, QWidget* from);

// The kit's dim layer for a dialog that draws only its white card: the page
// beneath is darkened (40 % black) while the dialog lies over the window.
// Dialogs that paint their own dimming do not call it.
void dimBehind(QDialog* dialog);

// The usual set-up of a frameless dialog that is a layer of the window:
// named `name`, deleted when it closes, modal, embedded in the window of
// `parent`, dimmed behind when `dim` (a dialog that draws its own dimming
// passes false), and laid out in the interface's direction.
void makeWindowLayer(QDialog* dialog, QWidget* parent, const QString& name, bool dim);
