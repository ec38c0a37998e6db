#pragma once

#include "controller/auth/first_run_setup_controller.h"
#include "core/constant/app_icon.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class BusyButton;
class CustomTextForm;
class FocusNode;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class TextEditingController;

// The set-up page of a new installation ("/firstRunSetup"): the system to
// run, the company server's address for the cloud system, and the first
// administrator's user name, display name and password (typed twice). The
// fields are the kit's; the controller's checks show under them.
class FirstRunSetupView : public QWidget {
    Q_OBJECT
public:
    explicit FirstRunSetupView(QWidget* parent = nullptr);

    QRadioButton* localChoice() const { return m_local; }
    QRadioButton* onlineChoice() const { return m_online; }
    CustomTextForm* field(const QString& key) const { return m_fields.value(key); }
    QLineEdit* edit(const QString& key) const;
    BusyButton* saveButton() const { return m_button; }
    QLabel* apiUrlWarning() const { return m_apiWarning; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* form() const { return m_form; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void addField(const QString& key, const QString& label, AppIcon icon, TextEditingController* text, bool password,
                  bool leftToRight, FocusNode* next);
    void submit();
    void revealFirstError();
    void refresh();

    QPointer<FirstRunSetupController> m_controller;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_form = nullptr;
    QRadioButton* m_local = nullptr;
    QRadioButton* m_online = nullptr;
    QStringList m_order;  // field keys, top to bottom
    QHash<QString, CustomTextForm*> m_fields;
    QHash<QString, FocusNode*> m_nodes;
    BusyButton* m_button = nullptr;
    QLabel* m_apiWarning = nullptr;
};
