#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QFrame;
class QVariantAnimation;
class PopEffect;

// The yes/no question the kit asks before saving, drawn as a layer of the
// window over a dimmed page; a click beside it changes nothing. It opens at
// once (no nested event loop) with Yes selected; the arrow keys switch between Yes and
// No, Enter or Space acts on the selected button, Escape closes. Yes closes
// the dialog and then runs onConfirm once; No and Escape never run it. A held
// Enter or Space acts once: repeats of the key are ignored.
//
//   CustomConfirmationDialog::show(txt("14"), txt("15"), [c] { c->save(); });
class CustomConfirmationDialog : public QDialog {
    Q_OBJECT
public:
    enum class Choice { Yes, No };

    // Texts are shown as given. parent: any widget of the window it belongs
    // to (the active window when absent).
    static CustomConfirmationDialog* show(const QString& title, const QString& message,
                                          std::function<void()> onConfirm, QWidget* parent = nullptr);
    using QDialog::show;

    Choice selectedButton() const { return m_selected; }
    QAbstractButton* yesButton() const { return m_yes; }
    QAbstractButton* noButton() const { return m_no; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    // The dialog open now, if any.
    static CustomConfirmationDialog* current();
    // True once the opening animation is over.
    bool hasOpened() const;

    static constexpr int kWidth = 320;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CustomConfirmationDialog(const QString& title, const QString& message, std::function<void()> onConfirm,
                             QWidget* parent);
    bool handleKey(QKeyEvent* e);
    void select(Choice c);
    void handleAction();
    void settle();

    QString m_title;
    QString m_message;
    std::function<void()> m_onConfirm;
    Choice m_selected = Choice::Yes;
    QAbstractButton* m_yes;
    QAbstractButton* m_no;
    QFrame* m_panel = nullptr;
    PopEffect* m_pop = nullptr;
    qreal m_opacity = 0;
    qreal m_scale = 0.8;
    QVariantAnimation* m_fadeAnimation;
    QVariantAnimation* m_scaleAnimation;
    bool m_acted = false;
};
