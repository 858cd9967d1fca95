// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include "ui/library/library_model.h"

namespace zandor {

// The names in the library's rows as the window shows them, top to bottom.
inline QStringList ShownNames(const LibraryModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names << model.index(row, LibraryModel::NameColumn).data().toString();
    }
    return names;
}

}  // namespace zandor
