#pragma once

#include <QObject>
#include <QStringList>
#include <QWidget>

#include <functional>

class QGridLayout;
class QPushButton;
class QToolButton;

// The key sets of the add-item dialog's keyboard.
enum class KeyboardMode { numbers, arabic, english };

// The mode the selector and the key grid share. One per keyboard panel, so
// every opening of the dialog starts with the digits.
class KeyboardModeState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    KeyboardMode mode() const { return m_mode; }
    void changeMode(KeyboardMode mode);

Q_SIGNALS:
    void modeChanged(KeyboardMode mode);

private:
    KeyboardMode m_mode = KeyboardMode::numbers;
};

// The on-screen keyboard panel: the mode selector (123 / ع / EN), the key
// grid and, when the dialog asks for one, the "Next" or "Enter" key. It
// types nothing itself: each key goes to onKey, the wide key to onEnter.
class RegisterKeyboard : public QWidget {
    Q_OBJECT
public:
    RegisterKeyboard(std::function<void(const QString& key)> onKey, std::function<void()> onEnter,
                     QWidget* parent = nullptr);

    static QStringList keysOf(KeyboardMode mode);
    static int columnsOf(KeyboardMode mode);

    KeyboardModeState* modeState() const { return m_state; }
    // "" hides the wide key; "Next" or "Enter" shows it.
    void setEnterLabel(const QString& label);
    QString enterLabel() const;
    // The key button with this label in the grid shown now; nullptr when none.
    QPushButton* keyButton(const QString& key) const;
    QToolButton* modeButton(KeyboardMode mode) const;
    QPushButton* enterButton() const { return m_enter; }

private:
    void buildGrid();

    std::function<void(const QString&)> m_onKey;
    std::function<void()> m_onEnter;
    KeyboardModeState* m_state;
    QWidget* m_gridHost = nullptr;
    QGridLayout* m_grid = nullptr;
    QToolButton* m_modeButtons[3] = {};
    QPushButton* m_enter = nullptr;
};
