#include "LocalAnalytics.h"

#include <fstream>
#include <system_error>

namespace platform {

LocalAnalytics::LocalAnalytics(std::filesystem::path file, std::uintmax_t capBytes)
    : file_(std::move(file)), capBytes_(capBytes)
{}

void LocalAnalytics::initialize(const std::string&)
{
    // The key only says which project the events belong to; it is never written down.
    initialized_ = true;
}

void LocalAnalytics::write(const nlohmann::ordered_json& line)
{
    std::error_code error;
    if (std::filesystem::file_size(file_, error) > capBytes_ && !error) {
        std::filesystem::path previous = file_;
        previous += ".1";
        std::filesystem::rename(file_, previous, error);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    // Sending never fails the game: a file that cannot be written loses the event.
    if (out) out << line.dump() << '\n';
}

void LocalAnalytics::logEvent(const std::string& name, const nlohmann::ordered_json& properties)
{
    if (!initialized_) return;
    write(nlohmann::ordered_json{{"event", name}, {"properties", properties}});
}

void LocalAnalytics::logAppEvent(const std::string& name, const nlohmann::ordered_json& parameters)
{
    write(nlohmann::ordered_json{{"appEvent", name}, {"parameters", parameters}});
}

void LocalAnalytics::logPurchase(double amount, const std::string& isoCurrencyCode)
{
    write(nlohmann::ordered_json{{"purchase", amount}, {"currency", isoCurrencyCode}});
}

} // namespace platform
