// SPDX-License-Identifier: MIT
// The bot library at the size players reach: 1,000 bot files of 32 bots each, every entry
// written. Reading it whole (on the library's thread, with the filter's search texts), one
// keystroke of the filter over its 32,000 bots, and one of its files read by the library's
// own reader and by the general INI reader, beside a scan of its lines (the floor).
// bench/library_scale.py measures 100,000 bots and the window.
#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "files/library_file_reading.h"
#include "ui/library/library_model.h"

namespace {

using namespace zandor;
namespace fs = std::filesystem;

constexpr int kFiles = 1000;

const fs::path& LibraryFolder() {
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / "zandor-bench-library";
        fs::remove_all(path);
        fs::create_directories(path);
        const char* names[] = {"Viper", "Talon", "Raven", "Nova", "Frost", "Havoc", "Onyx"};
        for (int file = 0; file < kFiles; ++file) {
            std::string bytes = "[Botpack.ChallengeBotInfo]\r\n";
            for (int slot = 0; slot < 32; ++slot) {
                const std::string s = "[" + std::to_string(slot) + "]=";
                const std::string name =
                    names[(file + slot) % 7] + std::to_string(file * 32 + slot);
                bytes += "BotNames" + s + name + "\r\nBotFaces" + s +
                         "CommandoSkins.Blake\r\nBotTeams" + s + "255\r\nBotClasses" + s +
                         "BotPack.TMale1Bot\r\nBotSkins" + s + "CommandoSkins.cmdo\r\nVoiceType" +
                         s + "BotPack.VoiceMaleOne\r\nBotSkills" + s + "0.500000\r\nBotAccuracy" +
                         s + "0.200000\r\nCombatStyle" + s + "0.500000\r\nAlertness" + s +
                         "0.300000\r\nCamping" + s + "0.100000\r\nStrafingAbility" + s +
                         "0.700000\r\nFavoriteWeapon" + s + "Botpack.ShockRifle\r\nBotJumpy" + s +
                         "1\r\n";
            }
            std::ofstream(path / ("bots" + std::to_string(file) + ".kbo"), std::ios::binary)
                << bytes;
        }
        return path;
    }();
    return folder;
}

// What the library's thread does before the window can list the bots.
void BM_ReadLibrary(benchmark::State& state) {
    const std::vector<std::string> places = {LibraryFolder().string()};
    const Roster roster = GameRoster();
    for (auto _ : state) {
        LibraryContents contents = ReadLibraryContents(places, roster);
        benchmark::DoNotOptimize(contents);
    }
    state.counters["bots"] = kFiles * 32;
}
BENCHMARK(BM_ReadLibrary)->Unit(benchmark::kMillisecond)->Iterations(5);

// One keystroke in the filter box: the model filters all 32,000 bots again.
void BM_FilterKeystroke(benchmark::State& state) {
    LibraryModel model;
    model.SetContents(ReadLibraryContents({LibraryFolder().string()}, GameRoster()));
    const QString typed[] = {"r", "ra", "rav", "RAVE", "raven1", "raven12", "shock", ""};
    std::size_t shown = 0;
    for (auto _ : state) {
        for (const QString& text : typed) {
            model.SetFilter(text);
            shown += static_cast<std::size_t>(model.rowCount());
        }
    }
    benchmark::DoNotOptimize(shown);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 8);  // keystrokes
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// One file of the library (32 bots, 448 entries) as read from the disk.
const FileContents& OneFile() {
    static const FileContents contents = ReadWholeFile((LibraryFolder() / "bots0.kbo").string());
    return contents;
}

// The floor: the file's lines counted, as `wc -l` does.
void BM_BotFileLineScan(benchmark::State& state) {
    const std::string_view bytes = OneFile().bytes.View();
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '\n'));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BotFileLineScan);

// Its 32 bots by the library's own reader (what the library's threads run for each file).
void BM_BotFileOwnReader(benchmark::State& state) {
    LibraryFileReader reader(GameRoster());
    std::vector<FileBot> bots;
    for (auto _ : state) {
        bots.clear();
        reader.Read("bots0.kbo", OneFile(), SectionNeed::Required, bots);
        benchmark::DoNotOptimize(bots.data());
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * OneFile().bytes.View().size()));
}
BENCHMARK(BM_BotFileOwnReader);

// The same bots by the general INI reader (what every file took before).
void BM_BotFileGeneralReader(benchmark::State& state) {
    const std::string_view bytes = OneFile().bytes.View();
    for (auto _ : state) {
        std::vector<FileBot> bots =
            ReadBotsOfFile(ProfileFile("bots0.kbo", bytes), GameRoster(), SectionNeed::Required);
        benchmark::DoNotOptimize(bots.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BotFileGeneralReader);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
