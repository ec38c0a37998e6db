#pragma once

#include <QStringList>

// A cart's save (a sale, a purchase, a quotation; both systems) first reads
// its percent fields as typed, as the cart reads them (typedNumber): the
// first that is no number is said in the interface's language and the save
// answers true, with nothing sent or written; never read as 0.
namespace TypedPercents {
bool refuseUnread(const QStringList& typed);
}
