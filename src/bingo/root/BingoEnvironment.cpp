/*
 * Enters the environment in the shared registry under KEY, which needs a shared_ptr owner already,
 * and removes it on clean-up.
 */
#include "bingo/root/BingoEnvironment.h"

namespace bingo {

void BingoEnvironment::init() {
    add(KEY, shared_from_this());
    setCurrent(KEY);
}

void BingoEnvironment::cleanUp() {
    remove(KEY);
    GameEnvironment::cleanUp();
}

}  // namespace bingo
