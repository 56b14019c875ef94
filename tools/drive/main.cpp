/*
 * Runs the game from a terminal. The options are gathered into a HarnessOptions and a Harness is
 * built from it; then each line of standard input goes to answerTo, and its answer to standard
 * output. A malformed option ends the program with status 2 before the harness exists.
 */
#include <chrono>
#include <iostream>

#include "drive/Commands.h"

namespace {

using namespace kukivo;

constexpr auto kUsage =
    "usage: kukivo-drive [--data DIR] [--size WxH] [--seed N] [--date YYYY-MM-DD] [--country NAME] [--service URL]";

/// The positive numbers of a text such as "1366x768".
template <size_t Count>
std::array<int, Count> numbersIn(std::string_view text, char separator) {
    std::array<int, Count> numbers{};
    for (size_t i = 0; i < Count; ++i) {
        // Every number but the last ends at the next separator, the last takes the rest:
        // "1366x768" gives length 4, then 5 characters are dropped and "768" remains.
        const size_t length = i + 1 < Count ? text.find(separator) : text.size();
        numbers[i] = numberFrom<int>(text.substr(0, length));
        // A missing separator leaves `length` at npos, so "1366" alone is refused as a size.
        if (numbers[i] <= 0 || length == text.npos) throw std::invalid_argument("a size or a date is malformed");
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return numbers;
}

void setOption(HarnessOptions& options, const std::string& name, const std::string& value) {
    if (name == "--data") {
        options.data = value;
    } else if (name == "--size") {
        const auto [width, height] = numbersIn<2>(value, 'x');
        options.size = {float(width), float(height)};
    } else if (name == "--seed") {
        options.seed = numberFrom<uint32_t>(value);
    } else if (name == "--date") {
        const auto [year, month, day] = numbersIn<3>(value, '-');
        const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                               std::chrono::day(unsigned(day))};
        // Numbers that are positive can still miss the calendar, as 2023-02-30 does.
        if (!date.ok()) throw std::invalid_argument("there is no such day as " + value);
        options.date = Date{year, month, day};
    } else if (name == "--country") {
        options.country = value;
    } else if (name == "--service") {
        options.service = value;
    } else {
        throw std::invalid_argument("there is no option " + name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    HarnessOptions options;
    try {
        // The program's name counts in argc, so complete pairs make it odd. This keeps argv[i + 1]
        // within the arguments below.
        if (argc % 2 == 0) throw std::invalid_argument("every option takes a value");
        for (int i = 1; i < argc; i += 2) setOption(options, argv[i], argv[i + 1]);
    } catch (const std::invalid_argument& error) {
        std::cerr << "kukivo-drive: " << error.what() << '\n' << kUsage << '\n';
        return 2;
    }

    Harness game(options);
    // Quitting is checked before reading, so the loop does not wait for one more line after it.
    for (std::string line; !game.engine().hasQuit() && std::getline(std::cin, line);) {
        std::cout << answerTo(line, game) << std::endl;
    }
    return 0;
}
