#include "exercises/picturepart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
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

// Whether the page paints the word itself: one placed without a transform (of its own or of
// a group); the drawing keeps the others.
bool paintedAsText(const QXmlStreamAttributes& own,
                   const std::vector<QXmlStreamAttributes>& groups) {
    bool x = false, y = false;
    (void)own.value(QStringLiteral("x")).toDouble(&x);
    (void)own.value(QStringLiteral("y")).toDouble(&y);
    std::vector<QXmlStreamAttributes> all = groups;
    all.push_back(own);
    return x && y && inherited(all, QStringLiteral("transform")).isEmpty();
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
    if (t.text.isEmpty() || t.size <= 0 || !t.colour.isValid())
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
    // Fonts at a hundred times their size, drawn scaled down: pixel sizes are whole numbers.
    constexpr double kFine = 100;
    painter.save();
    painter.scale(1 / kFine, 1 / kFine);
    for (const PictureText& t : texts) {
        QFont font(t.family);
        font.setPixelSize(std::max(1, qRound(t.size * kFine)));
        font.setBold(t.bold);
        font.setItalic(t.italic);
        painter.setFont(font);
        painter.setPen(t.colour);
        const double width = QFontMetricsF(font).horizontalAdvance(t.text);
        const double shift = t.anchor == Qt::AlignHCenter ? width / 2
                             : t.anchor == Qt::AlignRight ? width
                                                          : 0;
        painter.drawText(QPointF(t.baseline.x() * kFine - shift, t.baseline.y() * kFine), t.text);
    }
    painter.restore();
}
