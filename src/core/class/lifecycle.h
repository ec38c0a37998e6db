#pragma once

// Start and end hooks of anything the service registry owns: the registry
// calls onInit() once when an instance is first registered (or, for a lazy
// registration, first looked up) and onClose() just before it deletes it.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual void onInit() {}
    virtual void onClose() {}
    // Called when a route whose binding keeps an instance already registered
    // (BindingKind::Single) opens again: a list reloads its rows here, so a
    // page shows the rows of the moment it is opened.
    virtual void onRevisit() {}
};
