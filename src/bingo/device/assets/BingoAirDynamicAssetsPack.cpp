/*
 * Passes lookups to the shared Assets table and keeps no state of its own; a name without a sound
 * gives null.
 */
#include "bingo/device/assets/BingoAirDynamicAssetsPack.h"

#include "bingo/device/assets/Assets.h"

namespace bingo {

std::shared_ptr<PackedSound> BingoAirDynamicAssetsPack::getAsset(const std::string& fileUrl) const {
    return Assets::getAsset(fileUrl);
}

platform::Value BingoAirDynamicAssetsPack::getLinkages(const std::string& fileUrl) const {
    (void)fileUrl;
    return platform::Value(nullptr);
}

}  // namespace bingo
