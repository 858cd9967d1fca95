// SPDX-License-Identifier: MIT
// Restore points: what a load's notice costs in a file's folder of 10,000 points (its check
// against the newest), and a save that keeps its two points next to one that keeps none.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <benchmark/benchmark.h>

#include "files/roster_file.h"
#include "files/roster_history.h"
#include "files/save_points.h"
#include "files/system/utf8_path.h"

namespace {

using namespace zandor;
namespace fs = std::filesystem;

struct Folder {
    fs::path root = fs::temp_directory_path() / "zandor-history-bench";
    Folder() { fs::remove_all(root); }
    ~Folder() { fs::remove_all(root); }
};

// A history of `files` folders of `perFile` points each (copies of one real point, the newest
// named as a save names it), the loaded file's among them; the check a load makes.
void NoticeAtLoad(benchmark::State& state, int files, int perFile, bool hinted) {
    const Folder folder;
    fs::create_directories(folder.root);
    const fs::path file = folder.root / "User.ini";
    fs::copy_file(fs::path(ZANDOR_FIXTURES_DIR) / "User.ini", file);
    RosterHistory history(Utf8Text(folder.root / "History"));
    const RosterContents contents = LoadRoster(Utf8Text(file), GameRoster());
    history.Keep(Utf8Text(file), contents, PointSource::Saved, 0);
    const fs::path first = Utf8Path(history.FolderFor(Utf8Text(file))) / "00000001.kbo";
    for (int other = 0; other < files; ++other) {
        const fs::path points =
            other == 0 ? first.parent_path()
                       : Utf8Path(history.FolderFor(Utf8Text(folder.root / std::to_string(other))));
        fs::create_directories(points);
        for (int number = other == 0 ? 2 : 1; number <= perFile; ++number) {
            char name[32];
            std::snprintf(name, sizeof name, "%08d.kbo", number);
            fs::copy_file(first, points / name);
        }
        std::ofstream(points / "newest") << (hinted ? perFile : 1);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindChangeElsewhere(history, Utf8Text(file), contents));
    }
}

// 10,000 points as saves leave them: 200 files of 50.
void BM_NoticeAtLoadIn10000Points(benchmark::State& state) {
    NoticeAtLoad(state, 200, 50, true);
}
BENCHMARK(BM_NoticeAtLoadIn10000Points)->Unit(benchmark::kMillisecond);

// 10,000 points put into one file's folder by something else: the folder is listed once.
void BM_NoticeAtLoadAmong10000PlantedPoints(benchmark::State& state) {
    NoticeAtLoad(state, 1, 10000, false);
}
BENCHMARK(BM_NoticeAtLoadAmong10000PlantedPoints)->Unit(benchmark::kMillisecond);

void BM_SaveKeepingPoints(benchmark::State& state) {
    const Folder folder;
    fs::create_directories(folder.root);
    const fs::path file = folder.root / "User.ini";
    fs::copy_file(fs::path(ZANDOR_FIXTURES_DIR) / "User.ini", file);
    if (state.range(0) != 0) {
        KeepRestorePointsIn(std::make_shared<RosterHistory>(Utf8Text(folder.root / "History")));
    }
    Roster roster = GameRoster();
    roster.BotRoster = LoadRoster(Utf8Text(file), roster).Bots;
    int save = 0;
    for (auto _ : state) {
        roster.BotRoster[0].Name = "Save " + std::to_string(++save);  // a new point each time
        SaveRosterTo(Utf8Text(file), roster);
    }
    KeepRestorePointsIn(nullptr);
}
BENCHMARK(BM_SaveKeepingPoints)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
