#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// Asks for the portal's one-time code to renew the certificate; done gets
// the trimmed code, or none when cancelled. An empty code keeps it open.
class ZatcaOtpDialog : public QDialog {
    Q_OBJECT
public:
    ZatcaOtpDialog(bool arabic, std::function<void(std::optional<QString>)> done);
    QLineEdit* field() const { return m_field; }
    QString errorText() const;
    static ZatcaOtpDialog* current();

private:
    void submit();
    QLineEdit* m_field = nullptr;
    QLabel* m_error = nullptr;
    QString m_empty;
    std::function<void(std::optional<QString>)> m_done;
};

void showZatcaOtpDialog(QWidget* from, bool arabic, std::function<void(std::optional<QString>)> done);
