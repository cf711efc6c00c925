/*
 * Puts the window in its start state: the results header heads the list, the digit counts show the
 * scroll bars' values, every cell is emptied, and each row's label takes that row's first cell's
 * top as its home line. The random generator is seeded from the clock.
 */
#include "app/startup.h"

#include "grading/results.h"
#include "help/help_button.h"
#include "window/worksheet.h"

namespace pizarrin {

void Form_Load(Form1Controls& form)
{
    form.List1->appendLine(resultsHeader());
    form.firstDigitCount()->setCaption(QString::number(form.HScroll1->value()));
    form.secondDigitCount()->setCaption(QString::number(form.HScroll2->value()));
    for (int r = 1; r <= productRow; ++r)
        for (Cell* cell : form.row(r))
            cell->setText({});
    // The home lines on which each exercise places its rows.
    for (int r = 1; r <= maxRows; ++r)
        form.rowLine(r)->setTopTwips(form.row(r)[0]->topTwips());
    form.Label17->setCaption(helpText());
    form.platform().seedRandom(form.platform().clock());
}

} // namespace pizarrin
