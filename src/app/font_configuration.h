// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own from the program's start, while
// the display is being opened, so that the window's first text does not wait for it. Where the
// system keeps one font configuration for the whole process (fontconfig on Linux), Qt's font
// database then finds it read; on Windows there is nothing to read ahead. Wait() returns once it
// is read: before the window is built, so that the two threads never read it twice.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading() { Wait(); }
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    void Wait() {
        if (reader_.joinable()) {
            reader_.join();
        }
    }

private:
    std::thread reader_;
};
