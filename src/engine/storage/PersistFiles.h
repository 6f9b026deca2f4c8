#pragma once

namespace engine
{

// Called once files of the data folder have been made permanent (a committed save, a file
// written whole). A browser keeps its files in memory and copies them to its persistent
// storage only when told; a desktop's files are already on disk.
#ifdef __EMSCRIPTEN__
void PersistFiles();
#else
inline void PersistFiles() { }
#endif

} // namespace engine
