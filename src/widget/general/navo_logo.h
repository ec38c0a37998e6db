#pragma once

#include <QIcon>
#include <QPixmap>

// The product's mark, drawn from its vector source at the size asked for,
// so that it stays sharp from a 16 px window icon to the splash screen.
namespace NavoLogo {
inline constexpr const char* kSource = ":/assets/images/logo.svg";

// A square picture `px` logical pixels wide, rendered for the given
// device pixel ratio; null when the source cannot be read.
QPixmap pixmap(int px, qreal devicePixelRatio = 1.0);
// The window icon: the mark at the sizes window managers ask for.
QIcon icon();
}  // namespace NavoLogo
