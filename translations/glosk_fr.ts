<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AcronymFinder</name>
    <message>
        <source>Find acronym</source>
        <translation>Rechercher un acronyme</translation>
    </message>
    <message>
        <source>Enter acronym and press ENTER</source>
        <translation>Saisissez l&apos;acronyme, puis Entrée</translation>
    </message>
    <message>
        <source>Acronyms</source>
        <translation>Acronymes</translation>
    </message>
</context>
<context>
    <name>AppError</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help] [--version] [--look-up-selection]
Glosk finds the meaning of acronyms. It shows its list of acronyms in a window:
type the start of an acronym and press Enter to select the next one that
begins with it.

It shows each %2 found in these folders, one after another, and after the
user&apos;s own the lists named a line each in %3; the samples only when there
is no other list:
</source>
        <translation>Usage&#xa0;: %1 [--help] [--version] [--look-up-selection]
Glosk trouve la signification des acronymes. Il affiche sa liste d&apos;acronymes
dans une fenêtre&#xa0;: tapez le début d&apos;un acronyme et appuyez sur Entrée pour
sélectionner le suivant qui commence ainsi.

Il affiche chaque fichier %2 trouvé dans ces dossiers, l&apos;un après l&apos;autre,
et après celui de l&apos;utilisateur les listes que %3 nomme, une par ligne&#xa0;;
les exemples seulement s&apos;il n&apos;y a pas d&apos;autre liste&#xa0;:
</translation>
    </message>
    <message>
        <source>
In a terminal, glosk-lookup TEXT... prints the acronyms that begin with TEXT.

      --look-up-selection  look up the text last selected in any program:
                           the window comes forward with its row
      --help               show this help and end
      --version            show the version and end
</source>
        <translation>
Dans un terminal, glosk-lookup TEXTE... affiche les acronymes qui commencent
par TEXTE.

      --look-up-selection  rechercher le texte sélectionné en dernier dans un
                           programme&#xa0;: la fenêtre passe devant avec sa ligne
      --help               afficher cette aide et terminer
      --version            afficher la version et terminer
</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Not enough memory to read file %1</source>
        <translation>Mémoire insuffisante pour lire le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>File %1 kept changing while it was read</source>
        <translation>Le fichier %1 n&apos;a cessé de changer pendant sa lecture</translation>
    </message>
    <message>
        <source>Datafile: </source>
        <translation>Fichier de données&#xa0;: </translation>
    </message>
    <message>
        <source>GLOSK.DAT is missing</source>
        <translation>GLOSK.DAT est introuvable</translation>
    </message>
    <message>
        <source>You can download this file</source>
        <translation>Vous pouvez télécharger ce fichier</translation>
    </message>
    <message>
        <source>from the Korvalheim-site</source>
        <translation>sur le site de Korvalheim</translation>
    </message>
    <message>
        <source>(click the INFO button above)</source>
        <translation>(cliquez sur le bouton INFO ci-dessus)</translation>
    </message>
    <message>
        <source>File %1 has more than %2 lines</source>
        <translation>Le fichier %1 compte plus de %2 lignes</translation>
    </message>
    <message>
        <source>No %1 in these folders:</source>
        <translation>Aucun fichier %1 dans ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>File %1 is missing</source>
        <translation>Le fichier %1 est absent</translation>
    </message>
    <message>
        <source>%1 (rows: %2, %3)</source>
        <translation>%1 (lignes : %2, %3)</translation>
    </message>
    <message>
        <source>%1, a list is missing</source>
        <translation>%1, une liste manque</translation>
    </message>
</context>
<context>
    <name>Lookup</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>cannot write the rows</source>
        <translation>impossible d&apos;écrire les lignes</translation>
    </message>
    <message>
        <source>no TEXT to look up</source>
        <translation>aucun TEXTE à rechercher</translation>
    </message>
    <message>
        <source>nothing for %1</source>
        <translation>rien pour %1</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... TEXT...
Prints the acronyms of Glosk&apos;s lists that begin with a TEXT, with their
meanings, in the lists&apos; order: the letters a to z in either case, every
other character as it is. Rows without &quot;;&quot; are left out.

      --exact     print only the acronyms that are a whole TEXT
      --meaning   print the rows whose meaning holds each word of the
                  TEXTs at the start of one of its words, instead
  -q, --quiet     print nothing: the exit status tells what was found
      --with-list print each row&apos;s list before it
      --which     print where each list is and its date, or why there is
                  none, and end
  -h, --help      show this help and end
      --version   show the version and end

To a terminal, each acronym and its meaning are aligned, and control
characters are shown as ^X; to a pipe or a file, each row is ACRONYM, a
tab and MEANING. Each TEXT that found nothing while another found rows is
named on standard error.
The lists are those Glosk shows when started from the menu: the one
beside it, the user&apos;s own, those named a line each in the user&apos;s file of
lists, and the system&apos;s.
Exit status: 0 when a row was found, 1 when none was, 2 on an error; a
list that cannot be read is named on standard error.
</source>
        <translation>Usage : %1 [OPTION]... TEXTE...
Affiche les acronymes des listes de Glosk qui commencent par un TEXTE, avec
leur signification, dans l&apos;ordre des listes : les lettres a à z dans les
deux casses, tout autre caractère tel quel. Les lignes sans « ; » sont omises.

      --exact     n&apos;afficher que les acronymes qui sont un TEXTE entier
      --meaning   afficher plutôt les lignes dont la signification contient
                  chaque mot des TEXTES au début d&apos;un de ses mots
  -q, --quiet     ne rien afficher : le code de retour dit ce qui a été trouvé
      --with-list afficher avant chaque ligne sa liste
      --which     afficher où est chaque liste et sa date, ou pourquoi il n&apos;y
                  en a pas, et terminer
  -h, --help      afficher cette aide et terminer
      --version   afficher la version et terminer

Dans un terminal, acronymes et significations sont alignés, et les caractères
de contrôle s&apos;affichent comme ^X ; vers un tube ou un fichier, chaque ligne
est ACRONYME, une tabulation et SIGNIFICATION. Chaque TEXTE qui n&apos;a rien
trouvé alors qu&apos;un autre a trouvé des lignes est nommé sur la sortie d&apos;erreur.
Les listes sont celles que Glosk montre quand il est lancé depuis le menu :
celle à côté de lui, celle de l&apos;utilisateur, celles que le fichier de listes
de l&apos;utilisateur nomme, une par ligne, et celles du système.
Code de retour : 0 si une ligne a été trouvée, 1 si aucune, 2 en cas d&apos;erreur ;
une liste qui ne peut être lue est nommée sur la sortie d&apos;erreur.
</translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>StringGridModel</name>
    <message>
        <source>Acronym</source>
        <translation>Acronyme</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Glosk developers</source>
        <translation>Copyright (c) 2026 les développeurs de Glosk</translation>
    </message>
    <message>
        <source>Find the meaning of acronyms</source>
        <translation>Trouve la signification des acronymes</translation>
    </message>
    <message>
        <source>The newest list of acronyms and news of this program are on the Glosk website:</source>
        <translation>La liste d&apos;acronymes la plus récente et les nouvelles de ce programme sont sur le site de Glosk&#xa0;:</translation>
    </message>
    <message>
        <source>Usage notes</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source> Typ (part of) the acronym and press ENTER.
 The search function is not case-sensitive.

 Each time you press ENTER, the list jumps to the next line that starts with  
 you searh criterium.

___________________________________________________________
 The file GLOSK.DAT contains the list with acronyms. This file must reside 
 in the same directory as the executable GLOSK.EXE. 
 The newest version of GLOSK.DAT can be found at  the Korvalheim-website
  in the section DOWNLOADS, as file GLOSKDATx.ZIP. </source>
        <translation> Tapez l&apos;acronyme, ou son début, et appuyez sur Entrée.
 La recherche ne distingue pas les majuscules des minuscules.

 À chaque appui sur Entrée, la liste passe à la ligne suivante qui
 commence par votre texte.

___________________________________________________________
 Le fichier GLOSK.DAT contient la liste des acronymes. Il doit se trouver
 dans le même dossier que le programme GLOSK.EXE.
 La dernière version de GLOSK.DAT se trouve sur le site de Korvalheim,
 rubrique DOWNLOADS, sous le nom GLOSKDATx.ZIP.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>This desktop has no web browser to open the website with. Its address is:

%1</source>
        <translation>Ce bureau n&apos;a aucun navigateur web pour ouvrir le site. Son adresse est&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About GLOSK</source>
        <translation>À propos de GLOSK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Comment utiliser ce programme</translation>
    </message>
    <message>
        <source>GLOSK.DAT is missing</source>
        <translation>GLOSK.DAT est introuvable</translation>
    </message>
</context>
</TS>
