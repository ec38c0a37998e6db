/*
 * Puts an outsized quantity to the user in a warning dialog and lets the line into the cart only
 * from the dialog's yes.
 */
#include "widget/barcode_cart/quantity_question.h"

#include "core/class/dialog_request.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

void QuantityQuestion::ask(double quantity, std::function<void()> add) {
    DialogPresenter::Request r = dialogRequest(
        DialogPresenter::Kind::Warning, translateDatabase("تأكيد الكمية", "Check the quantity"),
        translateDatabase("الكمية %1 أكبر مما يباع في سطر واحد. هل هي صحيحة؟",
                          "The quantity %1 is more than one line sells. Is it right?")
            .arg(Money::text(quantity)),
        txt("16"), txt("17"), QStringLiteral("quantityQuestion"));
    r.answerRequired = true;
    DialogPresenter::get()->show(r, [add = std::move(add)](bool yes) {
        // A no runs nothing, so the line is dropped; an empty add is passed over as well.
        if (yes && add) add();
    });
}
