// The window `Form1` and its 138 controls, named as in the window's design, with a
// named accessor for every control that holds the exercise's state rather than showing
// it. The handlers work on this class; app/form1.h wires them to its events.
#pragma once

#include "toolkit/controls/button.h"
#include "toolkit/controls/cell.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/line.h"
#include "toolkit/controls/listbox.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/scrollbar.h"
#include "toolkit/controls/shape.h"
#include "toolkit/controls/timer.h"
#include "toolkit/platform/platform.h"

#include <QWidget>
#include <array>
#include <span>

namespace pizarrin {

// The answer rows: six partial-product rows of seven cells each, one for each digit of
// the second factor, then the product row, row 7, of thirteen cells.
inline constexpr int maxRows = 6;
inline constexpr int cellsPerRow = 7;
inline constexpr int productRow = maxRows + 1;
inline constexpr int productCells = 13;

class Form1Controls : public QWidget {
    Q_OBJECT

public:
    // The window's title, in Spanish. The scripts that look for the window on a desktop
    // read it from this line.
    static constexpr char mainWindowTitle[] = QT_TR_NOOP("Realiza la multiplicación");

    const Platform& platform() const { return platform_; }

    // True once the window has been closed: a prompt loop must not keep a closing
    // program alive.
    bool isClosing() const { return closing_; }

    // Answer row r: 1 to 6 are the partial-product rows Text1 to Text6, 7 is the
    // product row Text7. Index 0 is the units cell. Any other row is a fault: debug
    // builds stop on it, release builds take the product row.
    std::span<Cell* const> row(int r) const;

    // The exercise's state, each field in the control that holds it (the design's name
    // after the colon). Numbers are plain decimal captions, flags "1" and "0".
    Label* pupil() const { return Label15; } // number and name, 12 characters: Label15
    Label* firstDigitCount() const { return Label18; } // the first factor's digits: Label18
    Label* secondDigitCount() const { return Label19; } // the second factor's: Label19
    Label* firstFactor() const { return Label1; } // hidden panel: Label1
    Label* secondFactor() const { return Label2; } // hidden panel: Label2
    Label* product() const { return Label3; } // hidden panel: Label3
    Label* rowCount() const { return Label4; } // partial-product rows in use: Label4
    // The expected partial product of row r (1 to 6), "" above the rows in use:
    // Label5 to Label10.
    Label* expectedPartialProduct(int r) const;
    // Row r's line (1 to 6): its caption is "1" when row r is a zero row, and its top
    // is the notebook line where row r stands at home: Label24(r - 1).
    Label* rowLine(int r) const { return Label24[rowIndex(r, maxRows)]; }
    Label* zeroRowCount() const { return Label25; } // zero rows found so far: Label25
    // The clock's whole second when the exercise started, the seconds it took once
    // it is right: Label21.
    Label* startSecond() const { return Label21; }
    Label* lastRowLeft() const { return Label22; } // the last row's cell m, shown only: Label22
    Label* grade() const { return Label16; } // out of 10: Label16
    Label* verdict() const { return Label14; } // "BIEN", "MAL" or "": Label14
    Label* errorFlag() const { return Label20; } // "1" once a row is found wrong: Label20
    Label* rowBeingRead() const { return Label11; } // the text of the row last read: Label11
    // Row r's text as last read (1 to 6, 7 for the product row): Label26(r - 1).
    Label* rowAsRead(int r) const { return Label26[rowIndex(r, productRow)]; }

    // The controls, named as in the window's design. The window owns them all.
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;
    Button* Command3 = nullptr;
    Timer* Timer1 = nullptr;
    ListBox* List1 = nullptr;
    Panel* Picture1 = nullptr;
    Panel* Picture2 = nullptr;
    Shape* Shape1 = nullptr;
    ScrollBar* HScroll1 = nullptr;
    ScrollBar* HScroll2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    Label* Label9 = nullptr;
    Label* Label10 = nullptr;
    Label* Label11 = nullptr;
    Label* Label12 = nullptr;
    Label* Label13 = nullptr;
    Label* Label14 = nullptr;
    Label* Label15 = nullptr;
    Label* Label16 = nullptr;
    Label* Label17 = nullptr;
    Label* Label18 = nullptr;
    Label* Label19 = nullptr;
    Label* Label20 = nullptr;
    Label* Label21 = nullptr;
    Label* Label22 = nullptr;
    Label* Label23 = nullptr;
    std::array<Label*, maxRows> Label24 {};
    Label* Label25 = nullptr;
    std::array<Label*, productRow> Label26 {};
    std::array<Cell*, cellsPerRow> Text1 {};
    std::array<Cell*, cellsPerRow> Text2 {};
    std::array<Cell*, cellsPerRow> Text3 {};
    std::array<Cell*, cellsPerRow> Text4 {};
    std::array<Cell*, cellsPerRow> Text5 {};
    std::array<Cell*, cellsPerRow> Text6 {};
    std::array<Cell*, productCells> Text7 {};
    Line* Line1 = nullptr;
    Line* Line2 = nullptr;
    std::array<Line*, 9> Line3 {};
    std::array<Line*, 16> Line4 {};
    std::array<Image*, productRow> Image1 {};
    Image* Image2 = nullptr;
    Image* Image3 = nullptr;

protected:
    // Builds the window and its controls in their design state, before start-up.
    explicit Form1Controls(Platform platform, QWidget* parent = nullptr);

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The partial-product rows' cells, row 1 first.
    using CellRow = std::array<Cell*, cellsPerRow> Form1Controls::*;
    static constexpr std::array<CellRow, maxRows> partialRows {&Form1Controls::Text1,
        &Form1Controls::Text2, &Form1Controls::Text3, &Form1Controls::Text4, &Form1Controls::Text5,
        &Form1Controls::Text6};
    // Row r's index in an array of `rows` rows; a row outside them is a fault, taken as
    // the last in release builds.
    static std::size_t rowIndex(int r, int rows)
    {
        Q_ASSERT_X(r >= 1 && r <= rows, "Form1Controls", "a row outside the worksheet");
        return std::size_t(r >= 1 && r <= rows ? r - 1 : rows - 1);
    }

    void createControls(); // the design, in form1_layout.cpp
    void setFocusOrder();

    Platform platform_;
    bool closing_ = false;
};

} // namespace pizarrin
