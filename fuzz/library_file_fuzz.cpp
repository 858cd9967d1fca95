// SPDX-License-Identifier: MIT
// Any bytes as a library file (a bot file and a User.ini): the library's own reader gives the
// same bots as the general INI reader, or fails with the same error.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "files/library_file_reading.h"
#include "files/system/file_errors.h"

namespace {

using namespace zandor;

// The bots read, or the error's kind and, for a file that cannot be read, why.
struct Outcome {
    std::vector<FileBot> bots;
    std::string error;
    std::optional<ReadProblem> problem;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename Read>
Outcome OutcomeOf(Read read) {
    Outcome outcome;
    try {
        outcome.bots = read();
    } catch (const ReadError& error) {
        outcome.error = typeid(error).name();
        outcome.problem = error.Problem();
    } catch (const ZandorError& error) {
        outcome.error = typeid(error).name();
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Roster& roster = GameRoster();
    for (const char* path : {"fuzz.kbo", "User.ini"}) {
        const SectionNeed need = SectionNeedOf(path);
        const Outcome general =
            OutcomeOf([&] { return ReadBotsOfFile(ProfileFile(path, bytes), roster, need); });
        const Outcome own = OutcomeOf([&] {
            LibraryFileReader reader(roster);
            std::vector<FileBot> bots;
            reader.Read(path, FileContents{ReadProblem::None, {}, FileBytes::CopyOf(bytes)}, need,
                        bots);
            return bots;
        });
        if (!(own == general)) {
            std::abort();
        }
    }
    return 0;
}
