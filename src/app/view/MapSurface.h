// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawing surface with a persistent image, measured in twips (15 to the pixel) as the
// map's drawing rules are: fore and fill colour, fill style, draw width in pixels, bold
// text, a current position for printing text, lines, boxes, circles and arcs.
//
// The surface can draw at a resolution of several device pixels per map pixel (or less
// than one): its image is then that much larger, every drawing is scaled with it, line
// widths included, and text is rendered at that size, while the scale width and height,
// text sizes and positions stay those of the map.

#include "model/Game.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace wem::view {

class DrawingMemo;

inline constexpr double kTwipsPerPixel = 15.0;

QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

// The map picture at a resolution (device pixels per map pixel), scaled smoothly; the
// picture itself at 1.
QImage PictureAtResolution(const QImage& picture, double resolution);
// The size in device pixels of a map of `mapSize` pixels drawn at the resolution.
QSize SizeAtResolution(QSize mapSize, double resolution);
// The part of such a map (device pixels) a surface draws when `wanted` is asked for: the
// part of it inside the map; the whole map when `wanted` is null or outside it, and below
// the resolution 1, where Qt draws lines thinner than a pixel with a stroker whose
// clipping changes pixels near an image's edge (the whole is smaller than the bitmap).
QRect PartToDraw(QSize mapSize, double resolution, const QRect& wanted);

// Reads a map bitmap as a BMP file and nothing else, once the engine's check has found the
// file whole (ReadBmpHeader): a damaged or cut bitmap is never drawn in part. False when
// the file is missing or refused.
bool LoadMapBitmap(const QString& path, QImage& picture);

class MapSurface {
public:
    MapSurface();

    // Device pixels per map pixel for the pictures loaded, set or cleared from now on; 1
    // unless set.
    void setResolution(double devicePixelsPerMapPixel) { m_resolution = devicePixelsPerMapPixel; }
    double resolution() const { return m_resolution; }

    // The picture becomes the background and the surface takes its size (or holds the part
    // PartToDraw gives for `part`); every earlier drawing is gone. False (and the surface
    // unchanged) when the file cannot be read or is refused by LoadMapBitmap.
    bool loadPicture(const QString& path, const QRect& part = {});
    // The same with a picture already read: `picture` is the map of `mapSize` pixels at
    // the surface's resolution (as PictureAtResolution makes it).
    void setPicture(const QImage& picture, QSize mapSize);
    // The surface holds only the part `part` (device pixels at its resolution) of the map
    // `bitmap` (RGB32, at its own size) from now on, drawn there exactly as on the whole
    // map; its buffer is used again when it has that size and nobody else holds it.
    void setPicturePart(const QImage& bitmap, const QRect& part);
    // An empty surface of the given size in map pixels, filled with one colour; with a
    // colour that is not opaque (Qt::transparent) what is drawn on it lies over nothing.
    // With `part` the surface holds only the part of it PartToDraw gives, drawn there
    // exactly as on the whole.
    void clear(int widthPixels, int heightPixels, const QColor& background, const QRect& part = {});
    // Becomes a copy of the other surface with its pixels in a buffer of its own, so that
    // drawing on it copies nothing more. A buffer it had before is used again when nobody
    // holds it any more (one image is shown while the next is drawn), and a second one is
    // kept only while the last is held elsewhere; when it was copied
    // from the same surface and only pieces were drawn on it since, only their areas are
    // copied again.
    void copyFrom(const MapSurface& other);

    // The drawing in device pixels.
    const QImage& image() const { return m_image; }
    // Where the image lies on the whole map at the resolution (device pixels): the top-left
    // corner unless only a part is held.
    QPoint origin() const { return m_origin; }
    // The map's size in its own pixels: the image's at resolution 1.
    QSize mapSize() const { return m_mapSize; }

    double scaleWidth() const { return m_mapSize.width() * kTwipsPerPixel; }
    double scaleHeight() const { return m_mapSize.height() * kTwipsPerPixel; }

    void setFont(const QFont& font);
    const QFont& font() const { return m_font; }
    void setBold(bool bold) { m_attributes.bold = bold; }
    void setUnderline(bool underline) { m_attributes.underline = underline; }

    Colour foreColour() const { return m_attributes.foreColour; }
    void setForeColour(Colour colour) { m_attributes.foreColour = colour; }
    Colour fillColour() const { return m_attributes.fillColour; }
    void setFillColour(Colour colour) { m_attributes.fillColour = colour; }
    bool fillSolid() const { return m_attributes.fillSolid; }
    void setFillSolid(bool solid) { m_attributes.fillSolid = solid; }
    int drawWidth() const { return m_attributes.drawWidth; }
    void setDrawWidth(int pixels) { m_attributes.drawWidth = pixels; }

    double currentX() const { return m_attributes.currentX; }
    double currentY() const { return m_attributes.currentY; }
    void setCurrentPosition(double x, double y) {
        m_attributes.currentX = x;
        m_attributes.currentY = y;
    }

    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // Prints text in the fore colour with its top-left corner at the current position and
    // moves the position to the text's end.
    void print(const QString& text);
    // Moves the current position to the start of the next text line.
    void newLine();

    void line(double x1, double y1, double x2, double y2, Colour colour);
    // A box outline in the given colour, filled with the fill colour when the fill style
    // is solid.
    void box(double x1, double y1, double x2, double y2, Colour colour);
    // A circle in the fore colour, filled with the fill colour when the fill style is solid.
    void circle(double cx, double cy, double radius);
    // Part of a circle from angle a1 to a2, radians counter-clockwise from three o'clock.
    void arc(double cx, double cy, double radius, double a1, double a2, Colour colour);
    // A filled triangle in the fill colour, without an outline.
    void fillTriangle(const QPointF& a, const QPointF& b, const QPointF& c);

    // While a memo is given (nullptr ends it), a piece drawn through drawPiece that the
    // memo saw before on the same pixels is copied from it, and any other one is kept in it.
    void setMemo(DrawingMemo* memo) { m_memo = memo; }

    // From now on the pixels under every piece drawn are kept, until anything else is
    // drawn or the picture changes, so that the pieces can be taken away again.
    // `background` names what lies under them for restoreUnderPieces.
    void keepUnderPieces(qint64 background);
    // Takes the pieces drawn since keepUnderPieces away, the last first, when the pixels
    // under all of them were kept for the same background: the surface shows that
    // background again. False (and nothing changed) otherwise.
    bool restoreUnderPieces(qint64 background);

    // Draws what `draw` draws through this surface's operations (a unit, a plate) as one
    // piece of the memo. `draw` may set attributes but not the font; it runs twice when
    // the piece is new to the memo: once to record it, once to draw it.
    template <class Draw> void drawPiece(const Draw& draw) {
        if (m_memo == nullptr || m_piece) {
            draw();
            return;
        }
        const Attributes start = m_attributes;
        m_piece.emplace();
        draw();
        const std::optional<QImage> before = endRecording();
        if (before) {
            m_attributes = start;
            m_drawingPiece = true;
            draw();
            m_drawingPiece = false;
            remember(*before);
        }
    }

private:
    // A text's size in map pixels: its advance and the box its ink covers, from its
    // top-left corner.
    struct TextExtent {
        qreal advance;
        QRectF ink;
    };
    struct Measure {
        QFontMetricsF metrics;
        QByteArray fontKey;
        QHash<QString, TextExtent> texts;
    };
    enum class Operation : char { Text, Line, Box, Circle, Arc, Triangle };
    struct Attributes {
        bool bold = false;
        bool underline = false;
        Colour foreColour = 0;
        Colour fillColour = 0;
        bool fillSolid = true;
        int drawWidth = 1;
        double currentX = 0;
        double currentY = 0;
    };
    struct Piece {
        QByteArray key;
        QRect area; // on the whole map at the resolution
    };
    // The pixels a piece was drawn on, in the image.
    struct Under {
        QRect area;
        QImage pixels;
    };
    struct UnderPieces {
        qint64 background = 0;
        std::vector<Under> pieces;
    };
    // What was drawn on an image since it was copied from a background: the areas of the
    // pieces, or anything anywhere.
    struct Drawn {
        qint64 background = 0;
        std::vector<QRect> areas;
        bool anywhere = true;
    };
    struct Buffer {
        QImage image;
        Drawn drawn;
    };

    QFont drawingFont() const;
    void scaleToResolution(QPainter& painter) const;
    Measure& measure() const;
    const TextExtent& extentOf(const QString& text) const;
    void takeImage(QImage image, QSize mapSize);
    // Makes the buffer hold the other surface's pixels; true when it could.
    static bool refill(Buffer& buffer, const QImage& pixels);
    // Draws through `paint`, or while a piece is recorded adds the operation to it:
    // `mapArea` holds every map pixel the operation may change, `numbers` and `text`
    // everything but the attributes it depends on.
    template <class Paint>
    void draw(Operation operation, std::initializer_list<double> numbers, const QString& text,
              const QRectF& mapArea, const Paint& paint);
    // True when the image holds only a part of the map.
    bool holdsPart() const;
    // The device pixels of the whole map at the resolution an operation may change.
    QRect reach(Operation operation, const QRectF& mapArea) const;
    void record(Operation operation, std::initializer_list<double> numbers, const QString& text,
                const QRectF& mapArea);
    // Ends recording a piece and replays it from the memo. Nothing when it was replayed
    // (or reaches no pixel); otherwise the pixels it will be drawn on, a null image when
    // it is too large to keep.
    std::optional<QImage> endRecording();
    // Keeps the piece just drawn on `before` in the memo.
    void remember(const QImage& before);

    QImage m_image;
    QPoint m_origin;
    Drawn m_drawn;
    std::optional<UnderPieces> m_under;
    // The image before the current one, kept for copyFrom.
    Buffer m_spare;
    QSize m_mapSize;
    double m_resolution = 1.0;
    QFont m_font;
    Attributes m_attributes;
    // Text metrics of the font, plain, bold, underlined and both; copies of the surface
    // share them.
    std::shared_ptr<std::array<std::optional<Measure>, 4>> m_measures;
    DrawingMemo* m_memo = nullptr;
    // While a piece is recorded: its operations' keys and the device pixels they reach.
    std::optional<Piece> m_piece;
    Piece m_recorded;
    bool m_drawingPiece = false;
};

} // namespace wem::view
