/*
 * Sets the background of the camera on its own object to the colour of the current language.
 */
#include "ui/CameraLocalizer.h"

#include "core/Define.h"
#include "platform/engine/GameObject.h"

eng::Camera* CameraLocalizer::Cam() {
  if (!m_Camera.Get())
    if (auto* c = gameObject().GetComponent<eng::Camera>()) m_Camera = c->SelfRef<eng::Camera>();
  return m_Camera.Get();
}

// Only fetches the camera; the colour changes when UpdateColor or SetBackColor is called.
void CameraLocalizer::Start() { Cam(); }

void CameraLocalizer::UpdateColor() { SetBackColor(Define::IsEnglishLanguage() ? m_EnglishColor : m_JapaneseColor); }

void CameraLocalizer::SetBackColor(const glm::vec4& _color) {
  if (eng::Camera* c = Cam()) c->backgroundColor = _color;
}
