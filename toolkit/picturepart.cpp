#include "toolkit/picturepart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <functional>
#include <optional>

namespace {

const QString kPartId = QStringLiteral("picture-part-%1");

// What draws nothing by itself and what others use.
bool alwaysKept(QStringView name) {
    return name == u"defs" || name == u"style" || name == u"title" || name == u"desc" ||
           name == u"linearGradient" || name == u"radialGradient";
}

// An attribute of an element as its groups give it (the root first).
QString inherited(const std::vector<QXmlStreamAttributes>& elements, const QString& name) {
    for (auto e = elements.rbegin(); e != elements.rend(); ++e)
        if (e->hasAttribute(name))
            return e->value(name).toString();
    return {};
}

// The moves and scales of an SVG `transform` (in its order: the last applies first), or none
// for one that turns or skews.
std::optional<QTransform> movesAndScales(const QString& transform) {
    static const QRegularExpression step(
        QStringLiteral(R"(\s*(translate|scale)\s*\(\s*([-+.\deE]+)(?:[\s,]+([-+.\deE]+))?\s*\)\s*,?)"));
    QTransform total;
    qsizetype at = 0;
    while (at < transform.size()) {
        const QRegularExpressionMatch m =
            step.match(transform, at, QRegularExpression::NormalMatch,
                       QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch() || m.capturedLength() == 0)
            return transform.mid(at).trimmed().isEmpty() ? std::optional(total) : std::nullopt;
        bool ok1 = true, ok2 = true;
        const double a = m.captured(2).toDouble(&ok1);
        const bool second = m.capturedLength(3) > 0;
        const double b = second ? m.captured(3).toDouble(&ok2) : (m.captured(1) == u"scale" ? a : 0);
        if (!ok1 || !ok2)
            return std::nullopt;
        const QTransform one = m.captured(1) == u"scale" ? QTransform::fromScale(a, b)
                                                         : QTransform::fromTranslate(a, b);
        total = one * total;
        at += m.capturedLength();
    }
    return total;
}

// Where a word's coordinates lie in the picture, from its own transform and its groups' (the
// root first), or none if one of them turns or skews it.
std::optional<QTransform> placeOf(const std::vector<QXmlStreamAttributes>& elements) {
    QTransform total;
    for (const QXmlStreamAttributes& e : elements) {
        if (!e.hasAttribute(QStringLiteral("transform")))
            continue;
        const auto own = movesAndScales(e.value(QStringLiteral("transform")).toString());
        if (!own)
            return std::nullopt;
        total = *own * total;
    }
    return total;
}

// Whether the word is painted as text: one placed at a point, in a plain colour, without a
// stroke, spacing, opacity or a turn (of its own or of a group); the drawing keeps the others.
bool paintedAsText(const QXmlStreamAttributes& own,
                   const std::vector<QXmlStreamAttributes>& groups) {
    bool x = false, y = false;
    (void)own.value(QStringLiteral("x")).toDouble(&x);
    (void)own.value(QStringLiteral("y")).toDouble(&y);
    std::vector<QXmlStreamAttributes> all = groups;
    all.push_back(own);
    const auto value = [&all](const char* name) { return inherited(all, QLatin1String(name)); };
    for (const char* drawnOnly : {"letter-spacing", "word-spacing", "opacity", "fill-opacity",
                                  "text-decoration", "style", "class", "dx", "dy", "rotate",
                                  "textLength", "xml:space"})
        if (!value(drawnOnly).isEmpty())
            return false;
    const QString stroke = value("stroke");
    const QString fill = value("fill");
    return x && y && (stroke.isEmpty() || stroke == u"none") &&
           (fill.isEmpty() || QColor(fill).isValid()) && placeOf(all).has_value();
}

// A word of the drawing, from its attributes and those its groups give it; it reads the
// element to its end (the words of its parts one after the other).
std::optional<PictureText> textOf(QXmlStreamReader& reader,
                                  std::vector<QXmlStreamAttributes> elements) {
    const QXmlStreamAttributes own = reader.attributes();
    elements.push_back(own);
    const auto value = [&elements](const QString& name) { return inherited(elements, name); };
    PictureText t;
    t.baseline = QPointF(own.value(QStringLiteral("x")).toDouble(),
                         own.value(QStringLiteral("y")).toDouble());
    t.transform = placeOf(elements).value_or(QTransform());
    t.family = value(QStringLiteral("font-family"));
    if (t.family.isEmpty())
        t.family = QStringLiteral("DejaVu Sans");
    const QString size = value(QStringLiteral("font-size"));
    if (!size.isEmpty())
        t.size = QString(size).remove(QStringLiteral("px")).toDouble();
    t.bold = value(QStringLiteral("font-weight")) == u"bold";
    t.italic = value(QStringLiteral("font-style")) == u"italic";
    const QString fill = value(QStringLiteral("fill"));
    if (!fill.isEmpty())
        t.colour = QColor(fill);
    const QString anchor = value(QStringLiteral("text-anchor"));
    t.anchor = anchor == u"middle" ? Qt::AlignHCenter
               : anchor == u"end"  ? Qt::AlignRight
                                   : Qt::AlignLeft;
    t.text = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    if (t.text.isEmpty() || t.size <= 0)
        return std::nullopt;
    return t;
}

struct Rewriting {
    // Whether a top-level element (its index, its id, its name) is kept.
    std::function<bool(int, const QString&, QStringView)> keep;
    // Where the words go, or none to leave them in the drawing.
    std::vector<PictureText>* texts = nullptr;
};

// The picture written again, each top-level element through `keep`: written with the id given
// (an id of its own for one without), or left out whole.
QByteArray rewritten(const QByteArray& svg, const Rewriting& how) {
    QXmlStreamReader reader(svg);
    // Names and namespace declarations copied as written.
    reader.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int index = 0;
    std::vector<QXmlStreamAttributes> open; // the elements open, the root first
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return svg;
        if (reader.isStartElement()) {
            QString id;
            if (open.size() == 1) {
                id = reader.attributes().hasAttribute(QStringLiteral("id")) ? QString()
                                                                            : kPartId.arg(index);
                const QString named =
                    id.isEmpty() ? reader.attributes().value(QStringLiteral("id")).toString() : id;
                if (!how.keep(index++, named, reader.name())) {
                    reader.skipCurrentElement();
                    continue;
                }
            }
            if (how.texts && reader.name() == u"text" && paintedAsText(reader.attributes(), open)) {
                if (auto text = textOf(reader, open))
                    how.texts->push_back(*text);
                continue;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(reader.attributes());
            if (!id.isEmpty())
                writer.writeAttribute(QStringLiteral("id"), id);
            open.push_back(reader.attributes());
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
            open.pop_back();
        } else if (reader.isCharacters() || reader.isComment()) {
            writer.writeCurrentToken(reader);
        }
    }
    return out;
}

} // namespace

PicturePart pictureWords(const QByteArray& svg) {
    // The drawing is the picture as written with its words cut out: nothing else is read back
    // and written again.
    const QString source = QString::fromUtf8(svg);
    QXmlStreamReader reader(source);
    reader.setNamespaceProcessing(false);
    PicturePart part;
    QString drawing;
    qsizetype copied = 0;
    std::vector<QXmlStreamAttributes> open; // the elements open, the root first
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return {svg, {}};
        if (reader.isStartElement()) {
            if (reader.name() == u"text" && paintedAsText(reader.attributes(), open)) {
                // No '<' lies within a tag: the last one before the reader is the tag's start.
                const qsizetype start = source.lastIndexOf(u'<', reader.characterOffset() - 1);
                if (auto text = textOf(reader, open); text && start >= copied) {
                    drawing += QStringView(source).mid(copied, start - copied);
                    copied = qsizetype(reader.characterOffset());
                    part.texts.push_back(*text);
                }
                continue;
            }
            open.push_back(reader.attributes());
        } else if (reader.isEndElement()) {
            open.pop_back();
        }
    }
    drawing += QStringView(source).mid(copied);
    part.drawing = drawing.toUtf8();
    return part;
}

PicturePart pictureWithin(const QByteArray& svg, const QRectF& area) {
    std::vector<std::pair<QString, bool>> parts; // id, drawn
    const QByteArray named = rewritten(svg, {[&parts](int, const QString& id, QStringView name) {
                                                 parts.emplace_back(id, !alwaysKept(name));
                                                 return true;
                                             },
                                             nullptr});
    QSvgRenderer renderer(named);
    if (!renderer.isValid())
        return {svg, {}};
    // A line's stroke lies beyond its bounds.
    const QRectF around = area.adjusted(-4, -4, 4, 4);
    std::vector<bool> shown;
    for (const auto& [id, drawn] : parts) {
        const QRectF bounds =
            renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
        shown.push_back(!drawn || bounds.isNull() ||
                        bounds.adjusted(-1, -1, 1, 1).intersects(around));
    }
    PicturePart part;
    part.drawing =
        rewritten(named, {[&shown](int index, const QString&, QStringView) {
                              return size_t(index) < shown.size() && shown[size_t(index)];
                          },
                          &part.texts});
    return part;
}

void paintTexts(QPainter& painter, const std::vector<PictureText>& texts) {
    // Every word's font at one pixel size, scaled to the word's: one font of each weight and
    // slant for the whole picture (setting up a font at a new size costs more than painting a
    // word), and on screen the letters still come from the glyph cache at each size shown.
    constexpr int kDrawnSize = 16;
    for (const PictureText& t : texts) {
        painter.save();
        painter.setTransform(t.transform, true);
        painter.translate(t.baseline);
        painter.scale(t.size / kDrawnSize, t.size / kDrawnSize);
        QFont font(t.family);
        font.setPixelSize(kDrawnSize);
        font.setBold(t.bold);
        font.setItalic(t.italic);
        // Unhinted, the letters keep their own widths at every size: the words' lengths are the
        // picture's, and the words are not moved by a zoom.
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        painter.setPen(t.colour);
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(t.text);
        const double shift = t.anchor == Qt::AlignHCenter ? width / 2
                             : t.anchor == Qt::AlignRight ? width
                                                          : 0;
        painter.drawText(QPointF(-shift, 0), t.text);
        painter.restore();
    }
}
