#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The files of one folder of the tree as units (a header and its source are one) and which
// units of the same folder each includes.
std::map<QString, std::set<QString>> includesWithin(const QString& folder) {
    const QDir dir(QStringLiteral(MATHIVO_DATA_DIR "/../") + folder);
    static const QRegularExpression include(
        QStringLiteral(R"re(^\s*#\s*include\s+"([^"/]+)/([^"/]+)\.h")re"),
        QRegularExpression::MultilineOption);
    std::map<QString, std::set<QString>> graph;
    for (const QString& name :
         dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString unit = name.section(u'.', 0, 0);
        std::set<QString>& uses = graph[unit];
        for (const QRegularExpressionMatch& m :
             include.globalMatch(QString::fromUtf8(file.readAll())))
            if (m.captured(1) == folder && m.captured(2) != unit)
                uses.insert(m.captured(2));
    }
    return graph;
}

// Every circle found by a depth-first walk, each as "a → b → a".
QStringList circlesOf(const std::map<QString, std::set<QString>>& graph) {
    QStringList circles;
    std::map<QString, int> state; // 1 on the current path, 2 done
    QStringList path;
    std::function<void(const QString&)> walk = [&](const QString& unit) {
        state[unit] = 1;
        path << unit;
        const auto found = graph.find(unit);
        if (found != graph.end())
            for (const QString& next : found->second) {
                if (state[next] == 1)
                    circles << (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" → "));
                else if (state[next] == 0)
                    walk(next);
            }
        path.removeLast();
        state[unit] = 2;
    };
    for (const auto& [unit, uses] : graph)
        if (state[unit] == 0)
            walk(unit);
    return circles;
}

// A layer's files depend on each other one way: a circle means that neither can be read, built
// or tested without the other.
TEST(IncludeCircles, NoneAmongTheQtCoreHelpers) {
    const auto graph = includesWithin(QStringLiteral("common"));
    ASSERT_GT(graph.size(), 10u);
    EXPECT_EQ(circlesOf(graph), QStringList()) << circlesOf(graph).join(u'\n').toStdString();
}

// Among the toolkit's files: the features (step by step, the solution text, the announcements,
// the zoom) observe the computation and its record; the builders do not call them.
TEST(IncludeCircles, NoneInTheToolkit) {
    const auto graph = includesWithin(QStringLiteral("toolkit"));
    ASSERT_GT(graph.size(), 10u);
    EXPECT_EQ(circlesOf(graph), QStringList()) << circlesOf(graph).join(u'\n').toStdString();
}

// The walk itself finds a circle of two and one of three.
TEST(IncludeCircles, TheWalkFindsThem) {
    EXPECT_EQ(circlesOf({{"a", {"b"}}, {"b", {"a"}}}), QStringList{QStringLiteral("a → b → a")});
    EXPECT_EQ(circlesOf({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}}),
              QStringList{QStringLiteral("a → b → c → a")});
    EXPECT_EQ(circlesOf({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}), QStringList());
}

} // namespace
