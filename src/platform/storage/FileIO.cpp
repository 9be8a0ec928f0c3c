/*
 * Reads, writes, checks and removes whole files, with one process-wide flag choosing whether
 * writeAtomic() works on the spot or queues for BackgroundWriter. Its thread comes back through
 * writeNow(), which does the real work. The other per-file calls first wait for a queued write of
 * the same path, so they see its outcome.
 */
#include "platform/storage/FileIO.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "platform/storage/BackgroundWriter.h"

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> background{false};

// A write still on its way to this file lands before the file is looked at.
void settled(const fs::path& path) {
    if (background) BackgroundWriter::shared().settle(path);
}

}  // namespace

void FileIO::setBackgroundWrites(bool on) {
    background = on;
    // The flag is cleared first, then the writes already queued are waited for.
    if (!on) settle();
}

void FileIO::settle() {
    BackgroundWriter::shared().settle();
}

std::optional<std::string> FileIO::read(const fs::path& path, std::string* error) {
    settled(path);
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
    if (!background) return writeNow(path, data, error);
    // The view may not outlive this call, so the writer gets its own copy; true here means queued,
    // not written.
    BackgroundWriter::shared().write(path, std::string(data));
    return true;
}

bool FileIO::writeNow(const fs::path& path, std::string_view data, std::string* error) {
    std::error_code ec;
    // An error here is not checked, since the fopen below fails if the folder is missing.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    // The target "a.json" in process 1234 gives "a.json.tmp1234". Being in the same folder keeps
    // the rename within one file system.
    temp += ".tmp" + std::to_string(::getpid());
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        if (error) *error = "cannot create " + temp.string();
        return false;
    }
    bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // The call stands before "&& written" so that it runs even after a failure; for fclose that is
    // what releases the file.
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
    settled(path);
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileIO::remove(const fs::path& path) {
    // Without this wait, a queued write could bring the file back after its removal.
    settled(path);
    std::error_code ec;
    return fs::remove(path, ec);
}

}  // namespace platform::storage
