#pragma once
// The OpenAL device and context that clips and sources live on. Three forms:
// the machine's sound device; OpenAL Soft's loopback device, which mixes only
// when asked (headless runs and tests render it frame by frame); and a silent
// form with no OpenAL at all, for machines that have neither.
#include <cstdint>
#include <memory>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace eng::audio {

// OpenAL's own names for them, without its headers.
using ALCdevice = ::ALCdevice_struct;
using ALCcontext = ::ALCcontext_struct;

class AlDevice {
 public:
  enum class Kind { Device, Loopback, Silent };

  // nullptr when there is no such device here.
  static std::shared_ptr<AlDevice> OpenDevice();
  static std::shared_ptr<AlDevice> OpenLoopback(int sampleRate);
  static std::shared_ptr<AlDevice> Silent();

  AlDevice(const AlDevice&) = delete;
  AlDevice& operator=(const AlDevice&) = delete;
  ~AlDevice();

  Kind kind() const { return kind_; }
  bool IsLive() const { return context_ != nullptr; }
  int sampleRate() const { return sampleRate_; }

  // Makes this context the current one before AL calls (cheap when it is).
  void MakeCurrent() const;

  // Loopback only: mixes the next frames into interleaved stereo floats.
  void Render(float* stereoOut, int frames);

  // Sources told as started, until they are found stopped or deleted: with
  // none left, a mix that nobody keeps can be skipped (a headless run
  // between sounds mixes nothing).
  void Started(unsigned source);
  void Forget(unsigned source);
  bool AnySounding();
  // The sources made on this device, so that all of them can be held at once.
  void Track(unsigned source);
  void Untrack(unsigned source);
  // Holds every playing source where it is (the game is suspended), and lets
  // exactly those go on again.
  void PauseAll();
  void ResumeAll();

 private:
  AlDevice(Kind kind, ALCdevice* device, ALCcontext* context, int sampleRate);

  using RenderFunction = void (*)(ALCdevice*, void*, int);
  Kind kind_;
  ALCdevice* device_;
  ALCcontext* context_;
  int sampleRate_;
  RenderFunction render_ = nullptr;
  std::vector<unsigned> sounding_;
  std::vector<unsigned> sources_;
  std::vector<unsigned> paused_;
};

}  // namespace eng::audio
