// "Terminar": every row read as one number and marked, the verdict, the grade, the
// time and the results line, and "MAL" leaving the page on the timer.
#include "grading/results.h"
#include "support/harness.h"
#include "toolkit/platform/language.h"

#include <QFontMetrics>

using namespace pizarrin;
using namespace pizarrin::testing;

namespace {

// Each entry is typed from the named cell, units digit first. So 4853 writes 3584 = 512 × 7 in row
// 1, 8402 writes 2048 = 512 × 4 in row 3, and 483802 writes the product 208384; row 2, whose digit
// is 0, stays empty.
const QStringList right512By407 {u"Text1(0):4853"_s, u"Text3(0):8402"_s, u"Text7(0):483802"_s};

} // namespace

class TestGrading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEachRowAsOneNumber_data();
    void readsEachRowAsOneNumber();
    void leavesWhatItReadInTheHiddenPanel();
    void correctsTheWorkedExampleToBien();
    void lowersTheGradeDownToZero_data();
    void lowersTheGradeDownToZero();
    void alignsTheResultsLineUnderTheHeader_data();
    void alignsTheResultsLineUnderTheHeader();
    void countsTimePastMidnight();
    void keepsBienOnScreenAfterAQuickCorrection();
    void bringsBackTheListAndTheNextExercise();
    void malLeavesThePageAfterTwoSeconds();
};

// Each case gives the factors, the entries typed, the seven marks (rows 1 to 6, then the product)
// and the verdict. In these cases 'T' stands by a row read right, 'X' by a wrong one and '.' by a
// row not in use.
void TestGrading::readsEachRowAsOneNumber_data()
{
    QTest::addColumn<qlonglong>("first");
    QTest::addColumn<qlonglong>("second");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("verdict");

    // 12 × 34 uses two rows and the product row, and each of them left empty is marked wrong.
    QTest::newRow("all empty") << 12LL << 34LL << QStringList {} << u"XX....X"_s << u"MAL"_s;
    QTest::newRow("all right, zero row empty")
        << 512LL << 407LL << right512By407 << u"TTT...T"_s << u"BIEN"_s;
    // A zero row is right whether it is empty or holds 0; holding 7 it is wrong.
    QTest::newRow("zero row holding 0")
        << 512LL << 407LL << (QStringList {u"Text2(0):0"_s} + right512By407) << u"TTT...T"_s
        << u"BIEN"_s;
    QTest::newRow("zero row holding 7")
        << 512LL << 407LL << (QStringList {u"Text2(0):7"_s} + right512By407) << u"TXT...T"_s
        << u"MAL"_s;
    // Where the digits start does not matter: typed from Text1(1), row 1 still reads 3584.
    QTest::newRow("digits shifted one cell left")
        << 512LL << 407LL
        << QStringList {u"Text1(1):4853"_s, u"Text3(0):8402"_s, u"Text7(0):483802"_s}
        << u"TTT...T"_s << u"BIEN"_s;
    // 48530 shows 03584, and the leading zero is dropped, so the row reads 3584; the product row
    // likewise reads 208384.
    QTest::newRow("leading zeros")
        << 512LL << 407LL
        << QStringList {u"Text1(0):48530"_s, u"Text3(0):8402"_s, u"Text7(0):4838020"_s}
        << u"TTT...T"_s << u"BIEN"_s;
    QTest::newRow("row 3 wrong") << 512LL << 407LL
                                 << QStringList {u"Text1(0):4853"_s, u"Text3(0):4802"_s,
                                        u"Text7(0):483802"_s}
                                 << u"TTX...T"_s << u"MAL"_s;
    // The row is read across with empty cells skipped: 5, Enter, 1 leaves 1, a gap and 5, which
    // reads 15 rather than 105 = 35 × 3.
    QTest::newRow("a gap closes up: 1, empty, 5 is 15")
        << 35LL << 3LL << QStringList {u"Text1(0):5{Enter}1"_s} << u"X......"_s << u"MAL"_s;
    // 5x1 shows 1, x, 5, and the letter stops the number at 1; x501 shows 105 before the letter,
    // so that row reads right.
    QTest::newRow("a letter ends the number")
        << 35LL << 3LL << QStringList {u"Text1(0):5x1"_s} << u"X......"_s << u"MAL"_s;
    QTest::newRow("a letter after the right number")
        << 35LL << 3LL << QStringList {u"Text1(0):x501"_s} << u"T......"_s << u"BIEN"_s;
    QTest::newRow("one-digit second factor: no product row")
        << 35LL << 3LL << QStringList {u"Text1(0):501"_s} << u"T......"_s << u"BIEN"_s;
    // 47 × 30 has a zero row and row 2 = 47 × 3 = 141; the only mark beyond the two rows stays
    // empty.
    QTest::newRow("second factor 30: one line, no product row")
        << 47LL << 30LL << QStringList {u"Text2(0):141"_s} << u"TT....."_s << u"BIEN"_s;
}

void TestGrading::readsEachRowAsOneNumber()
{
    QFETCH(qlonglong, first);
    QFETCH(qlonglong, second);
    QFETCH(QStringList, entries);

    Window window;
    QVERIFY(window.open());
    window.start(first, second);
    fill(*window, entries);
    window.finish();

    QTEST(marks(*window), "marks");
    QTEST(window->verdict()->caption(), "verdict");
    QVERIFY(window->verdict()->isShown());
    // The error flag reads 1 after MAL and 0 after BIEN.
    QCOMPARE(
        window->errorFlag()->caption(), window->verdict()->caption() == u"MAL" ? u"1"_s : u"0"_s);
    // Marks stand beside their rows' units cells; an unused product mark keeps no picture.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(window->Image1[k]->topTwips(), window->row(k + 1)[0]->topTwips());
    // The last mark stands level with the product row's units cell, and every mark shares one left
    // edge.
    QCOMPARE(window->Image1[6]->topTwips(), window->Text7[0]->topTwips());
    for (const Image* mark : window->Image1)
        QCOMPARE(mark->leftTwips(), 5175);
    if (window->Text7[0]->isHidden())
        QCOMPARE(window->Image1[6]->pictureName(), QString());
}

void TestGrading::leavesWhatItReadInTheHiddenPanel()
{
    Window window;
    QVERIFY(window.open());
    window.start(512, 407);
    fill(*window, {u"Text1(1):4853"_s, u"Text3(0):4802"_s, u"Text7(0):483802"_s});
    window.finish();
    // Row 1, typed from Text1(1), reads 3584, and the empty zero row reads nothing. Row 3's 4802
    // reads 2084 instead of 2048, which sets the error flag. The product row is read last, so the
    // row being read is left at 208384.
    QCOMPARE(window->rowAsRead(1)->caption(), u"3584"_s);
    QCOMPARE(window->rowAsRead(2)->caption(), QString());
    QCOMPARE(window->rowAsRead(3)->caption(), u"2084"_s);
    QCOMPARE(window->rowAsRead(4)->caption(), u"Label26(3)"_s); // rows not in use are not read
    QCOMPARE(window->rowAsRead(7)->caption(), u"208384"_s);
    QCOMPARE(window->rowBeingRead()->caption(), u"208384"_s);
    QCOMPARE(window->errorFlag()->caption(), u"1"_s);
}

void TestGrading::correctsTheWorkedExampleToBien()
{
    Window window;
    QVERIFY(window.open());
    // Starting at 500.5 and finishing at 595.0 gives 595 − 500 = 95 s, whole seconds being taken
    // at both ends.
    window.script->clock = 500.5F;
    window.start(512, 407);
    fill(*window, {u"Text1(0):4853"_s, u"Text3(0):4802"_s, u"Text7(0):483802"_s});
    window.finish();
    // Row 3 reads 2084, so the verdict is MAL, the grade drops from 10 to 9 and the timer starts
    // to take the verdict away.
    QCOMPARE(marks(*window), u"TTX...T"_s);
    QCOMPARE(window->Image1[1]->topTwips(), window->Image1[2]->topTwips());
    QCOMPARE(window->verdict()->caption(), u"MAL"_s);
    QCOMPARE(window->grade()->caption(), u"9"_s);
    QVERIFY(window->Timer1->isActive());

    // The pupil goes back to row 3 with the keyboard and rewrites its first two digits.
    QTest::mouseClick(window->Text3[1], Qt::LeftButton);
    keys(u"{Right}{Backspace}8{Backspace}4"_s);
    // After the edit Text3[1] holds 4 and Text3[0] holds 8, so row 3 reads 2048 = 512 × 4.
    QCOMPARE(window->Text3[1]->text() + window->Text3[0]->text(), u"48"_s);
    window.script->clock = 595.0F;
    window.finish();
    QCOMPARE(marks(*window), u"TTT...T"_s);
    QCOMPARE(window->verdict()->caption(), u"BIEN"_s);
    // The line keeps grade 9 from the wrong press and the digit counts 3 and 3 of the two factors.
    QCOMPARE(window->List1->line(1), u"7 Abcd       09 (3-3) 95 s"_s);
}

void TestGrading::lowersTheGradeDownToZero_data()
{
    QTest::addColumn<int>("wrongPresses");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("inLine");
    // Each wrong Terminar takes one point off 10, down to 0 and no further. The right answer then
    // keeps the grade, which the results line writes in two digits at positions 13 and 14.
    QTest::newRow("right at the first press") << 0 << u"10"_s << u"10"_s;
    QTest::newRow("one wrong press") << 1 << u"9"_s << u"09"_s;
    QTest::newRow("ten wrong presses") << 10 << u"0"_s << u"00"_s;
    QTest::newRow("twelve wrong presses") << 12 << u"0"_s << u"00"_s;
}

void TestGrading::lowersTheGradeDownToZero()
{
    QFETCH(int, wrongPresses);
    QFETCH(QString, inLine);
    Window window;
    QVERIFY(window.open());
    window.start(35, 3);
    for (int k = 0; k < wrongPresses; ++k) {
        window.finish();
        // After press k, counted from 0, the grade reads 9 − k, held at 0 from the tenth press on.
        QCOMPARE(window->grade()->caption(), QString::number(std::max(0, 9 - k)));
    }
    QTEST(window->grade()->caption(), "shown");
    fill(*window, {u"Text1(0):501"_s});
    window.finish();
    QTEST(window->grade()->caption(), "shown");
    QCOMPARE(window->List1->line(1).mid(13, 2), inLine);
}

void TestGrading::alignsTheResultsLineUnderTheHeader_data()
{
    // The system's language setting; the texts are the header, the title, "Empezar", the
    // pupil prompt and the verdicts, "BIEN" after a wrong "MAL".
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<float>("begin");
    QTest::addColumn<float>("end");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("texts");
    // The C locale, French and Spanish-then-Catalan settings all keep these Spanish texts.
    const QStringList spanish {u"Nombre      Nota Dif. Tiempo"_s, u"Realiza la multiplicación"_s,
        u"Empezar"_s, u"Entra tu número y nombre"_s, u"BIEN"_s, u"MAL"_s};
    // 1000.5 to 1095.9 gives 1095 − 1000 = 95 s, 1000.5 to 1000.999 gives 0 s, and names are cut
    // or padded to 12 characters.
    QTest::newRow("short name") << u"LANG=C.UTF-8"_s << u"7 Abcd"_s << 1000.5F << 1095.9F
                                << u"7 Abcd       09 (2-1) 95 s"_s << spanish;
    QTest::newRow("twelve characters, four-digit time")
        << u"LANG=es_ES.UTF-8"_s << u"Ana Martínez"_s << 1000.5F << 2234.0F
        << u"Ana Martínez 09 (2-1) 1234 s"_s << spanish;
    QTest::newRow("longer name is cut")
        << u"LANG=fr_FR.UTF-8"_s << u"Bartolomé de las Casas"_s << 1000.5F << 1000.999F
        << u"Bartolomé de 09 (2-1) 0 s"_s << spanish;
    QTest::newRow("the same whole second") << u"LANGUAGE=es:ca"_s << u"7 Abcd"_s << 1000.0F
                                           << 1000.0F << u"7 Abcd       09 (2-1) 0 s"_s << spanish;
    QTest::newRow("a name with a percent sign is text")
        << u"LANG=C.UTF-8"_s << u"%1 %2"_s << 1000.0F << 1000.0F << u"%1 %2        09 (2-1) 0 s"_s
        << spanish;
    QTest::newRow("English, then Catalan")
        << u"LANGUAGE=en:ca"_s << u"Montserrat G"_s << 1000.0F << 1007.0F
        << u"Montserrat G 09 (2-1) 7 s"_s
        << QStringList {u"Nom         Nota Dif. Temps"_s, u"Fes la multiplicació"_s, u"Comença"_s,
               u"Introdueix el teu número i nom"_s, u"BÉ"_s, u"MAL"_s};
    QTest::newRow("ca_ES@valencia")
        << u"LANG=ca_ES.UTF-8@valencia"_s << u"Vicent Andrés"_s << 1000.0F << 1007.0F
        << u"Vicent André 09 (2-1) 7 s"_s
        << QStringList {u"Nom         Nota Dif. Temps"_s, u"Fes la multiplicació"_s, u"Comença"_s,
               u"Introduïx el teu número i nom"_s, u"BÉ"_s, u"MAL"_s};
    QTest::newRow("gl_ES") << u"LC_MESSAGES=gl_ES.UTF-8"_s << u"Uxía Pereira"_s << 1000.0F
                           << 1007.0F << u"Uxía Pereira 09 (2-1) 7 s"_s
                           << QStringList {u"Nome        Nota Dif. Tempo"_s,
                                  u"Fai a multiplicación"_s, u"Comezar"_s,
                                  u"Escribe o teu número e nome"_s, u"BEN"_s, u"MAL"_s};
    QTest::newRow("eu_ES") << u"LANG=eu_ES.UTF-8"_s << u"Ane Etxeberr"_s << 1000.0F << 1007.0F
                           << u"Ane Etxeberr 09 (2-1) 7 s"_s
                           << QStringList {u"Izena       Nota Zail Denbora"_s, u"Egin biderketa"_s,
                                  u"Hasi"_s, u"Idatzi zure zenbakia eta izena"_s, u"ONDO"_s,
                                  u"OKER"_s};
}

void TestGrading::alignsTheResultsLineUnderTheHeader()
{
    QFETCH(QString, setting);
    QFETCH(QString, pupil);
    QFETCH(float, begin);
    QFETCH(float, end);
    const QByteArray variable = setting.section(u'=', 0, 0).toLatin1();
    // The variable is set only while the translations are chosen and is removed before the window
    // opens. translations stays in scope for the whole test.
    qputenv(variable, setting.section(u'=', 1).toLatin1());
    const Translations translations(windowLanguage(preferredLanguages()));
    qunsetenv(variable);
    Window window;
    QVERIFY(window.open());
    window.script->clock = begin;
    window.start(35, 3, pupil);
    window->Timer1->setInterval(1); // the wrong verdict goes at once, in every language
    window.finish();
    const QString wrong = window->verdict()->caption();
    // Waits for the wrong verdict to leave before the right answer is written, so the second
    // finish starts from a page with no verdict.
    QTRY_VERIFY(window->verdict()->isHidden());
    fill(*window, {u"Text1(0):501"_s});
    window.script->clock = end;
    window.finish();

    QCOMPARE(window->List1->count(), 2);
    const QString header = window->List1->line(0);
    const QString line = window->List1->line(1);
    QTEST(line, "line");
    // Each word of the header stands over its column: the name, the grade, the digit
    // counts and the time.
    QList<qsizetype> words;
    for (qsizetype k = 0; k < header.size(); ++k)
        if (header[k] != u' ' && (k == 0 || header[k - 1] == u' '))
            words << k;
    // Header words start at columns 0, 12, 17 and 22, which gives a 12-character name, the
    // two-digit grade at 13 and 14, the digit counts "(2-1)" of 35 × 3 at 16 to 20, and the time
    // after them.
    QCOMPARE(words, (QList<qsizetype> {0, 12, 17, 22}));
    QCOMPARE(line.mid(16, 5), u"(2-1)"_s);
    QTEST((QStringList {header, window->windowTitle(), window->Command1->text(),
              window.script->prompts.value(0).message, window->verdict()->caption(), wrong}),
        "texts");
    // The help names the buttons as they are captioned, and the verdict fits its label.
    for (const Button* button : {window->Command1, window->Command2})
        QVERIFY(window->Label17->caption().contains(u'(' + button->text() + u')'));
    // The wrong verdict, in whatever language, must not be wider than its label.
    QVERIFY(QFontMetrics(window->verdict()->font()).horizontalAdvance(wrong)
        <= window->verdict()->width());
}

void TestGrading::countsTimePastMidnight()
{
    Window window;
    QVERIFY(window.open());
    // Starting at 86390.5 and finishing at 15.25 gives 86400 − 86390 + 15 = 25 s. That value
    // replaces the start second in its label and ends the results line.
    window.script->clock = 86390.5F;
    window.start(35, 3);
    QCOMPARE(window->startSecond()->caption(), u"86390"_s);
    fill(*window, {u"Text1(0):501"_s});
    window.script->clock = 15.25F;
    window.finish();
    QCOMPARE(window->startSecond()->caption(), u"25"_s);
    QVERIFY(window->List1->line(1).endsWith(u" 25 s"_s));
}

void TestGrading::keepsBienOnScreenAfterAQuickCorrection()
{
    Window window;
    QVERIFY(window.open());
    // A wrong press starts the timer; a right press before it fires stops the timer, so BIEN stays
    // shown.
    window.start(35, 3);
    window.finish();
    QVERIFY(window->Timer1->isActive());
    fill(*window, {u"Text1(0):501"_s});
    window.finish();
    QCOMPARE(window->verdict()->caption(), u"BIEN"_s);
    QVERIFY(!window->Timer1->isActive());
    QVERIFY(window->verdict()->isShown());
}

void TestGrading::bringsBackTheListAndTheNextExercise()
{
    Window window;
    QVERIFY(window.open());
    window.start(512, 407);
    // Help hides the list until the exercise ends.
    QTest::mouseClick(window->Command3, Qt::LeftButton);
    QVERIFY(window->List1->isHidden());
    fill(*window, right512By407);
    window.finish();

    QVERIFY(window->List1->isShown());
    QCOMPARE(window->List1->count(), 2);
    QVERIFY(window->Command1->isShown());
    QVERIFY(window->Command2->isHidden());
    QVERIFY(window->HScroll1->isShown());
    QVERIFY(window->HScroll2->isShown());
    // The finished worksheet stays on the page with its marks until the next start.
    QCOMPARE(marks(*window), u"TTT...T"_s);
    // The page keeps the typed digits: Text1[3] holds the 3 of row 1's 3584.
    QCOMPARE(window->Text1[3]->text(), u"3"_s);

    // A new start clears the marks and the verdict and sets the grade back to 10.
    window.start(21, 43, u"Luis"_s);
    QCOMPARE(marks(*window), u"......."_s);
    QCOMPARE(window->verdict()->caption(), QString());
    QCOMPARE(window->grade()->caption(), u"10"_s);
}

void TestGrading::malLeavesThePageAfterTwoSeconds()
{
    Window window;
    QVERIFY(window.open());
    window.start(35, 3);
    window.finish();
    QCOMPARE(window->verdict()->caption(), u"MAL"_s);
    QVERIFY(window->verdict()->isShown());
    // MAL leaves after the 2000 ms interval; the wait allows one second more.
    QCOMPARE(window->Timer1->interval(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(window->verdict()->isHidden(), 3000);
    QVERIFY(!window->Timer1->isActive());
}

QTEST_MAIN(TestGrading)
#include "tst_grading.moc"
