#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/value/Value.h"

namespace platform::net {
class HttpClient;
}

namespace platform::display {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class SimpleButton;
class TextField;
struct Point;
struct Rectangle;
struct TextFormat;
}  // namespace platform::display

namespace core {

// The raised error of logError with ERROR_SEVERE_FATAL; its message is the message argument.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The framework's static helpers: the one in-memory log of the process, the error record and
// full-log uploads, and stateless helpers for JSON, debug dumps, time and number texts.
class Utilities {
public:
    static constexpr unsigned ERROR_SEVERE_MINOR = 0;
    static constexpr unsigned ERROR_SEVERE_FATAL = 1;
    // The log keeps at most this many characters; the oldest lines go first.
    static constexpr std::size_t LOG_CAPACITY = 4 * 1024 * 1024;
    // stringify stops, reports and returns what it has once its text is this long.
    static constexpr std::size_t STRINGIFY_LIMIT = 1024 * 1024;

    Utilities() = delete;

    // One log line: the local time of day in brackets, a blank and the values' texts joined by
    // ", " (absent values join as empty texts).
    template <typename... A>
    static void log(const A&... values) {
        logValues({platform::Value(values)...});
    }
    static void logValues(const std::vector<platform::Value>& values);
    static const std::string& logTraces();

    // Logs the error's text (or the message when no error is given), sends the error record and
    // raises GameEvent.logError on the context's bus; a fatal severity then throws FatalError.
    static void logError(const std::string& message, const platform::Value& error = {},
                         unsigned severity = ERROR_SEVERE_MINOR);
    static void logError(const std::string& message, const std::exception& error,
                         unsigned severity = ERROR_SEVERE_MINOR);
    static void logException(const std::exception& error, bool unused = true);
    static void logException(const platform::Value& error = {}, bool unused = true);
    // POSTs every member of data as a form field; the answer and failures are ignored.
    static void logDataToPhp(const platform::Value& data, const std::string& url);
    // Uploads the whole log (with the screenshot and mail link when given) to the full-log
    // address; returns the log, which the upload leaves as it was.
    static std::string flushLogTraces(const std::string& screenshotBase64 = {}, const platform::Value& mailData = {});
    // The same upload, telling `done` whether it reached the endpoint (an HTTP 2xx answer); an
    // empty log or no full-log address is a failure at once.
    static void flushLogTraces(const std::string& screenshotBase64, const platform::Value& mailData,
                               std::function<void(bool uploaded)> done);

    // Masks a secret for the log: a few leading characters at most, the rest starred.
    static std::string maskSecret(const std::string& secret);
    // The HTML-escaped text, for values put into uploaded pages.
    static std::string escapeHtml(const std::string& text);
    // The text as it may leave the device: the root parameters' secrets masked wherever they
    // appear, and so is every value written after a secret-looking name ("user_sig=...",
    // "\"password\":\"...\"", "bingoMirloDeviceHash[String]: ...", "device_id=..."), and
    // e-mail addresses.
    static std::string redactSecrets(const std::string& text);

    static int getUniqueId();
    static bool isRunningOnDevice();
    static platform::Value vectorToArr(const platform::Value& list);
    static platform::Value toArray(const platform::Value& list);
    static platform::Value cloneObj(const platform::Value& map);
    static platform::Value clone(const platform::Value& tree);
    static std::string getClassName(const platform::Value& value);
    static bool isObject(const platform::Value& value);
    static platform::Value jsonObject(const std::string& text);
    static std::string jsonString(const platform::Value& value);
    static platform::Value jsonDeepConvert(const platform::Value& map);
    static std::string stringify(const platform::Value& value, unsigned indent = 0, int depthBudget = 5);

    static int getCompareResult(double a, double b, bool ascending = true);
    static int getCompareResultString(const std::string& a, const std::string& b, bool ascending = true);
    static std::string getTimeString(std::uint64_t milliseconds, bool withHours = false, bool withDays = false);
    static std::string readableTime(int seconds);
    static std::string getRankSuffix(int place, bool withNumber = true);
    static std::string getNumberToString(std::int32_t n, int width = 2);
    static std::string getFileSize(std::int64_t bytes, bool scale = true);

    // "x,y,width,height" and "x,y"; malformed text is reported and gives the empty rectangle or 0,0.
    static platform::display::Rectangle parseRectangle(const std::string& text);
    static platform::display::Point parsePoint(const std::string& text);
    // The first bitmap met depth-first in child order, descending while the depth stays below max.
    static std::shared_ptr<platform::display::Bitmap>
    findBitmap(const std::shared_ptr<platform::display::DisplayObjectContainer>& container, int maxDepth = 3,
               int currentDepth = 0);
    // A smoothed bitmap of the object drawn at its size on a transparent background.
    static std::shared_ptr<platform::display::Bitmap> duplicateImage(const platform::display::DisplayObject& object);
    // Draws the part of the object inside rect (its own bounds by default) into target (a new
    // bitmap of the rectangle's size by default).
    static std::shared_ptr<platform::display::BitmapData>
    copyImagePart(const platform::display::DisplayObject& object, const platform::display::Rectangle* rect = nullptr,
                  std::shared_ptr<platform::display::BitmapData> target = nullptr, bool transparent = true,
                  std::uint32_t fillColor = 0);
    // Sets the font named by the environment under fontKey ("FONT_DEFAULT" when empty) and bold
    // on the field's text; device fonts are always used.
    static platform::display::TextField& setFont(platform::display::TextField& field, const std::string& fontKey = "",
                                                 bool useEmbeddedFont = true, bool bold = false,
                                                 const platform::display::TextFormat* format = nullptr);
    // Writes text into the text field of the button's up, over and down states: format 0 takes
    // the child "layer" places below the top, format 1 the top child of the top child.
    static platform::display::SimpleButton& setBtnText(platform::display::SimpleButton& button, const std::string& text,
                                                       const std::string& font = "", int buttonFormat = 0,
                                                       bool useEmbeddedFont = true, bool bold = false, int layer = 1);
    using StateFunction = std::function<void(const std::shared_ptr<platform::display::DisplayObject>& state,
                                             const std::string& stateName)>;
    // Calls fn on the up, over and down states; the state name is passed only when asked.
    static void executeOnBtnStates(platform::display::SimpleButton& button, const StateFunction& fn,
                                   bool passStateNames = false);

    // A new object of the source's class that takes the source's transform, colour transform,
    // filters (copied) and bitmap caching, then the other properties a caller can set (name,
    // alpha, visibility, mouse settings and the class's own: a bitmap's pixels, a text field's
    // text and format, a button's states); not its parent, children or drawing, which the class
    // itself makes. The platform's display objects have no opaque background or scale-nine grid
    // to take. Added to the source's parent when asked and the source has one. A class it cannot
    // make is reported as "Utilities.cloneDisplayObject" and gives null.
    static std::shared_ptr<platform::display::DisplayObject>
    cloneDisplayObject(const platform::display::DisplayObject& source, bool addToParent = false);

    // HTTP GET; the callback gets the text (and data as second argument when it takes two).
    // Nothing is called on a failure.
    static void loadFile(const std::string& url, const platform::Value& callback, const platform::Value& data = {});
    // HTTP GET of a picture or an art library document; the callback gets the display content
    // (carried in the value as a display handle), and data as second argument when it takes more
    // than one. A network error, a status other than 200 or content that cannot be shown calls
    // the failure callback, when there is one, with the reason.
    static void loadDisplay(const std::string& url, const platform::Value& callback, const platform::Value& data = {},
                            const platform::Value& failCallback = {});

    // The client that carries uploads and loads; the host polls it every loop turn.
    static platform::net::HttpClient& httpClient();
    // Where the joined text of every log line also goes (standard error by default).
    static void setDebugOutput(std::function<void(const std::string&)> output);
    // Writes text to the debug output alone; the log does not get it.
    static void trace(const std::string& text);
    // The readable qualified name of a C++ type ("core::Popup").
    static std::string typeName(const std::type_info& type);

private:
    static void report(const std::string& text);
    static std::string& buffer();
};

}  // namespace core
