/*
 * Hands over to the scene named by MAIN_SCENE during Awake.
 */
#include "screens/Scene_Loading.h"

#include "platform/engine/Engine.h"

void Scene_Loading::Awake() { engine().LoadScene(MAIN_SCENE); }
