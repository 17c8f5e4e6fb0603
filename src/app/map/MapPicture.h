#pragma once

// picMap: the surface that shows the drawn map and reports the mouse on it in the map's
// own scale units (twips from the top-left corner).

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace wem::app {

class MapPicture : public QWidget {
    Q_OBJECT
public:
    explicit MapPicture(QWidget* parent = nullptr);

    // Shows the image and takes its size.
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

    double scaleWidth() const;
    double scaleHeight() const;

    QSize sizeHint() const override { return m_image.size(); }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void mouseMove(Qt::MouseButtons buttons, QPointF position);
    void mouseUp(Qt::MouseButton button, QPointF position);
    void doubleClick(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage m_image;
};

} // namespace wem::app
