/*
 * Turns a Replay into one line of JSON and back. WriteReplay fills a neighbouring file and renames
 * it over the target. ReadReplay checks from the outside in: syntax, format name, version, then
 * the contents and the frame count. Faults found while reading the contents, including those
 * CallFromJson throws, are rethrown as a ReplayError that names the file.
 */
#include "platform/host/replay_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace Platform {

namespace {

constexpr std::string_view Format = "runner-replay";

// Position alone gives each value its meaning, and enums go out as numbers: a change of order here
// needs the same change in CallFromJson.
nlohmann::json ToJson(const InputCall& call) {
    return nlohmann::json::array({static_cast<int>(call.kind), call.device, call.finger, call.value.x, call.value.y,
                                  static_cast<int>(call.button), static_cast<int>(call.key)});
}

// Its exceptions don't name the file; ReadReplay catches them and adds the name.
InputCall CallFromJson(const nlohmann::json& json) {
    if (!json.is_array() || json.size() != 7) throw std::invalid_argument("a call is not a list of 7 values");
    const int kind = json[0].get<int>();
    // LastKind itself is accepted, so it must stay the highest kind or valid calls are refused.
    if (kind < 0 || kind > static_cast<int>(InputCall::LastKind)) throw std::invalid_argument("unknown call kind");
    InputCall call;
    call.kind = static_cast<InputCall::Kind>(kind);
    call.device = json[1].get<std::int64_t>();
    call.finger = json[2].get<std::int64_t>();
    call.value = {json[3].get<float>(), json[4].get<float>()};
    call.button = static_cast<MouseButton>(json[5].get<int>());
    call.key = static_cast<Key>(json[6].get<int>());
    return call;
}

std::string Named(const std::filesystem::path& file) { return "Replay " + file.string() + ": "; }

} // namespace

void WriteReplay(const Replay& replay, const std::filesystem::path& file) {
    nlohmann::json frames = nlohmann::json::array();
    for (const ReplayFrame& frame : replay.frames) {
        nlohmann::json calls = nlohmann::json::array();
        for (const InputCall& call : frame.calls) calls.push_back(ToJson(call));
        // A frame without calls keeps its place as [seconds, []].
        frames.push_back(nlohmann::json::array({frame.seconds, std::move(calls)}));
    }
    nlohmann::json json = {{"format", Format},
                           {"version", replay.version},
                           {"seed", replay.seed},
                           {"bonus", replay.bonus},
                           {"frameCount", replay.frames.size()},
                           {"frames", std::move(frames)}};
    // The key is left out when the run named no level, and ReadReplay then leaves the optional
    // empty.
    if (replay.level) json["level"] = *replay.level;
    std::filesystem::path partial = file;
    // Appends to the name, so run.json gives run.json.partial in the same folder, and the rename
    // stays within one folder.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << json.dump() << '\n';
        if (!out) throw ReplayError(Named(file) + "could not be written (check the folder and the free space).");
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) throw ReplayError(Named(file) + "could not be written: " + error.message() + ".");
}

Replay ReadReplay(const std::filesystem::path& file, std::string_view version) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReplayError(Named(file) + "cannot be opened; give the file --record wrote.");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error&) {
        // The library writes object keys in sorted order, which puts "format" ahead of "frames": a
        // file cut inside its frames still contains the format name and is reported as truncated.
        const bool looksLikeReplay = text.str().find(Format) != std::string::npos;
        throw ReplayError(Named(file) + (looksLikeReplay ? "is truncated (its text ends early); record the run again."
                                                         : "is not a replay written by runner --record."));
    }
    // is_object comes first because value() throws on anything but an object.
    if (!json.is_object() || json.value("format", std::string()) != Format)
        throw ReplayError(Named(file) + "is not a replay written by runner --record.");
    const std::string recorded = json.value("version", std::string());
    // Compared before the contents are read, so another version's layout is reported as a version
    // mismatch and not as damage.
    if (recorded != version)
        throw ReplayError(Named(file) + "was recorded by " + (recorded.empty() ? "an unknown version" : recorded) +
                          "; this is " + std::string(version) + ", which plays only its own replays.");
    Replay replay;
    replay.version = recorded;
    try {
        replay.seed = json.at("seed").get<std::uint64_t>();
        replay.bonus = json.at("bonus").get<bool>();
        if (json.contains("level")) replay.level = json.at("level").get<std::int32_t>();
        const std::size_t announced = json.at("frameCount").get<std::size_t>();
        for (const nlohmann::json& frame : json.at("frames")) {
            ReplayFrame read;
            read.seconds = frame.at(0).get<double>();
            for (const nlohmann::json& call : frame.at(1)) read.calls.push_back(CallFromJson(call));
            replay.frames.push_back(std::move(read));
        }
        // Catches text that parses but has lost frames: with frameCount 600 and 598 entries, the
        // replay is refused.
        if (replay.frames.size() != announced)
            throw ReplayError(Named(file) + "is truncated: it holds " + std::to_string(replay.frames.size()) +
                              " of its " + std::to_string(announced) + " frames; record the run again.");
    } catch (const ReplayError&) {
        // ReplayError is a std::exception too; without this handler the next one would wrap the
        // truncation message as damage.
        throw;
    } catch (const std::exception& fault) {
        throw ReplayError(Named(file) + "is damaged (" + fault.what() + "); record the run again.");
    }
    return replay;
}

} // namespace Platform
