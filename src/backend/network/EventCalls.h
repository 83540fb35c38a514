#pragma once
// What the event operations of NetworkHelper share, file by file: a call built from its event's key,
// its answer's decoder and its failure; the tutorial flag some events carry; the queue it goes to.

#include "NetworkHelper.h"

#include "TutorialManager.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace EventCalls {

using Call = NetworkHelper::EventCall;

inline NetworkHelper::Decode plain(NetworkHelper::Success onSuccess)
{
    return [onSuccess](const platform::ServiceAnswer&) { return onSuccess; };
}

// Decodes the answer into a value and hands it on; decoding throws for a malformed answer.
template <class T, class Decoder>
NetworkHelper::Decode decoded(std::function<void(T)> onSuccess, Decoder decoder)
{
    return [onSuccess, decoder](const platform::ServiceAnswer& answer) -> std::function<void()> {
        T value = decoder(answer);
        if (!onSuccess) return nullptr;
        return [onSuccess, value = std::move(value)] { onSuccess(value); };
    };
}

inline void send(Call call)
{
    NetworkHelper::queueEvent(std::move(call));
}

inline Call event(std::string_view key, NetworkHelper::Decode decode, NetworkHelper::Failure onFailed)
{
    Call call(key);
    call.decode = std::move(decode);
    call.onFailed = std::move(onFailed);
    return call;
}

inline void addTutorialFlag(Call& call, std::initializer_list<int> stages)
{
    const int stage = TutorialManager::tutorialStage();
    for (int s : stages)
        if (s == stage) {
            call.attributes.add("Tutorial", 1);
            return;
        }
}

// A failure callback that takes no text.
inline NetworkHelper::Failure withoutText(NetworkHelper::Success onFail)
{
    if (!onFail) return nullptr;
    return [onFail](const std::string&) { onFail(); };
}

} // namespace EventCalls
