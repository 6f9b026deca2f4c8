#pragma once

// Puts every process-wide object of the game back to its first state, as a fresh process has
// it: for tests and benchmarks that run many starts in one process. The saved store is left
// open, as the disk outlives a process; GuardedKeyStore::Reset closes it.
void ResetGameSingletons();

// Ends the game's process-wide objects before the program ends, in the one order that works:
// the world's objects first, whose last hooks still reach the managers, then the managers, then
// the saved store. Left to static destruction, the world could go after the managers it calls.
void ShutDownGame();
