#pragma once

#include "widget/zatca/zatca_onboarding_form.h"

#include <QWidget>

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
    QLineEdit* field(const QString& name) const { return m_form->field(name); }
    QString errorOf(const QString& name) const { return m_form->errorOf(name); }
    QPushButton* activateButton() const { return m_form->activateButton(); }
    bool isBusy() const { return m_form->isBusy(); }

    static QString vatProblem(const QString& text) { return ZatcaOnboardingForm::vatProblem(text); }

signals:
    void runFinished(bool stored);

private:
    void prefill();
    void runOnboarding();
    void send();

    ZatcaOnboardingForm* m_form = nullptr;
};
