/*
 * Declares the payment voucher add page, which exposes the form it keeps.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalPaymentVoucherAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalPaymentVoucherAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
