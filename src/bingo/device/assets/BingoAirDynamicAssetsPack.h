#pragma once

#include <memory>
#include <string>

#include "platform/value/NativeObject.h"
#include "platform/value/Value.h"

namespace bingo {

class PackedSound;

// The root object of the asset pack packed with the app (it shows nothing), mapped once start-up
// has loaded the pack: it answers the device asset chain for the files it holds, without any file access.
class BingoAirDynamicAssetsPack : public platform::NativeObject {
public:
    // The class stored for that file name, or null.
    std::shared_ptr<PackedSound> getAsset(const std::string& fileUrl) const;
    // The linkage table of a class library of the pack; this pack holds none, so always null.
    platform::Value getLinkages(const std::string& fileUrl) const;
};

}  // namespace bingo
