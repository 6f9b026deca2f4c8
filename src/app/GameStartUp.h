#pragma once

#include <string>

// The services the start menu brings up at the first start of the process: the texts, the
// registry, every table, the sound object, the saved career and the platform's services
// (cloudDir empty: the default cloud folder). A run that starts in another
// scene runs them first. False, with the reason on stderr, when the game cannot run.
bool StartGameServices(const std::string& cloudDir);
