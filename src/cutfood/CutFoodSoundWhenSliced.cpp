/*
 * Spawns a sound object at the food's position with a lifetime equal to the clip's length; without
 * a clip nothing is made.
 */
#include "cutfood/CutFoodSoundWhenSliced.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "cutfood/TimedRemoval.h"

void CutFoodSoundWhenSliced::OnSliced(const std::vector<eng::GameObject*>&) {
  if (!clip) return;
  eng::GameObject& player = engine().CreateObject("SliceSound");
  player.transform().SetPosition(transform().position());
  auto& source = player.AddComponent<eng::audio::AudioSource>();
  source.SetClip(clip);
  source.Play();
  player.AddComponent<TimedRemoval>().lifetime = clip->length();
}

void CutFoodSoundWhenSliced::CopyTo(eng::GameObject& piece) const {
  // Hands on the clip, so cutting the piece again plays the same sound.
  piece.AddComponent<CutFoodSoundWhenSliced>().clip = clip;
}
