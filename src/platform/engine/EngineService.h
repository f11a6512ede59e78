#pragma once
// A platform service that takes part in the frame: input takes its snapshot
// at the start, physics steps after the components' physics calls, tweens run
// after the sequences, the renderer draws after the late calls.
namespace eng {

class Engine;

class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void BeginFrame(Engine&) {}
  virtual void PhysicsStep(Engine&, float /*step*/) {}
  virtual void AfterSequences(Engine&) {}
  virtual void Render(Engine&) {}
  virtual void EndFrame(Engine&) {}
};

}  // namespace eng
