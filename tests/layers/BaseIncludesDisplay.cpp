// Must not build: the facilities that neither draw nor play cannot reach the display list.
#include "platform/display/Sprite.h"
