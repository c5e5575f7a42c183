#pragma once

class QComboBox;

namespace helixar {

// Gives screen readers the roles Qt cannot guess for the window's own
// controls: the picture is a graphic, the field slider a value in tesla,
// the announcements a notification. Installed once; later calls do nothing.
void InstallAccessibleRoles();

// A menu's action with this property set is heard by it instead of its text,
// which may hold signs a speech engine misreads (µs).
inline constexpr char kSpokenNameProperty[] = "spokenName";

// A spin box with this property set is heard with its text as a teacher
// reads it ("5000 volts"), its shown text ("5000 V") unchanged. Set it
// before the box is first shown.
inline constexpr char kSpokenUnitsProperty[] = "spokenUnits";

// Keeps the box's closed list from telling screen readers each time the box
// is turned off or on: its frame, list and scroll bars are a dozen objects
// that no one can reach while it is closed, and the box's own change is
// told as before. A burst of them made Orca drop the run's notices.
void QuietClosedList(QComboBox& box);

}  // namespace helixar
