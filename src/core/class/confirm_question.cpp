/*
 * Shows a yes/no question and passes the answer on only while its owner lives; thenRun() is ask()
 * with the "no" answers dropped.
 */
#include "core/class/confirm_question.h"

#include <QPointer>

namespace ConfirmQuestion {

void ask(DialogPresenter::Request request, QObject* owner, std::function<void(bool yes)> answer) {
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    request.kind = DialogPresenter::Kind::Confirm;
    // Turns null when the owner is destroyed; a null owner passed in silences the answer too.
    QPointer<QObject> guard(owner);
    presenter->show(request, [guard, answer = std::move(answer)](bool yes) {
        if (guard && answer) answer(yes);
    });
}

void thenRun(DialogPresenter::Request request, QObject* owner, std::function<void()> onYes) {
    ask(std::move(request), owner, [onYes = std::move(onYes)](bool yes) {
        if (yes && onYes) onYes();
    });
}

}  // namespace ConfirmQuestion
