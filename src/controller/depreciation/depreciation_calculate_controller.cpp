#include "controller/depreciation/depreciation_calculate_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"

#include <QDate>
#include <QPointer>

QString DepreciationCalculateController::currentMonth() {
    return AppClock::today().toString(Qt::ISODate).left(7);
}

QString DepreciationCalculateController::confirmationText(qsizetype count, double total, bool online) {
    const QString amount = Money::text(total);
    if (online)
        return translateDatabase("هل تريد ترحيل قيود الإهلاك؟\n\nعدد القيود: ", "Do you want to post depreciation entries?\n\nEntries count: ") +
               QString::number(count) + translateDatabase("\nالمبلغ الإجمالي: ", "\nTotal amount: ") + amount + QStringLiteral(" ");
    return translateDatabase("هل تريد ترحيل قيود الإهلاك؟\n\nعدد القيود: ", "Post depreciation entries?\n\nEntries: ") +
           QString::number(count) + translateDatabase("\nالمبلغ الإجمالي: ", "\nTotal Amount: ") + amount +
           translateDatabase(" ", "");
}

void DepreciationCalculateController::printReport() {
    if (entries.isEmpty()) {
        CustomDefaultDialogs::warning(isOnline() ? translateDatabase("تنبيه", "Warning") : translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("لا توجد بيانات للطباعة", "No data to print"));
        return;
    }
    if (isPrinting) return;
    isPrinting = true;
    emit printingChanged();
    QPointer<DepreciationCalculateController> guard(this);
    printRows(entries, periodDate.text(), totalDepreciation, [guard] {
        if (!guard) return;
        guard->isPrinting = false;
        emit guard->printingChanged();
    });
}

bool DepreciationCalculateController::refuseWhileRunning() {
    return m_running;
}

bool DepreciationCalculateController::readyToPost() {
    if (refuseWhileRunning()) return false;
    if (entries.isEmpty()) {
        CustomDefaultDialogs::warning(isOnline() ? translateDatabase("تنبيه", "Warning") : translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("يرجى حساب الإهلاك أولاً", "Please calculate depreciation first"));
        return false;
    }
    if (!FeaturesHelper::journalAutoDepreciation()) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("إنشاء القيد المحاسبي التلقائي معطّل من الإعدادات",
                                                        "Automatic journal entries are disabled in settings"));
        return false;
    }
    return true;
}

void DepreciationCalculateController::calculationFailed(const QString& message) {
    entries.clear();
    totalDepreciation = 0;
    statusRequest = StatusRequest::failure;
    CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), message);
}

void DepreciationCalculateController::askToPost(std::function<void()> confirmed) {
    const QString title = isOnline() ? translateDatabase("تأكيد الترحيل", "Confirm Posting")
                                     : translateDatabase("تأكيد الترحيل", "Confirm Post");
    QPointer<DepreciationCalculateController> guard(this);
    DialogPresenter::confirmMoney(title, confirmationText(entries.size(), totalDepreciation, isOnline()),
                                  translateDatabase("ترحيل", "Post"), translateDatabase("إلغاء", "Cancel"),
                                  [guard, confirmed = std::move(confirmed)](bool accepted) {
                                      if (guard && accepted) confirmed();
                                  },
                                  QStringLiteral("depreciation_post"));
}
