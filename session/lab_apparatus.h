#pragma once

#include "accelerator.h"
#include "cyclotron.h"
#include "run_flight.h"

namespace helixar {

// The apparatus a class types in the lab besides the particle and the
// voltage: the field (or the slider's), the gap and the dees' radius.
enum class ApparatusEntry { Field, Gap, Radius };

// In SI units: tesla for the field, metres for the gap and the radius.
SettingRange RangeOf(ApparatusEntry entry);

// Why a typed value, or the apparatus it would make, is refused; the view
// says it in words.
enum class EntryRefusal {
    None,
    NotANumber,
    BelowRange,
    AboveRange,
    StartsBeyondDees,  // released at rest outside the dees, r0 >= R
    FasterThanLight,   // without relativity qm·B·R reaches c, or γ(R) has no value
    TooManySteps,      // the flight takes more steps than a run may
    CannotFly,         // any other fault of the apparatus, none within the ranges
};

// Whether value, in SI units, lies in the entry's range.
EntryRefusal CheckEntry(ApparatusEntry entry, double value);

// The choice with one entry set; a field of 0 follows the slider again.
GeneratorChoice WithEntry(GeneratorChoice g, ApparatusEntry entry, float value);

// What the entry flies: the choice's value, or the window's where it
// gives none (a field of 0 is the slider's).
float EntryValue(const GeneratorChoice& g, ApparatusEntry entry);

// Whether the particle and voltage can be flown in the lab's apparatus with
// its generator: at both ends of the slider when the field follows it,
// since the weakest field releases the particle farthest out and the
// strongest makes the longest flight. The steps are counted by flying it.
EntryRefusal CheckLabApparatus(const ApparatusChoice& choice, const GeneratorChoice& g);

}  // namespace helixar
