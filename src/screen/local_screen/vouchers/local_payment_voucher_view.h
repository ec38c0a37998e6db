/*
 * Declares a page widget that keeps and exposes a VoucherRegisterPage pointer, null by default.
 */
#pragma once

#include <QWidget>

class VoucherRegisterPage;

class LocalPaymentVoucherView : public QWidget {
    Q_OBJECT
public:
    explicit LocalPaymentVoucherView(QWidget* parent = nullptr);
    VoucherRegisterPage* page() const { return m_page; }

private:
    VoucherRegisterPage* m_page = nullptr;
};
