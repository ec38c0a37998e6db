#pragma once

#include <QObject>

#include <functional>

// What a register's lines section reads and asks of its register, whichever
// invoice it shows: the shown invoice, the lock, the edit and the delete of a
// line. RegisterPageWiring::linesHost fills it from a register controller;
// each section's Host adds what only its lines do.
template <class Invoice> struct RegisterLinesHost {
    QObject* owner = nullptr;  // the register controller; the section lives no longer than it
    std::function<const Invoice*()> invoice;
    std::function<bool()> locked;
    // What the refusal of a locked invoice's line change says (empty: the edit window's text).
    std::function<QString()> lockReason;
    std::function<void(qint64 lineId, double quantity, double unitPrice)> update;
    std::function<void(qint64 lineId)> remove;
};
