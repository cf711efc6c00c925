// The application's identity on the desktop: its icon, its desktop file name, and the
// faces it carries.
#pragma once

#include <QString>

class QIcon;

namespace pizarrin {

inline const QString desktopFileName = QStringLiteral("org.pizarrin.Pizarrin");

// The icon in every size the project renders, from the program's own resources.
QIcon applicationIcon();

// Where the program carries the faces of its design (the browser, which has no system
// fonts to find), makes them known to Qt. Call it before the first window exists: the
// window looks its faces up once. Returns how many faces were added.
int installBundledFonts();

} // namespace pizarrin
