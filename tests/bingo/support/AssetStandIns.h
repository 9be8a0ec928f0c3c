#pragma once

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/mvc/BaseCommand.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/ClassSpace.h"
#include "platform/art/DisplayHandle.h"
#include "platform/value/Value.h"

// The shell's asset loading as the screen tests stand it in: the art documents under assets/
// read into the application's class space, and the loader commands that hand their classes over.
namespace bingotest {

using platform::Value;

inline std::string readAsset(const std::string& path) {
    std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the art library of a settings asset into the application's class space, once.
inline void loadLibrary(const bingo::BingoSettingsXML& settings, const std::string& assetId) {
    static std::map<std::string, bool> loaded;
    const std::string url = settings.getAssetById(assetId).get("res_url").toString();
    if (url.empty() || loaded[url]) return;
    const std::string bytes = readAsset(url);
    std::string error;
    platform::art::ArtLoader::loadBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "", &error);
    if (!error.empty()) std::cerr << "art library " << url << ": " << error << "\n";
    loaded[url] = error.empty();
}

inline platform::art::ArtClassPtr artClass(const std::string& linkage) {
    return platform::art::ClassSpace::application().getDefinition(linkage + "_2x");
}

// Resolves the named classes of a library (by settings asset id) out of the documents under
// assets/, as the shell's class loader does.
class TestLoadClassesCommand : public core::BaseCommand {
public:
    void execute() override {
        auto event = eventAs<core::LoadAssetEvent>();
        auto settings = getInjectedInstance<bingo::BingoSettingsXML>();
        auto request = event ? event->request() : nullptr;
        auto classes = request ? std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(request->subVO) : nullptr;
        if (classes && settings) {
            if (classes->loadByAssetId) loadLibrary(*settings, classes->file);
            Value names = Value::array();
            Value found = Value::array();
            for (const auto& name : classes->linkageNames) {
                names.push(Value(name));
                auto cls = artClass(name);
                found.push(cls ? Value::native(cls) : Value(nullptr));
            }
            if (request->loadCallback.arity() == 3)
                request->loadCallback.call({names, found, request->data});
            else if (request->loadCallback.arity() == 2)
                request->loadCallback.call({names, found});
            else if (request->loadCallback.arity() == 1)
                request->loadCallback.call({found.at(0)});
        }
        BaseCommand::execute();
    }
};

// Loads a display file by asset id: its class (with the resolution suffix, else as named) is made
// and handed over; an id without an art file fails.
class TestLoadByIdCommand : public core::BaseCommand {
public:
    void execute() override {
        auto event = eventAs<core::LoadAssetEvent>();
        auto settings = getInjectedInstance<bingo::BingoSettingsXML>();
        auto request = event ? event->request() : nullptr;
        auto byId = request ? std::dynamic_pointer_cast<core::LoadAssetByIdEventVO>(request->subVO) : nullptr;
        if (byId && settings) {
            const Value record = settings->getAssetById(byId->assetId);
            loadLibrary(*settings, byId->assetId);
            const std::string name = record.get("className").isNullish() ? "" : record.get("className").toString();
            if (auto cls = name.empty() ? nullptr : classOf(name)) {
                Value made = platform::art::DisplayHandle::wrap(cls->create());
                if (request->loadCallback.arity() == 2)
                    request->loadCallback.call({made, request->data});
                else
                    request->loadCallback.call({made});
            } else if (failsWithoutArt() && request->failCallback) {
                request->failCallback.call({Value("no art for asset " + byId->assetId)});
            }
        }
        BaseCommand::execute();
    }

protected:
    virtual platform::art::ArtClassPtr classOf(const std::string& name) const {
        auto cls = artClass(name);
        return cls ? cls : platform::art::ClassSpace::application().getDefinition(name);
    }
    virtual bool failsWithoutArt() const { return true; }
};

// The HUD's own loads: the class of the very name the settings give (its art has no resolution
// suffix); an asset without art is left unanswered.
class TestLoadAssetByIdCommand : public TestLoadByIdCommand {
protected:
    platform::art::ArtClassPtr classOf(const std::string& name) const override {
        return platform::art::ClassSpace::application().getDefinition(name);
    }
    bool failsWithoutArt() const override { return false; }
};

}  // namespace bingotest
