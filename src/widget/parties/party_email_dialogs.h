#pragma once

#include "data/domain/parties/party_balance.h"
#include "controller/parties/party_email_composer.h"
#include "data/domain/parties/party_balance.h"

#include <QVariantMap>

#include <functional>

class QDialog;

// The e-mail views of the customer and supplier lists: the installation's
// log (local only), one party's history, and the compose dialog reached from
// the history. Dialogs hang on the window, never on a page in the zoom frame.
namespace PartyEmailDialogs {

void showEmailLog(bool online);
void showHistory(bool online, PartyKind kind, const QString& email, const QString& name);
// The history dialog with entries already read.
QDialog* showHistoryContent(bool online, PartyKind kind, const QString& email, const QString& name,
                            const QList<QVariantMap>& entries);
QDialog* sendEmailDialog(bool online, const QString& email, const QString& name);

// "2025-03-01T14:05:09.123" -> "2025-03-01 14:05:09".
QString entryTime(const QString& sentAt);

// The picker of several files (pdf, jpg, jpeg, png, xlsx, docx); answers with
// nothing when cancelled. Tests set their own; an empty one restores the system's.
using FilesPicked = std::function<void(const QList<PartyEmailComposer::PickedFile>&)>;
using FilesPicker = std::function<void(FilesPicked)>;
void setFilesPicker(FilesPicker picker);

// The message state the compose dialog edits (one for the run's pages).
PartyEmailComposer* composer();

}  // namespace PartyEmailDialogs
