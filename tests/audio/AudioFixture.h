/*
 * Gives each audio test its own engine with audio and tween services, steps it at 60 frames a
 * second and measures peaks in the captured mix.
 */
#pragma once
// The real engine loop with the audio manager on the game's own clips, mixed
// on the loopback output so what is heard can be checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/VibrationCooldown.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TweenService.h"

namespace audio_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRate = 44100;

class AudioManagerFixture : public ::testing::Test {
 protected:
  // Runs after the members are built but before a test makes its manager, so the manager reads its
  // switches from an empty store.
  AudioManagerFixture() { eng::prefs::PlayerPrefs::DeleteAll(); }

  void SetUp() override {
    if (audio.output() != eng::audio::Output::Loopback) GTEST_SKIP() << "OpenAL Soft without loopback";
    eng::Log::Clear();
  }

  AudioManager& MakeManager() {
    auto& object = engine.CreateObject("AudioManager");
    return object.AddComponent<AudioManager>();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // Rounded to whole frames: 0.25 s is 15 frames, 0.02 s is 1.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }

  float Peak(float from, float to) const {
    const auto& mix = audio.capturedMix();
    // The mix is interleaved stereo, so 0.5 s begins at 22050 * 2 = 44100. The end is clamped to
    // what was captured, and an empty span gives 0.
    const auto begin = static_cast<std::size_t>(std::max(0.0f, from) * kRate) * 2;
    const auto end = std::min(mix.size(), static_cast<std::size_t>(to * kRate) * 2);
    float peak = 0.0f;
    for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::fabs(mix[i]));
    return peak;
  }

  // Declared before the two services because their initialisers call AddService on it.
  eng::Engine engine{5};
  eng::audio::AudioService& audio = engine.AddService<eng::audio::AudioService>(eng::audio::AudioSettings{
      .clipFolder = PENCATCH_AUDIO_ASSETS_DIR, .output = eng::audio::Output::Loopback, .sampleRate = kRate});
  eng::tween::TweenService& tweens = engine.AddService<eng::tween::TweenService>();
};

}  // namespace audio_test
