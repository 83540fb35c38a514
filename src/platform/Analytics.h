#pragma once
// Product analytics and the social network's app events. The local stand-in writes JSON lines to a
// size-capped file in the data folder; nothing leaves the machine.

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

class Analytics
{
public:
    virtual ~Analytics() = default;
    virtual void initialize(const std::string& apiKey) = 0;
    // One event with its properties, in the order they were written.
    virtual void logEvent(const std::string& name, const nlohmann::ordered_json& properties) = 0;
    // The social network's standard app events, e.g. the tutorial's completion, and purchases.
    virtual void logAppEvent(const std::string& name, const nlohmann::ordered_json& parameters) = 0;
    virtual void logPurchase(double amount, const std::string& isoCurrencyCode) = 0;
};

} // namespace platform
