#pragma once

#include <QHash>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// Activation of e-invoicing with the tax authority: business data, national
// address and the portal's one-time code, sent to the signing service; a
// success reply becomes the one settings row (chain restarted). The reply is
// stored even when the page closed meanwhile: the code is spent by then.
class ZatcaOnboardingScreenLocal : public QWidget {
    Q_OBJECT
public:
    explicit ZatcaOnboardingScreenLocal(QWidget* parent = nullptr);

    // The field names: companyNameAr, companyNameEn, vatNumber, crn,
    // branchName, businessCategory, buildingNumber, streetName, district,
    // city, postalCode, additionalNumber, otp.
    QLineEdit* field(const QString& name) const { return m_fields.value(name); }
    QString errorOf(const QString& name) const;
    QPushButton* activateButton() const { return m_activate; }
    bool isBusy() const { return m_busy; }

    static QString vatProblem(const QString& text);

signals:
    void runFinished(bool stored);

private:
    void prefill();
    bool validate();
    void runOnboarding();
    void send();
    void setBusy(bool busy);

    QHash<QString, QLineEdit*> m_fields;
    QHash<QString, QLabel*> m_errors;
    QPushButton* m_activate = nullptr;
    QWidget* m_busyLayer = nullptr;
    bool m_busy = false;
};
