/*
 * Turns a line of text into calls on the harness and the outcome into a JSON object. answerTo()
 * opens and closes the object; in between, carryOut() splits the line, looks the command up by
 * name and number of arguments, and runs it. A command may add keys of its own, and the screen and
 * the events follow. All of them write to one writer, so a command must close whatever it opens.
 * Failures travel as exceptions, which answerTo() reports under "error".
 */
#include "drive/Commands.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <iterator>
#include <sstream>

#include "app/ScreenTable.h"

namespace kukivo {
namespace {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

/// One command as it is being carried out. Its words are read before anything is changed.
struct Call {
    Harness& game;
    Json& json;
    std::vector<std::string> words;

    // Word 0 is the command's name. For "drag 10 20 30 40", point(1) is (10, 20) and point(3) is
    // (30, 40). carryOut() has checked the number of words by then, so the indices exist.
    Vec2 point(size_t first) const { return {numberFrom<float>(words[first]), numberFrom<float>(words[first + 1])}; }
};

void write(Json& json, const std::string& text) {
    json.String(text.data(), rapidjson::SizeType(text.size()));
}

void wait(Call& call) {
    const auto seconds = numberFrom<double>(call.words[1]);
    if (seconds < 0) throw std::invalid_argument("time cannot go back");
    call.game.wait(seconds);
}

void set(Call& call) {
    const std::string& word = call.words[2];
    const bool isFlag = word == "true" || word == "false";
    // The spelling decides the type: "true" is stored as a bool, "1" as the number 1. "1.5"
    // throws, because a whole number must use up the entire word, and then nothing is stored.
    call.game.store().set(call.words[1], isFlag ? KeyValueStore::Value(word == "true") : numberFrom<int>(word));
}

void get(Call& call) {
    const auto value = call.game.store().find(call.words[1]);
    call.json.Key("value");
    // A key that is not in the store gives null rather than an error, so a script can tell it from
    // false and 0.
    if (!value) return void(call.json.Null());
    std::holds_alternative<bool>(*value) ? call.json.Bool(std::get<bool>(*value))
                                         : call.json.Int(std::get<int>(*value));
}

void open(Call& call) {
    for (const auto& screen : screenTable()) {
        // The whole class name has to match, capitals included, as in Scene02Menu.
        if (screen.className == call.words[1]) return void(call.game.open(screen.id));
    }
    throw std::invalid_argument("there is no screen " + call.words[1]);
}

void nodes(Call& call) {
    Json& json = call.json;
    json.Key("nodes");
    json.StartArray();
    for (const auto& shown : call.game.nodes()) {
        json.StartObject();
        // A node has either a picture's name or a text; the key tells the reader which.
        json.Key(shown.picture.empty() ? "text" : "picture");
        write(json, shown.picture.empty() ? shown.text : shown.picture);
        json.Key("box");
        json.StartArray();
        for (const float number : {shown.box.x, shown.box.y, shown.box.width, shown.box.height}) {
            // Rounds to hundredths, which keeps answers short and easy to compare: 12.3456 becomes
            // 1235 and then 12.35.
            json.Double(std::round(number * 100.0) / 100);
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void shot(Call& call) {
    // As the line is split at white space, the path cannot contain a blank.
    if (!call.game.shot(call.words[1])) throw std::runtime_error("cannot write " + call.words[1]);
}

struct Command {
    std::string_view name;
    // Without the name itself, which carryOut() adds as one more word.
    size_t arguments;
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"wait", 1, wait},
    {"down", 2, [](Call& call) { call.game.down(call.point(1)); }},
    {"move", 2, [](Call& call) { call.game.move(call.point(1)); }},
    {"up", 2, [](Call& call) { call.game.up(call.point(1)); }},
    {"tap", 2, [](Call& call) { call.game.tap(call.point(1)); }},
    {"drag", 4, [](Call& call) { call.game.drag(call.point(1), call.point(3)); }},
    {"back", 0, [](Call& call) { call.game.back(); }},
    {"background", 0, [](Call& call) { call.game.background(); }},
    {"foreground", 0, [](Call& call) { call.game.foreground(); }},
    {"set", 2, set},
    {"get", 1, get},
    {"open", 1, open},
    {"settle", 0, [](Call& call) { call.game.settle(); }},
    {"nodes", 0, nodes},
    {"shot", 1, shot},
    {"quit", 0, [](Call& call) { call.game.engine().quit(); }},
};

void carryOut(const std::string& line, Harness& game, Json& json) {
    std::istringstream in(line);
    Call call{game, json, {std::istream_iterator<std::string>(in), {}}};
    const auto command = std::ranges::find_if(kCommands, [&](const Command& known) {
        // The count is compared first. An empty line has no words, fails there, and words[0] is
        // not touched.
        return call.words.size() == known.arguments + 1 && call.words[0] == known.name;
    });
    if (command == std::end(kCommands)) throw std::invalid_argument("not understood: " + line);
    command->run(call);

    json.Key("screen");
    write(json, game.screen());
    json.Key("events");
    json.StartArray();
    // Taking the events empties the harness's list, so each is reported in one answer only.
    for (const auto& event : game.takeEvents()) write(json, event);
    json.EndArray();
}

}  // namespace

std::string answerTo(const std::string& line, Harness& game) {
    rapidjson::StringBuffer text;
    Json json(text);
    json.StartObject();
    try {
        carryOut(line, game, json);
    } catch (const std::exception& error) {
        // After a failed command the answer has no screen and no events. Events from before the
        // failure stay in the harness and come with the next answer that succeeds.
        json.Key("error");
        write(json, error.what());
    }
    json.EndObject();
    return text.GetString();
}

}  // namespace kukivo
