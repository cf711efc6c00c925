#include "toolkit/platform/language.h"

#include <emscripten/val.h>
#include <string>

namespace pizarrin {

QStringList preferredLanguages()
{
    // The page chose from its address (?lang=) and the browser's languages, and said so
    // in its own lang attribute.
    const emscripten::val lang = emscripten::val::global("document")["documentElement"]["lang"];
    if (!lang.isString())
        return {};
    return {QString::fromStdString(lang.as<std::string>())};
}

} // namespace pizarrin
