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
  // Whether the mix is heard (kept by someone): a mix nobody keeps still runs,
  // so that sounds end when they would, but at no volume, which lets the
  // mixer skip the per-sample work of every voice.
  void SetHeard(bool heard);
  // A mix nobody keeps changes nothing the game can see but where in its clip
  // each sound is, as long as no sound reaches its end: such frames are owed
  // instead of mixed, and Settle moves each sound on by them. A sound that
  // ends (not a loop) is owed only while its end lies a frame's span beyond
  // the frames owed, so the frames in which it ends are mixed and it stops
  // when it would. Settle comes before anything that starts, stops, turns or
  // reads a sound, and before the next mix.
  bool CanOwe(int frames);
  void Owe(int frames) { owedFrames_ += frames; }
  void Settle();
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
  bool heard_ = true;
  std::int64_t owedFrames_ = 0;
  std::vector<unsigned> sounding_;
  std::vector<unsigned> sources_;
  std::vector<unsigned> paused_;
};

}  // namespace eng::audio
