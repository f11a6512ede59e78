#pragma once
// How a push is given to a rigid body.
namespace eng {

enum class ForceMode {
  Force,           // a force in newtons acting over the next physics step: Δv = F × step / mass
  Acceleration,    // as Force, ignoring the mass: Δv = a × step
  Impulse,         // at once: Δv = J / mass
  VelocityChange,  // at once, ignoring the mass: Δv = v
};

}  // namespace eng
