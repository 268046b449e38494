#pragma once

// Resets every game-wide static that outlives one run of the game object: the event bus, the
// ad service, the template cache and the input state. Between two runs of the game in one
// process (a restart, a crash, the next test).
void ResetGameStatics();
