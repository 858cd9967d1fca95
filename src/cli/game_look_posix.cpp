// SPDX-License-Identifier: MIT
// On Linux the look reads a few files of every process in /proc: a child process does it and
// sends what it found through a pipe, one game as "ID LENGTH\n" and the program's name.
#include "cli/game_look.h"

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zandor {

namespace {

std::string Encoded(const std::vector<RunningGame>& games) {
    std::string text;
    for (const RunningGame& game : games) {
        text += std::to_string(game.processId) + " " + std::to_string(game.program.size()) + "\n";
        text += game.program;
    }
    return text;
}

// What the child sent; a part that does not read is left out with what follows it.
std::vector<RunningGame> Decoded(std::string_view text) {
    std::vector<RunningGame> games;
    while (!text.empty()) {
        RunningGame game;
        std::size_t length = 0;
        const char* const end = text.data() + text.size();
        const auto id = std::from_chars(text.data(), end, game.processId);
        if (id.ec != std::errc() || id.ptr == end || *id.ptr != ' ') {
            break;
        }
        const auto size = std::from_chars(id.ptr + 1, end, length);
        if (size.ec != std::errc() || size.ptr == end || *size.ptr != '\n' ||
            static_cast<std::size_t>(end - size.ptr - 1) < length) {
            break;
        }
        game.program.assign(size.ptr + 1, length);
        games.push_back(std::move(game));
        text.remove_prefix(static_cast<std::size_t>(size.ptr + 1 - text.data()) + length);
    }
    return games;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The child would wait for this CPU, which the save keeps busy until its first flush, while
// others are idle: it is kept off this one where there are others.
void AwayFromThisCpu(pid_t child) {
    cpu_set_t allowed;
    const int here = ::sched_getcpu();
    if (here < 0 || ::sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        CPU_COUNT(&allowed) < 2) {
        return;
    }
    CPU_CLR(here, &allowed);
    ::sched_setaffinity(child, sizeof allowed, &allowed);
}

}  // namespace

struct GameLook::Look {
    pid_t child = -1;  // none: the look is made when asked for
    int pipe = -1;     // its reading end

    void Reap() {
        if (pipe >= 0) {
            ::close(pipe);
            pipe = -1;
        }
        while (child > 0 && ::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        child = -1;
    }
};

GameLook::GameLook() : look_(std::make_unique<Look>()) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        try {
            WriteAll(ends[1], Encoded(RunningGames()));
        } catch (...) {
            // Nothing sent: the parent reads no game.
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return;
    }
    AwayFromThisCpu(child);
    look_->child = child;
    look_->pipe = ends[0];
}

GameLook::~GameLook() {
    look_->Reap();
}

std::vector<RunningGame> GameLook::Games() {
    if (look_->child < 0) {
        return RunningGames();  // no process could be made for it
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(look_->pipe, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    look_->Reap();
    return Decoded(text);
}

}  // namespace zandor
