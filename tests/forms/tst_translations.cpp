// Glosk in the user's language, as the environment's locale (LC_ALL) gives it: its own texts from
// its translations and Qt's from Qt's, German, French, or else the design's English exactly. Run
// once for each language, by CTest.

#include "fixtures.h"
#include "forms/about.h"
#include "forms/main.h"
#include "widgets/application.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// What a user of the language reads.
struct Texts
{
    QString missingList;
    QString copy;
    QString searchHint;
    QString lineEditUndo;
    QString helpStart;
};

static Texts expectedTexts()
{
    switch (QLocale::system().language()) {
    case QLocale::German:
        return {u"GLOSK.DAT fehlt"_s, u"Kopieren"_s, u"Akronym eingeben und ENTER drücken"_s,
                u"&Rückgängig"_s, u" Geben Sie das Akronym oder seinen Anfang ein"_s};
    case QLocale::French:
        return {u"GLOSK.DAT est introuvable"_s, u"Copier"_s, u"Saisissez l'acronyme, puis Entrée"_s,
                u"&Annuler"_s, u" Tapez l'acronyme, ou son début, et appuyez sur Entrée."_s};
    default:
        return {u"GLOSK.DAT is missing"_s, u"Copy"_s, u"Enter acronym and press ENTER"_s,
                u"&Undo"_s, u" Typ (part of) the acronym and press ENTER."_s};
    }
}

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void theWindowSpeaksTheLanguage();
    void theDialogSpeaksTheLanguage();
    void everyHintFitsItsPanel();
};

// With no list: the status bar and the grid say it is missing.
void TranslationsTest::theWindowSpeaksTheLanguage()
{
    const Texts texts = expectedTexts();
    removeTestDataFile();
    const auto form = createFormMain();
    QCOMPARE(form->findChild<StatusBar *>("StatusBar1")->panelText(1), texts.missingList);
    const auto *grid = form->findChild<StringGrid *>("SG");
    QCOMPARE(grid->cell(1, 0), texts.missingList);
    QCOMPARE(grid->actions().constFirst()->text(), texts.copy);
    auto *edit = form->findChild<QLineEdit *>("Edit1");
    QCOMPARE(edit->statusTip(), texts.searchHint);
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QCOMPARE(menu->actions().constFirst()->text().section(u'\t', 0, 0), texts.lineEditUndo);
}

void TranslationsTest::theDialogSpeaksTheLanguage()
{
    TFormAbout dialog;
    const QString help = dialog.findChild<QPlainTextEdit *>("Memo1")->toPlainText();
    QVERIFY2(help.startsWith(expectedTexts().helpStart), qPrintable(help));
}

// Each control's hint shows whole in status panel 0, whose width the design sets, in the window's
// font: the space a framed label gives its text is less its frame, margins and indent (half an
// "x" beside a frame).
void TranslationsTest::everyHintFitsItsPanel()
{
    const auto form = createFormMain();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const auto *panel = form->findChild<StatusBar *>("StatusBar1")->findChild<QLabel *>();
    const QFontMetrics metrics(panel->font());
    const int room
            = panel->contentsRect().width() - 2 * panel->margin()
              - (panel->indent() >= 0 ? panel->indent() : metrics.horizontalAdvance(u'x') / 2);
    int hints = 0;
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        const QString hint = control->statusTip();
        if (hint.isEmpty())
            continue;
        ++hints;
        const int width = metrics.horizontalAdvance(hint);
        QVERIFY2(width <= room,
                 qPrintable(u"%1's hint \"%2\" is %3 pixels wide, the panel has room for %4"_s.arg(
                         control->objectName(), hint, QString::number(width),
                         QString::number(room))));
    }
    QCOMPARE(hints, 3);
}

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
