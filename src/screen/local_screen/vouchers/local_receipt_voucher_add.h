/*
 * Declares the receipt voucher add page, which exposes the form it keeps.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalReceiptVoucherAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalReceiptVoucherAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
