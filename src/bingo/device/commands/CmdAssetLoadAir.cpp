/*
 * Gets one asset from the first source that has it: the asset pack mapped in the context, the
 * folder packed with the app, the download cache, then the remote URL. execute tries them in this
 * order, and each of the first three returns true once it has taken the request over. Packed and
 * cached loads answer later and fall back to loadRemote when they fail. Loaded assets reach the
 * requester through sendAssetToCallback, while the asset pack answers at once by itself.
 */
#include "bingo/device/commands/CmdAssetLoadAir.h"

#include <algorithm>
#include <system_error>

#include "bingo/device/assets/BingoAirDynamicAssetsPack.h"
#include "bingo/device/assets/PackedSound.h"
#include "bingo/device/commands/AssetFileCache.h"
#include "bingo/device/commands/FileStreamMetaData.h"
#include "bingo/platform/BingoPlatform.h"
#include "bingo/root/BingoAirSettings.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/ns/nsVOSetter.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdAssetLoadAir, "com.torvik.bingo.device.commands::CmdAssetLoadAir")

namespace bingo {

using platform::Value;
namespace fs = std::filesystem;

namespace {

// Gives the functions below the key that the record's setUrl asks for.
struct VOKey : core::nsVOSetter::Open {
    static core::nsVOSetter key() { return nsVOSetterKey(); }
};

// The remote URL without its query, for the cache and pack names of URLs without "fnal/".
std::string cut(const std::string& text) {
    return text.substr(0, text.find('?'));
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The name is what follows the last "fnal/", without the query: "a/fnal/ui/b.png?v=3" gives
// "ui/b.png". A URL without that marker is returned whole, query included.
std::string CmdAssetLoadAir::fileNameOf(const std::string& url) {
    const std::size_t at = url.rfind("fnal/");
    return at == std::string::npos ? url : cut(url.substr(at + 5));
}

// After "fnal/" the folder after "reso/" is tried: "x/reso/a/b.png?v=2" gives "a/b.png". With
// neither, only the last part stays, so "x/y/c.png?v=2" gives "c.png"; the query is cut first, so
// a slash in it does not count.
std::string CmdAssetLoadAir::cacheNameOf(const std::string& url) {
    if (url.rfind("fnal/") != std::string::npos) return fileNameOf(url);
    if (const std::size_t at = url.rfind("reso/"); at != std::string::npos) return cut(url.substr(at + 5));
    const std::string path = cut(url);
    return path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
}

// Joins name to folder, or returns nothing when the result would not lie inside it. The file need
// not exist, so callers test for that themselves.
std::optional<fs::path> CmdAssetLoadAir::resolveUnder(const fs::path& folder, const std::string& name) {
    if (name.empty() || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return std::nullopt;
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    // Whole path parts are compared: "ui/../a.png" is refused, while "a..b.png" passes.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    // weakly_canonical resolves the part of the path that exists and accepts a missing rest, so
    // this works for files not downloaded yet.
    const fs::path root = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) return std::nullopt;
    const fs::path file = fs::weakly_canonical(root / relative, ec);
    if (ec) return std::nullopt;
    // Links are followed: a file that lies outside the folder is refused.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // The file is inside when all parts of root were matched and more follow. With root "/c/ast",
    // "/c/ast/ui/a.png" passes, "/c/ast2/a.png" stops at "ast2", and the root itself is refused.
    if (rootEnd != root.end() || fileAt == file.end()) return std::nullopt;
    // The path is returned with its links unresolved, so that CmdAssetCleanAir deletes a link and
    // not the file it points to.
    return root / relative;
}

AssetFileCache& CmdAssetLoadAir::cache() {
    if (!_cache) _cache = AssetFileCache::of(injector());
    return *_cache;
}

void CmdAssetLoadAir::execute() {
    auto event = eventAs<core::LoadAssetEvent>();
    _request = event ? event->request() : nullptr;
    _record = _request ? std::dynamic_pointer_cast<core::AssetLoadEventVO>(_request->subVO) : nullptr;
    if (!_record) {
        // The base loads nothing without a record either: it only ends the command.
        AssetLoadCommand::execute();
        return;
    }
    setDetainCounter(1);
    // Called before the sources are tried, so the folder is set up, and emptied if so configured,
    // even when the asset never needs the cache.
    cache().folder(BingoAirSettings::CLEAR_CACHED_ASSETS);
    _originalUrl = _record->url();
    _fileName = fileNameOf(_originalUrl);
    if (answerFromPack()) return;
    if (loadPacked()) return;
    if (readCached()) return;
    loadRemote();
}

bool CmdAssetLoadAir::answerFromPack() {
    auto injector = this->injector();
    if (!injector || !injector->hasMapping<Value>(DYNAMIC_ASSET_BUNDLE_KEY)) return false;
    auto root = injector->getInstance<Value>(DYNAMIC_ASSET_BUNDLE_KEY);
    auto pack = root ? root->native<BingoAirDynamicAssetsPack>() : nullptr;
    auto cls = pack ? pack->getAsset(_fileName) : nullptr;
    auto instance = cls ? cls->create() : nullptr;
    // An asset that the pack lacks or cannot create is left to the next source.
    if (!instance) return false;
    const Value asset = Value::native(instance);
    const Value linkages =
        endsWith(_fileName, BingoPlatform::CLASS_LIBRARY_EXTENSION) ? pack->getLinkages(_fileName) : Value(nullptr);
    const platform::Callback& callback = _request->loadCallback;
    // The number of parameters decides what the requester hears. With two it also gets its own
    // data, to which the linkages are added when it can hold them, or a new parameter object
    // carrying them when it sent no data.
    if (callback.arity() == 2 && !_request->data.isNull()) {
        if (!linkages.isNullish() && _request->data.isContainer()) _request->data.set("linkages", linkages);
        callback.call({asset, _request->data});
    } else if (callback.arity() == 2) {
        Value data = Value::object();
        data.set("linkages", linkages);
        callback.call({asset, Value::native(std::make_shared<core::AssetLoaderParamVO>(_record->loadType(), data,
                                                                                       _record->justLoad(), true))});
    } else if (callback.arity() == 1) {
        callback.call({asset});
    }
    release();
    return true;
}

platform::Callback CmdAssetLoadAir::resultListener() {
    // The listener holds the command strongly, so it is still there when the loader answers.
    auto self = std::static_pointer_cast<CmdAssetLoadAir>(shared_from_this());
    return platform::Callback([self](const Value& asset, const Value&) { self->sendAssetToCallback(asset); });
}

bool CmdAssetLoadAir::loadPacked() {
    const auto file = resolveUnder(fs::path(BingoPlatform::appFolder) / PACKED_AST_FOLDER, _fileName);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec) || !assetLoader) return false;
    const std::string packedPath = BingoPlatform::appFolder + "/" + PACKED_AST_FOLDER + _fileName;
    // The record points to the packed file during this load. The failure callback has to put the
    // original URL back first, as loadRemote loads whatever URL the record holds.
    _record->setUrl(VOKey::key(), packedPath);
    auto self = std::static_pointer_cast<CmdAssetLoadAir>(shared_from_this());
    assetLoader->load(
        packedPath, resultListener(),
        std::make_shared<core::AssetLoaderParamVO>(_record->loadType(), Value(_fileName), _record->justLoad(), false),
        platform::Callback([self, packedPath](const Value&) {
            self->log("Failed to load packed asset " + packedPath);
            self->_record->setUrl(VOKey::key(), self->_originalUrl);
            self->loadRemote();
        }));
    return true;
}

bool CmdAssetLoadAir::readCached() {
    if (!CACHE_ENABLED) return false;
    const auto file = cache().fileOf(cacheNameOf(_originalUrl), BingoAirSettings::CLEAR_CACHED_ASSETS);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return false;
    auto self = std::static_pointer_cast<CmdAssetLoadAir>(shared_from_this());
    auto entry = std::make_shared<FileStreamMetaData>();
    entry->file = *file;
    // An unreadable cache file counts as not cached: an empty answer goes on to the remote load.
    entry->callback = platform::Callback([self](const Value& content) {
        if (content.isNullish())
            self->loadRemote();
        else
            self->sendAssetToCallback(content);
    });
    cache().queueRead(entry);
    return true;
}

void CmdAssetLoadAir::loadRemote() {
    log("Loading remote " + _record->url());
    if (!assetLoader) {
        release();
        return;
    }
    // The cache name travels with the request as the loader parameter's data, made by the same
    // function that readCached uses to find the file.
    assetLoader->load(_record->url(), resultListener(),
                      std::make_shared<core::AssetLoaderParamVO>(_record->loadType(), Value(cacheNameOf(_originalUrl)),
                                                                 _record->justLoad(), true),
                      _request->failCallback);
    // The loader answers the requester's failure callback itself: this request is done with.
    release();
}

// Answers the requester by its callback's parameter count: two get the asset and the request's
// data, or a parameter object when there is none, and one gets the asset alone. Callbacks with
// another count are not called, but the command is released all the same.
void CmdAssetLoadAir::sendAssetToCallback(const Value& asset) {
    const platform::Callback& callback = _request->loadCallback;
    if (callback.arity() == 2) {
        const Value second = !_request->data.isNull()
                                 ? _request->data
                                 : Value::native(std::make_shared<core::AssetLoaderParamVO>(
                                       _record->loadType(), _request->data, _record->justLoad(), true));
        callback.call({asset, second});
    } else if (callback.arity() == 1) {
        callback.call({asset});
    }
    release();
}

}  // namespace bingo
