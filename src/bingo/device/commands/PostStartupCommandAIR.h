#pragma once

#include "bingo/core/commands/PostStartupCommandCore.h"

namespace bingo {

// The device layer of the start-up chain: starts the native-extension services, in their order,
// on every context start.
class PostStartupCommandAIR : public PostStartupCommandCore {
public:
    void execute() override;
};

}  // namespace bingo
