#pragma once
// A sound player on a scene object: one clip played (and looped) at a time,
// plus any number of overlapping one-shots on top, all under the source's
// volume and pitch. Stop silences both. Sounds are flat 2-D: no distance, no
// direction. Without an audio service (or on a silent output) it keeps its
// settings and plays nothing.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace eng::audio {

class AlDevice;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops what the source was playing of the old one.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // The clip from the set position (time), looping when loop is set.
  void Play();
  // The clip once, over whatever already plays; it never loops.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f, float startSeconds = 0.0f);
  void Stop();
  bool isPlaying() const;

  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // playback speed, 1 = as recorded
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Seconds into the clip: where it plays now, or where the next Play starts.
  float time() const;
  void SetTime(float seconds);

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Release(); }

 private:
  struct OneShot {
    unsigned source = 0;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
  };

  bool Live();
  unsigned NewSource();
  void DeleteSource(unsigned source);
  void DropFinishedOneShots();
  bool IsSourcePlaying(unsigned source) const;
  void Release();

  std::shared_ptr<AlDevice> device_;
  bool deviceLooked_ = false;
  std::shared_ptr<AudioClip> clip_;
  unsigned main_ = 0;
  std::vector<OneShot> oneShots_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  float time_ = 0.0f;
};

}  // namespace eng::audio
