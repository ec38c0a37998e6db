#include "widget/general/date_field.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/dialog_host.h"
#include "widget/general/field_frame.h"
#include "widget/general/field_label.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

const QDate DateField::kFirstDate(2000, 1, 1);
const QDate DateField::kLastDate(2100, 1, 1);

DateField::DateField(const QString& label, const QString& placeholder, std::optional<QDate> date,
                     std::function<void(const QDate&)> onPicked, DateValidator validator, bool readOnly,
                     QWidget* parent)
    : QWidget(parent),
      m_placeholder(placeholder),
      m_value(date),
      m_onPicked(std::move(onPicked)),
      m_validator(std::move(validator)),
      m_readOnly(readOnly) {
    setObjectName(QStringLiteral("dateField"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(140);
    auto* v = paddedColumn(this, 0, 0);
    // Without a label (a filter bar that names its dates itself) there is
    // no label row: a bare calendar badge over the box would repeat the
    // box's own icons.
    if (!label.isEmpty()) {
        // A date its rule refuses to leave empty is marked required.
        const bool required = !readOnly && m_validator && m_validator(std::nullopt).has_value() &&
                              !label.trimmed().endsWith(QLatin1Char('*'));
        m_label = new FieldLabel(label, AppIcon::Calendar, required, this);
        v->addWidget(m_label);
        v->addSpacing(6);
    }

    m_frame = new FieldFrame(this);
    m_frame->setObjectName(QStringLiteral("dateBox"));
    m_frame->setReadOnly(readOnly);
    m_frame->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    m_frame->setCursor(readOnly ? Qt::ArrowCursor : Qt::PointingHandCursor);
    m_frame->setMinimumHeight(44);
    m_frame->installEventFilter(this);
    auto* h = paddedRow(m_frame, {12, 4, 12, 4}, 8);
    auto* lead = new QLabel(m_frame);
    lead->setPixmap(AppIcons::pixmap(AppIcon::Calendar, readOnly ? KitPalette::grey : KitPalette::navy, 18));
    h->addWidget(lead);
    m_text = new QLabel(m_frame);
    m_text->setObjectName(QStringLiteral("dateText"));
    QFont f = font();
    f.setPixelSize(14);
    m_text->setFont(f);
    m_text->setAlignment(readingStart(this));
    // One calendar mark, before the date: a second one at the box's end
    // read as a second control beside the first.
    h->addWidget(m_text, 1);
    v->addWidget(m_frame);

    m_error = FieldFrame::errorLabel(this);
    v->addWidget(m_error);
    showValue();
}

QString DateField::formatDate(const QDate& d) {
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

QWidget* DateField::box() const { return m_frame; }

QString DateField::shownText() const { return m_text->text(); }

void DateField::setDate(std::optional<QDate> date) {
    m_value = date;
    showValue();
}

void DateField::showValue() {
    const bool has = m_value && m_value->isValid();
    m_text->setText(has ? formatDate(*m_value) : m_placeholder);
    const QColor c = !has ? KitPalette::grey : (m_readOnly ? KitPalette::grey : KitPalette::darkNavy);
    m_text->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
}

QString DateField::errorText() const { return m_error->text(); }

void DateField::setRequired(bool on) {
    if (m_label) m_label->setRequired(on);
}

bool DateField::validateField() {
    const std::optional<QString> error = m_validator(m_value);
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    m_frame->setError(error.has_value());
    return !error;
}

QDialog* DateField::openPicker() {
    if (m_readOnly) return nullptr;
    if (m_picker) return m_picker;
    const QDate start = m_value && m_value->isValid() && !m_opensOnToday ? *m_value : AppClock::today();
    m_picker = openDayPicker(this, {}, m_first, m_last, start, this, [this](const QDate& picked) {
        // The box shows what its validator sees, so the two never disagree
        // even when the page does not store the date.
        m_value = picked;
        showValue();
        if (m_onPicked) m_onPicked(picked);
    });
    return m_picker;
}

bool DateField::eventFilter(QObject* o, QEvent* e) {
    if (o == m_frame && !m_readOnly) {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && m_frame->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
            openPicker();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                openPicker();
                return true;
            }
        }
        if (e->type() == QEvent::FocusIn) m_frame->setFocused(true);
        if (e->type() == QEvent::FocusOut) m_frame->setFocused(false);
    }
    return QWidget::eventFilter(o, e);
}
