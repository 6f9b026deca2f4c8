#pragma once

// Registers the office under its build index. Explicit, because a registration object alone
// in a static library would be left out of the program.
void RegisterGameMainScene();
