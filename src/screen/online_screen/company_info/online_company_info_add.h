#pragma once

#include <QWidget>

class FormScreen;
class LogoUploadSection;

// The online add form ("/onlineCompanyInfoAdd"): the edit form's rows and logo section, saved at once.
class OnlineCompanyInfoAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCompanyInfoAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }
    LogoUploadSection* logoSection() const { return m_logo; }

private:
    FormScreen* m_form = nullptr;
    LogoUploadSection* m_logo = nullptr;
};
