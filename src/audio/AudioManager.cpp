/*
 * Plays the game's effects, music and voices, with one channel per sound index, and keeps the
 * player's three sound switches. Awake requests the clips; they are collected by Update or, when a
 * sound is wanted sooner, by ClipOf. A play call starts a sequence that waits out its delay,
 * checks the switch and the index, then readies the channel with UseChannel. Fades are tweens that
 * find their channel through the selected number, so that number and the tweens must agree. The
 * play list counts down timed requests and hands them to the same play and stop calls.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TweenService.h"

using eng::audio::AudioSource;
using eng::prefs::PlayerPrefs;

namespace {

// Each count is also the MAX_NUM value that stop calls take to mean the whole set, so 3 is no
// track but all the music.
constexpr int kBgmCount = static_cast<int>(BGM_INDEX::MAX_NUM);
constexpr int kSeCount = static_cast<int>(SE_INDEX::MAX_NUM);
constexpr int kGirlCount = static_cast<int>(VOICE_GIRL_INDEX::MAX_NUM);
constexpr int kBoyCount = static_cast<int>(VOICE_BOY_INDEX::MAX_NUM);
constexpr float kFadeInTime = 0.25f;
constexpr float kFadeOutTime = 0.5f;

void OverIndex() { eng::Log::Warning("Over Index"); }

}  // namespace

// ---- loading ----

void AudioManager::Awake() {
  if (!gameObject().parent()) engine().DontDestroyOnLoad(&gameObject());
  // A switch that was never saved starts as 1, which is on; the play sequences take any other
  // value as off.
  mBgmFlg = PlayerPrefs::GetInt(PREF_BGM_FLG, 1);
  mSeFlg = PlayerPrefs::GetInt(PREF_SE_FLG, 1);
  mVoiceFlg = PlayerPrefs::GetInt(PREF_VOICE_FLG, 1);
  mIsLoadResource = false;
  // The channel lists get their full length here but hold no sources yet: UseChannel makes each
  // one on first use and writes to its place without a range check.
  mTagPlayLists.assign(AUDIO_LIST_NUM, tagPlayList{});
  mBgmObjs.assign(kBgmCount, Channel{});
  mVoiceGirlObjs.assign(kGirlCount, Channel{});
  mVoiceBoyObjs.assign(kBoyCount, Channel{});
  mSeObjs.assign(kSeCount, Channel{});
  // Music first: the background decodes in the order asked.
  RequestAll(mBgmResources, arrayBgmName, "");
  RequestAll(mSeResources, arraySeName, "");
  RequestAll(mVoiceGirlResources, arrayVoiceGirlName, "Girl/");
  RequestAll(mVoiceBoyResources, arrayVoiceBoyName, "Boy/");
  StartSequence(_LoadResources());
}

// Clips and requests run parallel to names, so one index finds all three. An old set is wiped
// first, and an empty request means there is nothing to wait for.
void AudioManager::RequestAll(ClipSet& set, const std::vector<std::string>& names, const std::string& prefix) {
  set.clips.assign(names.size(), nullptr);
  set.requests.assign(names.size(), nullptr);
  set.allTaken = false;
  auto* service = eng::audio::AudioService::Of(engine());
  if (!service) return;  // no audio in this run: every place stays empty
  for (std::size_t i = 0; i < names.size(); ++i) set.requests[i] = service->LoadClipAsync(prefix + names[i]);
}

// Sets mIsLoadResource once the requests with no file behind them are settled. That can be well
// before the clips are decoded, which is what IsEveryClipDecoded tells.
eng::Sequence AudioManager::_LoadResources() {
  // Places whose file is missing are settled (empty) on the next frame; found
  // ones count as loaded, as they can be decoded whenever asked for.
  ClipSet* const sets[] = {&mBgmResources, &mSeResources, &mVoiceGirlResources, &mVoiceBoyResources};
  for (ClipSet* set : sets) {
    // Copies: a place's request is dropped once its clip is taken, meanwhile.
    const auto requests = set->requests;
    for (const auto& request : requests) {
      if (!request || request->found()) continue;
      while (!request->isDone()) co_await eng::NextFrame();
    }
  }
  mIsLoadResource = true;
}

// Runs each frame from Update. A finished request gives up its clip and is dropped; once none is
// left waiting, allTaken makes later calls return at once.
void AudioManager::TakeFinishedClips(ClipSet& set) {
  if (set.allTaken) return;
  bool waiting = false;
  for (std::size_t i = 0; i < set.requests.size(); ++i) {
    auto& request = set.requests[i];
    if (!request) continue;
    if (!request->isDone()) {
      waiting = true;
      continue;
    }
    if (!set.clips[i]) set.clips[i] = request->clip();
    request.reset();
  }
  set.allTaken = !waiting;
}

// Gives the clip at a place, decoding it now if its file is there but the background has not
// reached it. The result is a reference, so an index outside the set gets a static empty pointer
// that outlives the call.
const std::shared_ptr<eng::audio::AudioClip>& AudioManager::ClipOf(ClipSet& set, int index) {
  static const std::shared_ptr<eng::audio::AudioClip> none;
  if (index < 0 || index >= static_cast<int>(set.clips.size())) return none;
  const auto i = static_cast<std::size_t>(index);
  auto& request = set.requests[i];
  if (request) {
    if (request->isDone()) {
      set.clips[i] = request->clip();
    } else if (request->found()) {
      // Asked for before the background got to it: decoded now, so it plays whole.
      if (auto* service = eng::audio::AudioService::Of(engine())) set.clips[i] = service->LoadClip(request->path());
    }
    // The request is kept when it is unfinished and no clip came of it, so a later call or
    // TakeFinishedClips can still collect the background's result.
    if (request->isDone() || set.clips[i]) request.reset();
  }
  return set.clips[i];
}

// A dropped or never made request counts as settled, so a run without audio answers true straight
// away.
bool AudioManager::IsEveryClipDecoded() const {
  for (const ClipSet* set : {&mBgmResources, &mSeResources, &mVoiceGirlResources, &mVoiceBoyResources})
    for (const auto& request : set->requests)
      if (request && !request->isDone()) return false;
  return true;
}

// ---- channels ----

AudioSource* AudioManager::Existing(const std::vector<Channel>& channels, int index) {
  // An index outside the list and a channel not yet made both come back as nullptr, so callers
  // need a single test.
  if (index < 0 || index >= static_cast<int>(channels.size())) return nullptr;
  return channels[static_cast<std::size_t>(index)].Get();
}

// Returns the channel for an index, making it as a child object of this one on first use. The
// index must already be checked against the set's count, since the new channel is stored at that
// place as it is.
AudioSource& AudioManager::UseChannel(std::vector<Channel>& channels, ClipSet& set, int index,
                                      std::string_view name) {
  AudioSource* source = Existing(channels, index);
  if (!source) {
    auto& object = engine().CreateObject(std::string(name), &gameObject());
    source = &object.AddComponent<AudioSource>();
    channels[static_cast<std::size_t>(index)] = source->SelfRef<AudioSource>();
  }
  // Set on each use, not just when the channel is made: an earlier play may have come before the
  // clip was there.
  source->SetClip(ClipOf(set, index));
  return *source;
}

bool AudioManager::AnyPlaying(const std::vector<Channel>& channels) {
  return std::any_of(channels.begin(), channels.end(), [](const Channel& c) { return c && c->isPlaying(); });
}

// Goes through ClipOf, so asking for a clip early can decode it during this call.
const std::shared_ptr<eng::audio::AudioClip>& AudioManager::SeClip(SE_INDEX index) {
  return ClipOf(mSeResources, static_cast<int>(index));
}
AudioSource* AudioManager::SeChannel(SE_INDEX index) const { return Existing(mSeObjs, static_cast<int>(index)); }
AudioSource* AudioManager::BgmChannel(BGM_INDEX index) const { return Existing(mBgmObjs, static_cast<int>(index)); }
AudioSource* AudioManager::VoiceChannel(VOICE_GIRL_INDEX index) const {
  return Existing(mVoiceGirlObjs, static_cast<int>(index));
}

// ---- fades ----

void AudioManager::StopFades(AudioSource& channel) {
  // Fades are started on the channel's own object, so stopping by object ends this channel's fade
  // and leaves the other channels alone.
  eng::tween::TweenService::Of(engine()).StopTweens(channel.gameObject());
}

// Moves a value from one number to another over time and hands it to step, then calls done if
// there is one. Step receives the value but not the channel: it looks that up by selectBgmNo or
// selectVoiceGirlNo, which must name the faded channel while the tween runs.
void AudioManager::Fade(AudioSource& channel, float from, float to, float time, void (AudioManager::*step)(float),
                        void (AudioManager::*done)()) {
  eng::tween::TweenOptions o;
  o.time = time;
  o.ease = easing::EASE_TYPE::linear;
  // Keeps a slowed or stopped game clock from holding up the fade.
  o.ignoreTimeScale = true;
  o.onUpdate = [this, step](float v) { (this->*step)(v); };
  if (done) o.onComplete = [this, done] { (this->*done)(); };
  eng::tween::TweenService::Of(engine()).ValueTo(channel.gameObject(), from, to, std::move(o));
}

// With the whole set selected, channels are lowered but never raised. Such a fade starts at 1.0,
// so a channel at 0.4 keeps its volume until the value drops below 0.4 and then follows it down. A
// single channel takes the value as it is, which a fade-in needs in order to rise.
void AudioManager::LowerOrSet(const std::vector<Channel>& channels, int select, int maxNum, float value) {
  if (select == maxNum) {
    for (const Channel& c : channels)
      if (c && c->volume() > value) c->SetVolume(value);
  } else if (AudioSource* one = Existing(channels, select)) {
    one->SetVolume(value);
  }
}

// Stops the whole set when select equals maxNum, else the one channel. A channel that was never
// made is passed over without a warning.
void AudioManager::StopSelected(const std::vector<Channel>& channels, int select, int maxNum) {
  if (select == maxNum) {
    for (const Channel& c : channels)
      if (c) c->Stop();
  } else if (AudioSource* one = Existing(channels, select)) {
    one->Stop();
  }
}

// ---- effects ----

void AudioManager::SePlay(SE_INDEX _seIndex, bool _loop, float _setTime, float _volume, float _pitch, float _delay) {
  // Run as a sequence so that the delay can pass without blocking. The handle is not kept, so
  // SeStop does not call off an effect that is still waiting.
  StartSequence(_SePlay(_seIndex, _loop, _setTime, _volume, _pitch, _delay));
}

eng::Sequence AudioManager::_SePlay(SE_INDEX index, bool loop, float setTime, float volume, float pitch, float delay) {
  if (delay > 0.0f) co_await eng::WaitSeconds(delay);
  // Read after the delay, so an effect switched off while it waited stays silent.
  if (mSeFlg != 1) co_return;
  const int i = static_cast<int>(index);
  if (i < 0 || i >= kSeCount) {
    OverIndex();
    co_return;
  }
  AudioSource& channel = UseChannel(mSeObjs, mSeResources, i, IndexName(index));
  channel.SetVolume(volume);
  channel.SetPitch(pitch);
  // The volume asked for is already on the channel, so the shot itself is given 1.0 rather than
  // the same volume a second time.
  channel.PlayOneShot(channel.clip(), 1.0f, setTime);
  channel.SetLoop(loop);
}

void AudioManager::SeStop(SE_INDEX _seIndex) {
  // 18 (MAX_NUM) stops all effects, 0 to 17 stop one, and anything else is warned about. An effect
  // that has not been played yet has no channel, and nothing happens.
  const int i = static_cast<int>(_seIndex);
  if (i == kSeCount) {
    StopSelected(mSeObjs, kSeCount, kSeCount);
  } else if (i < 0 || i > kSeCount) {
    OverIndex();
  } else if (AudioSource* c = Existing(mSeObjs, i)) {
    c->Stop();
  }
}

bool AudioManager::IsSePlaying(SE_INDEX _seIndex) {
  const int i = static_cast<int>(_seIndex);
  // A question is about one effect, so MAX_NUM is refused here although SeStop accepts it.
  if (i < 0 || i >= kSeCount) {
    OverIndex();
    return false;
  }
  AudioSource* c = Existing(mSeObjs, i);
  return c && c->isPlaying();
}

void AudioManager::ChangeSePitch(SE_INDEX _seIndex, float _pitch) {
  const int i = static_cast<int>(_seIndex);
  if (i < 0 || i >= kSeCount) return OverIndex();
  // Reaches a channel that already exists and lasts until the next SePlay of that effect, which
  // sets its own pitch.
  if (AudioSource* c = Existing(mSeObjs, i)) c->SetPitch(_pitch);
}

// ---- music ----

void AudioManager::BgmPlay(BGM_INDEX _bgmIndex, bool _loop, float _setTime, float _volume, float /*_pitch*/,
                           float _delay) {
  // The pitch argument is not passed on; ChangeBgmPitch is the way to alter a track's pitch.
  StartSequence(_BgmPlay(_bgmIndex, _loop, _setTime, _volume, _delay));
}

eng::Sequence AudioManager::_BgmPlay(BGM_INDEX index, bool loop, float setTime, float volume, float delay) {
  if (delay > 0.0f) co_await eng::WaitSeconds(delay);
  // Never two tracks at once: wait for the old one (often still fading out).
  while (AnyPlaying(mBgmObjs)) co_await eng::NextFrame();
  // Read after both waits, since the player may turn the music off while the old track fades out.
  if (mBgmFlg != 1) co_return;
  const int i = static_cast<int>(index);
  if (i < 0 || i >= kBgmCount) {
    OverIndex();
    co_return;
  }
  AudioSource& channel = UseChannel(mBgmObjs, mBgmResources, i, IndexName(index));
  // A fade left on this channel would go on changing its volume, and a fade-out would stop the new
  // play when it ended.
  StopFades(channel);
  mBgmFadingOut = false;
  // Holds the volume the fade-in is heading for, so that SettleBgmFades can apply it at once; -1
  // means no fade-in is under way.
  mBgmFadeInVolume = volume;
  Fade(channel, 0.0f, volume, kFadeInTime, &AudioManager::SetBgmFade, &AudioManager::EndBgmFadeIn);
  channel.SetTime(setTime);
  // Silent before Play, so the track does not sound at its old volume before the first fade step.
  channel.SetVolume(0.0f);
  channel.Play();
  channel.SetLoop(loop);
  // lastBgmNo is what RestartPlay and BgmVolumeChange act on; selectBgmNo steers the fade steps.
  // They part when a stop selects another track or the whole set.
  lastBgmNo = i;
  selectBgmNo = i;
  // Where there is nothing to hear (no sound device, a test), the log says what plays.
  eng::Log::Info("music: " + std::string(IndexName(index)));
}

// Stops one track, or all of them for MAX_NUM, at once or over kFadeOutTime. With a fade the
// tracks still count as playing until CompleteFadeBgm stops them, and that is what a waiting
// _BgmPlay watches for.
void AudioManager::BgmStop(BGM_INDEX _bgmIndex, bool _fade) {
  const int i = static_cast<int>(_bgmIndex);
  if (i < 0 || i > kBgmCount) return OverIndex();
  if (i == kBgmCount) {
    if (!_fade) return StopSelected(mBgmObjs, kBgmCount, kBgmCount);
    // Selected before the fades start, so that their steps and their end reach all the tracks.
    selectBgmNo = kBgmCount;
    for (const Channel& c : mBgmObjs) {
      if (!c || !c->isPlaying()) continue;
      StopFades(*c);
      // Tells PlayScreenBgm that a track still heard is on its way out and does not count as
      // already on.
      mBgmFadingOut = true;
      mBgmFadeInVolume = -1.0f;
      // Starts at 1.0 whatever the track's volume is; LowerOrSet keeps a quieter track from
      // jumping up.
      Fade(*c, 1.0f, 0.0f, kFadeOutTime, &AudioManager::SetBgmFade, &AudioManager::CompleteFadeBgm);
    }
    return;
  }
  AudioSource* c = Existing(mBgmObjs, i);
  if (!c) return;
  if (!_fade) return c->Stop();
  selectBgmNo = i;
  if (!c->isPlaying()) return;
  StopFades(*c);
  mBgmFadingOut = true;
  mBgmFadeInVolume = -1.0f;
  // A single channel takes each value outright, so the fade has to start from its present volume:
  // a track at 0.3 goes from 0.3 to 0, where a start at 1.0 would make it jump louder first.
  Fade(*c, c->volume(), 0.0f, kFadeOutTime, &AudioManager::SetBgmFade, &AudioManager::CompleteFadeBgm);
}

void AudioManager::SetBgmFade(float _value) { LowerOrSet(mBgmObjs, selectBgmNo, kBgmCount, _value); }
void AudioManager::CompleteFadeBgm() {
  // Reached from the end of a fade-out or early from SettleBgmFades; clearing the flag keeps the
  // latter from doing it again.
  mBgmFadingOut = false;
  StopSelected(mBgmObjs, selectBgmNo, kBgmCount);
}
void AudioManager::EndBgmFadeIn() { mBgmFadeInVolume = -1.0f; }

// Asks for the looping track of the present screen. If it is already on and not fading out, it
// plays on without a break; otherwise the old track is faded out and the new one waits for
// silence.
void AudioManager::PlayScreenBgm(BGM_INDEX _bgmIndex) {
  const int i = static_cast<int>(_bgmIndex);
  if (i < 0 || i >= kBgmCount) return OverIndex();
  // Noted even while the music is off, so that ResumeScreenBgm knows what to start later.
  mScreenBgm = _bgmIndex;
  if (mBgmFlg != 1) return;
  AudioSource* wanted = Existing(mBgmObjs, i);
  if (wanted && wanted->isPlaying() && !mBgmFadingOut) return;  // already on
  StopSequence(mScreenBgmRequest);  // an older wish, still waiting, is dropped
  if (AnyPlaying(mBgmObjs) && !mBgmFadingOut) BgmStop(BGM_INDEX::MAX_NUM, true);  // the old place's track
  // Starts _BgmPlay directly because BgmPlay gives back no handle, and the next request needs one
  // to drop this one while it waits.
  mScreenBgmRequest = StartSequence(_BgmPlay(_bgmIndex, true, 0.0f, 1.0f, 0.0f));
}

void AudioManager::StopScreenBgm() {
  // MAX_NUM stands for no wish, so a later ResumeScreenBgm starts nothing.
  mScreenBgm = BGM_INDEX::MAX_NUM;
  // A request still waiting for silence would otherwise begin its track as soon as the fade below
  // had ended.
  StopSequence(mScreenBgmRequest);
  if (AnyPlaying(mBgmObjs) && !mBgmFadingOut) BgmStop(BGM_INDEX::MAX_NUM, true);
}

void AudioManager::ResumeScreenBgm() {
  if (mScreenBgm != BGM_INDEX::MAX_NUM) PlayScreenBgm(mScreenBgm);
}

// Applies the end of a fade without waiting for it: a fade-out stops its tracks, and a fade-in
// gets its full volume.
void AudioManager::SettleBgmFades() {
  if (mBgmFadingOut) CompleteFadeBgm();
  // Zero is a valid target volume, so only a negative value means that no fade-in is pending.
  if (mBgmFadeInVolume >= 0.0f) {
    if (AudioSource* c = Existing(mBgmObjs, selectBgmNo)) c->SetVolume(mBgmFadeInVolume);
    mBgmFadeInVolume = -1.0f;
  }
}

void AudioManager::BgmVolumeChange(float _volume) {
  if (AudioSource* c = Existing(mBgmObjs, lastBgmNo)) c->SetVolume(_volume);
}

// Plays the last started track again from the beginning, looped and at full volume. It goes
// through _BgmPlay, so if music is still on, it waits for that to stop.
void AudioManager::RestartPlay() { BgmPlay(static_cast<BGM_INDEX>(lastBgmNo), true, 0.0f, 1.0f, 1.0f, 0.0f); }

bool AudioManager::IsBgmPlaying(BGM_INDEX _bgmIndex) {
  const int i = static_cast<int>(_bgmIndex);
  if (i < 0 || i >= kBgmCount) {
    OverIndex();
    return false;
  }
  // A track that is fading out still answers true until it is stopped.
  AudioSource* c = Existing(mBgmObjs, i);
  return c && c->isPlaying();
}

void AudioManager::ChangeBgmPitch(BGM_INDEX _bgmIndex, float _pitch) {
  const int i = static_cast<int>(_bgmIndex);
  if (i < 0 || i >= kBgmCount) return OverIndex();
  if (AudioSource* c = Existing(mBgmObjs, i)) c->SetPitch(_pitch);
}

// ---- voices ----

void AudioManager::VoicePlay(VOICE_GIRL_INDEX _voiceIndex, bool _loop, float _setTime, float _volume, float /*_pitch*/,
                             float _delay, bool _fade) {
  StartSequence(_VoicePlay(_voiceIndex, _loop, _setTime, _volume, _delay, _fade));
}

// Unlike music, a voice does not wait for others to end, so different voices can overlap; the same
// voice reuses its channel.
eng::Sequence AudioManager::_VoicePlay(VOICE_GIRL_INDEX index, bool loop, float setTime, float volume, float delay,
                                       bool fade) {
  if (delay > 0.0f) co_await eng::WaitSeconds(delay);
  if (mVoiceFlg != 1) co_return;
  const int i = static_cast<int>(index);
  if (i < 0 || i >= kGirlCount) {
    OverIndex();
    co_return;
  }
  AudioSource& channel = UseChannel(mVoiceGirlObjs, mVoiceGirlResources, i, IndexName(index));
  // Without this, an earlier fade-out of the same voice could end during the new play and stop it.
  StopFades(channel);
  if (fade) {
    channel.SetVolume(0.0f);
    Fade(channel, 0.0f, volume, kFadeInTime, &AudioManager::SetVoiceGirlFade, nullptr);
  } else {
    channel.SetVolume(volume);
  }
  channel.SetTime(setTime);
  channel.Play();
  channel.SetLoop(loop);
  lastVoiceGirlNo = i;
  selectVoiceGirlNo = i;
}

void AudioManager::VoicePlay(VOICE_BOY_INDEX, bool, float, float, float, float _delay, bool) {
  StartSequence(_VoiceBoyPlay(_delay));
}

eng::Sequence AudioManager::_VoiceBoyPlay(float delay) {
  if (delay > 0.0f) co_await eng::WaitSeconds(delay);
  while (AnyPlaying(mVoiceBoyObjs)) co_await eng::NextFrame();
  if (mVoiceFlg != 1) co_return;
  OverIndex();  // the boy set has no voices
}

void AudioManager::VoiceStop(VOICE_GIRL_INDEX _voiceIndex, bool _fade) {
  const int i = static_cast<int>(_voiceIndex);
  if (i < 0 || i > kGirlCount) return OverIndex();
  if (i == kGirlCount) {
    if (!_fade) return StopSelected(mVoiceGirlObjs, kGirlCount, kGirlCount);
    selectVoiceGirlNo = kGirlCount;
    for (const Channel& c : mVoiceGirlObjs) {
      if (!c || !c->isPlaying()) continue;
      StopFades(*c);
      Fade(*c, 1.0f, 0.0f, kFadeOutTime, &AudioManager::SetVoiceGirlFade, &AudioManager::CompleteFadeVoiceGirl);
    }
    return;
  }
  AudioSource* c = Existing(mVoiceGirlObjs, i);
  if (!c) return;
  if (!_fade) return c->Stop();
  // Chosen before the fade, whose steps and end look up the voice by this number.
  selectVoiceGirlNo = i;
  StopFades(*c);
  Fade(*c, c->volume(), 0.0f, kFadeOutTime, &AudioManager::SetVoiceGirlFade, &AudioManager::CompleteFadeVoiceGirl);
}

void AudioManager::VoiceStop(VOICE_BOY_INDEX _voiceIndex, bool _fade) {
  const int i = static_cast<int>(_voiceIndex);
  if (i < 0 || i > kBoyCount) return OverIndex();
  // MAX_NUM (0) means every boy voice: there are none, with or without a fade.
  if (_fade) selectVoiceBoyNo = kBoyCount;
}

void AudioManager::SetVoiceGirlFade(float _value) { LowerOrSet(mVoiceGirlObjs, selectVoiceGirlNo, kGirlCount, _value); }
void AudioManager::CompleteFadeVoiceGirl() { StopSelected(mVoiceGirlObjs, selectVoiceGirlNo, kGirlCount); }
void AudioManager::SetVoiceBoyFade(float _value) { LowerOrSet(mVoiceBoyObjs, selectVoiceBoyNo, kBoyCount, _value); }
void AudioManager::CompleteFadeVoiceBoy() { StopSelected(mVoiceBoyObjs, selectVoiceBoyNo, kBoyCount); }

void AudioManager::VoiceVolumeChange(AUDIO_TYPE _type, float _volume) {
  AudioSource* c = nullptr;
  // Types other than the two voice sets leave c null and change nothing.
  if (_type == AUDIO_TYPE::VOICE_GIRL) c = Existing(mVoiceGirlObjs, lastVoiceGirlNo);
  if (_type == AUDIO_TYPE::VOICE_BOY) c = Existing(mVoiceBoyObjs, lastVoiceBoyNo);
  if (c) c->SetVolume(_volume);
}

void AudioManager::RestartPlayVoice(AUDIO_TYPE _type) {
  if (_type == AUDIO_TYPE::VOICE_GIRL)
    VoicePlay(static_cast<VOICE_GIRL_INDEX>(lastVoiceGirlNo), true, 0.0f, 1.0f, 1.0f, 0.0f, false);
  else if (_type == AUDIO_TYPE::VOICE_BOY)
    VoicePlay(static_cast<VOICE_BOY_INDEX>(lastVoiceBoyNo), true, 0.0f, 1.0f, 1.0f, 0.0f, false);
}

bool AudioManager::IsVoicePlaying(VOICE_GIRL_INDEX _voiceIndex) {
  const int i = static_cast<int>(_voiceIndex);
  if (i < 0 || i >= kGirlCount) {
    OverIndex();
    return false;
  }
  AudioSource* c = Existing(mVoiceGirlObjs, i);
  return c && c->isPlaying();
}

bool AudioManager::IsVoicePlaying(VOICE_BOY_INDEX) {
  OverIndex();
  return false;
}

void AudioManager::ChangeVoicePitch(VOICE_GIRL_INDEX _voiceIndex, float _pitch) {
  const int i = static_cast<int>(_voiceIndex);
  if (i < 0 || i >= kGirlCount) return OverIndex();
  if (AudioSource* c = Existing(mVoiceGirlObjs, i)) c->SetPitch(_pitch);
}

void AudioManager::ChangeVoicePitch(VOICE_BOY_INDEX, float) { OverIndex(); }

// ---- switches ----

void AudioManager::StoreFlag(const char* key, int value) {
  // Saved with each change, so the choice does not depend on a later save.
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

// Changes what may start from now on. A track already playing goes on, since the flag is read when
// something is about to play.
void AudioManager::SetBgmFlg(bool _flg) {
  mBgmFlg = _flg ? 1 : 0;
  StoreFlag(PREF_BGM_FLG, mBgmFlg);
}
void AudioManager::SetSeFlg(bool _flg) {
  mSeFlg = _flg ? 1 : 0;
  StoreFlag(PREF_SE_FLG, mSeFlg);
}
void AudioManager::SetVoiceFlg(bool _flg) {
  mVoiceFlg = _flg ? 1 : 0;
  StoreFlag(PREF_VOICE_FLG, mVoiceFlg);
}
// A stored value other than 1 counts as off, so reversing it gives 1 and not some other number.
void AudioManager::ReverseBgmFlg() { SetBgmFlg(mBgmFlg != 1); }
void AudioManager::ReverseSeFlg() { SetSeFlg(mSeFlg != 1); }
void AudioManager::ReverseVoiceFlg() { SetVoiceFlg(mVoiceFlg != 1); }

void AudioManager::SetSoundFlg(bool _flg) {
  SetBgmFlg(_flg);
  SetSeFlg(_flg);
  SetVoiceFlg(_flg);
}

// ---- play list ----

void AudioManager::Update() {
  for (ClipSet* set : {&mBgmResources, &mSeResources, &mVoiceGirlResources, &mVoiceBoyResources})
    TakeFinishedClips(*set);
  const float dt = engine().clock().deltaTime();
  for (tagPlayList& entry : mTagPlayLists) {
    if (entry.mType == AUDIO_TYPE::NONE) continue;
    // A wait of 0.05 s with frames of 0.02 s leaves 0.03, then 0.01, then -0.01, so the entry runs
    // on the third frame. A wait of zero runs at the next Update.
    entry.mWaitTime -= dt;
    if (entry.mWaitTime > 0.0f) continue;
    // Run before the type is reset, because RunPlayListEntry picks its action by that type.
    RunPlayListEntry(entry);
    entry.mWaitTime = 0.0f;
    entry.mType = AUDIO_TYPE::NONE;
  }
}

// Starts or stops the sound an entry describes, by its mActive flag. The delay passed on is 0
// because Update has already counted the wait down. Music stops with a fade, effects and voices at
// once.
void AudioManager::RunPlayListEntry(tagPlayList& e) {
  switch (e.mType) {
    case AUDIO_TYPE::SE:
      if (e.mActive)
        SePlay(e.mSeIndex, e.mLoopFlg, e.mSetTime, e.mVolume, 1.0f, 0.0f);
      else
        SeStop(e.mSeIndex);
      break;
    case AUDIO_TYPE::BGM:
      if (e.mActive)
        BgmPlay(e.mBgmIndex, e.mLoopFlg, e.mSetTime, e.mVolume, 1.0f, 0.0f);
      else
        BgmStop(e.mBgmIndex, true);
      break;
    case AUDIO_TYPE::VOICE_GIRL:
      if (e.mActive)
        VoicePlay(e.mVoiceGirlIndex, e.mLoopFlg, e.mSetTime, e.mVolume, 1.0f, 0.0f, false);
      else
        VoiceStop(e.mVoiceGirlIndex, false);
      break;
    case AUDIO_TYPE::VOICE_BOY:
      if (e.mActive)
        VoicePlay(e.mVoiceBoyIndex, e.mLoopFlg, e.mSetTime, e.mVolume, 1.0f, 0.0f, false);
      else
        VoiceStop(e.mVoiceBoyIndex, false);
      break;
    case AUDIO_TYPE::NONE:
    case AUDIO_TYPE::MAX:
      break;
  }
}
