/*
 * Holds one Drawing, sizes the widget exactly to it and paints it through male_zeichnung. A right
 * press emits rightPressed, and then the base handler still runs.
 */
#include "ui/chart_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "raster/drawing_painter.h"

namespace kw::ui {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {}

void ChartWidget::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    // The size is clamped to at least 1 so that a drawing with zero or negative width or height
    // still gives a valid fixed size.
    setFixedSize(std::max(1, drawing_.width), std::max(1, drawing_.height));
    update();
}

QSize ChartWidget::sizeHint() const {
    return {drawing_.width, drawing_.height};
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    male_zeichnung(p, drawing_);
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit rightPressed();
    QWidget::mousePressEvent(event);
}

}  // namespace kw::ui
