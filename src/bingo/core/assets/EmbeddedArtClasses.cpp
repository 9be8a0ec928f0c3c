#include "bingo/core/assets/EmbeddedArtClasses.h"

#include <string>
#include <utility>
#include <vector>

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/root/UILayoutPC.h"
#include "core/utils/Log.h"
#include "platform/art/ArtClass.h"
#include "platform/art/DisplayHandle.h"
#include "platform/mvc/ClassRegistry.h"

namespace bingo {

namespace {

// The registry tells classes apart by C++ type, so each piece gets a type of its own: a slot.
constexpr std::size_t kSlots = 160;

std::vector<std::string>& slotNames() {
    static std::vector<std::string> names;
    return names;
}

template <std::size_t I>
class EmbeddedArt : public platform::art::DisplayHandle {
public:
    EmbeddedArt() : DisplayHandle(make()) {}

private:
    static platform::display::DisplayObjectPtr make() {
        // The bounds test is needed because all slot types exist, even those past the end of the
        // list; such a slot yields a null object.
        auto cls = I < slotNames().size() ? EmbeddedAssets_Core::getClass(slotNames()[I]) : nullptr;
        return cls ? cls->create() : nullptr;
    }
};

template <std::size_t... I>
void registerSlots(std::index_sequence<I...>) {
    auto& registry = platform::mvc::ClassRegistry::instance();
    const std::string package = std::string(UILayoutPC::EMBEDDED_ASSETS_PACKAGE) + "::";
    ((I < slotNames().size() ? (void)registry.add<EmbeddedArt<I>>(package + slotNames()[I]) : (void)0), ...);
}

}  // namespace

void EmbeddedArtClasses::registerAll() {
    if (!slotNames().empty()) return;
    slotNames() = EmbeddedAssets_Core::names();
    if (slotNames().size() > kSlots) {
        core::Log::log("[EmbeddedArtClasses] - more pieces than slots, the last ones are not registered");
        slotNames().resize(kSlots);
    }
    // Instantiates all 160 slot types, of which only those with a name are added. The core art
    // gives 80 names: 39 at scale 1 and 41 at scale 2.
    registerSlots(std::make_index_sequence<kSlots>{});
}

}  // namespace bingo
