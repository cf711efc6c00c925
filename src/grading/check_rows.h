// "Terminar": reads every row in use as one number, marks it with a tick or a cross,
// and gives the verdict.
#pragma once

namespace pizarrin {

class Form1Controls;

void Command2_Click(Form1Controls& form);

} // namespace pizarrin
