// Every window's descriptor holds its pieces: a name of its own that builds that window with
// its title, a picture that draws, and a page of the help that exists. A window added without
// one of them fails here.
#include "tests/support/capture.h"

#include "app/windowcatalogue.h"
#include "common/windowdescriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

const QDir kHelp(QStringLiteral(MATHIVO_DATA_DIR "/Aide"));

TEST(WindowDescriptors, EveryWindowHasItsPictureAndItsPageOfTheHelp) {
    ASSERT_GE(registeredWindows().size(), 20u);
    for (const WindowDescriptor& window : registeredWindows()) {
        SCOPED_TRACE(window.className.toStdString());
        EXPECT_FALSE(window.title.isEmpty());

        QSvgRenderer picture(window.picture);
        EXPECT_TRUE(picture.isValid()) << window.picture.toStdString();
        EXPECT_FALSE(picture.viewBoxF().isEmpty()) << window.picture.toStdString();

        const QString& page = window.helpPage;
        EXPECT_TRUE(!page.isEmpty() && QFileInfo(kHelp.filePath(page)).isFile())
            << "no page of the help: \"" << page.toStdString() << '"';
    }
}

// The name a window is listed under is its class's: the catalogue builds that window.
TEST(WindowDescriptors, EveryNameBuildsItsOwnWindowWithItsTitle) {
    QSet<QString> names;
    for (const WindowDescriptor& window : registeredWindows()) {
        SCOPED_TRACE(window.className.toStdString());
        EXPECT_FALSE(names.contains(window.className)) << "listed twice";
        names << window.className;
    }
    for (const QString& name : windowNames()) {
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<QWidget> built(createWindow(name));
        ASSERT_TRUE(built);
        EXPECT_EQ(built->objectName(), name);
        EXPECT_EQ(QString::fromLatin1(built->metaObject()->className()), name);
        EXPECT_EQ(built->windowTitle(), descriptorOf(name)->title);
    }
}

// Each key a window's descriptor gives opens a window that opens by name.
TEST(WindowDescriptors, EveryKeyOpensAWindowOfTheCatalogue) {
    for (const WindowDescriptor& window : registeredWindows())
        for (const WindowKey& key : window.keys)
            EXPECT_TRUE(isToolWindow(key.window))
                << window.className.toStdString() << ": " << key.window.toStdString();
}

} // namespace
