<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AcronymFinder</name>
    <message>
        <source>Find acronym</source>
        <translation>Akronym suchen</translation>
    </message>
    <message>
        <source>Enter acronym and press ENTER</source>
        <translation>Akronym eingeben und ENTER drücken</translation>
    </message>
    <message>
        <source>Acronyms</source>
        <translation>Akronyme</translation>
    </message>
</context>
<context>
    <name>AppError</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Aufruf: %1 [--help] [--version] [--look-up-selection]
Glosk findet die Bedeutung von Akronymen. Es zeigt seine Liste der Akronyme in
einem Fenster: die ersten Buchstaben eines Akronyms eingeben und Enter drücken
wählt das nächste, das mit ihnen beginnt.

Es zeigt jede Datei %2 aus diesen Ordnern, eine nach der anderen, und nach
der eigenen des Benutzers die Listen, die %3 je in einer Zeile nennt;
die Beispiele nur, wenn es keine andere Liste gibt:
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
In einem Terminal gibt glosk-lookup TEXT... die Akronyme aus, die mit TEXT
beginnen.

      --look-up-selection  den zuletzt in einem Programm markierten Text
                           nachschlagen: das Fenster kommt mit seiner Zeile
                           nach vorn
      --help               diese Hilfe zeigen und beenden
      --version            die Version zeigen und beenden
</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Not enough memory to read file %1</source>
        <translation>Nicht genug Arbeitsspeicher, um die Datei %1 zu lesen</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>File %1 kept changing while it was read</source>
        <translation>Die Datei %1 hat sich während des Lesens immer wieder geändert</translation>
    </message>
    <message>
        <source>Datafile: </source>
        <translation>Datendatei: </translation>
    </message>
    <message>
        <source>GLOSK.DAT is missing</source>
        <translation>GLOSK.DAT fehlt</translation>
    </message>
    <message>
        <source>You can download this file</source>
        <translation>Sie können diese Datei von der</translation>
    </message>
    <message>
        <source>from the Korvalheim-site</source>
        <translation>Korvalheim-Website herunterladen</translation>
    </message>
    <message>
        <source>(click the INFO button above)</source>
        <translation>(oben auf die Schaltfläche INFO klicken)</translation>
    </message>
    <message>
        <source>File %1 has more than %2 lines</source>
        <translation>Die Datei %1 hat mehr als %2 Zeilen</translation>
    </message>
    <message>
        <source>No %1 in these folders:</source>
        <translation>Keine Datei %1 in diesen Ordnern:</translation>
    </message>
    <message>
        <source>File %1 is missing</source>
        <translation>Datei %1 fehlt</translation>
    </message>
    <message>
        <source>%1 (rows: %2, %3)</source>
        <translation>%1 (Zeilen: %2, %3)</translation>
    </message>
    <message>
        <source>%1, a list is missing</source>
        <translation>%1, eine Liste fehlt</translation>
    </message>
</context>
<context>
    <name>Lookup</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>»%1 --help« gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>cannot write the rows</source>
        <translation>die Zeilen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no TEXT to look up</source>
        <translation>kein TEXT zum Nachschlagen</translation>
    </message>
    <message>
        <source>nothing for %1</source>
        <translation>nichts für %1</translation>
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
        <translation>Aufruf: %1 [OPTION]... TEXT...
Gibt die Akronyme aus Glosks Listen aus, die mit einem TEXT beginnen, mit
ihren Bedeutungen, in der Reihenfolge der Listen: die Buchstaben a bis z in
beiden Schreibweisen, jedes andere Zeichen, wie es ist. Zeilen ohne &quot;;&quot;
werden ausgelassen.

      --exact     nur die Akronyme ausgeben, die ein ganzer TEXT sind
      --meaning   stattdessen die Zeilen ausgeben, deren Bedeutung jedes
                  Wort der TEXTe am Anfang eines ihrer Wörter enthält
  -q, --quiet     nichts ausgeben: der Rückgabewert sagt, was gefunden wurde
      --with-list vor jeder Zeile ihre Liste ausgeben
      --which     ausgeben, wo jede Liste liegt und von wann sie ist, oder
                  warum es keine gibt, und beenden
  -h, --help      diese Hilfe zeigen und beenden
      --version   die Version zeigen und beenden

In einem Terminal stehen Akronym und Bedeutung bündig untereinander, und
Steuerzeichen erscheinen als ^X; in eine Pipe oder Datei ist jede Zeile
AKRONYM, ein Tabulator und BEDEUTUNG. Jeder TEXT, der nichts fand, während
ein anderer Zeilen fand, wird in der Standardfehlerausgabe genannt.
Die Listen sind die, die Glosk zeigt, wenn es aus dem Menü gestartet wird:
die neben ihm, die eigene des Benutzers, die in der Listendatei des Benutzers
je in einer Zeile genannten und die des Systems.
Rückgabewert: 0, wenn eine Zeile gefunden wurde, 1, wenn keine, 2 bei einem
Fehler; eine Liste, die sich nicht lesen lässt, wird in der
Standardfehlerausgabe genannt.
</translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>StringGridModel</name>
    <message>
        <source>Acronym</source>
        <translation>Akronym</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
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
        <translation>Copyright (c) 2026 die Glosk-Entwickler</translation>
    </message>
    <message>
        <source>Find the meaning of acronyms</source>
        <translation>Findet die Bedeutung von Akronymen</translation>
    </message>
    <message>
        <source>The newest list of acronyms and news of this program are on the Glosk website:</source>
        <translation>Die neueste Liste der Akronyme und Neues zu diesem Programm gibt es auf der Glosk-Website:</translation>
    </message>
    <message>
        <source>Usage notes</source>
        <translation>Hinweise zur Bedienung</translation>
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
        <translation> Geben Sie das Akronym oder seinen Anfang ein und drücken Sie die
 Eingabetaste. Groß- und Kleinschreibung spielen keine Rolle.

 Mit jeder Eingabetaste springt die Liste zur nächsten Zeile, die mit
 Ihrem Suchbegriff beginnt.

___________________________________________________________
 Die Datei GLOSK.DAT enthält die Liste der Akronyme. Sie muss im selben
 Ordner liegen wie das Programm GLOSK.EXE.
 Die neueste Fassung von GLOSK.DAT gibt es auf der Korvalheim-Website
 im Bereich DOWNLOADS, als Datei GLOSKDATx.ZIP.</translation>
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
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>This desktop has no web browser to open the website with. Its address is:

%1</source>
        <translation>Auf diesem Desktop gibt es keinen Webbrowser, der die Website öffnen könnte. Ihre Adresse lautet:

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
        <translation>Über GLOSK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So bedienen Sie dieses Programm</translation>
    </message>
    <message>
        <source>GLOSK.DAT is missing</source>
        <translation>GLOSK.DAT fehlt</translation>
    </message>
</context>
</TS>
