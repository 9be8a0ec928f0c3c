/*
 * Reads and writes the XML envelope of system messages. parse() checks it from the outside in and
 * keeps the body for later reading, while make() builds the same shape as text. For the content
 * inside, attribute() and cdata() serve writing, and textOf() serves reading.
 */
#include "platform/net/gameserver/SystemMessage.h"

namespace platform::net::gameserver {

std::optional<SystemMessage> SystemMessage::parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<SystemMessage> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    SystemMessage message;
    // The body node is a handle into this document, which the copies of a message share; a node
    // taken from body() must not outlive the last of them.
    message._doc = std::make_shared<pugi::xml_document>();
    const auto result = message._doc->load_buffer(text.data(), text.size());
    if (!result) return fail(std::string("bad XML: ") + result.description());
    const auto msg = message._doc->document_element();
    if (std::string_view(msg.name()) != "msg" || std::string_view(msg.attribute("t").as_string()) != "sys")
        return fail("not a system message");
    message._body = msg.child("body");
    message._action = message._body.attribute("action").as_string();
    // A missing body also ends here, because pugixml gives an empty string for an attribute of a
    // null node.
    if (message._action.empty()) return fail("system message without action");
    message._roomId = message._body.attribute("r").as_int(-1);
    return message;
}

// The action is escaped but innerXml goes in as it stands, so it must already be well-formed XML.
std::string SystemMessage::make(std::string_view action, int roomId, std::string_view innerXml) {
    std::string text = "<msg t='sys'><body action='" + attribute(action) + "' r='" + std::to_string(roomId) + "'>";
    text.append(innerXml);
    text += "</body></msg>";
    return text;
}

std::string SystemMessage::cdata(std::string_view text) {
    std::string out = "<![CDATA[";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0') continue;
        // An input of a]]>b gives one section holding a]] and a second holding >b, which textOf()
        // joins again. The index moves by 2 here and by 1 in the loop, past all three characters.
        if (text.compare(i, 3, "]]>") == 0) {
            out += "]]]]><![CDATA[>";
            i += 2;
            continue;
        }
        out.push_back(text[i]);
    }
    out += "]]>";
    return out;
}

std::string SystemMessage::textOf(const pugi::xml_node& node) {
    std::string text;
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

std::string SystemMessage::attribute(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '"':
                out += "&quot;";
                break;
            // A NUL is dropped because MessageFramer would take it as the end of the message.
            case '\0':
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

}  // namespace platform::net::gameserver
