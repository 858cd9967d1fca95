// Reading the installed game's registry files next to reading the same bytes: a folder of 300
// registry files, 5 MB in all, as a game with many add-on packages has. The folders are made
// once in the system's temporary folder and kept for later runs.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <benchmark/benchmark.h>

#include "files/file_io.h"
#include "files/game_registry.h"

namespace {

using namespace zandor;
namespace fs = std::filesystem;

std::string Sample(const char* name) {
    std::ifstream in(fs::path(ZANDOR_FIXTURES_DIR) / "game/System" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A package's registry lines from the samples, each name made unique by `tag`.
std::string Objects(const std::string& sample, const std::string& tag) {
    std::string block = sample.substr(sample.find('\n') + 1);  // without its section header
    for (std::size_t at = 0; (at = block.find("Name=", at)) != std::string::npos;) {
        block.insert(at + 5, tag);
        at += 5 + tag.size();
    }
    return block;
}

// 300 files of about 17 KB, 5 MB in all. Typical: like the game's own files, a short [Public]
// section and many lines of other sections (menu texts, messages). Dense: nothing but
// [Public] lines, every one a choice, some 50,000 choices in all.
fs::path RegistryFolder(bool dense) {
    const fs::path path = fs::temp_directory_path() /
                          (dense ? "zandor-bench-registry-dense" : "zandor-bench-registry");
    if (fs::exists(path)) {
        return path;
    }
    fs::create_directories(path);
    const std::string samples[] = {Sample("Botpack.int"), Sample("CommandoSkins.int"),
                                   Sample("SoldierSkins.int")};
    for (int file = 0; file < 300; ++file) {
        std::string text = "[Public]\r\n" + Objects(samples[file % 3], "P" + std::to_string(file));
        if (dense) {
            for (int copy = 1; text.size() < 17'000; ++copy) {
                text += Objects(samples[(file + copy) % 3],
                                "P" + std::to_string(file) + "x" + std::to_string(copy));
            }
        } else {
            text += "[Package" + std::to_string(file) + ".Messages]\r\n";
            for (int line = 0; text.size() < 17'000; ++line) {
                text += "Message" + std::to_string(line) +
                        "=\"A line of text that the package shows in its menus, number " +
                        std::to_string(line) + ".\"\r\n";
            }
        }
        std::ofstream(path / ("Package" + std::to_string(file) + ".int"), std::ios::binary) << text;
    }
    return path;
}

std::int64_t FolderBytes(const fs::path& folder) {
    std::int64_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        bytes += static_cast<std::int64_t>(entry.file_size());
    }
    return bytes;
}

void BM_ReadInstalledChoices(benchmark::State& state) {
    const fs::path folder = RegistryFolder(state.range(0) != 0);
    std::size_t count = 0;
    for (auto _ : state) {
        const auto choices = ReadInstalledChoices(folder.string());
        count = choices->All().size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["choices"] = static_cast<double>(count);
    state.SetBytesProcessed(state.iterations() * FolderBytes(folder));
}
BENCHMARK(BM_ReadInstalledChoices)->ArgName("dense")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: list the folder and read every file once.
void BM_ReadSameBytes(benchmark::State& state) {
    const fs::path folder = RegistryFolder(state.range(0) != 0);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            total += ReadWholeFile(entry.path().string()).bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * FolderBytes(folder));
}
BENCHMARK(BM_ReadSameBytes)->ArgName("dense")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
