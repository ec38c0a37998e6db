/*
 * Stacks a label line, a framed combo box and a hidden error line into one form field. The
 * validator given at construction decides the required star and later, through validateField(),
 * the error text and the frame's red state. User choices go straight to the callback without
 * validating.
 */
#include "widget/general/dropdown_field.h"

#include "widget/general/app_icons.h"
#include "widget/general/field_frame.h"
#include "widget/general/field_label.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The validator already runs once in here, with -1, to learn whether an empty choice is refused,
// so it must accept that index and not rely on the finished field.
DropdownField::DropdownField(const QString& label, const QString& hint, AppIcon icon, const QStringList& texts,
                             int currentIndex, std::function<void(int)> onChosen, IndexValidator validator,
                             QWidget* parent)
    : QWidget(parent), m_validator(std::move(validator)) {
    setObjectName(QStringLiteral("dropdownField"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(140);
    auto* v = paddedColumn(this, 0, 0);
    // A choice its rule refuses to leave empty is marked required, as the
    // text fields that must be filled are (a label that carries its own
    // star keeps it alone).
    const bool required = m_validator && m_validator(-1).has_value() && !label.trimmed().endsWith(QLatin1Char('*'));
    m_label = new FieldLabel(label, icon, required, this);
    v->addWidget(m_label);
    v->addSpacing(6);

    m_frame = new FieldFrame(this);
    auto* h = new QHBoxLayout(m_frame);
    h->setSpacing(6);
    auto* lead = new QLabel(m_frame);
    lead->setPixmap(AppIcons::pixmap(icon, KitPalette::navy, 18, layoutDirection()));
    h->addWidget(lead);
    m_combo = new QComboBox(m_frame);
    QFont f = font();
    f.setPixelSize(14);
    m_combo->setFont(f);
    m_combo->setMinimumHeight(36);
    // The width hint comes from six characters rather than the longest entry, so a long choice
    // does not widen the form.
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(6);
    m_combo->setStyleSheet(QStringLiteral("QComboBox { border: none; background: transparent; color: %1; }")
                               .arg(KitPalette::darkNavy.name()));
    m_combo->addItems(texts);
    m_combo->setPlaceholderText(hint);
    // Set after the entries because filling an empty combo box can select the first one; -1 brings
    // the hint back.
    m_combo->setCurrentIndex(currentIndex);
    QPalette p = m_combo->palette();
    p.setColor(QPalette::PlaceholderText, KitPalette::grey);
    m_combo->setPalette(p);
    m_frame->followFocusOf(m_combo);
    setFocusProxy(m_combo);
    h->addWidget(m_combo, 1);
    v->addWidget(m_frame);
    // activated fires for the user's choices only, so setCurrentIndex() does not call onChosen.
    connect(m_combo, &QComboBox::activated, this, [onChosen](int index) {
        if (onChosen && index >= 0) onChosen(index);
    });

    m_error = FieldFrame::errorLabel(this);
    v->addWidget(m_error);
}

int DropdownField::currentIndex() const { return m_combo->currentIndex(); }
void DropdownField::setCurrentIndex(int index) { m_combo->setCurrentIndex(index); }
QString DropdownField::errorText() const { return m_error->text(); }

// Without a validator the field passes and an earlier error is cleared. Any returned string counts
// as an error, even an empty one, since has_value() decides and not the text.
bool DropdownField::validateField() {
    const std::optional<QString> error = m_validator ? m_validator(currentIndex()) : std::nullopt;
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    m_frame->setError(error.has_value());
    return !error;
}

// Changes the star only; what validateField() accepts stays with the validator.
void DropdownField::setRequired(bool on) { m_label->setRequired(on); }
