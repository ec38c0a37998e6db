#pragma once

#include "controller/parties/party_form_controller.h"
#include "widget/general/form_screen.h"

// The add or edit form of a customer or supplier, in either system's kit,
// put on page: the rows of the party's fields, the opening balance's journal
// switch under an add form (while the balance is above 0) and the branch
// picker under an online edit form for administrators.
FormScreen* buildPartyForm(QWidget* page, PartyFormController* c);
