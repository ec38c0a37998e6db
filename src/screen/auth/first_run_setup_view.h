#pragma once

#include "controller/auth/first_run_setup_controller.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class BusyButton;
class QLabel;
class QLineEdit;
class QRadioButton;

// The set-up page of a new installation ("/firstRunSetup"): the system to
// run, the company server's address for the cloud system, and the first
// administrator's user name, display name and password (typed twice).
class FirstRunSetupView : public QWidget {
    Q_OBJECT
public:
    explicit FirstRunSetupView(QWidget* parent = nullptr);

    QRadioButton* localChoice() const { return m_local; }
    QRadioButton* onlineChoice() const { return m_online; }
    QLineEdit* edit(const QString& field) const { return m_edits.value(field); }
    QLabel* errorLabel(const QString& field) const { return m_errors.value(field); }
    BusyButton* saveButton() const { return m_button; }

private:
    void refresh();

    QPointer<FirstRunSetupController> m_controller;
    QRadioButton* m_local = nullptr;
    QRadioButton* m_online = nullptr;
    QWidget* m_serverBox = nullptr;
    QHash<QString, QLineEdit*> m_edits;
    QHash<QString, QLabel*> m_errors;
    BusyButton* m_button = nullptr;
};
