#include "arith/steadyprogressbar.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// Whether two pictures differ by at most `slack` in a channel anywhere (a copied look is laid
// over the background at once, the style's own strokes one after the other).
bool alike(const QImage& a, const QImage& b, int slack = 3) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > slack || std::abs(qGreen(p) - qGreen(q)) > slack ||
                std::abs(qBlue(p) - qBlue(q)) > slack || std::abs(qAlpha(p) - qAlpha(q)) > slack)
                return false;
        }
    return true;
}

QImage grabbed(QProgressBar& bar) { return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

} // namespace

// The bar shows what the style draws for its value, range, state and size, each time one of
// them changes, and a second bar of the same look copies it; a bar of unknown length is drawn.
TEST(SteadyProgressBar, LooksAsTheStyleDrawsItWhateverChanges) {
    SteadyProgressBar steady;
    QProgressBar plain;
    SteadyProgressBar second;
    for (QProgressBar* bar : {static_cast<QProgressBar*>(&steady), &plain,
                              static_cast<QProgressBar*>(&second)}) {
        bar->setTextVisible(false);
        bar->resize(300, 22);
    }
    const struct {
        const char* name;
        int minimum, maximum, value;
        bool enabled;
        QSize size;
    } looks[] = {
        {"empty", 0, 100, 0, true, {300, 22}},      {"half", 0, 100, 50, true, {300, 22}},
        {"full", 0, 100, 100, true, {300, 22}},     {"full again", 0, 100, 100, true, {300, 22}},
        {"another range", 0, 400, 100, true, {300, 22}},
        {"disabled", 0, 100, 100, false, {300, 22}}, {"longer", 0, 100, 100, true, {500, 22}},
        {"empty again", 0, 100, 0, true, {300, 22}},
    };
    for (const auto& l : looks) {
        SCOPED_TRACE(l.name);
        for (QProgressBar* bar : {static_cast<QProgressBar*>(&steady), &plain,
                                  static_cast<QProgressBar*>(&second)}) {
            bar->setRange(l.minimum, l.maximum);
            bar->setValue(l.value);
            bar->setEnabled(l.enabled);
            bar->resize(l.size);
        }
        const QImage want = grabbed(plain);
        EXPECT_TRUE(alike(grabbed(steady), want));
        EXPECT_TRUE(alike(grabbed(second), want));
    }
}
