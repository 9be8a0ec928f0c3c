// Must not build: the back end cannot reach anything that draws.
#include "platform/display/Sprite.h"
