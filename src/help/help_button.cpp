#include "help/help_button.h"

#include "window/form1_controls.h"

namespace pizarrin {

QString helpText()
{
    //: One line, which the label wraps. The captions in brackets are the buttons'.
    return Form1Controls::tr(
        "Realizar la multiplicación igual que lo haríamos en un cuaderno. Elegir los dígitos "
        "que queramos que tengan los factores desde las barras de la izquierda. Para empezar "
        "pulsar sobre (Empezar). Cuando multipliquemos el cero poner cero o dejar vacío, "
        "continuar normalmente. Para terminar pulsar (Terminar).");
}

// Swaps the results list for the help text beneath it, and back.
void Command3_Click(Form1Controls& form)
{
    if (form.List1->isShown())
        form.List1->hide();
    else
        form.List1->show();
}

} // namespace pizarrin
