#include "widget/zatca/zatca_onboarding_dialogs.h"

#include "core/class/dialog_presenter.h"
#include "core/class/dialog_request.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

namespace ZatcaOnboardingDialogs {

void askToActivate(const QString& message, std::function<void()> onYes) {
    DialogPresenter::confirm(translateDatabase("تأكيد التفعيل", "Confirm Activation"), message,
                             translateDatabase("متابعة", "Continue"), translateDatabase("إلغاء", "Cancel"),
                             [onYes = std::move(onYes)](bool yes) {
                                 if (yes) onYes();
                             },
                             QStringLiteral("zatcaConfirmActivation"));
}

void askToReactivate(const QString& message, const QString& company, const QString& icv, std::function<void()> onYes) {
    QString details;
    if (!company.isEmpty())
        details += translateDatabase("المنشأة الحالية:", "Current company:") + QLatin1Char(' ') + company + QLatin1Char('\n');
    details += translateDatabase("عداد الفواتير (ICV):", "Invoice counter (ICV):") + QLatin1Char(' ') + icv;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = translateDatabase("النظام مفعّل بالفعل", "Already Activated");
    r.message = message;
    r.note = details;
    r.confirmText = translateDatabase("إعادة التفعيل رغم ذلك", "Reactivate anyway");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    r.destructive = true;
    r.id = QStringLiteral("zatcaReactivate");
    DialogPresenter::get()->show(r, [onYes = std::move(onYes)](bool yes) {
        if (yes) onYes();
    });
}

void showActivated(const QString& message, QPointer<QWidget> page) {
    const DialogPresenter::Request r =
        dialogRequest(DialogPresenter::Kind::Success, translateDatabase("تم التفعيل بنجاح ✓", "Activated Successfully ✓"),
                      message, translateDatabase("تم", "Done"), {}, QStringLiteral("zatcaActivated"));
    DialogPresenter::get()->show(r, [page](bool done) {
        if (done && page)
            if (Navigator* nav = Navigator::get()) nav->back(true);
    });
}

}  // namespace ZatcaOnboardingDialogs
