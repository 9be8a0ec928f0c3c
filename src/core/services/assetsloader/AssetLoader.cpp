/*
 * Queues one batch per URL and moves batches from waiting to active as places come free. A request
 * joins the batch that already has its URL's digest, or makes one. When a batch ends, its event
 * leads to batchEnded, which frees the place, announces the URL and starts the next batch.
 */
#include "core/services/assetsloader/AssetLoader.h"

#include <algorithm>

#include "core/services/assetsloader/AssetCaches.h"
#include "core/services/assetsloader/AssetLoaderEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "platform/crypto/Md5.h"

namespace core {

using platform::Value;

AssetLoader::~AssetLoader() {
    // The host is not owned here, so the stored pointer is used only while it is still the current
    // host.
    if (pollHost_ && poller_ && platform::host::Host::current() == pollHost_) pollHost_->removePoller(poller_);
}

platform::net::ResourceFetcher& AssetLoader::fetcher() {
    if (!fetcher_) setFetcher(std::make_shared<platform::net::ResourceFetcher>(HttpLoads::httpClient()));
    return *fetcher_;
}

// The poller's functions share ownership of the fetcher, while batches keep a plain reference to
// the one they were made with, so replace it only while no batch exists. Without a host no poller
// is added.
void AssetLoader::setFetcher(std::shared_ptr<platform::net::ResourceFetcher> fetcher) {
    if (pollHost_ && poller_) pollHost_->removePoller(poller_);
    fetcher_ = std::move(fetcher);
    pollHost_ = platform::host::Host::current();
    poller_ = pollHost_
                  ? pollHost_->addPoller([f = fetcher_] { f->poll(); }, [f = fetcher_] { return f->pending() > 0; })
                  : 0;
}

std::shared_ptr<AssetsBatchLoader> AssetLoader::find(const std::string& key) const {
    for (const auto* list : {&waiting_, &active_}) {
        for (const auto& batch : *list) {
            if (batch->key() == key) return batch;
        }
    }
    return nullptr;
}

void AssetLoader::load(const std::string& url, const platform::Callback& success,
                       std::shared_ptr<AssetLoaderParamVO> param, const platform::Callback& fail) {
    Guard::reported([&] {
        std::string key = platform::crypto::Md5::hex(url);
        auto batch = find(key);
        if (!batch) {
            if (!caches_) caches_ = AssetCaches::of(injector());
            batch = std::make_shared<AssetsBatchLoader>(url, param, fetcher(), *caches_);
            // The batch owns its listeners, so a shared pointer in them would keep the batch alive
            // through itself.
            std::weak_ptr<AssetsBatchLoader> weak = batch;
            auto ended = [this, weak](platform::events::Event& report) {
                if (auto b = weak.lock()) batchEnded(b, report);
            };
            batch->addEventListener(AssetLoaderEvent::LOAD_COMPLETE, ended);
            batch->addEventListener(AssetLoaderEvent::LOAD_FAIL, ended);
            waiting_.push_back(batch);
        }
        // The request must be in the batch before it starts, as a batch can end inside start, for
        // example with an empty URL.
        batch->addRequest(success, fail, param);
        // This starts the front of the queue, which need not be this batch.
        if (!batch->loadStarted()) startNext();
    });
}

void AssetLoader::startNext() {
    if (active_.size() >= MAX_ACTIVE_LOADERS || waiting_.empty()) return;
    auto batch = waiting_.front();
    waiting_.erase(waiting_.begin());
    // The batch becomes active before it starts, because an immediate end comes back through
    // batchEnded, which takes it out of this list.
    active_.push_back(batch);
    batch->start();
}

void AssetLoader::batchEnded(const std::shared_ptr<AssetsBatchLoader>& batch, platform::events::Event& report) {
    Value payload = Value::object();
    payload.set("url", batch->url());
    bool failed = report.type() == AssetLoaderEvent::LOAD_FAIL;
    if (failed) {
        auto* event = dynamic_cast<GameEvent*>(&report);
        // The batch's payload {reason, reloadOnFail} is nested whole, so listeners find the
        // failure report itself under reason.reason.
        Value reason = event ? event->eventData()->data() : Value::object();
        payload.set("reason", reason);
        payload.set("reloadOnFail", reason.get("reloadOnFail"));
    }
    auto removeFrom = [&](std::vector<std::shared_ptr<AssetsBatchLoader>>& list) {
        list.erase(std::remove(list.begin(), list.end(), batch), list.end());
    };
    // Off the lists before the announcement, so a listener that asks for the same URL again gets a
    // new batch.
    removeFrom(active_);
    removeFrom(waiting_);
    retire(batch);
    dispatch(std::make_shared<AssetLoaderEvent>(failed ? AssetLoaderEvent::LOAD_FAIL : AssetLoaderEvent::LOAD_COMPLETE,
                                                std::make_shared<EventDataVO>(payload)));
    startNext();
    // Last: the clean-up drops the requests' callbacks, which may hold this loader's last owner.
    batch->cleanUp();
}

// The batch's own code may still be on the stack: it goes at the start of the next loop turn.
void AssetLoader::retire(const std::shared_ptr<AssetsBatchLoader>& batch) {
    if (auto* host = platform::host::Host::current()) {
        // The empty task only holds a reference until it has run.
        host->defer([batch] {});
    } else {
        retired_.push_back(batch);
    }
}

// Drops waiting and running batches without calling their callbacks or announcing anything.
void AssetLoader::cleanUp() {
    for (auto* list : {&waiting_, &active_}) {
        for (const auto& batch : *list) {
            batch->cleanUp();
            retire(batch);
        }
        list->clear();
    }
    if (pollHost_ && poller_) pollHost_->removePoller(poller_);
    poller_ = 0;
    BaseService::cleanUp();
}

}  // namespace core
