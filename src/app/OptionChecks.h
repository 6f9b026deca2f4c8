#pragma once

#include <CLI/CLI.hpp>

// Checks of command-line values shared by the commands.

// A file or folder name that is not empty: an unset shell variable ("--data-dir $DIR") must not
// fall through to the player's own folder.
CLI::Validator NotEmptyPath();

// A seed: a whole number of 0 to 18446744073709551615, digits only (the number parser would
// take "-1" as the largest seed and pin anything larger to it).
CLI::Validator SeedNumber();
