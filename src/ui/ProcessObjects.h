#pragma once

// Puts the process-wide objects of the layers up to the HUD back to their first state, as a
// fresh process has them (the scenes add their own in ResetGameSingletons).
void ResetProcessObjects();
