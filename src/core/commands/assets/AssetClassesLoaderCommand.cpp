/*
 * Fetches a library file and hands the requester one class per linkage name, in the order of the
 * names. The file is requested by event, and the result comes back through fileArrived or
 * fileFailed; both go to reload on trouble, which cleans the cached asset and requests again until
 * the rounds run out. The command stays detained over all these rounds and is released once an
 * outcome has been delivered. The answered_ flag makes callbacks that come after an answer do
 * nothing.
 */
#include "core/commands/assets/AssetClassesLoaderCommand.h"

#include "core/GameEnvironment.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/services/assetsloader/AssetLoaderParamVO.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/ClassSpace.h"
#include "platform/crypto/Md5.h"

namespace core {

using platform::Value;

std::string AssetClassesLoaderCommand::linkageSuffix;

void AssetClassesLoaderCommand::execute() {
    auto event = eventAs<LoadAssetEvent>();
    request_ = event ? event->request() : nullptr;
    record_ = request_ ? std::dynamic_pointer_cast<AssetClassesLoaderVO>(request_->subVO) : nullptr;
    if (!record_) {
        BaseCommand::execute();
        return;
    }
    // Set before the request, so a callback that runs during the dispatch already finds the
    // command detained.
    setDetainCounter(1);
    requestFile();
}

void AssetClassesLoaderCommand::requestFile() {
    // The callbacks hold a shared pointer to the command, which keeps it alive for as long as a
    // loader holds them.
    auto self = std::static_pointer_cast<AssetClassesLoaderCommand>(shared_from_this());
    platform::Callback arrived(
        [self](const Value& content, const Value& option) { self->fileArrived(content, option); });
    platform::Callback failed([self](const Value&) { self->fileFailed(); });
    std::shared_ptr<EventDataVO> vo;
    const char* type = LoadAssetEvent::LOAD_BY_URL;
    if (record_->loadByAssetId) {
        type = LoadAssetEvent::LOAD_BY_ASSET_ID;
        vo = std::make_shared<LoadAssetByIdEventVO>(record_->file);
    } else {
        vo = std::make_shared<AssetLoadEventVO>(record_->file);
    }
    dispatch(std::make_shared<LoadAssetEvent>(type, vo, arrived, Value(nullptr), failed));
}

// One null per linkage name, so index i of the answer belongs to name i even when a class is not
// found.
Value AssetClassesLoaderCommand::emptyClasses() const {
    Value classes = Value::array();
    for (std::size_t i = 0; i < record_->linkageNames.size(); ++i)
        classes.push(Value(nullptr));
    return classes;
}

void AssetClassesLoaderCommand::fileArrived(const Value& content, const Value& option) {
    if (answered_) return;
    Value classes = emptyClasses();
    try {
        // A library named as a JSON file arrives as its parsed document rather than as display
        // content: its symbols join the class space here.
        if (content.isObject() && content.has("symbols")) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::readDocument(content, &error);
            if (!library) {
                // Cleaned from the cache and fetched again, a bounded number of times.
                reload("Unreadable art library: " + error);
                return;
            }
            library->setBaseLocation(platform::art::ArtLoader::folderOf(record_->file));
            platform::art::ClassSpace::application().define(library);
        }
        auto param = option.native<AssetLoaderParamVO>();
        Value linkages = param && param->data.isContainer() ? param->data.get("linkages") : Value();
        for (std::size_t i = 0; i < record_->linkageNames.size(); ++i) {
            const std::string& name = record_->linkageNames[i];
            if (!linkages.isNullish()) {
                // Linkages delivered with the file are keyed by the MD5 hex of the bare name;
                // linkageSuffix applies only to the class space lookup below.
                classes.setAt(i, linkages.get(platform::crypto::Md5::hex(name)));
                continue;
            }
            std::string className = name + linkageSuffix;
            if (auto cls = platform::art::ClassSpace::application().getDefinition(className)) {
                classes.setAt(i, Value::native(cls));
            } else {
                // A class that is not found is only logged: its slot stays null and the other
                // names are still answered.
                log("ERRRRRRRRRRRRRRRR - " + className);
            }
        }
    } catch (const std::exception&) {
        reload("Error in reading Linkages");
        return;
    }
    try {
        answer(classes);
    } catch (const std::exception& error) {
        // An exception here comes out of answer, which runs the requester's own callback. In an
        // AIR build the answer is taken back and the file loaded again, so that callback can run a
        // second time; elsewhere the command just ends.
        log(std::string(error.what()));
        auto env = GameEnvironment::current();
        if (env && env->getBool(GameEnvironment::KEY_IS_AIR_BUILD)) {
            answered_ = false;
            reload("Error in assetLoadCallback");
            return;
        }
    }
    release();
}

void AssetClassesLoaderCommand::fileFailed() {
    if (answered_) return;
    reload("Error in loading library");
}

void AssetClassesLoaderCommand::reload(const std::string& reason) {
    Log::logError(reason + " - " + record_->file);
    // The rounds are counted for the command as a whole, whatever the cause, so a failed load and
    // an unreadable library use up the same allowance.
    if (reloads_ >= MAX_RELOAD_ROUNDS) {
        // Rather than fetching again without end, tell the requester: through its failure
        // callback when it gave one, else by an answer of empty entries.
        Guard::logged([&] {
            answered_ = true;
            if (request_->failCallback) {
                request_->failCallback.call({Value(reason + " - " + record_->file)});
            } else {
                answer(emptyClasses());
            }
        });
        release();
        return;
    }
    ++reloads_;
    Value data = Value::object();
    data.set("assetVO", Value::native(record_));
    // The cached asset is cleaned before the new request, since otherwise the same bad content
    // could be served again.
    dispatch(
        std::make_shared<LoadAssetEvent>(LoadAssetEvent::CLEAN_ASSET_FROM_CACHE, nullptr, platform::Callback(), data));
    requestFile();
}

void AssetClassesLoaderCommand::answer(const Value& classes) {
    // Set before the callback runs, so a file arriving from inside it is ignored.
    answered_ = true;
    const platform::Callback& callback = request_->loadCallback;
    Value names = Value::array();
    for (const auto& name : record_->linkageNames)
        names.push(Value(name));
    // The number of parameters the callback takes selects the form of the answer. A one-parameter
    // callback gets the bare class, and only when a single name was asked for; in the remaining
    // cases nothing is called, yet the request counts as answered.
    if (callback.arity() == 3) {
        callback.call({names, classes, request_->data});
    } else if (callback.arity() == 2) {
        callback.call({names, classes});
    } else if (callback.arity() == 1 && record_->linkageNames.size() == 1) {
        callback.call({classes.at(0)});
    }
}

}  // namespace core
