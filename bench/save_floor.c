/* The floor for a whole-process save: read the file once, then replace it through a
 * temporary file in the same folder, flushed, renamed, and the folder flushed. */
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: save_floor FILE\n");
        return 2;
    }
    const char* path = argv[1];
    int in = open(path, O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (in < 0 || fstat(in, &info) != 0) {
        return 1;
    }
    size_t size = (size_t)info.st_size;
    /* malloc(0) may return null, so an empty file still asks for one byte. */
    char* bytes = malloc(size ? size : 1);
    size_t filled = 0;
    /* read may return less than asked; an end of file before the expected size counts as failure. */
    while (filled < size) {
        ssize_t got = read(in, bytes + filled, size - filled);
        if (got <= 0) {
            return 1;
        }
        filled += (size_t)got;
    }
    close(in);

    /* dirname may change its argument and return a pointer into it, so it gets a copy, which stays
       allocated while folder is used. */
    char* copy = strdup(path);
    const char* folder = dirname(copy);
    char temporary[4096];
    snprintf(temporary, sizeof temporary, "%s/.floor-XXXXXX", folder);
    int out = mkstemp(temporary);
    /* mkstemp creates the file for its owner alone; this restores the original's permission bits. */
    if (out < 0 || fchmod(out, info.st_mode & 07777) != 0) {
        return 1;
    }
    size_t written = 0;
    while (written < size) {
        ssize_t put = write(out, bytes + written, size - written);
        if (put <= 0) {
            return 1;
        }
        written += (size_t)put;
    }
    /* The data is flushed before the rename, so the name never leads to contents not yet written
       out. */
    if (fsync(out) != 0 || close(out) != 0 || rename(temporary, path) != 0) {
        return 1;
    }
    /* Flushing the folder makes the rename itself last; a failure here does not change the exit
       code. */
    int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return 0;
}
