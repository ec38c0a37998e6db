#pragma once

// Services the root needs before its first route is built.
class InitialBindings {
public:
    static void dependencies();
};
