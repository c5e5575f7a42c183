#include "language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace helixar {

namespace {

constexpr Language kLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
    {"zh_CN", "简体中文"},
};

constexpr const char* kSettingsKey = "language";

QSettings Remembered() { return QSettings(QStringLiteral("helixar"), QStringLiteral("helixar")); }

bool Spoken(const QString& code) {
    return std::any_of(std::begin(kLanguages), std::end(kLanguages),
                       [&](const Language& l) { return code == QLatin1String(l.code); });
}

// A locale name as gettext has it, language[_territory][.codeset][@modifier],
// to one of ours: the exact one, else the language's own. Portuguese of any
// country reads the Brazilian texts; Chinese only the simplified script's.
QString Match(const QString& locale) {
    const QString name = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (Spoken(name)) return name;
    if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");
    if (language == QLatin1String("zh")) {
        const QString territory = name.section(QLatin1Char('_'), 1);
        return territory.isEmpty() || territory == QLatin1String("SG") ? QStringLiteral("zh_CN")
                                                                       : QString();
    }
    return Spoken(language) ? language : QString();
}

QString current = QStringLiteral("en");

QTranslator* Translator(const char* name) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QLatin1String(name));
    return translator;
}

// Numbers in the language spoken: the desktop's own format for its own
// language (its territory, its choices), else the language's. Before the
// texts change, so that they are made with it.
void FormatNumbers(const QString& code) {
    QLocale::setDefault(code == DesktopLanguage() ? QLocale::system() : QLocale(code));
    // Widgets keep the locale they were made with unless asked again.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->testAttribute(Qt::WA_SetLocale)) window->unsetLocale();
}

void Speak(const QString& code) {
    static QTranslator* const own = Translator("helixar");
    static QTranslator* const qt = Translator("qtbase");
    FormatNumbers(code);
    QCoreApplication::removeTranslator(own);
    QCoreApplication::removeTranslator(qt);
    current = code;
    if (code == QLatin1String("en")) return;
    // Qt's own texts (the scroll bar's menu, the buttons of a message) in
    // the same language, from the system's Qt translations.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    if (own->load(QStringLiteral(":/i18n/helixar_") + code)) QCoreApplication::installTranslator(own);
}

// Relays the application's language changes to one piece of text.
class Retranslator : public QObject {
public:
    Retranslator(QObject* owner, std::function<void()> apply)
        : QObject(owner), apply_(std::move(apply)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) apply_();
        return false;
    }

private:
    std::function<void()> apply_;
};

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

QString DesktopLanguage(const std::function<QByteArray(const char*)>& variable) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(variable(name));
        if (!locale.isEmpty()) break;
    }
    const bool c = locale.isEmpty() || locale == QLatin1String("C") ||
                   locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX");
    if (c) return QStringLiteral("en");
    QStringList wanted =
        QString::fromLocal8Bit(variable("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted << locale;
    for (const QString& entry : std::as_const(wanted)) {
        const QString code = Match(entry);
        if (!code.isEmpty()) return code;
    }
    return QStringLiteral("en");
}

void StartLanguage() {
    const QString chosen = Remembered().value(QLatin1String(kSettingsKey)).toString();
    Speak(Spoken(chosen) ? chosen : DesktopLanguage());
}

void ChooseLanguage(const QString& code) {
    if (!Spoken(code)) return;
    Remembered().setValue(QLatin1String(kSettingsKey), code);
    if (code != current) Speak(code);
}

QString CurrentLanguage() { return current; }

void Retranslate(QObject* owner, std::function<void()> apply) {
    apply();
    new Retranslator(owner, std::move(apply));
}

}  // namespace helixar
