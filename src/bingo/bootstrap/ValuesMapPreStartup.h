#pragma once

#include "core/bootstrap/ValuesMapBase.h"

namespace bingo {

// The documents and the local store, empty until start-up fills and opens them: the settings
// document under both of its types, the locale document, the store.
class ValuesMapPreStartup : public core::ValuesMapBase {
public:
    void map(platform::mvc::Injector& target) override;
};

}  // namespace bingo
