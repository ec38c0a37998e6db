#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;
class QWidget;

// What the choice fields of every form do with the wheel and how far their
// lists open, for the whole application (one filter on the application):
// - A drop-down or spin field (QComboBox, QAbstractSpinBox and so date and
//   time edits) takes the wheel only while it has the focus. Without it the
//   wheel goes on to what holds the field, so the form scrolls and the value
//   stays; the wheel never gives such a field the focus either.
// - An opened drop-down list stays on the screen, and no taller than the
//   field's own limit (setListHeight) when it has one; a shortened list keeps
//   the chosen entry in sight. A field of a page in the zoom frame opens its
//   list as a pop-up window over the scene, not inside it, and keeps the
//   focus while that list is open (an item view's drop-down editor stays).
// - A line edit with a number validator (QIntValidator, QDoubleValidator,
//   or a pattern that refuses the key as typed) takes an Arabic-Indic or
//   Persian digit key as the digit it is.
// install() is called by the window and the main layout frame; calling it
// again does nothing.
class FormInputPolicy : public QObject {
    Q_OBJECT
public:
    static void install();
    static bool isInstalled();

    // The most an opened list of this drop-down may measure (logical pixels).
    static void setListHeight(QComboBox* combo, int maxHeight);
    static int listHeight(const QComboBox* combo);

    // True for the fields whose value the wheel would change.
    static bool isWheelField(const QObject* o);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit FormInputPolicy(QObject* parent);
    static bool typeLatinDigits(QObject* o, QKeyEvent* k);
    static void fitList(QWidget* popup, QComboBox* combo);
    static void keepListOffTheScene(QComboBox* combo);
    // Whether the pop-up now open is this drop-down's own list.
    static bool opensOwnList(const QComboBox* combo);
};
