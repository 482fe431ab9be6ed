// Waiting for the X server: a flush only hands the pixels over, the server draws them later.
#pragma once

// Returns once the X server has carried out every request this program has sent; at once when the
// program does not run on X11.
void SyncWithDisplay();
