// The window's design: every control with its name, container, caption, geometry in
// twips, font, colours and visibility at start. Controls are created bottom first, so
// later ones are drawn above earlier ones: lines, pictures and labels lie beneath the
// scroll bars and cells, the help text beneath the results list, and the hidden panel
// above the results list.
#include "window/form1_controls.h"
#include "window/worksheet.h"

using namespace Qt::StringLiterals;

namespace pizarrin {

namespace {

// System colours named once here for the many controls below that take them.
constexpr Colour windowBackground = systemColour(SystemColour::WindowBackground);
constexpr Colour windowText = systemColour(SystemColour::WindowText);
// The blue of the notebook ruling, used only by the Line3 and Line4 rules.
constexpr Colour gridBlue = rgbColour(0, 0, 192);
constexpr Colour unitsYellow = rgbColour(255, 255, 192); // each row's units cell

// The design's bold italic Times: Label15 and Label16 take it at 20.25 points, and the verdict
// Label14 at 27.75.
constexpr FontDesign timesBoldItalic(double points)
{
    return {.face = Face::TimesNewRoman, .points = points, .bold = true, .italic = true};
}

// The design's name for element index of a control array, zero-based: indexed(u"Line3", 2) gives
// "Line3(2)", the third rule from the top.
QString indexed(QStringView name, int index)
{
    return name.toString() + u'(' + QString::number(index) + u')';
}

// The partial-product rows' home lines, one notebook line apart.
constexpr int rowTop(int row)
{
    // Row 1 stands at 1210 twips, and each later row one notebook line lower: row 3 at 1210 + 2 *
    // lineSpacing.
    return 1210 + lineSpacing * (row - 1);
}

// Cells run right to left from the units cell at index 0, and each row below row 1 starts one
// column further left, so a partial product shifts one place per row: row 2's index 0 sits at 4840
// - columnWidth, under row 1's tens. Row 1's units cell alone sits 20 twips further right, at
// 4860. Index j of row r stands in column j + r - 1, the same number createControls passes to
// cellName.
constexpr int cellLeft(int row, int index)
{
    if (row == 1 && index == 0)
        return 4860;
    return 4840 - columnWidth * (index + row - 1);
}

// The hidden panel: the Worksheet's values and the grading's working fields, each with
// its design caption (its own name, but for Label22's "0").
struct PanelLabel {
    // A pointer to the member that receives the new label, so the loop in createControls can fill
    // Label1 to Label22 from this table.
    Label* Form1Controls::*control;
    QStringView name;
    QStringView caption;
    TwipsRect twips;
    // Left unless the entry says otherwise; the numeric fields of the factors, the product and the
    // expected partial products are right-aligned.
    Align align = Align::Left;
};

// The order of this array is the order of creation, and so the stacking order inside Picture1,
// where later entries are drawn above earlier ones.
const std::array panelLabels {
    PanelLabel {.control = &Form1Controls::Label1,
        .name = u"Label1",
        .caption = u"Label1",
        .twips = {60, 45, 975, 255},
        .align = Align::Right},
    PanelLabel {.control = &Form1Controls::Label2,
        .name = u"Label2",
        .caption = u"Label2",
        .twips = {360, 450, 735, 255},
        .align = Align::Right},
    PanelLabel {.control = &Form1Controls::Label4,
        .name = u"Label4",
        .caption = u"Label4",
        .twips = {1575, 300, 855, 255}},
    PanelLabel {.control = &Form1Controls::Label20,
        .name = u"Label20",
        .caption = u"Label20",
        .twips = {2640, 45, 855, 255}},
    PanelLabel {.control = &Form1Controls::Label21,
        .name = u"Label21",
        .caption = u"Label21",
        .twips = {2655, 285, 615, 255}},
    PanelLabel {.control = &Form1Controls::Label22,
        .name = u"Label22",
        .caption = u"0",
        .twips = {1635, 60, 825, 195}},
    PanelLabel {.control = &Form1Controls::Label11,
        .name = u"Label11",
        .caption = u"Label11",
        .twips = {1905, 555, 1095, 255}},
    PanelLabel {.control = &Form1Controls::Label5,
        .name = u"Label5",
        .caption = u"Label5",
        .twips = {195, 1095, 1470, 255},
        .align = Align::Right},
    PanelLabel {.control = &Form1Controls::Label6,
        .name = u"Label6",
        .caption = u"Label6",
        .twips = {165, 1665, 1335, 255},
        .align = Align::Right},
    PanelLabel {.control = &Form1Controls::Label7,
        .name = u"Label7",
        .caption = u"Label7",
        .twips = {315, 2430, 1080, 255},
        .align = Align::Right},
    PanelLabel {.control = &Form1Controls::Label8,
        .name = u"Label8",
        .caption = u"Label8",
        .twips = {150, 3060, 1095, 255},
        .align = Align::Right},
    PanelLabel {.control = &Form1Controls::Label9,
        .name = u"Label9",
        .caption = u"Label9",
        .twips = {300, 3540, 855, 255},
        .align = Align::Right},
    PanelLabel {.control = &Form1Controls::Label10,
        .name = u"Label10",
        .caption = u"Label10",
        .twips = {0, 4200, 975, 240},
        .align = Align::Right},
    PanelLabel {.control = &Form1Controls::Label3,
        .name = u"Label3",
        .caption = u"Label3",
        .twips = {45, 4635, 1590, 375},
        .align = Align::Right},
};

// Where the grading leaves each row's text as read: rows 1 to 6, then the product.
constexpr std::array<TwipsRect, productRow> readBackLabels {{
    {2025, 1050, 1200, 270},
    {2025, 1650, 1200, 270},
    {1950, 2415, 1200, 270},
    {1920, 3030, 1200, 270},
    {1845, 3495, 1200, 270},
    {1860, 4110, 1200, 270},
    {2175, 4590, 1485, 270},
}};

// The tops of Label24(0) to Label24(5), one per partial-product row. They are not evenly spaced,
// unlike rowTop; the static_assert keeps the count equal to maxRows so the Label24 loop never
// reads past the end.
constexpr std::array lineMarkerTops {1305, 1875, 2520, 3060, 3735, 4290};
static_assert(lineMarkerTops.size() == maxRows);

// The place value of each column, from the units, for screen readers.
constexpr std::array placeNames {
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "unidades"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "decenas"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "centenas"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "unidades de millar"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "decenas de millar"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "centenas de millar"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "unidades de millón"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "decenas de millón"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "centenas de millón"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "unidades de millar de millón"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "decenas de millar de millón"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "centenas de millar de millón"),
    QT_TRANSLATE_NOOP("pizarrin::Form1Controls", "unidades de billón"),
};

// The accessible name of a cell: its row, then the place value of its column, translated under
// Form1Controls' context as listed above. Row 2's cell 0 is in column 1, giving "Fila 2, decenas";
// the product row's cell 12 takes the thirteenth and last name. Partial rows reach column 6 + 5 =
// 11 at most.
QString cellName(const QString& row, int column)
{
    return row + u", "_s + Form1Controls::tr(placeNames[std::size_t(column)]);
}

} // namespace

// Every new control is parented to this window, Picture2 or Picture1, so each parent owns and
// deletes its children. The order of the statements is the stacking order the file keeps.
void Form1Controls::createControls()
{
    // Created first, so the orange frame lies beneath everything else; the worksheet page Picture2
    // sits inside it.
    Shape1 = new Shape({.name = u"Shape1",
                           .twips = {90, 60, 6450, 6615},
                           .outline = rgbColour(255, 128, 0),
                           .outlinePixels = 4},
        this);

    // "Nombre" holds the place until the pupil's number and name are written in.
    Label15 = new Label({.name = u"Label15",
                            .caption = tr("Nombre"),
                            .twips = {6375, 0, 3060, 630},
                            .font = timesBoldItalic(20.25),
                            .fore = rgbColour(0, 0, 192),
                            .transparent = true,
                            .align = Align::Centre,
                            .description = tr("Alumno")},
        this);
    // The grade, shown as 10 before any exercise.
    Label16 = new Label({.name = u"Label16",
                            .caption = u"10",
                            .twips = {9435, 0, 435, 465},
                            .font = timesBoldItalic(20.25),
                            .transparent = true,
                            .align = Align::Centre,
                            .description = tr("Nota")},
        this);
    // The help text, created before List1 so the list is drawn above it where they overlap.
    Label17 = new Label({.name = u"Label17",
                            .caption = u"Label17",
                            .twips = {6855, 1170, 3090, 2040},
                            .back = windowBackground,
                            .fore = windowText,
                            .align = Align::Centre,
                            .description = tr("Ayuda")},
        this);

    // The worksheet page, ruled like squared notebook paper.
    Picture2 = new Panel(
        {.name = u"Picture2", .twips = {405, 330, 5835, 5775}, .back = windowBackground}, this);
    // Nine horizontal rules, one notebook line apart from lineSpacing down; each runs to 5980,
    // beyond Picture2's width of 5835.
    for (int k = 0; k < int(Line3.size()); ++k) {
        const int y = lineSpacing * (k + 1);
        const QString name = indexed(u"Line3", k);
        Line3[k] = new Line(
            {.name = name, .x1 = 0, .y1 = y, .x2 = 5980, .y2 = y, .colour = gridBlue}, Picture2);
    }
    // Sixteen vertical rules, one column apart; the rest stop at 5760, just above Picture2's 5775
    // bottom.
    for (int k = 0; k < int(Line4.size()); ++k) {
        const int x = columnWidth * (k + 1);
        const int bottom = k < 4 ? 6220 : 5760; // the four leftmost reach further down
        const QString name = indexed(u"Line4", k);
        Line4[k] = new Line(
            {.name = name, .x1 = x, .y1 = 0, .x2 = x, .y2 = bottom, .colour = gridBlue}, Picture2);
    }
    // The two black rules, 2 pixels wide, are created after the blue ruling and so are drawn above
    // it.
    Line1 = new Line({.name = u"Line1",
                         .x1 = 360,
                         .y1 = 2995,
                         .x2 = 5190,
                         .y2 = 2995,
                         .colour = windowText,
                         .widthPixels = 2},
        Picture2);
    // Spans 2745 to 5160 at 1200, under the factors Label12 and Label13 (2730 to 5160) and just
    // above row 1's cells at 1210.
    Line2 = new Line({.name = u"Line2",
                         .x1 = 2745,
                         .y1 = 1200,
                         .x2 = 5160,
                         .y2 = 1200,
                         .colour = windowText,
                         .widthPixels = 2},
        Picture2);

    // A tick and a cross at fixed places on the page, each described as "Marca".
    Image2 = new Image({.name = u"Image2",
                           .twips = {720, 3030, 360, 375},
                           .picture = Picture::Tick,
                           .description = tr("Marca")},
        Picture2);
    Image3 = new Image({.name = u"Image3",
                           .twips = {690, 3735, 345, 345},
                           .picture = Picture::Cross,
                           .description = tr("Marca")},
        Picture2);
    // One mark per row, seven in all: indexes 0 to 5 are "Fila 1" to "Fila 6", index 6 the
    // product. Each stands one notebook line below the last, from 1200, at x 5175, just right of
    // the cells, which end at 5170.
    for (int k = 0; k < int(Image1.size()); ++k) {
        const QString row = k < maxRows ? tr("Fila %1").arg(k + 1) : tr("Producto");
        const QString name = indexed(u"Image1", k);
        Image1[k] = new Image(
            {.name = name, .twips = {5175, 1200 + lineSpacing * k, 495, 495}, .description = row},
            Picture2);
    }

    // Both factors are right-aligned and end at 5160, so their units sit over the units column
    // (4840 to 5150). Their six and three question marks match the scroll bars' start values of 6
    // and 3.
    const FontDesign factorFont {.face = Face::TimesNewRoman, .points = 24.0, .bold = true};
    Label12 = new Label({.name = u"Label12",
                            .caption = u"? ? ? ? ? ?",
                            .twips = {2730, 0, 2430, 495},
                            .font = factorFont,
                            .transparent = true,
                            .align = Align::Right,
                            .description = tr("Primer factor")},
        Picture2);
    Label13 = new Label({.name = u"Label13",
                            .caption = u"? ? ?",
                            .twips = {2730, 600, 2430, 495},
                            .font = factorFont,
                            .transparent = true,
                            .align = Align::Right,
                            .description = tr("Segundo factor")},
        Picture2);
    // The multiplication sign, between the second factor's label and its left edge.
    Label23 = new Label({.name = u"Label23",
                            .caption = u"x",
                            .twips = {3825, 630, 240, 495},
                            .font = {.face = Face::MsSansSerif, .points = 24.0, .bold = true},
                            .transparent = true,
                            .align = Align::Right,
                            .description = tr("Por")},
        Picture2);
    // The verdict, hidden at start; its caption reads "MAL" until the grading sets it.
    Label14 = new Label({.name = u"Label14",
                            .caption = tr("MAL"),
                            .twips = {1365, 180, 1635, 555},
                            .font = timesBoldItalic(27.75),
                            .transparent = true,
                            .align = Align::Centre,
                            .visible = false,
                            .description = tr("Corrección")},
        Picture2);
    // The two digit counts: hidden boxes, Label19 drawn as Label18.
    Label18 = new Label({.name = u"Label18",
                            .caption = u"6",
                            .twips = {1380, 165, 345, 345},
                            .back = windowBackground,
                            .fore = windowText,
                            .align = Align::Centre,
                            .border = true,
                            .visible = false},
        Picture2);
    // Its caption "3" matches HScroll2's start value, as Label18's "6" matches HScroll1's.
    Label19 = new Label({.name = u"Label19",
                            .caption = u"3",
                            .twips = {1335, 780, 345, 345},
                            .back = windowBackground,
                            .fore = windowText,
                            .align = Align::Centre,
                            .border = true,
                            .visible = false},
        Picture2);
    // Hidden row markers, all starting at "0": rowLine reads a "1" here as a zero row.
    for (int k = 0; k < int(Label24.size()); ++k) {
        const QString name = indexed(u"Label24", k);
        Label24[k] = new Label({.name = name,
                                   .caption = u"0",
                                   .twips = {390, lineMarkerTops[k], 270, 360},
                                   .align = Align::Centre,
                                   .visible = false},
            Picture2);
    }
    // The count of zero rows found, starting at 0.
    Label25 = new Label(
        {.name = u"Label25", .caption = u"0", .twips = {1065, 1350, 255, 255}, .visible = false},
        Picture2);

    // Created after the labels, so drawn above them. Both keep to minDigits..maxDigits, the
    // worksheet's range for a factor's digits.
    HScroll1 = new ScrollBar({.name = u"HScroll1",
                                 .twips = {90, 135, 1215, 375},
                                 .minimum = minDigits,
                                 .maximum = maxDigits,
                                 .value = 6,
                                 .accessibleName = tr("Cifras del primer factor")},
        Picture2);
    HScroll2 = new ScrollBar({.name = u"HScroll2",
                                 .twips = {90, 750, 1215, 375},
                                 .minimum = minDigits,
                                 .maximum = maxDigits,
                                 .value = 3,
                                 .accessibleName = tr("Cifras del segundo factor")},
        Picture2);

    // Partial rows come through partialRows so that row r fills Text(r); each cell is named like
    // "Text3(2)". Only index 0 takes the units yellow.
    for (int r = 1; r <= maxRows; ++r) {
        auto& cells = this->*partialRows[std::size_t(r - 1)];
        for (int j = 0; j < int(cells.size()); ++j) {
            const QString name = indexed(u"Text"_s + QString::number(r), j);
            cells[j] = new Cell({.name = name,
                                    .twips = {cellLeft(r, j), rowTop(r), 310, 555},
                                    .back = j == 0 ? unitsYellow : windowBackground,
                                    .accessibleName = cellName(tr("Fila %1").arg(r), j + r - 1)},
                Picture2);
        }
    }
    // Thirteen product cells from the units leftwards, starting at 4840, 20 twips left of row 1's
    // units cell at 4860; column c is also the cell's place value.
    for (int c = 0; c < int(Text7.size()); ++c) {
        const int top = c == productCells - 1 ? 4830 : 4810; // the leftmost sits lower
        const QString name = indexed(u"Text7", c);
        Text7[c] = new Cell({.name = name,
                                .twips = {4840 - columnWidth * c, top, 310, 555},
                                .back = c == 0 ? unitsYellow : windowBackground,
                                .accessibleName = cellName(tr("Producto"), c)},
            Picture2);
    }

    // Created after Label17 and before Picture1, so it lies above the help and beneath the hidden
    // panel.
    List1 = new ListBox(
        {.name = u"List1", .twips = {6615, 570, 3540, 5460}, .accessibleName = tr("Resultados")},
        this);

    // Drawn above the results list where they overlap, so the panel is readable
    // whether or not the list is shown.
    Picture1 = new Panel({.name = u"Picture1",
                             .twips = {6405, 570, 4110, 5460},
                             .back = systemColour(SystemColour::ButtonFace),
                             .sunkenBorder = true,
                             .visible = false},
        this);
    // Stores each new label through its member pointer, inside the hidden panel Picture1.
    for (const PanelLabel& design : panelLabels) {
        this->*design.control = new Label({.name = design.name,
                                              .caption = design.caption,
                                              .twips = design.twips,
                                              .align = design.align},
            Picture1);
    }
    // Each read-back label starts with its own name as caption, e.g. "Label26(6)" for the product
    // row.
    for (int k = 0; k < int(Label26.size()); ++k) {
        const QString name = indexed(u"Label26", k);
        Label26[k]
            = new Label({.name = name, .caption = name, .twips = readBackLabels[k]}, Picture1);
    }

    Command3 = new Button({.name = u"Command3",
                              .caption = u"?",
                              .twips = {8205, 6165, 400, 400},
                              .accessibleName = tr("Ayuda"),
                              .description = tr("Muestra u oculta la ayuda")},
        this);
    // Command1 and Command2 share one rectangle; Command2 starts hidden, so at start only
    // "Empezar" is seen there.
    Command1 = new Button({.name = u"Command1",
                              .caption = tr("Empezar"),
                              .twips = {2760, 6180, 1335, 375},
                              .accessibleName = tr("Empezar"),
                              .description = tr("Empieza un ejercicio nuevo")},
        this);
    Command2 = new Button({.name = u"Command2",
                              .caption = tr("Terminar"),
                              .twips = {2760, 6180, 1335, 375},
                              .visible = false,
                              .accessibleName = tr("Terminar"),
                              .description = tr("Corrige el ejercicio")},
        this);

    // Named Timer1, with 2000 as its interval.
    Timer1 = new Timer(u"Timer1", 2000, this);
}

// Builds one list and chains it: 3 + 13 + 5 * 7 + 7 + 3 gives 61 widgets.
void Form1Controls::setFocusOrder()
{
    // Tab visits the results list, the scroll bars, the cells from the product row up to
    // row 1, then the buttons. Row 1 keeps its design's order, with index 3 before 4.
    std::vector<QWidget*> order {List1, HScroll2, HScroll1};
    // row(7) returns Text7 and row(2) to row(6) Text2 to Text6; reversed, each row is visited from
    // its leftmost cell to its units cell.
    for (int r = productRow; r >= 2; --r) {
        const auto cells = row(r);
        order.insert(order.end(), cells.rbegin(), cells.rend());
    }
    // Row 1 comes out as indexes 6, 5, 3, 4, 2, 1, 0: 3 and 4 swap places against the plain
    // right-to-left order.
    for (int j = cellsPerRow - 1; j >= 0; --j)
        order.push_back(Text1[j == 4 ? 3 : j == 3 ? 4 : j]);
    order.insert(order.end(), {Command2, Command1, Command3});
    // Each call puts order[k] right after order[k - 1], so the 60 calls make one chain from List1
    // to Command3.
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

} // namespace pizarrin
