// Qt's own texts that the window can show: the prompts' buttons (Qt's generic ones and
// GNOME's), a cell's edit menu and the scroll bars' menus. Listed here so that lupdate
// carries them into the program's translations, for the languages whose Qt translation
// Debian lacks (Galician, Basque); where Qt's own exists, the program's stays empty.
#pragma once

#include <QtGlobal>
#include <array>

namespace pizarrin {

struct QtText {
    const char* context;
    const char* source;
};

inline constexpr std::array qtTexts {
    QtText {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    QtText {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    QtText {"QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&OK")},
    QtText {"QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel")},
    QtText {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},
    QtText {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
    QtText {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},
    QtText {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
    QtText {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Paste")},
    QtText {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    QtText {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Select All")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Scroll here")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Left edge")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Top")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Right edge")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Bottom")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Page left")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Page up")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Page right")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Page down")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Scroll left")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Scroll up")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Scroll right")},
    QtText {"QScrollBar", QT_TRANSLATE_NOOP("QScrollBar", "Scroll down")},
};

} // namespace pizarrin
