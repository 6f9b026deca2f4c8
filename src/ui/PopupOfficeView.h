#pragma once

// Installs the game's popups as the office controller's view (OfficeView). The game does it at
// start-up, with the notices.
void InstallPopupOfficeView();
