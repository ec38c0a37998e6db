/*
 * Declares a page widget that keeps and exposes a TransferFramePage pointer, null by default.
 */
#pragma once

#include <QWidget>

class TransferFramePage;

class LocalTransferView : public QWidget {
    Q_OBJECT
public:
    explicit LocalTransferView(QWidget* parent = nullptr);
    TransferFramePage* page() const { return m_page; }

private:
    TransferFramePage* m_page = nullptr;
};
