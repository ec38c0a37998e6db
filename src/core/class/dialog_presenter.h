#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// How controllers show dialogs. Dialogs open without a nested event loop: the
// answer arrives in the callback. The interface library gives the real
// dialogs; tests register a recording presenter that answers as scripted.
class DialogPresenter : public QObject {
    Q_OBJECT
public:
    enum class Kind { Success, Error, Warning, Info, PermissionDenied, Confirm, Custom };

    struct Request {
        Kind kind = Kind::Info;
        QString title{};
        QString message{};
        QString confirmText{};  // the accepting button ("16" Yes, "Change", OK...)
        QString cancelText{};   // empty: no cancelling button
        QString helpTopic{};    // non-empty: offer "How do I fix this?"
        QString id{};           // free tag that tests and callers match on
        QString helpText{};     // the help button's label (empty: "6019")
        // Run after the dialog has closed through its help button; the
        // answer callback is not called then.
        std::function<void()> onHelp{};
        // The help button stands for something already done (a print made
        // with the save): shown with a check mark and never pressed.
        bool helpDone = false;
        // A dialog that needs an answer closes only through its buttons:
        // neither a click beside it nor Escape closes it.
        bool answerRequired = false;
        // A question both of whose answers change the books (a sale taken
        // as saved, or sent again): no button is the default, none holds
        // the keys when it opens, and Enter presses none; only a click (or
        // a button reached with Tab and pressed with Space) answers it.
        bool noDefault = false;
        // A question about deleting: red icon (a bin), red accepting button
        // with the delete icon.
        bool destructive = false;
        // A line under the message in the dialog's colour (empty: none).
        QString note{};
        // Lines under the message in a scrolled list, however many (an
        // import's skipped rows); the dialog keeps to its window.
        QStringList listed{};
    };
    // accepted is true for the accepting button, false for cancel or close.
    using Answer = std::function<void(bool accepted)>;

    explicit DialogPresenter(QObject* parent = nullptr) : QObject(parent) {}
    virtual void show(const Request& request, Answer answer = {}) = 0;
    // Closes the dialog on top, if any, as a click beside it would (the
    // answer is "not accepted").
    virtual void closeTop() {}

    // The registered presenter.
    static DialogPresenter* get();

    // Convenience for a yes/no question.
    static void confirm(const QString& title, const QString& message, const QString& yes,
                        const QString& no, Answer answer, const QString& id = {});
    // The same for a question whose "yes" commits money (a credit sale over
    // its limit, a posting, a reversal, a shift's closing): as the retry
    // questions, it has no default (Enter presses nothing) and is answered
    // only through its buttons (Escape or a click beside it does nothing).
    static void confirmMoney(const QString& title, const QString& message, const QString& yes, const QString& no,
                             Answer answer, const QString& id = {});
};
