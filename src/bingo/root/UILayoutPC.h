#pragma once

#include <string>

#include "bingo/core/layout/UILayout.h"

namespace bingo {

// Fills the layout table for a 1024 x 768 game at art scale 1.
class UILayoutPC : public UILayout {
public:
    // The compiled-in art classes are registered under this package with their constant names.
    static constexpr const char* EMBEDDED_ASSETS_PACKAGE = "com.torvik.bingo.core.assets";

    // A new table of TOTAL_KEYS rows with the 1x numbers.
    static void init();
    // The eight asset keys, for the art scale the table holds now; runs after init.
    static void initAssets();

private:
    static platform::mvc::ClassRef embeddedClass(const std::string& name);
};

}  // namespace bingo
