#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Lets the user pick one picture (png, jpg or jpeg, either case) from the
// disk, or a PDF as well where alsoPdf says so (an expense's invoice). done
// gets the path, or nothing when the user cancelled or no picker is
// available; it is not called once receiver is gone.
void fileUploadGallery(QObject* receiver, std::function<void(std::optional<QString>)> done, bool alsoPdf = false);
