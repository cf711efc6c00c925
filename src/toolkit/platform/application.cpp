#include "toolkit/platform/application.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>

// The resource lives in a static library: this reference keeps the linker from
// dropping it. Q_INIT_RESOURCE must stand outside any namespace.
static void initialiseIconResource()
{
    Q_INIT_RESOURCE(icons);
}

namespace pizarrin {

QIcon applicationIcon()
{
    // Once main() has made it the application's, every window shares that one.
    if (!QApplication::windowIcon().isNull())
        return QApplication::windowIcon();
    initialiseIconResource();
    // Every size the build compiled in, named, so that nothing is read or decoded until
    // a size is drawn: listing the folder and reading each header cost a browser's
    // start-up tens of milliseconds.
    QIcon icon;
    for (const int size : {PIZARRIN_ICON_SIZES})
        icon.addFile(QStringLiteral(":/pizarrin/icons/org.pizarrin.Pizarrin-%1.png").arg(size),
            QSize(size, size));
    return icon;
}

int installBundledFonts()
{
    int added = 0;
    const QDir fonts(QStringLiteral(":/pizarrin/fonts"));
    for (const QString& name : fonts.entryList(QDir::Files))
        added += QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0 ? 1 : 0;
    // Qt's own faces for the browser stay out of the program (they are a megabyte it
    // never draws with): the prompts, which take the application's font, use the design's.
    if (added > 0) {
        QFont font = QApplication::font();
        font.setFamilies({QStringLiteral("Liberation Sans")});
        QApplication::setFont(font);
    }
    return added;
}

} // namespace pizarrin
