#pragma once

// Start and end hooks of anything the service registry owns: the registry
// calls onInit() once when an instance is first registered (or, for a lazy
// registration, first looked up) and onClose() just before it deletes it.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual void onInit() {}
    virtual void onClose() {}
};
