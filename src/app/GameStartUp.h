#pragma once

// What the title does at the first start of the process, for a run that starts in another
// scene: the services (registry, tables, sound object), the saved career, the texts and the
// platform's start-up. The store and the platform's services are in place already. False, with
// the reason on stderr, when the game cannot run.
bool StartGameServices();

// The game's resource folder exists and its tables load; false, with one line on stderr naming
// the folder or the table, before anything else is tried (and warns about missing pictures).
bool CheckGameResources();

// Loads the pictures and the first scene (by build index), with the title's start-up first for a
// run that starts elsewhere. False, with the reason on stderr, when the game cannot run.
bool StartWorld(int scene);
