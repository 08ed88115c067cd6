#pragma once

#include <QLocale>
#include <QString>

// The languages the program speaks besides English, as their ISO 639 codes.
QStringList programLanguages();

// The locale the program speaks: the one named by `language` (an ISO 639 code such as "de",
// or a locale name such as "da_DK") when given, else the system's. English is the fallback
// for a language the program has no catalogue for.
QLocale programLocale(const QString &language);

// Installs the program's catalogues and Qt's own (its dialogs and buttons) for `locale` into
// the running application, and makes the locale the default for dates and numbers when it
// was chosen rather than the system's. Catalogues of a language the program lacks are left
// out, so the texts stay English. Returns the language installed ("en" when none was).
QString installTranslations(const QLocale &locale, bool chosen);
// Takes out the catalogues installTranslations put in, so that the texts are English again.
void removeTranslations();
