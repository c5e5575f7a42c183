#pragma once

#include <QObject>

class QMenu;

namespace helixar {

// "Language" at the end of a menu: a submenu of the languages, each by its
// own name, that switches the window at once, also during a run.
class LanguageMenu : public QObject {
    Q_OBJECT

public:
    explicit LanguageMenu(QMenu* menu);
};

}  // namespace helixar
