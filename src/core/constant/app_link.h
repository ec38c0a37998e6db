#pragma once

#include <QString>

// The company server's endpoints: the base address from "api_url" followed by
// a folder and a PHP file.
class AppLink {
public:
    // Reads "api_url" from the preferences.
    static void loadApiUrl();
    static QString server();
};
