// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// picMap: shows the drawn map at the view's zoom and reports the mouse on it in the map's
// own scale units (twips from the map's top-left corner), whatever the zoom.
//
// It shows the map as drawn at the bitmap's size (the picture Export, Copy and Print
// take), or, while the map is shown at another scale, the same drawn again at that scale
// when the window supplies it; until then the bitmap-size picture is shown scaled. The
// bitmap-size picture may be given as the way to draw it, drawn when first wanted; until
// then a picture drawn for another scale is shown scaled instead.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QWidget>
#include <array>
#include <functional>

class QPainter;

namespace wem::app {

class MapPicture : public QWidget {
    Q_OBJECT
public:
    // Beyond this many device pixels per map pixel the map is not drawn again larger but
    // enlarged: the images would grow beyond a few hundred megabytes.
    static constexpr double kSharpestScale = 4.0;

    explicit MapPicture(QWidget* parent = nullptr);

    // Shows the map drawn at the bitmap's size and takes its size at the zoom; a sharper
    // picture of the one before is dropped.
    void setImage(const QImage& image);
    // The same for a map of `mapSize` map pixels drawn by `draw` when image() is first
    // asked for.
    void setImage(QSize mapSize, std::function<QImage()> draw);
    const QImage& image() const;
    QSize mapSize() const { return m_mapSize; }
    // The shown map drawn again at `scale` device pixels per map pixel (sharpScale() when
    // the window drew it), the whole map or the part of it at `origin` (device pixels at
    // that scale).
    void setSharpImage(const QImage& image, double scale, QPoint origin = {});
    const QImage& sharpImage() const { return m_sharp; }
    QPoint sharpOrigin() const { return m_sharpOrigin; }
    // True when the map is shown at a scale for which no sharper picture was supplied, or
    // the one supplied does not cover the part shown.
    bool wantsSharpImage() const;
    // True when the sharper picture is of the scale shown but the view was scrolled beyond
    // it.
    bool sharpImageScrolledOff() const;
    // The part of the map shown in the view, in device pixels at sharpScale().
    QRect shownSharpPart() const;
    // The part of the map (device pixels at sharpScale()) a sharper picture should hold:
    // the part shown and a margin around it, together at most twice its pixels, so that
    // the view scrolls a while before it needs the next.
    QRect wantedSharpPart() const;

    // Widget pixels per map pixel.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Device pixels per map pixel at which the map is shown, and at which a sharper
    // picture is drawn (at most kSharpestScale).
    double displayScale() const;
    double sharpScale() const;

    // From the map's twips to the widget's pixels.
    QTransform twipsToWidget() const;
    double scaleWidth() const;
    double scaleHeight() const;

    // What is drawn over the shown map, scaled with the view and never part of the map's
    // image: outlines in layers that their owners set apart, the chosen result lines' places
    // below the province under the pointer, and on top the symbol of a dragged unit.
    enum class Overlay { Results, Reasons, Pointer };
    struct Outline {
        QPainterPath path; // in map pixels
        QColor colour;     // of a 2-pixel pen on a light halo
        bool dashed = false;
    };
    // Replaces the layer's outlines; an empty list removes them.
    void setOutlines(Overlay layer, const QList<Outline>& outlines);
    const QList<Outline>& outlines(Overlay layer) const;
    // A short text on a light plate, centred on `at` (map pixels), drawn with its layer.
    struct Label {
        QPointF at;
        QString text;
        QColor colour;
    };
    // Replaces the layer's labels; an empty list removes them.
    void setLabels(Overlay layer, const QList<Label>& labels);
    const QList<Label>& labels(Overlay layer) const;
    // A symbol drawn at `resolution` device pixels per map pixel, centred on `centre` (map
    // pixels); a null image removes it.
    void setDragSymbol(const QImage& symbol, double resolution, QPointF centre);
    bool showsDragSymbol() const { return !m_dragSymbol.isNull(); }

    QSize sizeHint() const override;

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    // A move while a button is held.
    void mouseMove(Qt::MouseButtons buttons, QPointF position);
    void mouseUp(Qt::MouseButton button, QPointF position);
    void doubleClick(QPointF position);
    // The pointer is over the map at this position, with or without a button held.
    void hovered(QPointF position);
    // The pointer left the map.
    void left();
    // The map was painted at a scale for which no sharper picture was supplied (another
    // zoom, a screen of another pixel ratio, a picture set without one).
    void sharpImageMissing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF toTwips(const QPointF& position) const;
    bool hasSharpImage() const;
    QSize zoomedSize() const;
    bool sharpImageCoversShownPart() const;
    // Where the sharper picture lies in the widget.
    QRectF sharpPlace() const;

    QSize m_mapSize;
    mutable QImage m_image;
    mutable std::function<QImage()> m_drawImage;
    QImage m_sharp;
    double m_sharpScale = 1.0;
    QPoint m_sharpOrigin;
    double m_zoom = 1.0;
    void paintOverlays(QPainter& painter) const;
    void paintLabels(QPainter& painter, const QList<Label>& labels) const;

    std::array<QList<Outline>, 3> m_outlines;
    std::array<QList<Label>, 3> m_labels;
    QImage m_dragSymbol;
    double m_dragResolution = 1.0;
    QPointF m_dragCentre;
};

} // namespace wem::app
