/*
 * Declares the treasury add page, which exposes the form it keeps.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalTreasuryAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalTreasuryAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
