/*
 * Declares a page widget that keeps and exposes a VoucherRegisterPage pointer, null by default.
 */
#pragma once

#include <QWidget>

class VoucherRegisterPage;

class LocalReceiptVoucherView : public QWidget {
    Q_OBJECT
public:
    explicit LocalReceiptVoucherView(QWidget* parent = nullptr);
    VoucherRegisterPage* page() const { return m_page; }

private:
    VoucherRegisterPage* m_page = nullptr;
};
