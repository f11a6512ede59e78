/*
 * Passes a component's requests on to its engine, which it reaches through the owning object.
 * Sequences and scheduled calls are kept by the engine under this component's address, not in the
 * component. SetEnabled changes the flag first and then lets the lifecycle act on it.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/detail/ComponentLifecycle.h"
#include "platform/engine/GameObject.h"

namespace eng {

// owner_ is still null while the constructor runs, so these accessors can't be used there.
Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does nothing, so the lifecycle sees only real changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A destroyed component still records the flag but is never activated again.
  if (destroyed_) return;
  if (enabled)
    engine().lifecycle().Activate(*this);
  else
    engine().lifecycle().Deactivate(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  // The sequence is dropped and the handle is empty.
  if (destroyed_ || !owner_->activeInHierarchy()) return {};  // an inactive object runs no sequences
  // Waits count frames of this component's engine, even when another engine
  // stepped last.
  SetCurrentSequenceFrame(engine().clock().frameCount());
  return engine().sequences().Start(this, std::move(sequence));
}
void Component::StopSequence(SequenceHandle handle) { engine().sequences().Stop(handle); }
void Component::StopAllSequences() { engine().sequences().StopAll(this); }
bool Component::IsSequenceRunning(SequenceHandle handle) const { return engine().sequences().IsRunning(handle); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
  if (destroyed_) return;
  // The interval of 0 goes with false for not repeating; InvokeRepeating passes its own interval
  // and true.
  engine().scheduledCalls().Add(this, name, delay, 0.0f, false, std::move(call));
}
void Component::InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> call) {
  if (destroyed_) return;
  engine().scheduledCalls().Add(this, name, delay, interval, true, std::move(call));
}
void Component::CancelInvoke(const std::string& name) { engine().scheduledCalls().Cancel(this, name); }
void Component::CancelInvoke() { engine().scheduledCalls().CancelAll(this); }
bool Component::IsInvoking(const std::string& name) const { return engine().scheduledCalls().IsScheduled(this, name); }

}  // namespace eng
