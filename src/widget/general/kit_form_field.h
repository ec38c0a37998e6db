#pragma once

// A control that takes part in its form's validation (text fields,
// drop-downs, date boxes). KitForm finds its fields by this interface.
class KitFormField {
public:
    virtual ~KitFormField() = default;
    // Runs the field's validator and shows or clears its error text; true
    // when the value is accepted.
    virtual bool validateField() = 0;
};
