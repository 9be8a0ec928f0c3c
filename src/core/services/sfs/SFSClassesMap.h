#pragma once

#include "core/bootstrap/ServicesMapBase.h"

namespace core {

// Puts the game-server link into the injector: the facade as a singleton, the connectors and
// room classes as a new instance per request.
class SFSClassesMap : public ServicesMapBase {
public:
    void map(platform::mvc::Injector& injector) override;
};

}  // namespace core
