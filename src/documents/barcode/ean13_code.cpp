/*
 * Computes EAN-13 check digits and builds random codes that end in a matching one.
 */
#include "documents/barcode/ean13_code.h"

#include <random>

namespace Ean13Code {

int checkDigit(const QString& twelveDigits) {
    if (twelveDigits.size() != 12) return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = twelveDigits.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        sum += (c.unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    }
    // For 123456789012 the sum is 92, so the digit is 10 - 2 = 8. The outer remainder turns 10
    // into 0 when the sum ends in 0.
    return (10 - sum % 10) % 10;
}

QString random() {
    std::random_device seed;
    std::mt19937 engine(seed());
    std::uniform_int_distribution<int> digit(0, 9);
    QString code;
    code.reserve(13);
    for (int i = 0; i < 12; ++i) code.append(QChar(u'0' + digit(engine)));
    code.append(QChar(u'0' + checkDigit(code)));
    return code;
}

}  // namespace Ean13Code
