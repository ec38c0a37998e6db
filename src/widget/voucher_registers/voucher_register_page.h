/*
 * Declares a page that sends filter choices to its controller and redraws from the controller's
 * state through the private refresh().
 */
#pragma once

#include <QPointer>
#include <QWidget>

class CustomTableViewScreen;
class HandlingDataView;
class QComboBox;
class QLabel;
class QPushButton;
class VoucherRegisterController;

// One voucher register page: the filter bar (payment method, payee/payer
// kind, add, clear) over the paged table of vouchers.
class VoucherRegisterPage : public QWidget {
    Q_OBJECT
public:
    explicit VoucherRegisterPage(VoucherRegisterController* controller, QWidget* parent = nullptr);

    QComboBox* methodFilter() const { return m_method; }
    QComboBox* partyFilter() const { return m_party; }
    QComboBox* branchFilter() const { return m_branch; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* clearButton() const { return m_clear; }
    CustomTableViewScreen* list() const { return m_list; }

private:
    // Runs once at the end of construction and then on each change the controller signals.
    void refresh();

    // A QPointer, as the page does not own the controller; it is tested before use.
    QPointer<VoucherRegisterController> m_c;
    QComboBox* m_method = nullptr;
    QComboBox* m_party = nullptr;
    QComboBox* m_branch = nullptr;
    // Kept as a member because it is shown and hidden with the branch box.
    QLabel* m_branchLabel = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_clear = nullptr;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
};
