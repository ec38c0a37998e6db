#pragma once

class QObject;

// Sends a register's print request to its system's report printer. The
// registers only announce what they show; the document is drawn here.
namespace JournalPrintLink {
// controller may be either system's register controller (or null); the
// connection lives as long as context.
void attach(QObject* controller, QObject* context);
}  // namespace JournalPrintLink
