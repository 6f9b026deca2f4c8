#pragma once

// Puts every process-wide object of the game back to its first state, as a fresh process has
// it: for tests and benchmarks that run many starts in one process. The saved store is left
// open, as the disk outlives a process; GuardedKeyStore::Reset closes it.
void ResetGameSingletons();
