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
        return {u"GLOSK.DAT fehlt"_s, u"Kopieren"_s,
                u"Akronym eingeben und die Eingabetaste drücken"_s, u"&Rückgängig"_s,
                u" Geben Sie das Akronym oder seinen Anfang ein"_s};
    case QLocale::French:
        return {u"GLOSK.DAT est introuvable"_s, u"Copier"_s,
                u"Saisissez un acronyme et appuyez sur Entrée"_s, u"&Annuler"_s,
                u" Tapez l'acronyme, ou son début, et appuyez sur Entrée."_s};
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

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
