#pragma once
// The game's sound desk: music (BGM), effects (SE) and the two voice sets by
// index, each index on its own channel (a child object with an audio source,
// made on its first use). Music and voices fade with the tween package on
// real time, so fades go on while the game is paused; a new music track waits
// until the old one has stopped, so two tracks never overlap. Three switches
// (music, effects, voices), kept in the preferences, gate later requests.
//
//   AudioManager::Instance()->SePlay(SE_INDEX::BUTTON_COMMON);
//   AudioManager::Instance()->BgmPlay(BGM_INDEX::MAIN_GAME, true);
//
// Every play request is fire-and-forget: it starts a sequence on the manager
// and returns at once. A request with no delay acts within the call; a bad
// index logs "Over Index" and does nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClipNames.h"
#include "audio/AudioIndex.h"
#include "audio/PlayListEntry.h"
#include "core/SingletonCustom.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"

namespace eng::audio {
class ClipRequest;
}

class AudioManager : public SingletonCustom<AudioManager> {
 public:
  static constexpr int AUDIO_LIST_NUM = 100;
  static constexpr const char* PREF_BGM_FLG = "PREF_BGM_FLG";
  static constexpr const char* PREF_SE_FLG = "PREF_SE_FLG";
  static constexpr const char* PREF_VOICE_FLG = "PREF_VOICE_FLG";

  // Scene settings: clip resource names in index order.
  std::vector<std::string> arrayBgmName = audio_clips::BgmNames();
  std::vector<std::string> arrayVoiceGirlName = audio_clips::VoiceGirlNames();
  std::vector<std::string> arrayVoiceBoyName = audio_clips::VoiceBoyNames();
  std::vector<std::string> arraySeName = audio_clips::SeNames();

  // True once every clip's file has been found (or given up on). The clips
  // are decoded in the background a share per frame from the second frame
  // on, music first, and any clip played before its turn is decoded then, at
  // once, so no sound is lost and the start decodes only what it plays.
  bool IsLoadResource() const { return mIsLoadResource; }
  // True once every found clip has been decoded.
  bool IsEveryClipDecoded() const;

  // Effects.
  void SePlay(SE_INDEX _seIndex, bool _loop = false, float _setTime = 0.0f, float _volume = 1.0f, float _pitch = 1.0f,
              float _delay = 0.0f);
  void SeStop(SE_INDEX _seIndex = SE_INDEX::MAX_NUM);
  bool IsSePlaying(SE_INDEX _seIndex);
  void ChangeSePitch(SE_INDEX _seIndex, float _pitch);

  // Music.
  void BgmPlay(BGM_INDEX _bgmIndex, bool _loop = false, float _setTime = 0.0f, float _volume = 1.0f,
               float _pitch = 1.0f, float _delay = 0.0f);
  void BgmStop(BGM_INDEX _bgmIndex = BGM_INDEX::MAX_NUM, bool _fade = true);
  void SetBgmFade(float _value);
  void CompleteFadeBgm();
  void BgmVolumeChange(float _volume = 1.0f);
  void RestartPlay();
  bool IsBgmPlaying(BGM_INDEX _bgmIndex);
  void ChangeBgmPitch(BGM_INDEX _bgmIndex, float _pitch);

  // The track of the place the player is in (the title, a game), looping.
  // It starts once any other track has faded out; asking again for the track
  // already playing changes nothing. The music switch gates it as any request.
  void PlayScreenBgm(BGM_INDEX _bgmIndex);
  // Leaving the place: its track fades out and no track is wanted until the next asks.
  void StopScreenBgm();
  // The music switch was turned back on: the wanted track starts again.
  void ResumeScreenBgm();
  BGM_INDEX GetScreenBgm() const { return mScreenBgm; }
  // Every tween was just dropped (a change of screen does that): a track
  // fading out stops now and one fading in takes its full volume, instead of
  // hanging at part volume for good.
  void SettleBgmFades();

  // Voices.
  void VoicePlay(VOICE_GIRL_INDEX _voiceIndex, bool _loop = false, float _setTime = 0.0f, float _volume = 1.0f,
                 float _pitch = 1.0f, float _delay = 0.0f, bool _fade = false);
  void VoicePlay(VOICE_BOY_INDEX _voiceIndex, bool _loop = false, float _setTime = 0.0f, float _volume = 1.0f,
                 float _pitch = 1.0f, float _delay = 0.0f, bool _fade = false);
  void VoiceStop(VOICE_GIRL_INDEX _voiceIndex = VOICE_GIRL_INDEX::MAX_NUM, bool _fade = false);
  void VoiceStop(VOICE_BOY_INDEX _voiceIndex = VOICE_BOY_INDEX::MAX_NUM, bool _fade = false);
  void SetVoiceGirlFade(float _value);
  void CompleteFadeVoiceGirl();
  void SetVoiceBoyFade(float _value);
  void CompleteFadeVoiceBoy();
  void VoiceVolumeChange(AUDIO_TYPE _type, float _volume = 1.0f);
  void RestartPlayVoice(AUDIO_TYPE _type);
  bool IsVoicePlaying(VOICE_GIRL_INDEX _voiceIndex);
  bool IsVoicePlaying(VOICE_BOY_INDEX _voiceIndex);
  void ChangeVoicePitch(VOICE_GIRL_INDEX _voiceIndex, float _pitch);
  void ChangeVoicePitch(VOICE_BOY_INDEX _voiceIndex, float _pitch);

  // Switches; each setter stores its key and saves the store at once.
  void SetBgmFlg(bool _flg);
  void SetSeFlg(bool _flg);
  void SetVoiceFlg(bool _flg);
  void ReverseBgmFlg();
  void ReverseSeFlg();
  void ReverseVoiceFlg();
  bool IsBgmFlg() const { return mBgmFlg == 1; }
  bool IsSeFlg() const { return mSeFlg == 1; }
  bool IsVoiceFlg() const { return mVoiceFlg == 1; }
  bool IsSound() const { return mBgmFlg == 1; }
  void SetSoundFlg(bool _flg);

  // The play list: commands run when their wait is over (see Update).
  std::vector<tagPlayList> mTagPlayLists;

  int lastBgmNo = 0;
  int selectBgmNo = 0;
  int lastVoiceGirlNo = 0;
  int selectVoiceGirlNo = 0;
  int lastVoiceBoyNo = 0;
  int selectVoiceBoyNo = 0;

  // The clip of an index, decoded now if it was not yet (nullptr when its file gave none).
  const std::shared_ptr<eng::audio::AudioClip>& SeClip(SE_INDEX index);
  // The channel of an index, or nullptr before its first use.
  eng::audio::AudioSource* SeChannel(SE_INDEX index) const;
  eng::audio::AudioSource* BgmChannel(BGM_INDEX index) const;
  eng::audio::AudioSource* VoiceChannel(VOICE_GIRL_INDEX index) const;

  void Awake() override;
  void Update() override;

 private:
  using Channel = eng::Ref<eng::audio::AudioSource>;
  using ClipList = std::vector<std::shared_ptr<eng::audio::AudioClip>>;
  // One set of clips by index, each either decoded or still on its way.
  struct ClipSet {
    ClipList clips;
    std::vector<std::shared_ptr<const eng::audio::ClipRequest>> requests;  // empty once taken
    bool allTaken = false;  // no request left: nothing to look at each frame
  };

  eng::Sequence _SePlay(SE_INDEX index, bool loop, float setTime, float volume, float pitch, float delay);
  eng::Sequence _BgmPlay(BGM_INDEX index, bool loop, float setTime, float volume, float delay);
  eng::Sequence _VoicePlay(VOICE_GIRL_INDEX index, bool loop, float setTime, float volume, float delay, bool fade);
  eng::Sequence _VoiceBoyPlay(float delay);
  eng::Sequence _LoadResources();
  void EndBgmFadeIn();

  // The channel of an index, made on first use, carrying that index's clip.
  eng::audio::AudioSource& UseChannel(std::vector<Channel>& channels, ClipSet& set, int index,
                                      std::string_view name);
  // The clip of an index; one still on its way is decoded now.
  const std::shared_ptr<eng::audio::AudioClip>& ClipOf(ClipSet& set, int index);
  // Takes the clips the background has finished since the last frame.
  void TakeFinishedClips(ClipSet& set);
  static eng::audio::AudioSource* Existing(const std::vector<Channel>& channels, int index);
  static bool AnyPlaying(const std::vector<Channel>& channels);
  // A fade on the tween package, on real time; done calls its completion.
  void Fade(eng::audio::AudioSource& channel, float from, float to, float time, void (AudioManager::*step)(float),
            void (AudioManager::*done)());
  void StopFades(eng::audio::AudioSource& channel);
  static void LowerOrSet(const std::vector<Channel>& channels, int select, int maxNum, float value);
  static void StopSelected(const std::vector<Channel>& channels, int select, int maxNum);
  void StoreFlag(const char* key, int value);
  void RequestAll(ClipSet& set, const std::vector<std::string>& names, const std::string& prefix);
  void RunPlayListEntry(tagPlayList& entry);

  BGM_INDEX mScreenBgm = BGM_INDEX::MAX_NUM;
  eng::SequenceHandle mScreenBgmRequest{};
  bool mBgmFadingOut = false;
  float mBgmFadeInVolume = -1.0f;  // the volume a running fade-in heads for; below 0: none runs
  bool mIsLoadResource = false;
  int mBgmFlg = 1;
  int mVoiceFlg = 1;
  int mSeFlg = 1;
  std::vector<Channel> mBgmObjs;
  std::vector<Channel> mVoiceGirlObjs;
  std::vector<Channel> mVoiceBoyObjs;
  std::vector<Channel> mSeObjs;
  ClipSet mBgmResources;
  ClipSet mVoiceGirlResources;
  ClipSet mVoiceBoyResources;
  ClipSet mSeResources;
};
