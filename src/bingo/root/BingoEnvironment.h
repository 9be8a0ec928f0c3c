#pragma once

#include <memory>

#include "core/GameEnvironment.h"

namespace bingo {

// The game's environment, registered under "radudarove" while the app runs; a reload drops it
// and the new start registers a fresh one.
class BingoEnvironment : public core::GameEnvironment, public std::enable_shared_from_this<BingoEnvironment> {
public:
    static constexpr const char* KEY = "radudarove";
    static constexpr const char* KEY_APP_PARAMS_PATH = "appParamsPath";

    // Registers this environment and makes it the current one.
    void init();
    void cleanUp() override;
};

}  // namespace bingo
