#pragma once

#include <QWidget>

class VoucherRegisterPage;

class OnlinePaymentVoucherView : public QWidget {
    Q_OBJECT
public:
    explicit OnlinePaymentVoucherView(QWidget* parent = nullptr);
    VoucherRegisterPage* page() const { return m_page; }

private:
    VoucherRegisterPage* m_page = nullptr;
};
