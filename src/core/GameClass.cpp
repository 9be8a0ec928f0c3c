/*
 * Runs the start sequence; the root parameters reach an environment only if createEnvironment has
 * already made one current.
 */
#include "core/GameClass.h"

#include "core/GameEnvironment.h"

namespace core {

void GameClass::initGame(const platform::Value& rootParams) {
    _rootParams = rootParams;
    createEnvironment();
    if (auto env = GameEnvironment::current()) {
        env->setValue(nsGameEnvSetterKey(), GameEnvironment::KEY_ROOT_PARAMS, _rootParams);
    }
    updateEnvironment();
    init();
}

}  // namespace core
