/*
 * Carries one queued sound from the caller that fills it to the code that runs it. A tag method
 * stores the shared settings through Set, which also records the kind, and then writes the one
 * index field that belongs to that kind. The kind therefore tells which index field to read.
 */
#pragma once
// One delayed command of the audio manager's play list: play (or stop) one
// sound of one kind after a wait of game time.
#include "audio/AudioIndex.h"

// Set leaves the four index fields alone, so an entry filled first for an effect and then for
// music still holds the old effect index. Go by mType, not by which index differs from MAX_NUM.
struct tagPlayList {
  AUDIO_TYPE mType = AUDIO_TYPE::NONE;
  SE_INDEX mSeIndex = SE_INDEX::MAX_NUM;
  BGM_INDEX mBgmIndex = BGM_INDEX::MAX_NUM;
  VOICE_GIRL_INDEX mVoiceGirlIndex = VOICE_GIRL_INDEX::MAX_NUM;
  VOICE_BOY_INDEX mVoiceBoyIndex = VOICE_BOY_INDEX::MAX_NUM;
  bool mActive = true;  // play when true, stop when false
  float mWaitTime = 0.0f;
  bool mLoopFlg = false;
  float mSetTime = 0.0f;
  // An entry no tag method has filled has volume 0, while the tag methods default to 1.
  float mVolume = 0.0f;

  void tagSePlayList(SE_INDEX _index, bool _active = true, float _waitTime = 0.0f, bool _loop = false,
                     float _setTime = 0.0f, float _volume = 1.0f) {
    Set(AUDIO_TYPE::SE, _active, _waitTime, _loop, _setTime, _volume);
    mSeIndex = _index;
  }
  void tagBgmPlayList(BGM_INDEX _index, bool _active = true, float _waitTime = 0.0f, bool _loop = false,
                      float _setTime = 0.0f, float _volume = 1.0f) {
    Set(AUDIO_TYPE::BGM, _active, _waitTime, _loop, _setTime, _volume);
    mBgmIndex = _index;
  }
  void tagVoicePlayList(VOICE_GIRL_INDEX _index, bool _active = true, float _waitTime = 0.0f, bool _loop = false,
                        float _setTime = 0.0f, float _volume = 1.0f) {
    Set(AUDIO_TYPE::VOICE_GIRL, _active, _waitTime, _loop, _setTime, _volume);
    mVoiceGirlIndex = _index;
  }
  void tagVoicePlayList(VOICE_BOY_INDEX _index, bool _active = true, float _waitTime = 0.0f, bool _loop = false,
                        float _setTime = 0.0f, float _volume = 1.0f) {
    Set(AUDIO_TYPE::VOICE_BOY, _active, _waitTime, _loop, _setTime, _volume);
    mVoiceBoyIndex = _index;
  }

 private:
  void Set(AUDIO_TYPE type, bool active, float waitTime, bool loop, float setTime, float volume) {
    mType = type;
    mActive = active;
    mWaitTime = waitTime;
    mLoopFlg = loop;
    mSetTime = setTime;
    mVolume = volume;
  }
};
