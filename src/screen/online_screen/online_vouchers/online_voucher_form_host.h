#pragma once

#include <QWidget>

class FormScreen;
class VoucherFormController;

// The page of an online voucher form: the branch picker of administrators
// at the head of the voucher form.
class OnlineVoucherFormHost : public QWidget {
    Q_OBJECT
public:
    OnlineVoucherFormHost(VoucherFormController* controller, QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
