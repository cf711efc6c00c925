#include "toolkit/platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

// The resource lives in a static library: this reference keeps the linker from
// dropping it. Q_INIT_RESOURCE must stand outside any namespace.
static void initialiseTranslationResource()
{
    Q_INIT_RESOURCE(translations);
}

namespace pizarrin {

namespace {

// Where Qt's own translation for a language lies: the system's (Debian's
// qt6-translations-l10n), or the copy compiled in where there is no system (the browser).
QString qtTranslationFile(const QString& language)
{
    // Valencian takes Catalan's: Qt has no Valencian of its own.
    const QString name = u"qtbase_"_s + language.section(u'@', 0, 0) + u".qm"_s;
#ifdef PIZARRIN_BUNDLED_QT_TRANSLATIONS
    return u":/pizarrin/translations/"_s + name;
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + name;
#endif
}

} // namespace

QString windowLanguage(const QStringList& preferred)
{
    for (const QString& name : preferred) {
        // The language's letters come first, before any territory, encoding or variant.
        const QString lower = name.toLower();
        qsizetype letters = 0;
        while (letters < lower.size() && lower.at(letters).isLetter())
            ++letters;
        const QString language = lower.left(letters);
        if (language == u"ca")
            return lower.contains(u"valencia") ? u"ca@valencia"_s : language;
        if (language == u"es" || language == u"gl" || language == u"eu")
            return language;
    }
    return u"es"_s;
}

Translations::Translations(const QString& language)
{
    initialiseTranslationResource();
    install(qtTranslationFile(language));
    // Spanish is the program's own: it has no translation.
    if (language != u"es")
        install(u":/pizarrin/translations/pizarrin_"_s + language + u".qm"_s);
}

Translations::~Translations()
{
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
}

// The last installed is asked first: the program's own comes after Qt's.
void Translations::install(const QString& file)
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
        translators_.push_back(std::move(translator));
}

} // namespace pizarrin
