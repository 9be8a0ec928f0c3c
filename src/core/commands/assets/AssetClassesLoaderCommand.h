#pragma once

#include <memory>
#include <string>

#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEventVO.h"
#include "core/mvc/BaseCommand.h"

namespace core {

// Loads a library file and answers with the named classes out of it, each name with the art
// set's resolution suffix. A failed fetch, or a library that keeps failing to read, ends after at
// most MAX_RELOAD_ROUNDS fresh fetches in the request's failure callback (or, for a request
// without one, an answer of empty entries), so that the requester never waits for ever.
class AssetClassesLoaderCommand : public BaseCommand {
public:
    static constexpr int MAX_RELOAD_ROUNDS = 2;

    // "_2x" for the 2048 x 1536 art set; set by the application shell at start-up.
    static std::string linkageSuffix;

    void execute() override;

private:
    void requestFile();
    void fileArrived(const platform::Value& content, const platform::Value& option);
    void fileFailed();
    void reload(const std::string& reason);
    // Calls the requester by the number of parameters it declares.
    void answer(const platform::Value& classes);
    platform::Value emptyClasses() const;

    std::shared_ptr<LoadAssetEventVO> request_;
    std::shared_ptr<AssetClassesLoaderVO> record_;
    int reloads_ = 0;
    bool answered_ = false;
};

}  // namespace core
