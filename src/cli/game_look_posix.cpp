// SPDX-License-Identifier: MIT
// On Linux the look reads a few files of every process in /proc, on a thread of its own.
#include "cli/game_look.h"

#include <pthread.h>
#include <sched.h>

namespace zandor {

struct GameLook::Look {
    pthread_t thread{};
    bool running = false;  // not: the look is made when asked for
    std::vector<RunningGame> games;

    static void* Run(void* look) {
        try {
            static_cast<Look*>(look)->games = RunningGames();
        } catch (...) {
            // Nothing found: no game is said to run.
        }
        return nullptr;
    }

    void Join() {
        if (running) {
            ::pthread_join(thread, nullptr);
            running = false;
        }
    }
};

namespace {

// The look would wait for this CPU, which the save keeps busy until its first flush, while
// others are idle; and in its turn it would hold up the save. It begins on another where there
// are others: a thread that begins here and moves away slows the save as much as the look takes.
void AwayFromThisCpu(pthread_attr_t& attributes) {
    cpu_set_t allowed;
    const int here = ::sched_getcpu();
    if (here < 0 || ::sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        CPU_COUNT(&allowed) < 2) {
        return;
    }
    CPU_CLR(here, &allowed);
    ::pthread_attr_setaffinity_np(&attributes, sizeof allowed, &allowed);
}

}  // namespace

GameLook::GameLook() : look_(std::make_unique<Look>()) {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) {
        return;
    }
    AwayFromThisCpu(attributes);
    look_->running = ::pthread_create(&look_->thread, &attributes, &Look::Run, look_.get()) == 0;
    ::pthread_attr_destroy(&attributes);
}

GameLook::~GameLook() {
    look_->Join();
}

std::vector<RunningGame> GameLook::Games() {
    if (!look_->running) {
        return RunningGames();  // no thread could be made for it
    }
    look_->Join();
    return std::move(look_->games);
}

}  // namespace zandor
