/*
 * Declares a plain widget that hosts a TransferFramePage and exposes it through page().
 */
#pragma once

#include <QWidget>

class TransferFramePage;

class OnlineTransferView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineTransferView(QWidget* parent = nullptr);
    TransferFramePage* page() const { return m_page; }

private:
    TransferFramePage* m_page = nullptr;
};
