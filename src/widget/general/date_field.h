#pragma once

#include "core/class/field_validator.h"
#include "widget/general/kit_form_field.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class FieldFrame;
class FieldLabel;
class QDialog;
class QLabel;

using DateValidator = FieldValidator<std::optional<QDate>>;

// A labelled date row item: a box with the date as day/month/year without
// leading zeros (5/3/2026), or the placeholder in grey, after one calendar
// icon. A click opens the date picker (1 January 2000 to 1 January 2100
// unless set, starting on the date or today); a picked date goes to onPicked and becomes
// the field's value; cancelling changes nothing. Read-only, the box only
// shows its date.
class DateField : public QWidget, public KitFormField {
    Q_OBJECT
public:
    DateField(const QString& label, const QString& placeholder, std::optional<QDate> date,
              std::function<void(const QDate&)> onPicked, DateValidator validator, bool readOnly,
              QWidget* parent = nullptr);

    std::optional<QDate> value() const { return m_value; }
    // What the page stores when it redraws.
    void setDate(std::optional<QDate> date);
    QString shownText() const;
    bool isReadOnly() const { return m_readOnly; }
    QWidget* box() const;
    QString errorText() const;
    bool validateField() override;
    // A red "*" after the label: the form refuses the field without a date.
    void setRequired(bool on);

    // The picker opens on today's date whatever the field holds (a form whose
    // date is usually re-picked near today, as the fixed-asset purchase date).
    void pickerOpensOnToday() { m_opensOnToday = true; }
    // The days the picker offers (kFirstDate to kLastDate unless set).
    void setRange(const QDate& first, const QDate& last) {
        m_first = first;
        m_last = last;
    }

    // Opens the picker (what a click on the box does); nullptr when read-only.
    QDialog* openPicker();

    static QString formatDate(const QDate& d);
    static const QDate kFirstDate;
    static const QDate kLastDate;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void showValue();

    FieldFrame* m_frame;
    FieldLabel* m_label = nullptr;
    QLabel* m_text;
    QLabel* m_error;
    QString m_placeholder;
    std::optional<QDate> m_value;
    std::function<void(const QDate&)> m_onPicked;
    DateValidator m_validator;
    bool m_readOnly;
    bool m_opensOnToday = false;
    QDate m_first = kFirstDate;
    QDate m_last = kLastDate;
    QPointer<QDialog> m_picker;
};
