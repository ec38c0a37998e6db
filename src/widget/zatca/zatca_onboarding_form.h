#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

struct ZatcaOnboardingRequest;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The activation form both systems show: business data, national address
// and the portal's one-time code in three sections, the code's help box with
// the portal button, the activate button and the busy notice. Fields are
// validated only when asked (the activate button's run).
class ZatcaOnboardingForm : public QWidget {
    Q_OBJECT
public:
    // The texts the two systems word differently.
    struct Texts {
        QString banner;
        QString step1;
        QString step4;
    };
    explicit ZatcaOnboardingForm(const Texts& texts, QWidget* parent = nullptr);

    // The field names: companyNameAr, companyNameEn, vatNumber, crn,
    // branchName, businessCategory, buildingNumber, streetName, district,
    // city, postalCode, additionalNumber, otp.
    QLineEdit* field(const QString& name) const { return m_fields.value(name); }
    QString value(const QString& name) const;
    // The message under a field after the last validation ("" when none).
    QString errorOf(const QString& name) const;
    QPushButton* activateButton() const { return m_activate; }
    // The fields that a stored or served settings record fills.
    static QStringList prefilledFields();

    // Shows the messages; true when every field passes.
    bool validate();
    // The thirteen trimmed texts as an onboarding request.
    ZatcaOnboardingRequest request() const;
    // Puts a line under a field (below its message).
    void addUnderField(const QString& name, QWidget* line);

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);

    static QString vatProblem(const QString& text);

signals:
    void activateClicked();

private:
    QHash<QString, QLineEdit*> m_fields;
    QHash<QString, QLabel*> m_errors;
    QHash<QString, QVBoxLayout*> m_cells;
    QPushButton* m_activate = nullptr;
    QWidget* m_busyLayer = nullptr;
    bool m_busy = false;
};
