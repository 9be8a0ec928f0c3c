/*
 * Builds and reads the JSON texts of extension messages for both ends of a connection. Both
 * parsers first pass the text through one envelope check, then pick their own fields from the body
 * it returns. Fields that may be absent get defaults, while the others make the parse fail with a
 * reason.
 */
#include "platform/net/gameserver/ExtensionMessage.h"

#include "platform/value/Json.h"

namespace platform::net::gameserver {

namespace {

// Yields the object under b. On failure it has already filled in error, so the callers just return
// nullopt.
std::optional<platform::Value> transportBody(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<platform::Value> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string parseError;
    auto root = platform::Json::parse(text, &parseError);
    if (!root) return fail("bad JSON: " + parseError);
    if (!root->isObject() || root->get("t").toString() != "xt") return fail("not an extension message");
    auto body = root->get("b");
    if (!body.isObject()) return fail("extension message without body");
    return body;
}

}  // namespace

// Params that are not an object are sent as an empty one, so p is an object in every request built
// here.
std::string ExtensionMessage::request(std::string_view extension, std::string_view command, int roomId,
                                      const platform::Value& params) {
    auto body = platform::Value::object();
    body.set("x", platform::Value(std::string(extension)));
    body.set("c", platform::Value(std::string(command)));
    body.set("r", platform::Value(roomId));
    body.set("p", params.isObject() ? params : platform::Value::object());
    auto root = platform::Value::object();
    root.set("t", platform::Value("xt"));
    root.set("b", body);
    return platform::Json::stringify(root);
}

// Data is written as given, but parseResponse accepts only an object under o.
std::string ExtensionMessage::response(const platform::Value& data, int roomId) {
    auto body = platform::Value::object();
    body.set("o", data);
    body.set("r", platform::Value(roomId));
    auto root = platform::Value::object();
    root.set("t", platform::Value("xt"));
    root.set("b", body);
    return platform::Json::stringify(root);
}

// Extension and command must be strings, while room and params may be missing: a body with only x
// and c gives roomId -1 and empty params.
std::optional<ExtensionMessage> ExtensionMessage::parseRequest(std::string_view text, std::string* error) {
    auto body = transportBody(text, error);
    if (!body) return std::nullopt;
    const auto extension = body->get("x");
    const auto command = body->get("c");
    if (!extension.isString() || !command.isString()) {
        if (error) *error = "extension request without extension or command";
        return std::nullopt;
    }
    ExtensionMessage message;
    message.extension = extension.toString();
    message.command = command.toString();
    const auto room = body->get("r");
    message.roomId = room.isNumber() ? room.toInt() : -1;
    const auto params = body->get("p");
    message.params = params.isObject() ? params : platform::Value::object();
    return message;
}

// Only the data comes back; the room under r is not read.
std::optional<platform::Value> ExtensionMessage::parseResponse(std::string_view text, std::string* error) {
    auto body = transportBody(text, error);
    if (!body) return std::nullopt;
    auto data = body->get("o");
    if (!data.isObject()) {
        if (error) *error = "extension response without data object";
        return std::nullopt;
    }
    return data;
}

}  // namespace platform::net::gameserver
