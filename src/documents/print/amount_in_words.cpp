/*
 * Writes an amount of money as an Arabic sentence. Text goes through parseAmountText to a number,
 * which amountInWords splits into whole and minor units; arabicNumberWords then breaks each into
 * billions, millions, thousands and a rest below 1000. The word tables are built on first use and
 * only read afterwards. An empty result means that no wording could be given, so callers need no
 * separate error check.
 */
#include "documents/print/amount_in_words.h"

#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>

namespace {

// The space comes before the letter and none after it, since Arabic writes this "and" attached to
// the next word.
const QString kWordsJoin = QStringLiteral(" و");

// The index is the number itself, 0 to 19. Slot 0 is empty and wordsBelow1000 never reads it.
const std::array<QString, 20>& wordsOnesAndTeens() {
    static const std::array<QString, 20> t = {
        QString(),           QStringLiteral("واحد"),     QStringLiteral("اثنان"),
        QStringLiteral("ثلاثة"),   QStringLiteral("أربعة"),     QStringLiteral("خمسة"),
        QStringLiteral("ستة"),     QStringLiteral("سبعة"),      QStringLiteral("ثمانية"),
        QStringLiteral("تسعة"),    QStringLiteral("عشرة"),      QStringLiteral("أحد عشر"),
        QStringLiteral("اثنا عشر"), QStringLiteral("ثلاثة عشر"), QStringLiteral("أربعة عشر"),
        QStringLiteral("خمسة عشر"), QStringLiteral("ستة عشر"),   QStringLiteral("سبعة عشر"),
        QStringLiteral("ثمانية عشر"), QStringLiteral("تسعة عشر")};
    return t;
}

// Indexed by the tens digit. Slots 0 and 1 stay empty because numbers below 20 come from the other
// table.
const std::array<QString, 10>& wordsTens() {
    static const std::array<QString, 10> t = {
        QString(),              QString(),              QStringLiteral("عشرون"), QStringLiteral("ثلاثون"),
        QStringLiteral("أربعون"), QStringLiteral("خمسون"), QStringLiteral("ستون"),  QStringLiteral("سبعون"),
        QStringLiteral("ثمانون"), QStringLiteral("تسعون")};
    return t;
}

const std::array<QString, 10>& wordsHundreds() {
    static const std::array<QString, 10> t = {
        QString(),                 QStringLiteral("مائة"),     QStringLiteral("مئتان"),
        QStringLiteral("ثلاثمائة"), QStringLiteral("أربعمائة"), QStringLiteral("خمسمائة"),
        QStringLiteral("ستمائة"),   QStringLiteral("سبعمائة"),  QStringLiteral("ثمانمائة"),
        QStringLiteral("تسعمائة")};
    return t;
}

// One power of a thousand with its three Arabic forms; wordsScaleCount chooses among them by the
// count.
struct WordsScale {
    qint64 size;
    QString singular;
    QString dual;
    QString plural;
};

// Largest first. The top scale has no bound on its count: a count of a
// thousand or more is itself written out in words.
const std::array<WordsScale, 3>& wordsScales() {
    static const std::array<WordsScale, 3> t = {
        WordsScale{1000000000LL, QStringLiteral("مليار"), QStringLiteral("ملياران"), QStringLiteral("مليارات")},
        WordsScale{1000000LL, QStringLiteral("مليون"), QStringLiteral("مليونان"), QStringLiteral("ملايين")},
        WordsScale{1000LL, QStringLiteral("ألف"), QStringLiteral("ألفان"), QStringLiteral("آلاف")}};
    return t;
}

// 0 to 999; empty for 0.
QString wordsBelow1000(int n) {
    QStringList parts;
    const int hundreds = n / 100;
    const int rest = n % 100;
    if (hundreds > 0) parts << wordsHundreds()[hundreds];
    if (rest > 0) {
        if (rest < 20) {
            parts << wordsOnesAndTeens()[rest];
        } else {
            // Arabic says the unit before the ten: 25 becomes "خمسة وعشرون", and 125 becomes "مائة
            // وخمسة وعشرون".
            const int unit = rest % 10;
            if (unit == 0) parts << wordsTens()[rest / 10];
            else parts << wordsOnesAndTeens()[unit] + kWordsJoin + wordsTens()[rest / 10];
        }
    }
    return parts.join(kWordsJoin);
}

// One and two have forms that need no number word, 3 to 10 take the plural, and 11 upwards return
// to the singular: 2000 is "ألفان", 5000 is "خمسة آلاف". The count must be above 0, which
// arabicNumberWords checks first.
QString wordsScaleCount(qint64 count, const WordsScale& scale) {
    if (count == 1) return scale.singular;
    if (count == 2) return scale.dual;
    if (count <= 10) return wordsBelow1000(int(count)) + QLatin1Char(' ') + scale.plural;
    // Only billions can reach a count of 1000, as the lower scales work on a remainder. The
    // recursion ends because the count is the number divided by a billion.
    const QString countWords = count < 1000 ? wordsBelow1000(int(count)) : arabicNumberWords(count);
    return countWords + QLatin1Char(' ') + scale.singular;
}

// Cents beyond 2^53 are no longer exact in a double.
constexpr double kWordsMaxAmount = 9007199254740992.0 / 100.0;

}  // namespace

CurrencyWordNames CurrencyWordNames::of(const CountryCurrency& record) {
    return {record.currencyNameAr, minorUnitOf(record.currencyCode)};
}

// With no country selected both names are empty; amountInWords then leaves out the currency and
// writes the minor part as so many of a hundred.
CurrencyWordNames CurrencyWordNames::selected() {
    const std::optional<CountryCurrency> record = readSelectedCountry();
    return record ? of(*record) : CurrencyWordNames{};
}

// Codes must match exactly, in capitals. An unlisted code gives an empty string, which
// amountInWords handles.
QString minorUnitOf(const QString& currencyCode) {
    static const QHash<QString, QString> units = [] {
        QHash<QString, QString> h;
        h.insert(QStringLiteral("SAR"), QStringLiteral("هللة"));
        for (const char* c : {"YER", "AED", "KWD", "BHD", "IQD"}) h.insert(QLatin1String(c), QStringLiteral("فلس"));
        h.insert(QStringLiteral("QAR"), QStringLiteral("درهم"));
        h.insert(QStringLiteral("OMR"), QStringLiteral("بيسة"));
        for (const char* c : {"JOD", "EGP", "SYP", "LBP"}) h.insert(QLatin1String(c), QStringLiteral("قرش"));
        for (const char* c : {"USD", "EUR"}) h.insert(QLatin1String(c), QStringLiteral("سنت"));
        return h;
    }();
    return units.value(currencyCode);
}

// Zero and negative numbers both read "صفر"; amountInWords turns negatives away before it gets
// here.
QString arabicNumberWords(qint64 n) {
    if (n <= 0) return QStringLiteral("صفر");
    QStringList parts;
    qint64 rest = n;
    for (const WordsScale& scale : wordsScales()) {
        // For 1,234,567 the billions count is 0 and is skipped, the millions count is 1, the
        // thousands count is 234, and 567 is left for the last step.
        const qint64 count = rest / scale.size;
        rest %= scale.size;
        if (count > 0) parts << wordsScaleCount(count, scale);
    }
    if (rest > 0) parts << wordsBelow1000(int(rest));
    return parts.join(kWordsJoin);
}

QString amountInWords(double amount, const CurrencyWordNames& names) {
    if (MyTranslation::currentLanguage() != QLatin1String("ar")) return {};
    // NaN needs the isfinite test, because both comparisons are false for it and would let it
    // through.
    if (!std::isfinite(amount) || amount < 0 || amount > kWordsMaxAmount) return {};
    // Rounded to cents on the amount's shortest decimal form, the digits
    // the user typed: 5.995 is 5.99499… as a double, yet reads as six.
    const QString digits = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    qint64 whole = digits.left(point < 0 ? digits.size() : point).toLongLong();
    qint64 minor = 0;
    if (point >= 0) {
        // The added zeros guarantee three digits, so at(2) is always valid, and they turn tenths
        // into hundredths: ".5" becomes "5000" and gives 50.
        const QString fraction = digits.mid(point + 1) + QStringLiteral("000");
        minor = fraction.left(2).toLongLong();
        // The third digit decides the rounding. For 5.995 minor goes from 99 to 100, which the
        // next step carries into whole, giving 6 and 0.
        if (fraction.at(2) >= QLatin1Char('5')) ++minor;
    }
    // A fraction of .995 and more rounds to a whole unit, not to "مائة" of
    // the minor one.
    if (minor >= 100) {
        whole += 1;
        minor -= 100;
    }
    QString text = QStringLiteral("فقط ") + arabicNumberWords(whole);
    if (!names.currencyName.isEmpty()) text += QLatin1Char(' ') + names.currencyName;
    // A minor part of zero is left out altogether, while a whole part of zero is still spoken as
    // "صفر".
    if (minor > 0) {
        text += kWordsJoin + arabicNumberWords(minor);
        text += names.minorUnit.isEmpty() ? QStringLiteral(" من المئة") : QString(QLatin1Char(' ') + names.minorUnit);
    }
    return text + QStringLiteral(" لا غير");
}

std::optional<double> parseAmountText(const QString& text) {
    // Arabic-Indic and Persian digits read as the digits they are; thousands
    // separators, Latin and Arabic, are left out.
    QString plain = latinDigits(text.trimmed());
    // "1,250.50" becomes "1250.50". A comma is therefore never read as a decimal point: "12,5" is
    // 125.
    plain.remove(QLatin1Char(','));
    return JsonRead::finiteOrNull(plain);
}

// Unreadable text gives the same empty result as an amount out of range or an interface that is
// not Arabic.
QString amountInWords(const QString& amountText, const CurrencyWordNames& names) {
    const std::optional<double> amount = parseAmountText(amountText);
    return amount ? amountInWords(*amount, names) : QString();
}
