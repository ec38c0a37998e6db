#pragma once

#include "widget/branches/branch_picker_state.h"
#include "widget/general/kit_form_field.h"

#include <QWidget>

#include <functional>
#include <optional>

class BranchesMixin;
class FieldFrame;
class QComboBox;
class QLabel;
class QStackedLayout;

// The required branch field of online forms, for administrators: a card
// with the branches of the controller. Busy while they load, nothing for
// anybody but an administrator. Its check takes part in the form's
// validation: with no branch picked the form is refused with "1355".
class BranchSelectorWidget : public QWidget, public KitFormField {
    Q_OBJECT
public:
    struct Options {
        std::function<std::optional<QString>()> selectedBranchId{};
        std::function<void(const std::optional<QString>&)> onChanged{};
        std::optional<QString> label{};  // the caption above the field; none when absent
    };
    BranchSelectorWidget(BranchesMixin* branches, Options options, QWidget* parent = nullptr);

    using State = BranchPickerState;
    State state() const { return m_state; }
    QComboBox* comboBox() const { return m_combo; }
    QString errorText() const;

    void refresh();
    // Nothing picked, while an administrator must pick: "1355".
    bool validateField() override;

private:
    QWidget* buildCard();

    BranchesMixin* m_branches;
    Options m_o;
    State m_state = State::Busy;
    QStackedLayout* m_stack;
    QWidget* m_busy;
    QWidget* m_card;
    FieldFrame* m_frame = nullptr;
    QComboBox* m_combo = nullptr;
    QLabel* m_error = nullptr;
    bool m_filling = false;
};
