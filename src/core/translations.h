#pragma once

class QCoreApplication;

// Glosk's texts, and Qt's own with them, in the first of the user's languages that Glosk speaks;
// English, the texts' own language, when none comes before it or a translation cannot be read.
// Glosk's come from the program's resources (:/i18n/glosk_<language>.qm).
void loadTranslations(QCoreApplication &application);
