#pragma once

#include "lab_apparatus.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace helixar {

class EntryBox;
class LabHost;

// The lab's apparatus beyond the particle and the voltage: the field B from
// the slider or typed, the gap d and the dees' radius R. A value that is not
// a number, lies outside its range or could not be flown is refused where it
// is typed, with the reason, and the last good value stays. Off during a run.
class ApparatusControls : public QWidget {
    Q_OBJECT

public:
    ApparatusControls(LabHost& host, QWidget* parent);

    // The boxes show what the window flies, and are on while it takes a choice.
    void showChoice();
    void openChoice();
    // The field back to the slider's, at once or once the run has ended: the
    // window's field slider is the class's again when the lab is closed.
    void fieldToSlider();

    // What is said when an entry is taken: "Gap d: 2 millimetres".
    static QString Taken(ApparatusEntry entry, float value);

private:
    void showTexts();
    void take(ApparatusEntry entry, float value);
    void fromSlider(bool fromSlider);
    void refuse(EntryBox* box, const QString& reason);
    void accept();
    // Why the apparatus with this entry cannot be flown, or empty.
    QString reason(ApparatusEntry entry, float value) const;
    EntryBox* box(ApparatusEntry entry) const { return boxes_[std::size_t(entry)]; }

    LabHost& host_;
    QCheckBox* fromSlider_ = nullptr;
    std::array<EntryBox*, 3> boxes_{};
    std::array<QLabel*, 3> labels_{};
    QLabel* refused_ = nullptr;
    bool showing_ = false;  // the boxes being set from the choice
    bool toSlider_ = false;  // the field goes back to the slider once the choice opens
};

}  // namespace helixar
