#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class DepreciationCalculateControllerImp;
using DepreciationCalculateController = DepreciationCalculateControllerImp;
class DepreciationCardsModel;
class DepreciationCardDelegate;
class HandlingDataView;
class KitButton;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;

// The depreciation screen of both systems in its system's frame: the
// control bar (the administrator's branch picker online, the month, Calculate,
// Post and Print), the summary card while records are shown, and the records
// as painted cards in one list view under the status layers. Calculate and
// Post are disabled while either runs; a posting shows its progress.
class DepreciationPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool online = false;
        QWidget* branchPicker = nullptr;        // online
        std::function<bool()> showBranchPicker{};  // asked at every refresh (administrators)
    };
    DepreciationPage(DepreciationCalculateController* controller, Options options, QWidget* parent = nullptr);

    QLineEdit* monthField() const { return m_month; }
    QWidget* branchPicker() const { return m_branchPicker; }
    KitButton* calculateButton() const { return m_calculate; }
    KitButton* postButton() const { return m_post; }
    QToolButton* printButton() const { return m_print; }
    QLabel* printingSpinner() const { return m_printing; }
    QFrame* summaryCard() const { return m_summary; }
    QLabel* countValue() const { return m_count; }
    QLabel* totalValue() const { return m_total; }
    QLabel* progressLabel() const { return m_progress; }
    QListView* list() const { return m_list; }
    DepreciationCardsModel* cards() const { return m_model; }
    HandlingDataView* statusView() const { return m_view; }

private:
    void follow();
    void followPrinting();
    void followProgress();

    QPointer<DepreciationCalculateController> m_c;
    std::function<bool()> m_showBranchPicker;
    QWidget* m_branchPicker = nullptr;
    QWidget* m_branchDivider = nullptr;
    QLineEdit* m_month = nullptr;
    KitButton* m_calculate = nullptr;
    KitButton* m_post = nullptr;
    QToolButton* m_print = nullptr;
    QLabel* m_printing = nullptr;
    QFrame* m_summary = nullptr;
    QWidget* m_summaryGap = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_progress = nullptr;
    QListView* m_list = nullptr;
    DepreciationCardsModel* m_model = nullptr;
    DepreciationCardDelegate* m_delegate = nullptr;
    HandlingDataView* m_view = nullptr;
};
