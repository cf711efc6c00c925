#include "toolkit/platform/language.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace pizarrin {

QStringList preferredLanguages()
{
    // Qt's list drops a locale's modifier, and Valencian is Catalan's "@valencia"
    // (ca_ES.UTF-8@valencia, or ca@valencia in LANGUAGE): the variables Qt reads come
    // first, as they are, then Qt's list.
    QStringList names = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (names.isEmpty()) {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (!qEnvironmentVariableIsEmpty(variable)) {
                names << qEnvironmentVariable(variable);
                break;
            }
        }
    }
    return names + QLocale::system().uiLanguages();
}

} // namespace pizarrin
