// SPDX-License-Identifier: MIT
// One load and one save of a User.ini next to the floor: reading the file once and writing
// it once the same safe way.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <benchmark/benchmark.h>

#include "files/roster_file.h"
#include "files/system/file_io.h"

namespace {

using namespace zandor;
namespace fs = std::filesystem;

std::string Fixture() {
    std::ifstream in(fs::path(ZANDOR_FIXTURES_DIR) / "User.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game's file (scale 1) or a file 100 times larger: the bot section among many others.
fs::path PrepareFile(int scale) {
    const fs::path path =
        fs::temp_directory_path() / ("zandor-bench-" + std::to_string(scale) + ".ini");
    std::string bytes = Fixture();
    const std::string others = bytes.substr(0, bytes.find("[Botpack.ChallengeBotInfo]"));
    // Counts from 1 because the bytes already hold the fixture once: scale 100 appends 99 copies
    // of the other sections, scale 1 none. The line break keeps a copy's first line from joining
    // the text before it.
    for (int i = 1; i < scale; ++i) {
        bytes += "\n" + others;
    }
    // The unnamed stream is closed at the end of this statement, so the bytes are written out
    // before a benchmark opens the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void BM_LoadAndSave(benchmark::State& state) {
    const fs::path path = PrepareFile(static_cast<int>(state.range(0)));
    Roster roster = GameRoster();
    for (auto _ : state) {
        // Both calls use one path, so each round after the first loads what the round before it
        // saved.
        LoadRosterFrom(path, roster);
        SaveRosterTo(path, roster);
    }
    // The size is taken after the last save and must be read before the file is removed, since
    // file_size throws for a missing file.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
    fs::remove(path);
}
BENCHMARK(BM_LoadAndSave)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ReadAndSafeWriteFloor(benchmark::State& state) {
    const fs::path path = PrepareFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const FileContents contents = ReadWholeFile(path);
        ReplaceFileContents(path, contents.bytes.View());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
    fs::remove(path);
}
BENCHMARK(BM_ReadAndSafeWriteFloor)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// With no save in the loop, every round reads the file as PrepareFile wrote it; set beside
// BM_LoadAndSave, this shows the load's share.
void BM_Load(benchmark::State& state) {
    const fs::path path = PrepareFile(static_cast<int>(state.range(0)));
    Roster roster = GameRoster();
    for (auto _ : state) {
        LoadRosterFrom(path, roster);
    }
    fs::remove(path);
}
BENCHMARK(BM_Load)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
