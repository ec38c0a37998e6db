#pragma once

#include <QWidget>

class VoucherRegisterPage;

class OnlineReceiptVoucherView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineReceiptVoucherView(QWidget* parent = nullptr);
    VoucherRegisterPage* page() const { return m_page; }

private:
    VoucherRegisterPage* m_page = nullptr;
};
