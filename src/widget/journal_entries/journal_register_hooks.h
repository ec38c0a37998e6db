#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/journal_entry_model.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the journal register page reads from and asks of its controller.
// Both systems' register controllers offer the same operations; of() reads
// them from either, and the page stays one.
struct JournalRegisterHooks {
    struct FilterChange {
        std::optional<QString> startDate;
        std::optional<QString> endDate;
        std::optional<QString> referenceType;
        std::optional<bool> isPosted;
    };

    Controller* controller = nullptr;
    bool online = false;
    // The entries passing the filters: their count, the one at a row, the
    // sums of their totals (true when balanced) and one opened with its lines.
    std::function<qsizetype()> shownCount;
    std::function<JournalEntryModel(qsizetype)> shownAt;
    std::function<bool(double*, double*)> shownTotals;
    std::function<std::optional<JournalEntryModel>(qint64)> shownEntry;
    std::function<StatusRequest()> status;
    std::function<std::optional<QString>()> startDate;
    std::function<std::optional<QString>()> endDate;
    std::function<QString()> referenceType;
    std::function<std::optional<bool>()> isPosted;
    std::function<bool()> isPrinting;
    std::function<void(const FilterChange&)> applyFilters;
    std::function<void()> showAllStates;
    std::function<void()> clearFilters;
    std::function<void()> refresh;  // none online: the list has no Refresh button
    std::function<void()> addEntry;
    std::function<void()> print;
    std::function<void(qint64)> post;
    std::function<void(qint64)> reverse;
    std::function<QString(const QString&)> typeName;
    std::function<QColor(const QString&)> typeColor;
    QList<QString> filterTypes;

    template <class C>
    static JournalRegisterHooks of(C* c) {
        JournalRegisterHooks h;
        h.controller = c;
        h.shownCount = [c] { return c->shownCount(); };
        h.shownAt = [c](qsizetype row) { return c->shownAt(row); };
        h.shownTotals = [c](double* debit, double* credit) { return c->shownTotals(debit, credit); };
        h.shownEntry = [c](qint64 id) { return c->shownEntry(id); };
        h.status = [c] { return c->statusRequest(); };
        h.startDate = [c] { return c->startDate(); };
        h.endDate = [c] { return c->endDate(); };
        h.referenceType = [c] { return c->referenceType(); };
        h.isPosted = [c] { return c->isPosted(); };
        h.isPrinting = [c] { return c->isPrinting(); };
        h.applyFilters = [c](const FilterChange& f) {
            c->applyFilters({.newStartDate = f.startDate, .newEndDate = f.endDate, .newReferenceType = f.referenceType,
                             .newIsPosted = f.isPosted});
        };
        h.showAllStates = [c] { c->showAllStates(); };
        h.clearFilters = [c] { c->clearFilters(); };
        h.addEntry = [c] { c->goToAddEntry(); };
        h.print = [c] { c->printReport(); };
        h.post = [c](qint64 id) { c->postEntry(id); };
        h.reverse = [c](qint64 id) { c->reverseEntry(id); };
        return h;
    }
};
