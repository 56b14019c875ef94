/*
 * Answers the game's host calls without a device. A call is first written out as one line, method
 * name and arguments, and only then answered: from the `answers` table, from the call's own
 * fallback or, for getStringFromURL, by a real request over the network.
 */
#include "drive/RecordingHost.h"

#include <fmt/core.h>

#include "engine/net/Exchange.h"

namespace kukivo {
namespace {

struct AsText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

RecordingHost::RecordingHost(std::string country, bool online, std::function<void(std::string)> record)
    : answers{{"getPackageName", std::string("com.vantoworks.pindokukivo")},
              {"getCountry", std::move(country)},
              {"hasInternetAccess", online}},
      record(std::move(record)) {}

std::optional<HostValue> RecordingHost::call(const HostCall& call) {
    std::string line = call.method;
    for (const auto& argument : call.arguments) line += " " + std::visit(AsText(), argument);
    record(std::move(line));

    // The table is asked first, so an entry for getStringFromURL keeps that call off the network.
    if (const auto answer = answers.find(call.method); answer != answers.end()) return answer->second;
    if (call.method != "getStringFromURL") return call.fallback;
    const auto& address = std::get<std::string>(call.arguments.at(0));
    // Patient enough for a server on a busy machine.
    return engine::Exchange::perform({.address = address, .timeLimit = std::chrono::seconds(2)}).body;
}

}  // namespace kukivo
