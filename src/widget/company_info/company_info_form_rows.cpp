#include "widget/company_info/company_info_form_rows.h"

#include "controller/company_info/company_info_form_controller.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/local_custom_form_field_builder.h"

namespace {

template <class Row, class B>
QList<Row> companyRows(CompanyInfoFormController* c) {
    using C = CompanyInfoFormController;
    auto rule = [](std::optional<QString> (*f)(const QString&)) {
        return TextValidator([f](const QString& v) { return f(v); });
    };
    return {
        Row{{B::textField(c->nameAr(), "65", AppIcon::Person, "65", rule(&C::nameArRule),
                          {.focusNode = c->focus1(), .nextFocusNode = c->focus2(), .isRequired = true}),
             B::textField(c->nameEn(), "66", AppIcon::Person, "66", rule(&C::plainOptionalRule),
                          {.focusNode = c->focus2(), .nextFocusNode = c->focus3()})}},
        Row{{B::textField(c->phone(), "71", AppIcon::Devices, "71", rule(&C::phoneRule),
                          {.focusNode = c->focus3(), .nextFocusNode = c->focus4(), .isRequired = true}),
             B::textField(c->email(), "72", AppIcon::Account, "72", rule(&C::emailRule),
                          {.focusNode = c->focus4(), .nextFocusNode = c->focus5()})}},
        Row{{B::passwordField(c->emailPassword(), c->focus5(), c->focus6())}},
        Row{{B::textField(c->gmailEmail(), "3014", AppIcon::Account, "3014", {},
                          {.focusNode = c->focus6(), .nextFocusNode = c->focus7()})}},
        Row{{B::textField(c->returnDate(), "623", AppIcon::Undo, "623", rule(&C::numberRule),
                          {.focusNode = c->focus7(), .nextFocusNode = c->focus8()})}},
        Row{{B::textField(c->address(), "73", AppIcon::Home, "73", rule(&C::plainOptionalRule),
                          {.focusNode = c->focus8(), .nextFocusNode = c->focus9()})}},
        Row{{B::textField(c->taxNumber(), "74", AppIcon::Receipt, "74", rule(&C::numberRule),
                          {.focusNode = c->focus9(), .nextFocusNode = c->choseImageFocus()})}},
    };
}

}  // namespace

namespace CompanyInfoFormRows {

QList<LocalFormRowModel> local(CompanyInfoFormController* c) {
    return companyRows<LocalFormRowModel, LocalCustomFormFieldBuilder>(c);
}

QList<FormRowModel> online(CompanyInfoFormController* c) {
    return companyRows<FormRowModel, CustomFormFieldBuilder>(c);
}

}  // namespace CompanyInfoFormRows
