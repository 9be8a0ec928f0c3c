/*
 * Fills the class pool with art through one load event on the bus, unless there is nothing to load
 * or nowhere to put it. The linkages go out in entry order and the classes are read back by the
 * same index, which ties each class to its key.
 */
#include "bingo/view/popups/PopupArt.h"

#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/art/ArtClass.h"

namespace bingo {

void PopupArt::ensure(const std::shared_ptr<platform::events::EventDispatcher>& bus,
                      const std::shared_ptr<core::AssetsClassPool>& pool, const std::string& assetId,
                      const std::vector<Entry>& entries, std::function<void()> done) {
    // Only the first key is tested, so the entries of one call must belong together: with the
    // first pooled and the second not, nothing is loaded.
    if (!pool || !bus || entries.empty() || pool->getAsset(entries.front().key)) {
        if (done) done();
        return;
    }
    std::vector<std::string> linkages;
    for (const auto& entry : entries)
        linkages.push_back(entry.linkage);
    std::weak_ptr<core::AssetsClassPool> weakPool = pool;
    bus->dispatchEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_CLASSES, std::make_shared<core::AssetClassesLoaderVO>(assetId, linkages, true),
        platform::Callback([weakPool, entries, done](const platform::Value&, const platform::Value& classes) {
            // A pool that has gone or a class that did not come is skipped, yet `done` still runs.
            if (auto live = weakPool.lock()) {
                for (std::size_t i = 0; i < entries.size(); ++i)
                    if (auto cls = classes.at(i).native<platform::art::ArtClass>()) live->setAsset(entries[i].key, cls);
            }
            if (done) done();
        })));
}

}  // namespace bingo
