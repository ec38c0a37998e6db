#pragma once

#include "widget/general/form_row_model.h"

#include <QList>

class ItemFormController;

// The two rows of text fields of the online item forms, in the online kit:
// the Arabic and English names, then the two descriptions, moving on in
// that order (the same fields and rules as the local forms).
QList<FormRowModel> onlineItemFieldRows(ItemFormController* form);
