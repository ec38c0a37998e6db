#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QString>
#include <optional>
#include "core/constant/kit_palette.h"

// How the login logs show an outcome and a failure reason (both screens,
// both languages: the row labels are Arabic in either).
namespace LoginLogLook {

struct Status {
    QString label;
    QColor color;
    AppIcon icon;
};
Status status(const QString& loginStatus);
// The colour of a status chip; blue for "all".
QColor chipColor(const QString& value);
// "—" for none; the known reasons in Arabic; anything else as it is.
QString reason(const std::optional<QString>& failureReason);
// "#" in place of the first "sess_"; "—" for none.
QString session(const std::optional<QString>& sessionId);

inline const QColor kBlue = KitPalette::Tailwind::blue600;


}  // namespace LoginLogLook
