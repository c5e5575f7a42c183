/*
 * Gives Qt's accessibility layer its own descriptions of widgets and menu actions that a screen
 * reader would otherwise speak poorly. InstallAccessibleRoles registers RoleFor as a factory; when
 * Qt needs an interface for an object, RoleFor picks a matching class or returns null, which
 * leaves the object to Qt's usual handling. The interfaces hold no copy of a value or text: each
 * query reads the live widget or action, and changes asked for by a reader are passed on to it.
 * QuietClosedList stands apart from these and filters events on a combo box's popup list.
 */
#include "accessible_roles.h"

#include "announcer.h"
#include "field_slider.h"
#include "picture_box.h"
#include "spoken_formulas.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace helixar {

namespace {

// Spoken by its name and description when it takes the focus.
class PictureAccessible : public QAccessibleWidget {
public:
    // Only the role is special here. Name and description come from QAccessibleWidget, which reads
    // the ones set on the widget.
    explicit PictureAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

// A screen reader speaks a spin button's text at every step ("0.11 tesla"),
// a slider's number only. The value is the field itself, not the position.
class FieldSliderAccessible : public QAccessibleWidget,
                              public QAccessibleValueInterface,
                              public QAccessibleTextInterface {
public:
    explicit FieldSliderAccessible(FieldSlider* slider)
        : QAccessibleWidget(slider, QAccessible::SpinBox) {}

    // Each interface is a separate base with its own address inside the object, so the cast must
    // come before the pointer turns into void*. Returning a bare this would hand the caller the
    // wrong base. Other types go to QAccessibleWidget, which keeps what it offers itself.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return spoken();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return double(FieldSlider::FieldAt(slider()->value())); }
    QVariant minimumValue() const override { return double(FieldSlider::FieldAt(slider()->minimum())); }
    QVariant maximumValue() const override { return double(FieldSlider::FieldAt(slider()->maximum())); }
    // The average step: the span of the field shared out over the positions. A field from 0 to 3
    // over positions 0 to 300 gives 0.01, even if single steps differ.
    QVariant minimumStepSize() const override {
        return (maximumValue().toDouble() - minimumValue().toDouble()) /
               (slider()->maximum() - slider()->minimum());
    }
    // Tries every position, so it needs no inverse of FieldAt and no even spacing. The comparison
    // is strict, so on a tie the lower position stays: with fields 1, 2 and 4 and a wanted 3, the
    // position of 2 is kept. A value beyond the range ends at the position whose field comes
    // closest.
    void setCurrentValue(const QVariant& value) override {
        // The position whose field lies nearest.
        const double wanted = value.toDouble();
        int best = slider()->minimum();
        for (int p = slider()->minimum(); p <= slider()->maximum(); ++p)
            if (std::abs(FieldSlider::FieldAt(p) - wanted) <
                std::abs(FieldSlider::FieldAt(best) - wanted))
                best = p;
        slider()->setValue(best);
    }

    // The text is read only: no caret, no selection.
    QString text(int start, int end) const override { return spoken().mid(start, end - start); }
    int characterCount() const override { return int(spoken().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No formatting is reported: one run with empty attributes covers the whole text, whatever
    // offset was asked for.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    FieldSlider* slider() const { return static_cast<FieldSlider*>(widget()); }
    // The one source of the spoken text. The value, the character count and the substrings all
    // come from it, so offsets agree with what is read out.
    QString spoken() const { return FieldSlider::SpokenField(FieldSlider::FieldAt(slider()->value())); }
};

// A spin box whose text is read with its units in words. The spoken text
// starts with the shown number, so the caret keeps its place in it.
class SpokenSpinBoxAccessible : public QAccessibleWidget,
                                public QAccessibleValueInterface,
                                public QAccessibleTextInterface {
public:
    explicit SpokenSpinBoxAccessible(QAbstractSpinBox* box)
        : QAccessibleWidget(box, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return spoken();
        return QAccessibleWidget::text(t);
    }

    // QAbstractSpinBox has no value of its own; QSpinBox and QDoubleSpinBox each declare these
    // four as properties. Reading by name serves both and keeps the int or double type. A box
    // without such a property yields an invalid QVariant.
    QVariant currentValue() const override { return number("value"); }
    QVariant minimumValue() const override { return number("minimum"); }
    QVariant maximumValue() const override { return number("maximum"); }
    QVariant minimumStepSize() const override { return number("singleStep"); }
    // Unlike reading, writing needs the concrete type, so that whole numbers go in as int. A box
    // of neither kind is left unchanged.
    void setCurrentValue(const QVariant& value) override {
        if (auto* whole = qobject_cast<QSpinBox*>(box()))
            whole->setValue(value.toInt());
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(box()))
            real->setValue(value.toDouble());
    }

    QString text(int start, int end) const override { return spoken().mid(start, end - start); }
    int characterCount() const override { return int(spoken().size()); }
    // The caret belongs to the shown text, which can be longer than the spoken one, so it is held
    // to the spoken length.
    int cursorPosition() const override { return std::min(edit()->cursorPosition(), characterCount()); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    // QLineEdit gives -1 as the start when nothing is selected, and this is reported as 0, 0. The
    // end is held to the spoken length: 2 to 9 shown, with 7 spoken characters, becomes 2 to 7.
    void selection(int, int* start, int* end) const override {
        *start = edit()->selectionStart();
        *end = *start < 0 ? -1 : std::min(edit()->selectionEnd(), characterCount());
        if (*start < 0) *start = *end = 0;
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // A line edit has a single selection, so adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    // QLineEdit takes a start and a length, not an end: 2 to 5 becomes setSelection(2, 3).
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QAbstractSpinBox* box() const { return static_cast<QAbstractSpinBox*>(widget()); }
    // QAbstractSpinBox::lineEdit() is protected, so the editor is looked up as a child. The
    // callers use the result unchecked and rely on the box having one.
    QLineEdit* edit() const { return box()->findChild<QLineEdit*>(); }
    QVariant number(const char* property) const { return box()->property(property); }
    // The box's text() includes its prefix and suffix, so a unit shown as a suffix reaches
    // Spoken() too.
    QString spoken() const { return SpokenFormulas::Spoken(box()->text()); }
};

// Spoken whenever it is shown, wherever the focus is.
class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<Announcement*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// An item of a popup menu, as Qt's own, with the name it is spoken by.
class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit SpokenMenuItem(QAction* action) : action_(action) {}

    // The action is held by a QPointer and can vanish while this object lives on. It then counts
    // as invalid, as it does when the action sits in no menu.
    bool isValid() const override { return action_ && menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu() ? menu()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    // actionGeometry is relative to the menu, while accessibility wants screen coordinates. An
    // item at (4, 30) in a menu at (100, 200) is reported at (104, 230), its size unchanged.
    QRect rect() const override {
        QMenu* m = menu();
        if (!m) return {};
        const QRect r = m->actionGeometry(action_);
        return QRect(m->mapToGlobal(r.topLeft()), r.size());
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return action_->property(kSpokenNameProperty).toString();
        if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* m = menu();
        s.invisible = !m || !m->isVisible() || !action_->isVisible();
        s.focusable = true;
        // The item is no widget and cannot hold the focus itself, so the menu's highlighted action
        // stands for it.
        s.focused = m && m->activeAction() == action_;
        s.disabled = !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_->isEnabled()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return {action_->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    // An action may also belong to toolbars or other widgets; these are skipped. If it is in
    // several menus, the first one found decides parent, position and visibility.
    QMenu* menu() const {
        if (!action_) return nullptr;
        for (QObject* o : action_->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) return m;
        return nullptr;
    }

    QPointer<QAction> action_;
};

// Qt calls this with the object's own class name, then with those of its base classes, until an
// interface comes back. Comparing names therefore also catches subclasses, and makes the static
// casts valid. Qt keeps and owns the interface it gets, so the properties tested here must be set
// before the object is first queried.
QAccessibleInterface* RoleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new PictureAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(FieldSlider::staticMetaObject.className()))
        return new FieldSliderAccessible(static_cast<FieldSlider*>(object));
    // Spin boxes are matched by cast, whatever class name is being tried, but only those marked
    // with the property; the others keep Qt's interface.
    if (auto* box = qobject_cast<QAbstractSpinBox*>(object);
        box && box->property(kSpokenUnitsProperty).toBool())
        return new SpokenSpinBoxAccessible(box);
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    // isValid() asks whether the property was set at all, so a menu item without a spoken name
    // stays with Qt's own class.
    if (auto* action = qobject_cast<QAction*>(object); action && className == QLatin1String("QAction") &&
                                                       action->property(kSpokenNameProperty).isValid())
        return new SpokenMenuItem(action);
    return nullptr;
}

// Qt tells the bus of a widget's change of state as the widget handles it;
// the state itself changes all the same, and a hidden list is drawn afresh
// when it opens.
class ClosedListFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the event here, before the widget handles it. That happens only for
    // EnabledChange on a widget not visible at that moment; once the list is open, the change goes
    // through as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            const auto* w = qobject_cast<QWidget*>(watched);
            return w && !w->isVisible();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Call this after the view is in place: only widgets that exist now get the filter, not ones added
// later.
void QuietClosedList(QComboBox& box) {
    QWidget* list = box.view()->window();
    // If the view shares the box's window there is no separate popup, and the filter would land on
    // that whole window.
    if (list == box.window()) return;
    // The box owns the filter, which lives as long as the box; Qt drops a destroyed filter from
    // the objects it watched.
    auto* filter = new ClosedListFilter(&box);
    list->installEventFilter(filter);
    // findChildren goes through all levels but leaves out the list itself, hence the separate
    // install above.
    for (QWidget* w : list->findChildren<QWidget*>()) w->installEventFilter(filter);
}

// The lambda runs while the static is initialised, so on the first call only; later calls do
// nothing. Call it before the first accessibility query, since interfaces Qt has already made are
// not replaced.
void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(RoleFor);
        return true;
    }();
    (void)installed;
}

}  // namespace helixar
