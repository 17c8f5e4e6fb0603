#pragma once

// A drawing surface with a persistent image, measured in twips (15 to the pixel) as the
// map's drawing rules are: fore and fill colour, fill style, draw width in pixels, bold
// text, a current position for printing text, lines, boxes, circles and arcs.
//
// Its resolution is the number of image pixels per map pixel (1 by default): at 2 the
// image has twice the map's width and height, the loaded bitmap is scaled smoothly and
// everything is drawn through a painter scaled to it, so lines and letters are drawn at
// that resolution. Sizes, positions and draw widths stay in map pixels and twips.

#include "model/Game.h"

#include <QFont>
#include <QImage>
#include <QString>

namespace wem::view {

inline constexpr double kTwipsPerPixel = 15.0;

QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

class MapSurface {
public:
    MapSurface();

    // Takes effect from the next loadPicture or clear.
    void setResolution(int imagePixelsPerMapPixel) { m_resolution = imagePixelsPerMapPixel; }
    int resolution() const { return m_resolution; }

    // The picture becomes the background and the surface takes its size; every earlier
    // drawing is gone. False (and the surface unchanged) when the file cannot be read.
    bool loadPicture(const QString& path);
    // An empty surface of the given size in map pixels, filled with one colour.
    void clear(int widthPixels, int heightPixels, const QColor& background);

    // At a resolution above 1 the image's device pixel ratio is that resolution.
    const QImage& image() const { return m_image; }
    // The surface's size in map pixels.
    QSize mapSize() const { return m_image.deviceIndependentSize().toSize(); }

    double scaleWidth() const { return mapSize().width() * kTwipsPerPixel; }
    double scaleHeight() const { return mapSize().height() * kTwipsPerPixel; }

    void setFont(const QFont& font) { m_font = font; }
    const QFont& font() const { return m_font; }
    void setBold(bool bold) { m_bold = bold; }
    void setUnderline(bool underline) { m_underline = underline; }

    Colour foreColour() const { return m_foreColour; }
    void setForeColour(Colour colour) { m_foreColour = colour; }
    Colour fillColour() const { return m_fillColour; }
    void setFillColour(Colour colour) { m_fillColour = colour; }
    bool fillSolid() const { return m_fillSolid; }
    void setFillSolid(bool solid) { m_fillSolid = solid; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels) { m_drawWidth = pixels; }

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentPosition(double x, double y) {
        m_currentX = x;
        m_currentY = y;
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

private:
    QFont drawingFont() const;

    int m_resolution = 1;
    QImage m_image;
    QFont m_font;
    bool m_bold = false;
    bool m_underline = false;
    Colour m_foreColour = 0;
    Colour m_fillColour = 0;
    bool m_fillSolid = true;
    int m_drawWidth = 1;
    double m_currentX = 0;
    double m_currentY = 0;
};

} // namespace wem::view
