#pragma once

#include <QWidget>

#include <functional>

class QFrame;
class QPushButton;

// The question asked before the window closes ("14" / "18", with "16" and
// "17"). It dims the window it covers and stays until a button answers: a
// click outside the card does nothing. The buttons stand in reading order
// ("16" first) in both languages; the button that Enter will press is the
// filled one, and the arrow keys, Tab and the mouse move that choice.
// Escape answers "17".
class WindowCloseDialog : public QWidget {
    Q_OBJECT
public:
    using Answer = std::function<void(bool yes)>;

    WindowCloseDialog(QWidget* window, Answer answer);

    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    // The button that Enter presses now.
    QPushButton* enterButton() const { return m_current; }
    QFrame* card() const { return m_card; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setCurrent(QPushButton* b);
    void finish(bool yes);
    void restyle();

    QFrame* m_card = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QPushButton* m_current = nullptr;
    Answer m_answer;
    bool m_done = false;
};
