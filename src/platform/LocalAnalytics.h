#pragma once
// The analytics stand-in: every event is one JSON line ({"event", "properties"}) in a file of the
// data folder. When the file passes its cap it starts again, keeping the previous file beside it,
// so the two never hold more than twice the cap.

#include "Analytics.h"

#include <cstdint>
#include <filesystem>

namespace platform {

class LocalAnalytics : public Analytics
{
public:
    static constexpr std::uintmax_t defaultCapBytes = 1 << 20;

    explicit LocalAnalytics(std::filesystem::path file, std::uintmax_t capBytes = defaultCapBytes);

    void initialize(const std::string& apiKey) override;
    void logEvent(const std::string& name, const nlohmann::ordered_json& properties) override;
    void logAppEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;
    void logPurchase(double amount, const std::string& isoCurrencyCode) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void write(const nlohmann::ordered_json& line);

    std::filesystem::path file_;
    std::uintmax_t capBytes_;
    bool initialized_ = false;
};

} // namespace platform
