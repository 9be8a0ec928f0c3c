#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/support/ModelDocuments.h"
#include "bingo/support/ModelKeys.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/mvc/ContextFixture.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo::testing {

// A started context with the settings and locale documents mapped, that records what the models
// send: every event type on the bus and every room-extension request.
class ModelsFixture : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        settings->initialize(*platform::xml::XmlDocument::parse(kSettingsXml), "http://res.local/");
        locale->initialize(*platform::xml::XmlDocument::parse(kLocaleXml));
        injector().mapValue(settings);
        injector().mapValue(locale);
        context->eventDispatcher()->addEventListener(
            core::SFSSendCommandEvent::SEND, [this](platform::events::Event& e) {
                if (auto* send = dynamic_cast<core::SFSSendCommandEvent*>(&e))
                    sent.push_back(send->command() + " " + platform::Json::stringify(send->params()));
            });
    }

    // Counts the dispatches of one event type from now on.
    std::shared_ptr<int> count(const std::string& type) {
        auto n = std::make_shared<int>(0);
        context->eventDispatcher()->addEventListener(type, [n](platform::events::Event&) { ++*n; });
        return n;
    }

    // A room-extension reply as the connector raises it.
    void reply(const std::string& type, const std::string& json) {
        dispatch(std::make_shared<core::BingoSFSEvent>(
            type, std::make_shared<core::EventDataVO>(*platform::Json::parse(json))));
    }

    static platform::Value parse(const std::string& json) { return *platform::Json::parse(json); }

    std::shared_ptr<BingoSettingsXML> settings = std::make_shared<BingoSettingsXML>();
    std::shared_ptr<core::LocaleXML> locale = std::make_shared<core::LocaleXML>();
    std::vector<std::string> sent;
    const core::nsModelSetter key = ModelKeys::model();
};

}  // namespace bingo::testing
