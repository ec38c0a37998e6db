#include "core/class/dialog_presenter.h"

#include "core/services/service_registry.h"

DialogPresenter* DialogPresenter::get() { return Services::find<DialogPresenter>(); }

void DialogPresenter::confirm(const QString& title, const QString& message, const QString& yes,
                              const QString& no, Answer answer, const QString& id) {
    DialogPresenter* p = get();
    if (!p) {
        if (answer) answer(false);
        return;
    }
    Request r;
    r.kind = Kind::Confirm;
    r.title = title;
    r.message = message;
    r.confirmText = yes;
    r.cancelText = no;
    r.id = id;
    p->show(r, std::move(answer));
}
