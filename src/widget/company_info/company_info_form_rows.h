#pragma once

#include "widget/general/form_row_model.h"
#include "widget/general/local_form_row_model.h"

#include <QList>

class CompanyInfoFormController;

// The seven rows of every company form, in focus order: Arabic and English
// name, phone and e-mail, the mailbox password (hidden), the mailbox, the
// return period, the address and the tax number, whose Enter goes on to the
// logo picker.
namespace CompanyInfoFormRows {

QList<LocalFormRowModel> local(CompanyInfoFormController* c);
QList<FormRowModel> online(CompanyInfoFormController* c);

}  // namespace CompanyInfoFormRows
