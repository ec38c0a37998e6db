#pragma once

#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;
class QObject;
class QWidget;

// The kit's number field: a line a person types a money amount, a percent,
// a quantity, a price, a rate or a count into. Marked, the line
// - takes Arabic-Indic (٠-٩) and Persian (۰-۹) digits and the Arabic point
//   (٫) as the digits and the point they are, and leaves out the Arabic
//   thousands separator (٬), as they are typed or pasted: it shows and holds
//   0-9 and ".";
// - says at once, beside the field and in the interface's language, that a
//   text typed into it is no number (a letter, a second point, a fraction
//   in a count): the text stays for the person to mend, and the page's save
//   refuses it with its own words, never reading it as 0;
// - is read by typedNumber / typedWholeNumber (core/functions/latin_digits.h),
//   the one reader of a typed number, through read() and readWhole().
// Every number field of every page carries the mark (CustomTextForm's number
// fields mark their line); the window tests find the number fields by it.
namespace NumberField {

enum class Kind {
    Decimal,  // money, percents, prices, rates, quantities
    Whole,    // counts: a point is still taken, the reader refuses what is not whole
};

// Marks the line a number field of this kind (its validator unless it has
// one, hints and the refusal's words). Marking again changes only the kind.
void mark(QLineEdit* field, Kind kind = Kind::Decimal);
// A new marked line under `parent` named `objectName`.
QLineEdit* make(const QString& objectName, QWidget* parent = nullptr, Kind kind = Kind::Decimal);

bool isMarked(const QObject* field);
Kind kindOf(const QLineEdit* field);

// The field's number, absent when its text is none (empty, or not whole
// for a count).
std::optional<double> read(const QLineEdit* field);
std::optional<qint64> readWhole(const QLineEdit* field);

// What a field or a save says of a text that is no number, in the
// interface's language.
QString refusal();
// What the field says of its text now ("" while it holds a number or nothing).
QString lastRefusal(const QLineEdit* field);

}  // namespace NumberField

// The validator of a marked field: the Arabic keyboard's digits and point
// written as 0-9 and ".", its thousands separator left out. It takes every
// text (what is no number is said by the field and refused by the reader),
// so Enter and the page's own checks behave as on any line.
class NumberFieldValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
