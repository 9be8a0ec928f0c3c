// Must not build: the framework cannot reach the game above it.
#include "bingo/root/BingoMirlo.h"
