#pragma once

#include <QByteArray>

// The PNG bytes of the chosen currency's symbol picture, for documents: the
// empty placeholder when nothing readable is stored, or when the stored
// record names no shipped picture. Read afresh at every call, so a new
// choice shows in every document built after it.
QByteArray loadDynamicCurrencyImage();
