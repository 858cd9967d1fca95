#include "files/file_errors.h"

#include <filesystem>
#include <system_error>

#include "files/utf8_path.h"

namespace zandor {

namespace {

const char* ReasonText(ReadProblem problem) {
    switch (problem) {
        case ReadProblem::NotFound:
            return "die Datei existiert nicht";
        case ReadProblem::AccessDenied:
            return "keine Leseberechtigung";
        case ReadProblem::Folder:
            return "das ist ein Ordner";
        case ReadProblem::NotAFile:
            return "das ist keine gewöhnliche Datei";
        case ReadProblem::TooLarge:
            return "die Datei ist größer als 64 MiB";
        case ReadProblem::Utf16:
            return "die Datei ist in UTF-16 geschrieben";
        case ReadProblem::None:
        case ReadProblem::Failed:
            break;
    }
    return "Lesefehler";
}

std::string WriteReason(WriteProblem problem) {
    switch (problem) {
        case WriteProblem::ReadOnly:
            return ": die Datei ist schreibgeschützt";
        case WriteProblem::NoPermission:
            return ": keine Schreibberechtigung";
        case WriteProblem::FolderMissing:
            return ": der Ordner existiert nicht";
        case WriteProblem::DiskFull:
            return ": der Datenträger ist voll";
        case WriteProblem::InUse:
            return ": ein anderes Programm hält die Datei offen (das Spiel?); das Spiel beenden "
                   "und noch einmal speichern";
        case WriteProblem::NotAFile:
            return ": das ist keine gewöhnliche Datei";
        case WriteProblem::LineBreak:
            return ": ein Wert enthält einen Zeilenumbruch";
        case WriteProblem::Unreadable:
            return ": die Datei konnte nicht als Text gelesen werden";
        case WriteProblem::Failed:
            break;
    }
    return {};
}

}  // namespace

WriteError::WriteError(const std::string& path, WriteProblem problem)
    : ZandorError("nach " + FullPath(path) + " kann nicht geschrieben werden" +
                  WriteReason(problem)) {}

EntryError::EntryError(const std::string& path, std::size_t line, const std::string& key,
                       const std::string& problem)
    : ZandorError(Utf8Text(Utf8Path(path).filename()) + ", Zeile " + std::to_string(line) + ": " +
                  key + ": " + problem) {}

ReadError::ReadError(const std::string& path, ReadProblem problem)
    : ZandorError("von " + FullPath(path) + " kann nicht gelesen werden: " + ReasonText(problem)) {}

}  // namespace zandor
