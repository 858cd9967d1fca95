// SPDX-License-Identifier: MIT
// Reading the installed game's registry files next to reading the same bytes: a folder of 300
// registry files, 5 MB in all, as a game with many add-on packages has. The folders are made
// once in the system's temporary folder and kept for later runs.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "files/game/game_registry.h"
#include "files/system/file_io.h"
#include "roster/choices.h"
#include "roster/text/ascii_case.h"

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
            total += ReadWholeFile(entry.path().string()).bytes.size;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * FolderBytes(folder));
}
BENCHMARK(BM_ReadSameBytes)->ArgName("dense")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ChoiceList keeps its own flat hash tables. The standard form beside it, which the list would
// otherwise be: two std::unordered_set of keys with the letters folded. Both take every
// choice of the folder in the order the registry gives them, duplicates included.
class StandardChoiceList {
public:
    void Add(Choice choice) {
        if (!offered_.insert(Key(choice.kind, choice.value, &choice.skin)).second) {
            return;
        }
        values_.insert(Key(choice.kind, choice.value, nullptr));
        choices_.push_back(std::move(choice));
    }
    std::size_t Size() const { return choices_.size(); }

private:
    static std::string Key(ChoiceKind kind, const std::string& value, const std::string* skin) {
        std::string key(1, static_cast<char>('0' + static_cast<int>(kind)));
        key += std::to_string(value.size()) + ":" + Folded(value);
        if (skin != nullptr) {
            key += Folded(*skin);
        }
        return key;
    }

    std::vector<Choice> choices_;
    std::unordered_set<std::string> offered_;
    std::unordered_set<std::string> values_;
};

// What adding the folder's choices one by one gives to a list: each choice twice, as a folder
// whose packages repeat one another's entries does.
std::vector<Choice> ChoicesToAdd(bool dense) {
    const std::vector<Choice> all = ReadInstalledChoices(RegistryFolder(dense).string())->All();
    std::vector<Choice> twice = all;
    twice.insert(twice.end(), all.begin(), all.end());
    return twice;
}

template <typename List>
void BM_AddChoices(benchmark::State& state) {
    const std::vector<Choice> choices = ChoicesToAdd(state.range(0) != 0);
    for (auto _ : state) {
        List list;
        for (const Choice& choice : choices) {
            list.Add(choice);
        }
        benchmark::DoNotOptimize(list);
    }
    state.counters["choices"] = static_cast<double>(choices.size());
}
BENCHMARK(BM_AddChoices<ChoiceList>)
    ->ArgName("dense")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddChoices<StandardChoiceList>)
    ->ArgName("dense")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
