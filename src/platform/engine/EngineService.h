#pragma once
// A platform service that takes part in the frame: input takes its snapshot
// at the start, physics steps after the components' physics calls, tweens run
// after the sequences, the renderer draws after the late calls. While the
// engine is suspended, only BeginFrame, Render and EndFrame are called.
namespace eng {

class Engine;
class GameObject;

class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void BeginFrame(Engine&) {}
  virtual void PhysicsStep(Engine&, float /*step*/) {}
  virtual void AfterSequences(Engine&) {}
  virtual void Render(Engine&) {}
  virtual void EndFrame(Engine&) {}
  // The game was suspended (the host's window went away) or resumed.
  virtual void OnSuspended(Engine&, bool /*suspended*/) {}
  // An object is being destroyed: its components have had OnDestroy, and its
  // memory goes right after this call. Services that keep plain pointers to
  // objects forget this one here, so they never have to ask whether it lives.
  virtual void OnObjectDestroyed(Engine&, GameObject&) {}
};

}  // namespace eng
