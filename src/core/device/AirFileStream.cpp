/*
 * Runs one file job from start to callback. A read stores the callback, picks a kind from the
 * extension, then finishRead turns the bytes into content and deliver hands it over; a write goes
 * through encode and calls back before it returns. Both end in cleanUp, which empties the members,
 * so whatever is needed afterwards is copied first. Deferred work holds a weak reference to _alive
 * and does nothing once that token is gone. Decoders sit in one table shared by all instances.
 */
#include "core/device/AirFileStream.h"

#include <algorithm>
#include <map>

#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "platform/host/Host.h"
#include "platform/storage/FileIO.h"
#include "platform/xml/XmlDocument.h"

namespace core {

using platform::Value;
using platform::storage::FileIO;
namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so setDecoder works even when called during
// another file's static initialisation.
std::map<AirFileStream::Kind, AirFileStream::Decoder>& decoders() {
    static std::map<AirFileStream::Kind, AirFileStream::Decoder> table;
    return table;
}

void call(const Value& callback, const std::vector<Value>& args) {
    if (callback.isFunction() && callback.callback()) callback.callback()->call(args);
}

}  // namespace

AirFileStream::AirFileStream() = default;

AirFileStream::~AirFileStream() = default;

void AirFileStream::setDecoder(Kind kind, Decoder decoder) {
    decoders()[kind] = std::move(decoder);
}

AirFileStream::Kind AirFileStream::kindOf(const fs::path& file) {
    std::string ext = file.extension().string();
    // The dot goes and case is folded, so "photo.PNG" becomes "png" and gives Picture, while
    // "jpeg" matches nothing and falls to Text. The unsigned char parameter keeps tolower defined
    // for bytes above 127.
    if (!ext.empty()) ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "swf") return Kind::Library;
    if (ext == "png" || ext == "jpg") return Kind::Picture;
    if (ext == "xml") return Kind::Xml;
    if (ext == "json") return Kind::Json;
    if (ext == "mp3" || ext == "wav") return Kind::Sound;
    return Kind::Text;
}

std::string AirFileStream::url() const {
    return "file://" + fs::absolute(_file).string();
}

void AirFileStream::setFile(const fs::path& file) {
    _file = file;
    _kind = kindOf(file);
    // Only logged: a name without an extension is still handled, as Text.
    if (file.extension().empty()) Log::logError("[AirFileStream.setFilExt - INVALID_EXT] - " + url());
}

void AirFileStream::read(const fs::path& file, const Value& callback, const Value& data) {
    _callback = callback;
    _data = data;
    setFile(file);
    if (!FileIO::exists(_file)) {
        // Taken now because deliver ends in cleanUp, which clears _file.
        std::string missing = url();
        deliver(Value(nullptr));
        Log::logError("[AirFileStream.READ - 404] - " + missing);
        return;
    }
    auto* host = platform::host::Host::current();
    if (!host) {
        // With no host there is no loop to defer to, so the callback runs before read returns.
        finishRead();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    host->defer([this, alive] {
        if (!alive.expired()) finishRead();
    });
}

void AirFileStream::finishRead() {
    auto text = FileIO::read(_file);
    if (!text) {
        deliver(Value(nullptr));
        return;
    }
    switch (_kind) {
        case Kind::Library:
        case Kind::Picture:
        case Kind::Sound: {
            auto it = decoders().find(_kind);
            // An empty std::function counts as no decoder; calling it would throw.
            if (it == decoders().end() || !it->second) {
                Log::log("[AirFileStream] - loadError - " + _file.string());
                deliver(Value(nullptr));
                return;
            }
            std::weak_ptr<int> alive = _alive;
            it->second(_file, Bytes(text->begin(), text->end()), [this, alive](const Value& content) {
                if (!alive.expired()) deliver(content);
            });
            return;
        }
        case Kind::Xml: {
            auto doc = platform::xml::XmlDocument::parse(*text);
            deliver(doc ? Value::native(doc) : Value(nullptr));
            return;
        }
        case Kind::Json:
            deliver(JsonHelpers::jsonObject(*text));
            return;
        case Kind::Text:
            deliver(Value(*text));
            return;
    }
}

void AirFileStream::deliver(const Value& content) {
    // Local copies keep both values intact if the callback itself calls cleanUp.
    Value callback = _callback;
    Value data = _data;
    call(callback, {content, data});
    cleanUp();
}

bool AirFileStream::encode(const Value& value, std::string& out) const {
    switch (_kind) {
        case Kind::Library:
        case Kind::Picture:
        case Kind::Sound: {
            auto bytes = value.bytes();
            if (!value.isByteArray() || !bytes) return false;
            out.assign(bytes->begin(), bytes->end());
            return true;
        }
        case Kind::Json:
            out = JsonHelpers::jsonString(value);
            return true;
        case Kind::Xml: {
            if (auto doc = platform::xml::XmlDocument::from(value)) {
                out = doc->toString();
                return true;
            }
            // A string is accepted only if it parses, and is then written as given, not
            // reserialised.
            if (value.isString() && platform::xml::XmlDocument::parse(value.stringValue())) {
                out = value.stringValue();
                return true;
            }
            return false;
        }
        case Kind::Text:
            out = value.isNullish() ? std::string() : value.toString();
            return true;
    }
    return false;
}

void AirFileStream::write(const Value& value, const fs::path& file, const Value& callback, const Value& data) {
    _callback = callback;
    _data = data;
    _value = value;
    setFile(file);
    std::string bytes;
    std::string error;
    // When encode refuses the value, writeAtomic is skipped and error stays empty, so the log line
    // ends at the path.
    bool written = encode(value, bytes) && FileIO::writeAtomic(_file, bytes, &error);
    if (!written) {
        FileIO::remove(_file);
        Log::log("[AirFileStream] - write failed - " + _file.string() + (error.empty() ? "" : ": " + error));
    }
    Value cb = _callback;
    Value d = _data;
    // Data comes first here, whereas deliver passes it second.
    call(cb, {d, Value(written)});
    cleanUp();
}

void AirFileStream::cleanUp() {
    // Replacing the token expires the weak references of pending work, so a late deferred read or
    // a second decoder result is dropped.
    _alive = std::make_shared<int>(0);
    _file.clear();
    _callback = Value();
    _data = Value();
    _value = Value();
}

}  // namespace core
