#pragma once

// Where the game's sounds go: the mixer on the machine's audio device, or nowhere when no
// device opens, which the log says once.
class SoundOutput {
public:
    static void install();
};
