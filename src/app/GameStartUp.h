#pragma once

// The services the start menu brings up at the first start of the process: the texts, the
// registry, every table, the sound object and the saved career. A run that starts in another
// scene runs them first. False, with the reason on stderr, when the game cannot run.
bool StartGameServices();
