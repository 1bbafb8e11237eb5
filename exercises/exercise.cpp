/*
 * Turns a level into its French name and back through one table indexed by the level's value; a
 * name that matches no entry exactly gives nothing.
 */
#include "exercises/exercise.h"

namespace Exercises {

namespace {
const QString kLevelNames[kLevelCount] = {QStringLiteral("Facile"), QStringLiteral("Moyen"),
                                          QStringLiteral("Difficile")};
} // namespace

QString levelName(Level level) {
    return kLevelNames[int(level)];
}

std::optional<Level> levelNamed(const QString& name) {
    for (Level level : kLevels)
        if (levelName(level) == name)
            return level;
    return std::nullopt;
}

} // namespace Exercises
