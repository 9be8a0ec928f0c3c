// Must not build: the rules, which the back end links, cannot reach the game.
#include "bingo/models/room/patterns/Pattern.h"
