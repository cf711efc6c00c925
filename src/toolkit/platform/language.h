// The window's language: Spanish, the program's own, or one of Spain's other school
// languages, chosen from the reader's preferred languages and never stored.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace pizarrin {

// "es", "ca", "ca@valencia", "gl" or "eu": the first of the preferred languages that the
// window speaks, in any spelling a system or a browser gives ("ca_ES.UTF-8@valencia",
// "ca-ES-valencia", "gl-ES"); Spanish when none is ("C", "fr_FR", "en").
QString windowLanguage(const QStringList& preferred);

// The reader's preferred languages, most preferred first: on the desktop the system's
// settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them), in the browser the
// page's language, which its address or the browser's settings chose.
QStringList preferredLanguages();

// Qt's own texts (dialog buttons, edit and scroll-bar menus) and the program's in one
// language, while the object lives. Make it before the first window, which takes its
// texts as it is made. Spanish takes Qt's Spanish alone; where Debian has no Qt
// translation (Galician, Basque), the program's own carries Qt's texts the window shows.
class Translations {
public:
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // How many translation files were installed: 0 when none was found.
    int installed() const { return int(translators_.size()); }

private:
    void install(const QString& file);
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace pizarrin
