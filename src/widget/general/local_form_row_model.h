#pragma once

#include "widget/general/form_field_model.h"

// One row of a local form: its items from the reading start to the end (in
// Arabic the first item stands at the right), each taking an equal share of
// the row's width.
//
//   LocalFormRowModel{{LocalCustomFormFieldBuilder::textField(...), LocalCustomFormFieldBuilder::datePicker(...)}}
struct LocalFormRowModel {
    QList<FormRowItem> fields;
};
