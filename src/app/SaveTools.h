#pragma once

#include <string>

// What the command-line tools on the saved career share.

// The tables a career is made of; the save tools need no stories or texts. False, with the
// table's error on stderr, when one does not load.
bool LoadProgressionTables();

// Opens the saved career's store in the data folder. A damaged store is moved aside and an
// empty one opened (recovered is then set, and the player told how to bring a backup back);
// false, with the reason on stderr, when the store cannot be opened at all.
bool OpenSaveStore(const std::string& dataDir, bool& recovered);
