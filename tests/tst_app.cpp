// Start-up: the window as Form_Load leaves it, before the pupil asks for anything; and
// a tap on a touch screen, which reaches every control as a click does.
#include "grading/results.h"
#include "support/harness.h"
#include "toolkit/platform/language.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPointingDevice>

using namespace pizarrin;
using namespace pizarrin::testing;

class TestApp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithHeaderHelpEmptyCellsAndSeededGenerator();
    void aTapActsAsAClick_data();
    void aTapActsAsAClick();
    void speaksThePreferredLanguage_data();
    void speaksThePreferredLanguage();

private:
    std::unique_ptr<QPointingDevice> touchScreen {QTest::createTouchDevice()};
};

void TestApp::startsWithHeaderHelpEmptyCellsAndSeededGenerator()
{
    Window fresh;

    auto* list = fresh->findChild<QListWidget*>(u"List1"_s);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), resultsHeader());
    QCOMPARE(fresh->firstDigitCount()->caption(), u"6"_s);
    QCOMPARE(fresh->secondDigitCount()->caption(), u"3"_s);
    QCOMPARE(fresh->Label17->caption().size(), 303);
    QVERIFY(fresh->Label17->caption().startsWith(u"Realizar la multiplicación igual"_s));
    QVERIFY(fresh->Label17->caption().endsWith(u"Para terminar pulsar (Terminar)."_s));
    const auto cells = fresh->findChildren<QLineEdit*>();
    QCOMPARE(cells.size(), 55);
    for (const QLineEdit* cell : cells)
        QVERIFY2(cell->text().isEmpty(), qPrintable(cell->objectName()));
    QCOMPARE(fresh.script->seeds, QList<float> {fresh.script->clock});
    // The window carries the application's icon, from the library's own resources.
    QVERIFY(fresh->windowIcon().availableSizes().contains(QSize(48, 48)));
    QCOMPARE(fresh->windowTitle(), QString::fromUtf8(Form1Controls::mainWindowTitle));
    // Nothing in the window starts before the pupil asks for it.
    QVERIFY(fresh.script->prompts.isEmpty());
    QVERIFY(!fresh->findChild<QTimer*>(u"Timer1"_s)->isActive());
}

void TestApp::aTapActsAsAClick_data()
{
    // Where the window stands, the control tapped, and where on it, as a fraction of its
    // size: the scroll bars' arrows lie at their ends, their track beside the thumb.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPointF>("at");
    const QPointF middle(0.5, 0.5);
    QTest::newRow("Empezar") << u"ready"_s << u"Command1"_s << middle;
    QTest::newRow("Terminar") << u"started"_s << u"Command2"_s << middle;
    QTest::newRow("?") << u"started"_s << u"Command3"_s << middle;
    QTest::newRow("a cell") << u"started"_s << u"Text1(2)"_s << middle;
    QTest::newRow("a scroll bar's arrow") << u"ready"_s << u"HScroll2"_s << QPointF(0.97, 0.5);
    QTest::newRow("a scroll bar's track") << u"ready"_s << u"HScroll1"_s << QPointF(0.4, 0.5);
    QTest::newRow("the results list") << u"graded"_s << u"List1"_s << QPointF(0.5, 0.05);
    QTest::newRow("the verdict") << u"graded"_s << u"Label14"_s << middle;
    QTest::newRow("the panel's free surface") << u"panel"_s << u"Picture1"_s << QPointF(0.02, 0.97);
}

void TestApp::aTapActsAsAClick()
{
    QFETCH(QString, before);
    QFETCH(QString, target);
    QFETCH(QPointF, at);
    // What a pupil can tell apart after the touch: prompts, scroll bars, focus, marks,
    // the list, the help and the panel.
    const auto observed = [](const Window& window) {
        return QStringList {QString::number(window.script->prompts.size()),
            QString::number(window->HScroll1->value()), QString::number(window->HScroll2->value()),
            focusName(), marks(*window), window->verdict()->caption(),
            QString::number(window->List1->lineCount()),
            QString::number(window->List1->currentRow()),
            window->List1->isShown() ? u"list"_s : u"help"_s,
            window->Picture1->isShown() ? u"panel"_s : u"no panel"_s}
            .join(u" | "_s);
    };
    // The same window twice, one clicked, one tapped, through the window system.
    const auto play = [&](bool tap, QString* untouched) {
        Window window;
        if (!window.open())
            return u"the window did not open"_s;
        if (before == u"ready")
            window.prepare(35, 3);
        else
            window.start(35, 3);
        if (before == u"graded" || before == u"panel")
            window.finish();
        window.script->answers = {u"lapicero"_s};
        if (before == u"panel")
            QTest::mouseClick(window->verdict(), Qt::LeftButton);
        QWidget* widget = target.startsWith(u"Text")
            ? static_cast<QWidget*>(cellNamed(*window, target))
            : window->findChild<QWidget*>(target);
        const QPoint where = widget->mapTo(window.form.get(),
            QPoint(int(at.x() * widget->width()), int(at.y() * widget->height())));
        *untouched = observed(window);
        if (tap) {
            QTest::touchEvent(window->windowHandle(), touchScreen.get()).press(0, where);
            QTest::touchEvent(window->windowHandle(), touchScreen.get()).release(0, where);
        } else {
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, where);
        }
        return observed(window);
    };
    QString untouched;
    const QString clicked = play(false, &untouched);
    QVERIFY2(clicked != untouched, qPrintable(u"the click changed nothing: "_s + clicked));
    QCOMPARE(play(true, &untouched), clicked);
}

void TestApp::speaksThePreferredLanguage_data()
{
    // The system's setting, then the title, "Empezar", the pupil prompt, "BIEN" and "MAL".
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("texts");
    const QStringList spanish {u"Realiza la multiplicación"_s, u"Empezar"_s,
        u"Entra tu número y nombre"_s, u"BIEN"_s, u"MAL"_s};
    QTest::newRow("C") << u"LANG=C.UTF-8"_s << spanish;
    QTest::newRow("es_ES") << u"LANG=es_ES.UTF-8"_s << spanish;
    QTest::newRow("fr_FR") << u"LANG=fr_FR.UTF-8"_s << spanish;
    QTest::newRow("English, then Catalan")
        << u"LANGUAGE=en:ca"_s
        << QStringList {u"Fes la multiplicació"_s, u"Comença"_s,
               u"Introdueix el teu número i nom"_s, u"BÉ"_s, u"MAL"_s};
    QTest::newRow("ca_ES@valencia") << u"LANG=ca_ES.UTF-8@valencia"_s
                                    << QStringList {u"Fes la multiplicació"_s, u"Comença"_s,
                                           u"Introduïx el teu número i nom"_s, u"BÉ"_s, u"MAL"_s};
    QTest::newRow("gl_ES") << u"LC_MESSAGES=gl_ES.UTF-8"_s
                           << QStringList {u"Fai a multiplicación"_s, u"Comezar"_s,
                                  u"Escribe o teu número e nome"_s, u"BEN"_s, u"MAL"_s};
    QTest::newRow("eu_ES") << u"LANG=eu_ES.UTF-8"_s
                           << QStringList {u"Egin biderketa"_s, u"Hasi"_s,
                                  u"Idatzi zure zenbakia eta izena"_s, u"ONDO"_s, u"OKER"_s};
}

void TestApp::speaksThePreferredLanguage()
{
    QFETCH(QString, setting);
    const QByteArray variable = setting.section(u'=', 0, 0).toLatin1();
    qputenv(variable, setting.section(u'=', 1).toLatin1());
    const Translations translations(windowLanguage(preferredLanguages()));
    qunsetenv(variable);
    Window window;
    QVERIFY(window.open());
    window.start(35, 3);
    window->Timer1->setInterval(1); // the wrong verdict goes at once, in every language
    window.finish();
    const QString wrong = window->verdict()->caption();
    QTRY_VERIFY(window->verdict()->isHidden());
    fill(*window, {u"Text1(0):501"_s});
    window.finish();
    QTEST((QStringList {window->windowTitle(), window->Command1->text(),
              window.script->prompts.value(0).message, window->verdict()->caption(), wrong}),
        "texts");
    // The help names the buttons as they are captioned, and the verdict fits its label.
    for (const Button* button : {window->Command1, window->Command2})
        QVERIFY(window->Label17->caption().contains(u'(' + button->text() + u')'));
    QVERIFY(QFontMetrics(window->verdict()->font()).horizontalAdvance(wrong)
        <= window->verdict()->width());
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
