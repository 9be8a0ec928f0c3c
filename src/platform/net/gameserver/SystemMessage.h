#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace platform::net::gameserver {

// An XML system message, <msg t='sys'><body action='ACTION' r='ROOM'>...</body></msg>, read or written.
class SystemMessage {
public:
    const std::string& action() const { return _action; }
    int roomId() const { return _roomId; }
    pugi::xml_node body() const { return _body; }

    static std::optional<SystemMessage> parse(std::string_view text, std::string* error = nullptr);
    static std::string make(std::string_view action, int roomId, std::string_view innerXml = {});

    // Text wrapped so that it survives any content: CDATA split around "]]>", NUL bytes dropped.
    static std::string cdata(std::string_view text);
    // All text of an element, however many CDATA sections it was split into.
    static std::string textOf(const pugi::xml_node& node);
    // Text escaped for a single-quoted attribute.
    static std::string attribute(std::string_view text);

private:
    std::shared_ptr<pugi::xml_document> _doc;
    pugi::xml_node _body;
    std::string _action;
    int _roomId = -1;
};

}  // namespace platform::net::gameserver
