#pragma once

#include <functional>
#include <string>

#include "platform/value/Value.h"

namespace core::LogUpload {

// POSTs every member of data as a form field; the answer and failures are ignored.
void logDataToPhp(const platform::Value& data, const std::string& url);
// Uploads the whole log (with the screenshot and mail link when given) to the full-log
// address; returns the log, which the upload leaves as it was.
std::string flushLogTraces(const std::string& screenshotBase64 = {}, const platform::Value& mailData = {});
// The same upload, telling `done` whether it reached the endpoint (an HTTP 2xx answer); an
// empty log or no full-log address is a failure at once.
void flushLogTraces(const std::string& screenshotBase64, const platform::Value& mailData,
                    std::function<void(bool uploaded)> done);

}  // namespace core::LogUpload
