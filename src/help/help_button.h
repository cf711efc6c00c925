// The "?" button: the help text beneath the results list.
#pragma once

#include <QString>

namespace pizarrin {

class Form1Controls;

// What the pupil reads when "?" uncovers it, in the window's language.
QString helpText();

void Command3_Click(Form1Controls& form);

} // namespace pizarrin
