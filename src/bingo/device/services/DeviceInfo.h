#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bingo {

// The game's wrapper over the device-information extension. One extension context serves the
// whole process; it is opened at the first construction, where the host provides one. Every
// reading asks the extension anew and throws std::runtime_error where there is no context.
class DeviceInfo {
public:
    static constexpr int DEVICE_COUNTRY = 0;
    static constexpr int DEVICE_LANGUAGE = 1;
    static constexpr int DEVICE_ID = 2;
    static constexpr int NETWORK_COUNTRY = 3;
    static constexpr int SIM_COUNTRY = 4;
    static constexpr int IP_ADDRESS = 5;
    static constexpr int PUBLIC_IP_ADDRESS = 6;

    // The extension's two functions.
    class Extension {
    public:
        virtual ~Extension() = default;
        virtual void initMe() = 0;
        virtual std::string showMe(int selector) = 0;
    };
    // Opens the extension context "com.velantor.deviceInfo" / "deviceInfo"; null where the host
    // has no such extension (the desktop).
    using Opener = std::function<std::unique_ptr<Extension>()>;
    static void setOpener(Opener opener);
    // Forgets the process's context, so that the next construction opens one again.
    static void closeContext();

    DeviceInfo();

    static std::string DeviceCountry() { return read(DEVICE_COUNTRY); }
    static std::string DeviceLanguage() { return read(DEVICE_LANGUAGE); }
    static std::string DeviceID() { return read(DEVICE_ID); }
    static std::string NetworkCountry() { return read(NETWORK_COUNTRY); }
    static std::string SimCountry() { return read(SIM_COUNTRY); }
    static std::string IpAddress() { return read(IP_ADDRESS); }
    static std::string PublicIpAddress() { return read(PUBLIC_IP_ADDRESS); }

private:
    static std::string read(int selector);
    static Opener& opener();
    static std::unique_ptr<Extension>& context();
    static inline bool _opened = false;
};

}  // namespace bingo
