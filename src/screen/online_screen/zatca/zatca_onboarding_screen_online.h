#pragma once

#include "widget/zatca/zatca_onboarding_form.h"

#include <QHash>
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The online activation of e-invoicing: the same form as the local page,
// sent to the company server, which keeps the credentials and asks before an
// existing activation is replaced (a confirmed repeat). Both company names
// may take at most 127 bytes of UTF-8 (the certificate request's limit): a
// counter under each shows the count and a longer name blocks the run. The
// page stores nothing; a reply that comes after it closed is dropped.
class ZatcaOnboardingScreenOnline : public QWidget {
    Q_OBJECT
public:
    explicit ZatcaOnboardingScreenOnline(QWidget* parent = nullptr);

    static constexpr int kNameByteLimit = 127;

    QLineEdit* field(const QString& name) const { return m_form->field(name); }
    QString errorOf(const QString& name) const { return m_form->errorOf(name); }
    QPushButton* activateButton() const { return m_form->activateButton(); }
    bool isBusy() const { return m_form->isBusy(); }
    // The counter line under a company name ("companyNameAr", "companyNameEn").
    QLabel* byteCounter(const QString& name) const { return m_counters.value(name); }
    QLabel* byteMessage(const QString& name) const { return m_byteMessages.value(name); }

    // Bytes of the trimmed text in UTF-8.
    static int _byteLen(const QString& text);

signals:
    void runFinished(bool activated);

private:
    void prefill();
    void updateByteLine(const QString& name);
    QString _csrNameByteError() const;
    void runOnboarding();
    void _callOnboarding(bool confirmReactivate);
    void showReactivateWarning(const QVariantMap& reply);
    void _processResult(const QVariantMap& reply);

    ZatcaOnboardingForm* m_form = nullptr;
    QHash<QString, QLabel*> m_counters;
    QHash<QString, QLabel*> m_byteMessages;
};
