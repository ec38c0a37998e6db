#pragma once

#include <QVariantList>

// Every customer or supplier row with its derived balance under "balance".
namespace LocalPartyRows {
QVariantList customers();
QVariantList suppliers();
}  // namespace LocalPartyRows
