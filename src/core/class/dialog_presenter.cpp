#include "core/class/dialog_presenter.h"

#include "core/services/service_registry.h"

DialogPresenter* DialogPresenter::get() { return Services::find<DialogPresenter>(); }

namespace {

void ask(const QString& title, const QString& message, const QString& yes, const QString& no,
         DialogPresenter::Answer answer, const QString& id, bool money) {
    DialogPresenter* p = DialogPresenter::get();
    if (!p) {
        if (answer) answer(false);
        return;
    }
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = title;
    r.message = message;
    r.confirmText = yes;
    r.cancelText = no;
    r.id = id;
    r.answerRequired = money;
    r.noDefault = money;
    p->show(r, std::move(answer));
}

}  // namespace

void DialogPresenter::confirm(const QString& title, const QString& message, const QString& yes,
                              const QString& no, Answer answer, const QString& id) {
    ask(title, message, yes, no, std::move(answer), id, false);
}

void DialogPresenter::confirmMoney(const QString& title, const QString& message, const QString& yes,
                                   const QString& no, Answer answer, const QString& id) {
    ask(title, message, yes, no, std::move(answer), id, true);
}
