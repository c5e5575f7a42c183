/*
 * Judges the field, gap and radius typed in the lab in two stages. CheckEntry looks at one value
 * alone against its range; WithEntry puts a value into a copy of the generator's choice;
 * CheckLabApparatus then judges the whole choice with the particle and voltage, through the
 * checker of the model it flies. Both checks answer with an EntryRefusal, the faults of either
 * model being mapped onto it.
 */
#include "lab_apparatus.h"

#include "apparatus.h"

#include <cmath>

namespace helixar {

SettingRange RangeOf(ApparatusEntry entry) {
    switch (entry) {
    case ApparatusEntry::Field: return {0.05, 2};
    case ApparatusEntry::Gap: return {0.002, 0.04};
    case ApparatusEntry::Radius: return {0.1, 1};
    }
    return {0, 0};
}

EntryRefusal CheckEntry(ApparatusEntry entry, double value) {
    // This has to come first: a NaN compares false with both ends and would pass as in range.
    if (!std::isfinite(value)) return EntryRefusal::NotANumber;
    const SettingRange range = RangeOf(entry);
    // The ends as the float the apparatus holds, so that a typed end is in.
    if (float(value) < float(range.least)) return EntryRefusal::BelowRange;
    if (float(value) > float(range.most)) return EntryRefusal::AboveRange;
    return EntryRefusal::None;
}

// The value goes in unchecked, so a field of 0, which CheckEntry refuses as below 0.05, can still
// be set here.
GeneratorChoice WithEntry(GeneratorChoice g, ApparatusEntry entry, float value) {
    switch (entry) {
    case ApparatusEntry::Field: g.B = value; break;
    case ApparatusEntry::Gap: g.d = value; break;
    case ApparatusEntry::Radius: g.R = value; break;
    }
    return g;
}

float EntryValue(const GeneratorChoice& g, ApparatusEntry entry) {
    // Only d and R are read from these parameters, for a choice that holds 0 there; the field is
    // returned as the choice has it.
    const ParameterSet window = ParametersAt(kSliderMin);
    switch (entry) {
    case ApparatusEntry::Field: return g.B;
    case ApparatusEntry::Gap: return g.d > 0 ? g.d : window.d;
    case ApparatusEntry::Radius: return g.R > 0 ? g.R : window.R;
    }
    return 0;
}

namespace {

EntryRefusal RefusalOf(CyclotronFault fault) {
    switch (fault) {
    case CyclotronFault::None: return EntryRefusal::None;
    case CyclotronFault::StartsBeyondDees: return EntryRefusal::StartsBeyondDees;
    case CyclotronFault::GapNotNarrower: return EntryRefusal::CannotFly;
    case CyclotronFault::FasterThanLight:
    case CyclotronFault::FieldUnbounded: return EntryRefusal::FasterThanLight;
    case CyclotronFault::TooManySteps: return EntryRefusal::TooManySteps;
    }
    // A fault not listed above is refused, not let through as None.
    return EntryRefusal::CannotFly;
}

EntryRefusal RefusalOf(ApparatusFault fault) {
    switch (fault) {
    case ApparatusFault::None: return EntryRefusal::None;
    case ApparatusFault::StartsBeyondDees: return EntryRefusal::StartsBeyondDees;
    case ApparatusFault::FasterThanLight: return EntryRefusal::FasterThanLight;
    case ApparatusFault::GapNotNarrower:
    case ApparatusFault::GapFieldTooStrong: return EntryRefusal::CannotFly;
    case ApparatusFault::TooManySteps: return EntryRefusal::TooManySteps;
    }
    return EntryRefusal::CannotFly;
}

}  // namespace

EntryRefusal CheckLabApparatus(const ApparatusChoice& choice, const GeneratorChoice& g) {
    for (const int slider : {kSliderMin, kSliderMax}) {
        ParameterSet p;
        ComputeParameters(p, static_cast<std::int16_t>(slider), choice);
        // This must follow ComputeParameters, which fills p for the slider position; the settings
        // and checks below read p as both calls leave it.
        ApplyGenerator(p, g);
        const EntryRefusal refusal = g.RealCyclotron() ? RefusalOf(CheckCyclotron(p, FlownSettings(p, g)))
                                                       : RefusalOf(CheckApparatus(p));
        if (refusal != EntryRefusal::None) return refusal;
        // A field of the lab's own is the same at every position.
        if (g.B > 0) break;
    }
    return EntryRefusal::None;
}

}  // namespace helixar
