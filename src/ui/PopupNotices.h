#pragma once

// Installs the game's popups as the notices of the career model and the platform facade (the
// message popup, the tutorials) and as the facade's view of achievements and leaderboards.
// The game does it at start-up, before anything can ask for a notice.
void InstallPopupNotices();
