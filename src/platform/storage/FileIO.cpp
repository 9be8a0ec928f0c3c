#include "platform/storage/FileIO.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace platform::storage {

namespace fs = std::filesystem;

std::optional<std::string> FileIO::read(const fs::path& path, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        if (error) *error = "no such file: " + path.string();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return data;
}

bool FileIO::writeAtomic(const fs::path& path, std::string_view data, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        if (error) *error = "cannot create " + temp.string();
        return false;
    }
    bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    written = std::fflush(file) == 0 && written;
    written = ::fsync(::fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (written) {
        fs::rename(temp, path, ec);
        written = !ec;
    }
    if (!written) {
        fs::remove(temp, ec);
        if (error) *error = "cannot write " + path.string();
    }
    return written;
}

bool FileIO::exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileIO::remove(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

}  // namespace platform::storage
