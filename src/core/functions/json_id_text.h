#pragma once

#include <QString>

class QJsonValue;

namespace JsonRead {

// A JSON id or field as text: whole numbers without a decimal point ("7",
// not "7.0"), other numbers in their realText form, text unchanged, true and
// false as words, null and missing as "null".
QString idText(const QJsonValue& value);

}  // namespace JsonRead
