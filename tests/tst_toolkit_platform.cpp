// The real desktop services: the standard input box, the clock and the generator.
#include "support/harness.h"

#include "toolkit/platform/language.h"
#include "toolkit/platform/qt_texts.h"

#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace pizarrin;
using namespace pizarrin::testing;

namespace {

// Answers the next input box that opens, as a person would, and records what it showed.
struct DialogAnswer {
    QString title;
    QString label;
    QString preset;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    // Button captions with the mnemonic ampersand removed, so they compare as plain words.
    QStringList buttons;
    // The dialog's parent widget, which shows whether the prompt belongs to the window that asked
    // for it.
    QWidget* owner = nullptr;
    Qt::WindowFlags flags;
};

// Must be called before the input box opens, because the box blocks in its own modal loop; the
// zero-delay timer runs inside that loop. `seen` is captured by reference, so it must outlive the
// dialog.
void answerNextDialog(DialogAnswer& seen, const QString& typed, bool accept)
{
    QTimer::singleShot(0, qApp, [&seen, typed, accept] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // No input dialog is modal yet, so this reschedules itself and tries again on the next
        // pass, polling until one opens.
        if (!dialog)
            return answerNextDialog(seen, typed, accept);
        QStringList buttons;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons << button->text().remove(u'&');
        // Recorded before anything is typed, so `preset` is the text the box opened with, not the
        // answer.
        seen = {dialog->windowTitle(), dialog->labelText(), dialog->textValue(),
            dialog->textEchoMode(), buttons, dialog->parentWidget(), dialog->windowFlags()};
        auto* field = dialog->findChild<QLineEdit*>();
        QTest::keyClicks(field, typed);
        // Return accepts and Escape cancels; the cancelled row expects a null QString back.
        QTest::keyClick(field, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
}

// Every entry of a menu: none of them may be Qt's English.
bool speaksEnglish(const QMenu* menu)
{
    static const QStringList english {u"Undo"_s, u"Redo"_s, u"Cut"_s, u"Copy"_s, u"Paste"_s,
        u"Delete"_s, u"Select All"_s, u"Scroll here"_s, u"Left edge"_s, u"Right edge"_s,
        u"Page left"_s, u"Page right"_s, u"Scroll left"_s, u"Scroll right"_s};
    // Ampersands and everything after a tab (the shortcut) are stripped, so "&Copy\tCtrl+C" is
    // compared as "Copy".
    for (const QAction* action : menu->actions())
        if (english.contains(action->text().remove(u'&').section(u'\t', 0, 0)))
            return true;
    return false;
}

} // namespace

class TestToolkitPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inputBoxReturnsWhatWasTyped_data();
    void inputBoxReturnsWhatWasTyped();
    void promptsAndMenusSpeakTheWindowsLanguage_data();
    void promptsAndMenusSpeakTheWindowsLanguage();
    void randomStaysBelowOneAndRepeatsForOneSeed();
    void clockCountsSecondsSinceMidnight();
};

void TestToolkitPlatform::inputBoxReturnsWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("secret");
    QTest::addColumn<QString>("answer");
    QTest::newRow("typed and confirmed") << u"7 Abcd"_s << true << false << u"7 Abcd"_s;
    // The answer is returned untrimmed: two spaces in, two spaces out.
    QTest::newRow("spaces kept") << u"  "_s << true << false << u"  "_s;
    QTest::newRow("cancelled") << u"Ana"_s << false << false << QString();
    QTest::newRow("masked access code") << u"lapicero"_s << true << true << u"lapicero"_s;
}

void TestToolkitPlatform::inputBoxReturnsWhatWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(bool, secret);
    const Platform platform = Platform::system();
    DialogAnswer seen;
    // Armed before `inputBox`, which does not return until the dialog is answered.
    answerNextDialog(seen, typed, accept);
    const QString answer = platform.inputBox(u"Entra tu número y nombre"_s, u"ATENCIÓN"_s, secret);
    QTEST(answer, "answer");
    QCOMPARE(seen.title, u"ATENCIÓN"_s);
    QCOMPARE(seen.label, u"Entra tu número y nombre"_s);
    QCOMPARE(seen.preset, QString());
    QCOMPARE(seen.echo, secret ? QLineEdit::Password : QLineEdit::Normal);
}

void TestToolkitPlatform::promptsAndMenusSpeakTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("es") << u"es"_s << QStringList {u"Aceptar"_s, u"Cancelar"_s};
    QTest::newRow("ca") << u"ca"_s << QStringList {u"D'acord"_s, u"Cancel·la"_s};
    QTest::newRow("ca@valencia") << u"ca@valencia"_s << QStringList {u"D'acord"_s, u"Cancel·la"_s};
    QTest::newRow("gl") << u"gl"_s << QStringList {u"Aceptar"_s, u"Cancelar"_s};
    QTest::newRow("eu") << u"eu"_s << QStringList {u"Ados"_s, u"Utzi"_s};
}

void TestToolkitPlatform::promptsAndMenusSpeakTheWindowsLanguage()
{
    // A language with no translations installs none and still does not fail.
    QCOMPARE(Translations(u"xx"_s).installed(), 0); // a quiet fallback to Qt's own
    QFETCH(QString, language);
    const Translations translations(language);
    // Every listed Qt text must come back changed, which proves that Qt's own strings were
    // translated for this language.
    for (const QtText& text : qtTexts)
        QVERIFY2(QCoreApplication::translate(text.context, text.source)
                != QLatin1StringView(text.source),
            text.source);
    // The real services, handed the window as the program hands them, and the window
    // not active: the prompt still belongs to it.
    Window window;
    // The real services are given to a form here, so `seen.owner` can be compared with that form's
    // address.
    Form1 form(Platform::system());
    DialogAnswer seen;
    answerNextDialog(seen, u"Ana"_s, true);
    QCOMPARE(
        form.platform().inputBox(u"Entra tu número y nombre"_s, u"ATENCIÓN"_s, false), u"Ana"_s);
    QCOMPARE(seen.owner, &form);
    QTEST(seen.buttons, "buttons");
    // The prompt has neither a maximise nor a minimise button.
    QVERIFY(!(seen.flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    QVERIFY(window.open());
    // What a right click on a cell shows.
    std::unique_ptr<QMenu> cellMenu(window->Text1[0]->createStandardContextMenu());
    QVERIFY(!cellMenu->actions().isEmpty());
    QVERIFY(!speaksEnglish(cellMenu.get()));
    // A scroll bar builds its menu as it opens it: read it while it is open.
    bool menuSeen = false;
    bool english = true;
    // This runs once the scroll bar's popup is open in its own loop; closing the popup lets
    // `sendEvent` below return.
    QTimer::singleShot(0, qApp, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuSeen = true;
            english = speaksEnglish(menu);
            menu->close();
        }
    });
    // The local point (20, 5) is mapped to screen coordinates so the event carries both positions
    // consistently.
    QContextMenuEvent rightClick(
        QContextMenuEvent::Mouse, QPoint(20, 5), window->HScroll1->mapToGlobal(QPoint(20, 5)));
    QCoreApplication::sendEvent(window->HScroll1, &rightClick);
    QVERIFY(menuSeen);
    QVERIFY(!english);
}

void TestToolkitPlatform::randomStaysBelowOneAndRepeatsForOneSeed()
{
    Platform platform = Platform::system();
    Platform twin = Platform::system();
    // Both generators get the same seed, so each draw must match between them.
    platform.seedRandom(12345.678F);
    twin.seedRandom(12345.678F);
    float lowest = 1.0F;
    float highest = 0.0F;
    for (int k = 0; k < 200000; ++k) {
        const float r = platform.random();
        QCOMPARE(twin.random(), r);
        // Every value lies in the half-open range [0, 1).
        QVERIFY(r >= 0.0F && r < 1.0F);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Evenly spread: both ends of the interval are reached closely.
    QVERIFY(lowest < 0.001F);
    // Across 200000 draws, both ends must come within 0.001 of the range limits.
    QVERIFY(highest > 0.999F);
}

void TestToolkitPlatform::clockCountsSecondsSinceMidnight()
{
    const Platform platform = Platform::system();
    // The time is read before the clock, so the clock is never behind it by more than rounding.
    const float before = float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0F;
    const float clock = platform.clock();
    QVERIFY(clock >= 0.0F && clock < 86400.0F);
    // Up to 2 seconds of difference is allowed. The check is skipped when it starts in the last
    // two seconds of the day, because the clock may wrap to 0 past midnight.
    QVERIFY(std::abs(clock - before) < 2.0F || before > 86398.0F);
}

QTEST_MAIN(TestToolkitPlatform)
#include "tst_toolkit_platform.moc"
