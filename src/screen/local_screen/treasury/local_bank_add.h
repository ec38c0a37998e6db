/*
 * Declares a page widget that keeps and exposes a form screen pointer.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalBankAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalBankAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
