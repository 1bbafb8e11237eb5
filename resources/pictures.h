#pragma once

// Registers the embedded pictures; the program, the driver and the tests call it once before
// building a window.
void loadPictures();
