#pragma once

#include "widget/general/local_form_row_model.h"

#include <QList>

class ItemFormController;

// The two rows of text fields of both item forms: the Arabic and English
// names, then the two descriptions, moving on in that order.
QList<LocalFormRowModel> localItemFieldRows(ItemFormController* form);
