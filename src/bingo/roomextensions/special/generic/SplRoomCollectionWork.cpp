#include "bingo/roomextensions/special/generic/SplRoomCollectionWork.h"

namespace bingo {

void SplRoomCollectionWork::end() {
    *alive = false;
    for (auto& tween : tweens)
        if (tween) tween->kill();
    tweens.clear();
    for (auto& [target, id] : listeners)
        if (auto t = target.lock()) t->removeEventListener(id);
    listeners.clear();
}

}  // namespace bingo
