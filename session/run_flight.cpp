/*
 * Flies one run's particle with one of two engines: the window's model, which works on state_
 * itself, or a CyclotronFlight, whose state is copied into state_ after each step. The constructor
 * makes the choice once, and the other methods branch on whether cyclotron_ holds a value.
 * endsPassage() must follow step(), with the region that step returned.
 */
#include "run_flight.h"

#include "apparatus.h"

namespace helixar {

void ApplyGenerator(ParameterSet& p, const GeneratorChoice& choice) {
    // The window's apparatus, untouched, unless the lab names its own.
    if (!(choice.B > 0 || choice.d > 0 || choice.R > 0)) return;
    if (choice.B > 0) p.B = choice.B;
    if (choice.d > 0) p.d = choice.d;
    if (choice.R > 0) p.R = choice.R;
    p.r0 = ReleaseRadius(p.qm, p.U, p.B);
}

GeneratorSettings FlownSettings(const ParameterSet& p, const GeneratorChoice& choice) {
    GeneratorSettings g = choice.settings;
    // Written as a negated test so that a NaN frequency is tuned too, not just zero or a negative
    // one.
    if (!(g.frequency > 0)) g.frequency = CyclotronFrequency(p);
    return g;
}

RunFlight::RunFlight(const ParameterSet& p, const GeneratorChoice& choice) : state_(ReleasedProton(p)) {
    if (!choice.RealCyclotron()) return;
    cyclotron_.emplace(p, FlownSettings(p, choice));
    state_ = {float(cyclotron_->State().x), 0, 0, 0};
}

Region RunFlight::step(const ParameterSet& p) {
    if (!cyclotron_) return StepProton(p, state_);
    const double before = cyclotron_->State().t;
    const Region region = cyclotron_->Step();
    const CyclotronState& s = cyclotron_->State();
    lastStep_ = s.t - before;
    const double gamma = cyclotron_->Gamma();
    state_ = {float(s.x), float(s.y), float(s.ux / gamma), float(s.uy / gamma)};
    return region;
}

bool RunFlight::endsPassage(const ParameterSet& p, Region region) const {
    if (!cyclotron_) return EndsPassage(p, region, state_);
    // The region is the one the step began in and CurrentRegion() is read after it, so a step that
    // stays in the gap ends nothing.
    return region == Region::Gap && cyclotron_->CurrentRegion() != Region::Gap;
}

bool RunFlight::over(const ParameterSet& p) const {
    return cyclotron_ ? cyclotron_->End().has_value() : EscapedScaled(p, state_);
}

}  // namespace helixar
