#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Makes sure the class library of a popup type (or of the room screens) is in the class pool,
// loading it under the loading overlay when its first key is missing, then calls the requester
// back. A library that cannot be loaded lowers the overlay and is reported; the requester is not
// called back.
class CmdAppAssetsCache : public BingoCommand {
public:
    // One library: its settings asset id and its linkages with the pool keys they go under.
    struct PopupAssetFileData {
        std::string id;
        std::vector<std::string> linkages;
        std::vector<std::string> keys;
        void push(const std::string& linkage, const std::string& key) {
            linkages.push_back(linkage);
            keys.push_back(key);
        }
    };
    // The library of a popup type; none outside the known types.
    static std::optional<PopupAssetFileData> libraryOf(int popupType);

    void execute() override;

private:
    void classesArrived(const platform::Value& classes, const platform::Value& keys);
    void loadFailed(const std::string& reason);
    void callBack();
};

}  // namespace bingo
