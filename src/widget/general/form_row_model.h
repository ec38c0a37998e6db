#pragma once

#include "widget/general/form_field_model.h"

// One row of an online form: its items from the reading start to the end,
// each taking an equal share of the row's width.
struct FormRowModel {
    QList<FormRowItem> fields;
};
