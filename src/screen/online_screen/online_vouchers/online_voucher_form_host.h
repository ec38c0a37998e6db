#pragma once

#include <QPointer>
#include <QWidget>

class FormScreen;
class OnlineVoucherFormController;

// The page of an online voucher form: the branch picker of administrators
// at the head of the voucher form, built again whenever the server's pick lists
// arrive (the typed texts live in the controller and stay).
class OnlineVoucherFormHost : public QWidget {
    Q_OBJECT
public:
    OnlineVoucherFormHost(OnlineVoucherFormController* controller, QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    void rebuild();
    void placePicker();

    QPointer<OnlineVoucherFormController> m_controller;
    QPointer<QWidget> m_picker;
    QWidget* m_holder = nullptr;
    FormScreen* m_form = nullptr;
};
