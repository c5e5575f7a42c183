#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <span>

namespace helixar {

// A language the window speaks: the code its translation is named by, and
// its name in itself, as a menu of languages shows it.
struct Language {
    const char* code;
    const char* name;
};

// English first: the design's own texts, spoken without a translation.
std::span<const Language> Languages();

// The language the desktop asks for, read as gettext reads it: LANGUAGE's
// list first, then LC_ALL, LC_MESSAGES or LANG, the first one set. In the C
// locale, or with none of them set, the window speaks English whatever
// LANGUAGE says. Gives a code of Languages(), "en" when none fits.
QString DesktopLanguage(const std::function<QByteArray(const char*)>& variable = qgetenv);

// At start-up: the language chosen last time, else the desktop's.
void StartLanguage();
// Switches every window at once and remembers the choice.
void ChooseLanguage(const QString& code);
QString CurrentLanguage();

// Calls apply now and again whenever the language changes, while owner lives.
void Retranslate(QObject* owner, std::function<void()> apply);

}  // namespace helixar
