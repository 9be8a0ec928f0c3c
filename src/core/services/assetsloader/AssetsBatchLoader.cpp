/*
 * Carries one URL's download to a single end for all its requests. The current loader answers into
 * loaderComplete, or into loaderFail, which either retries with a new loader or ends the batch
 * through failAll. Setting done_ before the callbacks run makes later answers from a loader count
 * for nothing. The batch must be owned by a shared_ptr, since both ends call shared_from_this.
 */
#include "core/services/assetsloader/AssetsBatchLoader.h"

#include "core/services/assetsloader/AssetLoader.h"
#include "core/services/assetsloader/AssetLoaderEvent.h"
#include "core/services/assetsloader/AssetsUtils.h"
#include "core/services/assetsloader/BinaryAssetLoader.h"
#include "core/services/assetsloader/DisplayObjectAssetLoader.h"
#include "core/services/assetsloader/TextAssetLoader.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/art/DisplayHandle.h"
#include "platform/crypto/Md5.h"
#include "platform/display/Bitmap.h"

namespace core {

using platform::Value;

namespace {

// Later requesters of a picture get their own bitmap over the same (shared) pixels.
Value resultFor(std::size_t index, const Value& result) {
    if (index == 0) return result;
    auto bitmap = platform::art::DisplayHandle::unwrapAs<platform::display::Bitmap>(result);
    // Anything but a bitmap is handed on as it is to each requester.
    if (!bitmap) return result;
    return platform::art::DisplayHandle::wrap(std::make_shared<platform::display::Bitmap>(bitmap->bitmapData(), true));
}

std::string reasonText(const Value& reason) {
    return reason.isContainer() ? reason.get("text").toString() : reason.toString();
}

}  // namespace

// The key is made from the url_ member, as the argument has been moved from by then; this relies
// on url_ being declared before key_.
AssetsBatchLoader::AssetsBatchLoader(std::string url, std::shared_ptr<AssetLoaderParamVO> firstParam,
                                     platform::net::ResourceFetcher& fetcher, AssetCaches& caches)
    : url_(std::move(url)),
      key_(platform::crypto::Md5::hex(url_)),
      firstParam_(firstParam ? std::move(firstParam) : std::make_shared<AssetLoaderParamVO>()),
      fetcher_(fetcher),
      caches_(caches) {
    loader_ = makeLoader();
}

AssetsBatchLoader::~AssetsBatchLoader() {
    if (retryTimer_ && platform::host::Host::current()) platform::host::Host::current()->cancel(retryTimer_);
}

std::shared_ptr<AssetLoaderBase> AssetsBatchLoader::makeLoader() const {
    bool justLoad = firstParam_->justLoad;
    // An explicit binary request wins over the extension, and the first request decides for those
    // that join later.
    if (firstParam_->loadType == AssetLoader::LOAD_TYPE_BINARY) {
        return std::make_shared<BinaryAssetLoader>(fetcher_, url_, justLoad, caches_);
    }
    std::string kind = AssetsUtils::getFileType(url_);
    if (kind == AssetsUtils::SWF || kind == AssetsUtils::IMAGE) {
        return std::make_shared<DisplayObjectAssetLoader>(fetcher_, url_, justLoad, caches_);
    }
    if (kind == AssetsUtils::JSON || kind == AssetsUtils::TEXT || kind == AssetsUtils::XML) {
        return std::make_shared<TextAssetLoader>(fetcher_, url_, justLoad);
    }
    // Style sheets, sounds, videos and unknown extensions also end up here as plain bytes.
    return std::make_shared<BinaryAssetLoader>(fetcher_, url_, justLoad, caches_);
}

void AssetsBatchLoader::addRequest(platform::Callback success, platform::Callback fail,
                                   std::shared_ptr<AssetLoaderParamVO> param) {
    // A request without options shares those of the first, or the defaults if that had none
    // either.
    requests_.push_back({std::move(success), std::move(fail), param ? std::move(param) : firstParam_});
}

void AssetsBatchLoader::start() {
    if (loadStarted_ || done_) return;
    loadStarted_ = true;
    if (url_.empty()) {
        // The fetch can never start: end the batch so that it does not hold its place.
        failAll(AssetLoaderBase::failureReport("ioError", "Error #2032: Stream Error. URL: ", url_), false);
        return;
    }
    startLoader();
}

void AssetsBatchLoader::startLoader() {
    // If load answers before it returns, a retry may replace loader_, so a local reference keeps
    // the running one.
    auto loader = loader_;
    loader->onComplete([this](const Value& result) { loaderComplete(result); });
    loader->onFail([this](const Value& reason) { loaderFail(reason); });
    loader->load();
}

void AssetsBatchLoader::callSuccess(const platform::Callback& callback, const Value& result,
                                    const std::shared_ptr<AssetLoaderParamVO>& param) {
    if (!callback) return;
    // A callback declaring two parameters also gets the request's data, or the options object when
    // there is none. One that declares neither one nor two is not called.
    if (callback.arity() == 2) {
        Value second = param && !param->data.isNullish() ? param->data : Value::native(param);
        callback.call({result, second});
    } else if (callback.arity() == 1) {
        callback.call({result});
    }
}

void AssetsBatchLoader::callFailure(const platform::Callback& callback, const Value& reason,
                                    const std::shared_ptr<AssetLoaderParamVO>& param) {
    // Unlike on success, the second argument here is the options object even when it carries data.
    if (!callback) return;
    if (callback.arity() == 2)
        callback.call({reason, Value::native(param)});
    else if (callback.arity() == 1)
        callback.call({reason});
}

void AssetsBatchLoader::loaderComplete(const Value& result) {
    if (done_) return;
    done_ = true;
    // A callback may release the batch's last owner, so it holds itself until the end of this
    // method.
    auto self = shared_from_this();
    // Requests that arrive from inside a callback join this answer.
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        // Copied, because a callback can add requests or clean up the batch, either of which may
        // invalidate a reference into the vector.
        Request request = requests_[i];
        Guard::reported([&] { callSuccess(request.success, resultFor(i, result), request.param); });
    }
    // The bytes are emptied once all callbacks have run, so a callback that needs them later must
    // copy them during its call.
    if (result.isByteArray() && result.bytes()) result.bytes()->clear();
    dispatchEvent(std::make_shared<AssetLoaderEvent>(AssetLoaderEvent::LOAD_COMPLETE));
}

void AssetsBatchLoader::loaderFail(const Value& reason) {
    if (done_) return;
    // Data that arrived but could not be converted is not fetched again, and the report rules out
    // a reload.
    if (reason.get("type").toString() == "conversionError") {
        failAll(reason, false);
        return;
    }
    // The first and second failures each lead to a retry, raising the count to 1 and then 2; the
    // third finds 2 and gives up, so a URL is loaded at most three times.
    if (retryCount_ >= MAX_RETRIES) {
        failAll(reason, true);
        return;
    }
    ++retryCount_;
    spent_.push_back(loader_);
    loader_->cleanUp();
    // A loader starts only once, so each retry needs a new one.
    loader_ = makeLoader();
    // The task holds a bare this, so cleanUp and the destructor cancel the timer by its id; zero
    // means none is pending.
    auto retry = [this] {
        retryTimer_ = 0;
        Log::log("Retrying Asset Load. Retry Count - " + std::to_string(retryCount_) + ", URL - " + url_);
        startLoader();
    };
    // Without a host there is no timer, and the retry runs at once inside this call.
    if (auto* host = platform::host::Host::current())
        retryTimer_ = host->setTimeout(RETRY_DELAY_MS, retry);
    else
        retry();
}

void AssetsBatchLoader::failAll(const Value& reason, bool mayReload) {
    done_ = true;
    auto self = shared_from_this();
    bool reloadOnFail = mayReload;
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        Request request = requests_[i];
        // One request that declines a reload decides for the whole batch: true, false, true gives
        // false.
        if (request.param && !request.param->reloadOnFail) reloadOnFail = false;
        Guard::reported([&] { callFailure(request.fail, reason, request.param); });
    }
    Value payload = Value::object();
    payload.set("reason", reason);
    payload.set("reloadOnFail", reloadOnFail);
    dispatchEvent(
        std::make_shared<AssetLoaderEvent>(AssetLoaderEvent::LOAD_FAIL, std::make_shared<EventDataVO>(payload)));
    Log::logError(reasonText(reason));
}

// Ends the batch without answering its requests. It also runs after a normal end, when it mainly
// releases the callbacks.
void AssetsBatchLoader::cleanUp() {
    done_ = true;
    if (retryTimer_ && platform::host::Host::current()) platform::host::Host::current()->cancel(retryTimer_);
    retryTimer_ = 0;
    if (loader_) loader_->cleanUp();
    removeAllEventListeners();
    requests_.clear();
}

}  // namespace core
