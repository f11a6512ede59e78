#pragma once
// What differs between the hosts the game runs on, the desktop and the
// browser: who drives the frames of a windowed run, and how saved files reach
// lasting storage. HostDesktop.cpp or HostBrowser.cpp is built, never both.
#include <memory>

class GameRun;

// Plays a windowed run, one engine step per displayed frame, for `frames`
// frames (0: until the player leaves). The desktop loops here and returns the
// exit code once the window closes; the browser hands each frame to its
// animation-frame callback and returns at once, keeping the run alive.
int RunWindowed(std::unique_ptr<GameRun> run, int frames);

// Makes the files just saved lasting (the browser's storage keeps files in
// memory until flushed; on the desktop they already are).
void FlushSavedFiles();

// True while the game's sound files are still on their way (the browser
// fetches them after the title is up); on the desktop they are always there.
bool ClipsStillArriving();

// The same for the sprite atlases the browser fetches after the title.
bool AtlasesStillArriving();
