#pragma once

#include "widget/branches/branch_picker_state.h"

#include <QWidget>

#include <functional>
#include <optional>

class BranchesMixin;
class QComboBox;
class QStackedLayout;
class StatusAnimation;

// The branch filter of online lists and reports, for administrators: "All
// Branches" and then every branch. It follows its controller (busy while
// the branches load, then the drop-down, or nothing at all for anybody but
// an administrator) and never changes the controller itself: a pick goes to
// onChanged, the shown value comes from selectedBranchId.
//
//   new BranchFilterWidget(&c->branches(), {.selectedBranchId = [c] { return c->branches().selectedBranchId(); },
//                                           .onChanged = [c](const QString& id) { c->branches().onBranchChanged(id); }});
class BranchFilterWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 220;
    static constexpr int kHeight = 46;

    struct Options {
        std::function<std::optional<QString>()> selectedBranchId{};
        std::function<void(const QString&)> onChanged{};
        std::optional<int> width{};
        bool isCompact = false;
    };
    BranchFilterWidget(BranchesMixin* branches, Options options, QWidget* parent = nullptr);

    using State = BranchPickerState;
    State state() const { return m_state; }
    QComboBox* comboBox() const { return m_combo; }

    // Reads the controller again (done on each of its changes).
    void refresh();

private:
    BranchesMixin* m_branches;
    Options m_o;
    State m_state = State::Busy;
    QStackedLayout* m_stack;
    QWidget* m_busy;
    StatusAnimation* m_spinner;
    QComboBox* m_combo;
    bool m_filling = false;
    Qt::LayoutDirection m_filledDirection = Qt::LayoutDirectionAuto;
};
