#pragma once

#include <QString>

// The small steps the invoice register controllers (InvoiceRegisterController
// and its kinds) take alike: the way to the entry page, the check before a
// line change and what the user is told of a printout or a line change.
namespace InvoiceRegisterActions {

// The entry page at `route`, for a user who may edit invoices (a refusal
// shows the permission dialog).
void goToAdd(const QString& route);

// Whether a line change goes ahead: never on a locked invoice; otherwise as
// the user's permission says (a refusal shows the permission dialog).
bool lineEditAllowed(bool locked, const QString& permission);

void reportPrintFailure(const QString& message);

// What the user is told when a printout failed: of one invoice, of the list.
QString invoicePrintFailed();
QString listPrintFailed();

// --- line changes --------------------------------------------------------------

// What the user is told of an added line: added, no answer, refused.
void lineAdded();
void noAnswerToAdd();
void lineNotAdded();

// A line change the store refused: the line keeps what the store holds;
// says why it did not change (the store's words; none: the line could not
// be changed).
void lineNotChanged(const QString& message);

}  // namespace InvoiceRegisterActions
