/*
 * Finds the translation catalogues built into the program, installs those of one language and
 * takes them out again. The file names in the catalogue folder decide which languages exist, so a
 * new language needs no change here. Installed translators are kept in one shared list, through
 * which removeTranslations finds them; installing twice without removing in between adds to that
 * list.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Each layer of the program has a catalogue of its own per language: ":/i18n/<layer>_<lang>.qm".
const QString CatalogueFolder = QStringLiteral(":/i18n");

QList<QTranslator *> &installedCatalogues()
{
    static QList<QTranslator *> catalogues;
    return catalogues;
}

// The layers that have a catalogue in this language: for "de" the ending is "_de.qm", so
// "app_de.qm" gives "app".
QStringList catalogueNames(const QString &language)
{
    QStringList layers;
    const QString ending = QLatin1Char('_') + language + QStringLiteral(".qm");
    for (const QString &file : QDir(CatalogueFolder).entryList({ QStringLiteral("*.qm") })) {
        if (file.endsWith(ending)) {
            layers.append(file.chopped(ending.size()));
        }
    }
    return layers;
}

bool installCatalogue(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Qt tries the locale's names from the most exact to the most general: for de_AT a catalogue
    // "app_de.qm" is found when there is no "app_de_AT.qm".
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installedCatalogues().append(translator);
    return true;
}

} // namespace

QStringList programLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(CatalogueFolder).entryList({ QStringLiteral("app_*.qm") })) {
        // "app_de.qm" loses "app_" in front and ".qm" behind, which leaves "de".
        languages.append(file.mid(4).chopped(3));
    }
    return languages;
}

QLocale programLocale(const QString &language)
{
    if (language.isEmpty()) {
        return QLocale::system();
    }
    return QLocale(language);
}

QString installTranslations(const QLocale &locale, bool chosen)
{
    // Comes before the check for a catalogue, so a chosen locale shapes dates and numbers even
    // when the texts stay English.
    if (chosen) {
        QLocale::setDefault(locale);
    }
    const QString language = QLocale::languageToCode(locale.language());
    if (!programLanguages().contains(language)) {
        return QStringLiteral("en");
    }
    for (const QString &layer : catalogueNames(language)) {
        installCatalogue(locale, layer, CatalogueFolder);
    }
    // Qt's own texts: the buttons of message boxes, the file and print dialogs.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The result is not looked at: without a qtbase catalogue Qt's own texts stay English beside
    // the translated program.
    installCatalogue(locale, QStringLiteral("qtbase"), qtFolder);
    return language;
}

void removeTranslations()
{
    for (QTranslator *translator : std::as_const(installedCatalogues())) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installedCatalogues().clear();
}
