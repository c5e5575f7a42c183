/*
 * Adds a submenu of checkable languages to a menu. Choosing one hands its code to ChooseLanguage,
 * and the language change that follows sets the submenu's title and check mark anew.
 */
#include "language_menu.h"

#include "language.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace helixar {

LanguageMenu::LanguageMenu(QMenu* menu) : QObject(menu) {
    menu->addSeparator();
    QMenu* languages = menu->addMenu(QString());
    languages->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(this);
    for (const Language& language : Languages()) {
        const QString code = QLatin1String(language.code);
        QAction* item = languages->addAction(QString::fromUtf8(language.name));
        item->setObjectName(QStringLiteral("language_") + code);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [code] { ChooseLanguage(code); });
    }
    // Retranslate also calls this at once, which gives the submenu, added without a title, its
    // first one and checks the current language.
    Retranslate(this, [languages, group] {
        languages->setTitle(tr("Language"));
        for (QAction* item : group->actions())
            item->setChecked(item->objectName() == QStringLiteral("language_") + CurrentLanguage());
    });
}

}  // namespace helixar
