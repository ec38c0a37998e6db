#pragma once

#include "core/constant/app_icon.h"
#include "widget/general/kit_form_field.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class FieldFrame;
class FieldLabel;
class QComboBox;
class QLabel;

// A labelled drop-down row item: the label line, then a box with the icon at
// its start and the choices, the hint while nothing is chosen, and the error
// text under it. Works on entry positions; the typed front end is
// the builders' dropdown<T>().
class DropdownField : public QWidget, public KitFormField {
    Q_OBJECT
public:
    using IndexValidator = std::function<std::optional<QString>(int index)>;

    DropdownField(const QString& label, const QString& hint, AppIcon icon, const QStringList& texts, int currentIndex,
                  std::function<void(int)> onChosen, IndexValidator validator, QWidget* parent = nullptr);

    int currentIndex() const;
    void setCurrentIndex(int index);
    QComboBox* comboBox() const { return m_combo; }
    QString errorText() const;
    bool validateField() override;
    // Marks the label with the "*" of a field the save refuses without.
    void setRequired(bool on);

private:
    FieldLabel* m_label;
    FieldFrame* m_frame;
    QComboBox* m_combo;
    QLabel* m_error;
    IndexValidator m_validator;
};
