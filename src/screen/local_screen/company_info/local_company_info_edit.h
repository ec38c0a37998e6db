/*
 * Declares the edit page's widget, which hands out its form and logo section as plain pointers
 * that are null until set.
 */
#pragma once

#include <QWidget>

class FormScreen;
class LogoUploadSection;

// The local edit form ("/localCompanyInfoEdit"): asks "15" before saving.
class LocalCompanyInfoEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalCompanyInfoEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }
    LogoUploadSection* logoSection() const { return m_logo; }

private:
    FormScreen* m_form = nullptr;
    LogoUploadSection* m_logo = nullptr;
};
