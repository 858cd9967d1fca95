// SPDX-License-Identifier: MIT
#include "ui/library/distinct_paths.h"

#include <QDir>
#include <QHash>
#include <vector>

namespace zandor {

QStringList DistinctPathEnds(const QStringList& paths) {
    std::vector<QStringList> parts;
    parts.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths) {
        parts.push_back(QDir::fromNativeSeparators(path).split(u'/', Qt::SkipEmptyParts));
    }
    const auto end = [&](std::size_t i, qsizetype count) {
        const QStringList& all = parts[i];
        return all.mid(std::max<qsizetype>(0, all.size() - count)).join(QDir::separator());
    };
    // Every path starts with its name; those whose end another shares take one part more,
    // until none is shared or a path has no part left to take.
    std::vector<qsizetype> counts(parts.size(), 1);
    for (bool grew = true; grew;) {
        grew = false;
        QHash<QString, int> shared;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            ++shared[end(i, counts[i])];
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (shared.value(end(i, counts[i])) > 1 && counts[i] < parts[i].size()) {
                ++counts[i];
                grew = true;
            }
        }
    }
    QStringList ends;
    ends.reserve(paths.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ends << (counts[i] < parts[i].size()
                     ? end(i, counts[i])
                     : QDir::toNativeSeparators(paths[static_cast<qsizetype>(i)]));
    }
    return ends;
}

}  // namespace zandor
