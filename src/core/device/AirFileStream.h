#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/ICleanable.h"
#include "platform/value/Value.h"

namespace core {

// Reads one local file into the kind of object its extension calls for, or writes such an
// object into a local file. One instance serves one read or one write.
class AirFileStream : public ICleanable {
public:
    enum class Kind { Library, Picture, Xml, Json, Sound, Text };
    using Bytes = std::vector<std::uint8_t>;
    // Builds display content or a sound from a file's bytes and hands it (or null) to done.
    using Decoder = std::function<void(const std::filesystem::path& file, const Bytes& bytes,
                                       std::function<void(const platform::Value&)> done)>;

    AirFileStream();
    ~AirFileStream() override;
    AirFileStream(const AirFileStream&) = delete;
    AirFileStream& operator=(const AirFileStream&) = delete;

    // The art and sound layers say how their kinds are decoded; a kind without a decoder reads
    // as null.
    static void setDecoder(Kind kind, Decoder decoder);
    static Kind kindOf(const std::filesystem::path& file);

    // Calls back with the content, and data as second argument when the callback takes two: at
    // once with null for a missing file, else on a later loop turn.
    void read(const std::filesystem::path& file, const platform::Value& callback, const platform::Value& data = {});
    // Replaces the file's content and calls back before returning: with data when the callback
    // takes one argument, with data and whether the write succeeded when it takes two. A failed
    // write leaves no file behind.
    void write(const platform::Value& value, const std::filesystem::path& file, const platform::Value& callback = {},
               const platform::Value& data = {});

    void cleanUp() override;

private:
    void setFile(const std::filesystem::path& file);
    void finishRead();
    void deliver(const platform::Value& content);
    bool encode(const platform::Value& value, std::string& out) const;
    std::string url() const;

    std::filesystem::path _file;
    Kind _kind = Kind::Text;
    platform::Value _callback;
    platform::Value _data;
    platform::Value _value;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace core
