#pragma once

#include <QList>
#include <QString>

#include <functional>

class QGridLayout;
class QWidget;
class QObject;
class QPushButton;

// The button side of a barcode cart's panel: the seven shortcut buttons
// (↑ ↓ F11 F12 Del Esc Enter) two to a row with the last across both
// columns, and the on-screen keypad three to a row. Object names are the
// cart's prefix followed by the button's own name, so each cart keeps its
// names. How a button looks and what it does stays with each cart.
namespace BarcodeShortcutGrid {

struct Shortcut {
    const char* ar;
    const char* en;
    const char* key;
    const char* name;  // "Up", "Down", "Qty", "Price", "Del", "Back", "Save"
};

// In panel order: up, down, quantity, price, delete, back, save.
const QList<Shortcut>& shortcuts();

// Builds one shortcut button; index is its place in shortcuts().
using MakeButton = std::function<QPushButton*(const Shortcut& shortcut, const QString& objectName, int index)>;

// acts: one per shortcut, in the same order; after: run after every act.
QGridLayout* shortcutGrid(QObject* context, const QString& namePrefix, const QList<std::function<void()>>& acts,
                          const MakeButton& make, const std::function<void()>& after);

// The keypad's keys in a calculator's order whatever the reading direction;
// pointStyle, when not empty, is the "." key's style.
QWidget* keypadGrid(QObject* context, const QString& namePrefix, const std::function<void(const QString&)>& onKey,
                    const QString& pointStyle);

// The top bar's delete-all button (red bin) and keypad switch, named
// prefix + "DeleteAll" / "KeypadToggle"; neither takes the focus from the
// code field.
QPushButton* deleteAllButton(const QString& namePrefix);
QPushButton* keypadToggleButton(const QString& namePrefix);
// Runs act on the button's clicks while context lives.
void connectClicked(QPushButton* button, QObject* context, std::function<void()> act);

// The acts of the first five shortcuts on a cart's line state (up, down,
// quantity, price, delete), then back and save as the cart gives them.
template <class State>
QList<std::function<void()>> lineActs(State& state, std::function<void()> back, std::function<void()> save) {
    return {[&state] { state.upButton(); },       [&state] { state.downButton(); },
            [&state] { state.quantityButton(); }, [&state] { state.priceButton(); },
            [&state] { state.deleteButton(); },   std::move(back),
            std::move(save)};
}

// The keypad whose keys go to the cart's line state, each followed by after.
template <class State>
QWidget* stateKeypad(QObject* context, const QString& namePrefix, State& state, std::function<void()> after,
                     const QString& pointStyle) {
    return keypadGrid(
        context, namePrefix,
        [&state, after = std::move(after)](const QString& key) {
            state.keypad(key);
            after();
        },
        pointStyle);
}

// The keypad switch, showing and hiding the state's keypad, then after.
template <class State>
QPushButton* stateKeypadToggle(QObject* context, const QString& namePrefix, State& state, std::function<void()> after) {
    QPushButton* toggle = keypadToggleButton(namePrefix);
    connectClicked(toggle, context, [&state, after = std::move(after)] {
        state.toggleKeypad();
        after();
    });
    return toggle;
}

// The shortcut and keypad pane inside a frameless vertical scroll area, so
// that a short window shrinks the pane instead of pushing the page's totals
// below the window.
QWidget* shrinkable(QWidget* pane);

}  // namespace BarcodeShortcutGrid
