#include "exercises/picturepart.h"

#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace {

const QString kPartId = QStringLiteral("picture-part-%1");
// What draws nothing by itself and what others use.
bool alwaysKept(QStringView name) {
    return name == u"defs" || name == u"style" || name == u"title" || name == u"desc" ||
           name == u"linearGradient" || name == u"radialGradient";
}

// The picture written again, each top-level element through `keep` (its index, its id, its
// name): written with the id given (an id of its own for one without), or left out whole.
QByteArray rewritten(const QByteArray& svg,
                     const std::function<bool(int, const QString&, QStringView)>& keep) {
    QXmlStreamReader reader(svg);
    // Names and namespace declarations copied as written.
    reader.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int depth = 0, index = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return svg;
        if (reader.isStartElement()) {
            QString id;
            if (depth == 1) {
                id = reader.attributes().hasAttribute(QStringLiteral("id")) ? QString()
                                                                            : kPartId.arg(index);
                const QString named =
                    id.isEmpty() ? reader.attributes().value(QStringLiteral("id")).toString() : id;
                if (!keep(index++, named, reader.name())) {
                    reader.skipCurrentElement();
                    continue;
                }
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(reader.attributes());
            if (!id.isEmpty())
                writer.writeAttribute(QStringLiteral("id"), id);
            ++depth;
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
            --depth;
        } else if (reader.isCharacters() || reader.isComment()) {
            writer.writeCurrentToken(reader);
        }
    }
    return out;
}

} // namespace

QByteArray pictureWithin(const QByteArray& svg, const QRectF& area) {
    std::vector<std::pair<QString, bool>> parts; // id, drawn
    const QByteArray named = rewritten(svg, [&parts](int, const QString& id, QStringView name) {
        parts.emplace_back(id, !alwaysKept(name));
        return true;
    });
    QSvgRenderer renderer(named);
    if (!renderer.isValid())
        return svg;
    // A line's stroke lies beyond its bounds.
    const QRectF around = area.adjusted(-4, -4, 4, 4);
    std::vector<bool> shown;
    for (const auto& [id, drawn] : parts) {
        const QRectF bounds =
            renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
        shown.push_back(!drawn || bounds.isNull() ||
                        bounds.adjusted(-1, -1, 1, 1).intersects(around));
    }
    return rewritten(named, [&shown](int index, const QString&, QStringView) {
        return size_t(index) < shown.size() && shown[size_t(index)];
    });
}
