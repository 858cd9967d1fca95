// SPDX-License-Identifier: MIT
// IniDocument finds a section by scanning lazily for lines that open with "[" (each "[" found
// with memchr, then whether a line end stands before it), as far as the section asked for. The
// standard form beside it: an index of every line built with memchr up front, and a map of the
// first header of each section. Both find the bot section, last in a User.ini 100 times the game's
// (1.1 MB), and read one entry.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "files/ini/ini_document.h"
#include "files/ini/ini_syntax.h"
#include "roster/text/ascii_case.h"

namespace {

using namespace zandor;

constexpr std::string_view kBotSection = "Botpack.ChallengeBotInfo";

std::string LargeUserIni() {
    std::ifstream in(std::filesystem::path(ZANDOR_FIXTURES_DIR) / "User.ini", std::ios::binary);
    const std::string fixture((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    const std::size_t bots = fixture.find("[Botpack.ChallengeBotInfo]");
    std::string others = fixture.substr(0, bots);
    std::string bytes;
    for (int i = 0; i < 100; ++i) {
        bytes += others + "\n";
    }
    return bytes + fixture.substr(bots);
}

// Every line's start and the first header line of each section name.
struct MemchrIndex {
    explicit MemchrIndex(std::string_view bytes) {
        const char* const data = bytes.data();
        for (std::size_t pos = 0; pos < bytes.size();) {
            lineStarts.push_back(static_cast<std::uint32_t>(pos));
            const auto* lf =
                static_cast<const char*>(std::memchr(data + pos, '\n', bytes.size() - pos));
            const std::size_t lfAt =
                lf != nullptr ? static_cast<std::size_t>(lf - data) : bytes.size();
            const auto* cr = static_cast<const char*>(std::memchr(data + pos, '\r', lfAt - pos));
            const std::size_t end = cr != nullptr ? static_cast<std::size_t>(cr - data) : lfAt;
            if (const auto name = SectionHeaderName(bytes.substr(pos, end - pos), kIniBlanks)) {
                firstHeader.try_emplace(Folded(*name), lineStarts.size() - 1);
            }
            pos = std::min(end + (cr != nullptr && end + 1 == lfAt ? 2 : 1), bytes.size());
        }
    }
    std::vector<std::uint32_t> lineStarts;
    std::unordered_map<std::string, std::size_t> firstHeader;
};

void BM_FindLastSection_IniDocument(benchmark::State& state) {
    const std::string bytes = LargeUserIni();
    for (auto _ : state) {
        IniDocument document(bytes);
        benchmark::DoNotOptimize(document.Value(kBotSection, "BotNames[0]"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FindLastSection_IniDocument)->Unit(benchmark::kMicrosecond);

void BM_FindLastSection_MemchrIndex(benchmark::State& state) {
    const std::string bytes = LargeUserIni();
    for (auto _ : state) {
        std::string copy = bytes;  // as IniDocument takes its own bytes
        const MemchrIndex index(copy);
        benchmark::DoNotOptimize(index.firstHeader.find(Folded(kBotSection)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FindLastSection_MemchrIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
