#pragma once

#include "core/class/controller.h"
#include "core/class/form_key.h"

#include <QString>

// A record's form that serves its four screens (add and edit, local and
// online) and saves one at a time: the save button checks the shown form's
// fields and the form's own required values, marks the save as running and
// hands it to the system's runSave(), which calls endSave() however it ends.
class OneSaveFormController : public Controller {
    Q_OBJECT
public:
    OneSaveFormController(bool edit, bool online, QObject* parent = nullptr);

    bool isEdit() const { return m_edit; }
    bool isOnline() const { return m_online; }
    bool isSaving() const { return m_saving; }

    FormKey formKey;

    // The save button. A second press while a save runs does nothing; the
    // shown form marks its blank fields, and without one the required
    // values are still checked before anything is saved.
    void save();

    // "مطلوب" / "Required".
    static QString requiredText();

protected:
    // The values the form cannot be saved without are there.
    virtual bool requiredFilled() const = 0;
    virtual void runSave() = 0;
    // The save has ended, whatever its outcome; redraws.
    void endSave();

private:
    bool m_edit;
    bool m_online;
    bool m_saving = false;
};
