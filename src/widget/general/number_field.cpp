/*
 * Turns an ordinary QLineEdit into a number field by storing its kind and its current refusal as
 * dynamic properties on the line itself. The validator rewrites digits as they arrive and rejects
 * nothing; after each user edit judge reads the text and shows or hides the refusal. Reading picks
 * its parser from the stored kind, so changing the kind changes how the same text is read.
 */
#include "widget/general/number_field.h"

#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"

#include <QLineEdit>
#include <QToolTip>

namespace {
const char* const kMark = "navoNumberField";
const char* const kRefused = "navoNumberRefused";

// A text on its way to a number: empty, a lone sign or point.
bool notYetANumber(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("-") || t == QLatin1String(".") || t == QLatin1String("-.");
}

// Says at once what the field's text is, or takes the words back.
void judge(QLineEdit* field) {
    const QString text = field->text();
    const bool number = notYetANumber(text) || NumberField::read(field).has_value();
    const QString words = number ? QString() : NumberField::refusal();
    // The tooltip is touched only when the verdict changes, not on every keystroke.
    if (field->property(kRefused).toString() == words) return;
    field->setProperty(kRefused, words);
    if (words.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), words, field);
}
}  // namespace

QValidator::State NumberFieldValidator::validate(QString& input, int& pos) const {
    if (hasEasternDigits(input)) {
        // The cursor moves to the converted length of the text before it, so a thousands separator
        // dropped there shifts it back by one.
        pos = int(latinDigits(input.left(pos)).size());
        input = latinDigits(input);
    }
    return Acceptable;
}

namespace NumberField {

void mark(QLineEdit* field, Kind kind) {
    if (!field) return;
    const bool marked = isMarked(field);
    field->setProperty(kMark, int(kind));
    // A second mark stops here; going on would connect judge twice.
    if (marked) return;
    // A field's own pattern stays: the application's input policy gives it
    // the Arabic keyboard's digits as the digits they are.
    if (!field->validator()) field->setValidator(new NumberFieldValidator(field));
    field->setInputMethodHints(kind == Kind::Whole ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
    // textEdited fires for user edits but not for setText, so text set by code is not judged until
    // the next edit.
    QObject::connect(field, &QLineEdit::textEdited, field, [field] { judge(field); });
}

QLineEdit* make(const QString& objectName, QWidget* parent, Kind kind) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    mark(field, kind);
    return field;
}

bool isMarked(const QObject* field) { return field && field->property(kMark).isValid(); }

Kind kindOf(const QLineEdit* field) {
    // An unmarked line has no property, which reads as 0 and so as Decimal.
    return field && field->property(kMark).toInt() == int(Kind::Whole) ? Kind::Whole : Kind::Decimal;
}

std::optional<double> read(const QLineEdit* field) {
    if (!field) return std::nullopt;
    if (kindOf(field) == Kind::Whole) {
        const std::optional<qint64> whole = typedWholeNumber(field->text());
        if (!whole) return std::nullopt;
        return double(*whole);
    }
    return typedNumber(field->text());
}

std::optional<qint64> readWhole(const QLineEdit* field) {
    // Parses as a whole number whatever kind the field is marked with.
    return field ? typedWholeNumber(field->text()) : std::nullopt;
}

QString refusal() { return txt("632"); }

QString lastRefusal(const QLineEdit* field) { return field ? field->property(kRefused).toString() : QString(); }

}  // namespace NumberField
